/*
 * Exercises the document cache behind JsonReader over an in-memory file tree. Tests put text under
 * a name, open it through the process-wide reader, and use returned pointers and the fake's read
 * counts to tell a cache hit from a fresh parse. Failed opens are checked through captured log
 * lines. The reader outlives every test here, so the fixture depends on install and uninstall
 * emptying its cache.
 */
#include <gtest/gtest.h>

#include "Classes/Json/support/FakeFileSystem.h"
#include "Classes/Json/support/LogCapture.h"
#include "Json/ConfigDataCenter.h"
#include "Json/JsonReader.h"

namespace {

class JsonReaderTest : public ::testing::Test {
protected:
    // The fake is owned by FileUtils, so this pointer is good until uninstall puts another
    // instance in its place.
    void SetUp() override { m_files = &FakeFileSystem::install(); }
    void TearDown() override { FakeFileSystem::uninstall(); }

    FakeFileSystem* m_files = nullptr;
    JsonReader* m_reader = JsonReader::instance();
};

TEST_F(JsonReaderTest, OpensAFileOnceAndHandsOutTheSameDocument) {
    m_files->put("config/Item.json", R"([{"ID": 1}])");
    const rapidjson::Document* first = m_reader->open("config/Item.json");
    const rapidjson::Document* second = m_reader->open("config/Item.json");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(m_files->readCount("config/Item.json"), 1);
    ASSERT_TRUE(first->IsArray());
    EXPECT_EQ(first->Size(), 1u);
}

TEST_F(JsonReaderTest, PurgeForgetsADocumentSoTheNextOpenParsesAgain) {
    m_files->put("config/Item.json", "[]");
    EXPECT_FALSE(m_reader->purge("config/Item.json"));  // never opened

    ASSERT_NE(m_reader->open("config/Item.json"), nullptr);
    EXPECT_TRUE(m_reader->purge("config/Item.json"));
    // The purge above already removed the entry, so there is nothing left to drop and the answer
    // is false.
    EXPECT_FALSE(m_reader->purge("config/Item.json"));
    ASSERT_NE(m_reader->open("config/Item.json"), nullptr);
    EXPECT_EQ(m_files->readCount("config/Item.json"), 2);

    m_reader->purgeAll();
    ASSERT_NE(m_reader->open("config/Item.json"), nullptr);
    // Purging doesn't reset the fake's counts, so the third cold open brings the total to 3.
    EXPECT_EQ(m_files->readCount("config/Item.json"), 3);
}

TEST_F(JsonReaderTest, AnEmptyArrayIsAValidDocument) {
    m_files->put("config/Card.json", "[]");
    const rapidjson::Document* document = m_reader->open("config/Card.json");
    ASSERT_NE(document, nullptr);
    ASSERT_TRUE(document->IsArray());
    EXPECT_EQ(document->Size(), 0u);
}

// A file that is missing, empty or broken gives null with one log line, and is not cached: the
// next open reads it again (so a file fixed on disk is picked up).
TEST_F(JsonReaderTest, MissingEmptyOrBrokenFilesGiveNullWithOneLineAndStayUncached) {
    struct Case {
        const char* name;
        const char* text;  // null: no such file
    };
    const Case cases[] = {
        {"config/Missing.json", nullptr}, {"config/Empty.json", ""}, {"config/Broken.json", "[1,"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.text)
            m_files->put(c.name, c.text);
        LogCapture log;
        EXPECT_EQ(m_reader->open(c.name), nullptr);
        // Counted before the second open, so the line belongs to the first failure alone.
        EXPECT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(m_reader->open(c.name), nullptr);
        // The fake counts a read after it has found the name, so a missing file would stay at 0
        // however often it is opened.
        if (c.text) {
            EXPECT_EQ(m_files->readCount(c.name), 2);
        }
        // False here shows that neither failed open left an entry in the cache.
        EXPECT_FALSE(m_reader->purge(c.name));
    }
}

TEST_F(JsonReaderTest, AFileFixedAfterAFailedOpenIsReadNextTime) {
    m_files->put("config/Item.json", "[1,");
    EXPECT_EQ(m_reader->open("config/Item.json"), nullptr);
    // No purge is needed between the two opens, because the failed parse was never stored.
    m_files->put("config/Item.json", "[1]");
    EXPECT_NE(m_reader->open("config/Item.json"), nullptr);
}

// Far past what a recursive parse may take on the stack, whole or broken off.
TEST_F(JsonReaderTest, AFileNestedDeeperThanRecursionMayGoIsReadLikeAnyOther) {
    constexpr int kDepth = 100000;
    // Each array holds exactly one element, down to the 7 in the middle; the loop below relies on
    // that to find its way in.
    m_files->put("config/Deep.json", std::string(kDepth, '[') + "7" + std::string(kDepth, ']'));
    const rapidjson::Document* document = m_reader->open("config/Deep.json");
    ASSERT_NE(document, nullptr);
    const rapidjson::Value* value = document;
    int depth = 0;
    // Goes down with a loop so that the test itself doesn't recurse. It stops at the 7, which is
    // not an array, after passing 100000 of them.
    while (value->IsArray() && value->Size() == 1) {
        value = &(*value)[0];
        ++depth;
    }
    EXPECT_EQ(depth, kDepth);
    EXPECT_EQ(value->GetInt(), 7);

    m_files->put("config/DeepAndBroken.json", std::string(kDepth, '{'));
    LogCapture log;
    EXPECT_EQ(m_reader->open("config/DeepAndBroken.json"), nullptr);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("not valid JSON"), std::string::npos) << log.lines()[0];
}

TEST_F(JsonReaderTest, TheAccessorsOpenTheirOwnFiles) {
    m_files->put("config/GarLand.json", R"([{"ID": 7}])");
    m_files->put("config/Ani.json", "[]");
    m_files->put("config/Role.json", "[]");
    m_files->put("config/Toy.json", "[]");
    ConfigDataCenter* config = ConfigDataCenter::instance();
    EXPECT_NE(config->garland(), nullptr);
    EXPECT_NE(config->animation(), nullptr);
    EXPECT_NE(config->roles(), nullptr);
    EXPECT_NE(config->toys(), nullptr);
    // The same pointer shows that the accessor shares the reader's cache under exactly this name.
    EXPECT_EQ(config->garland(), m_reader->open("config/GarLand.json"));

    // The garland file is spelled with a capital L; a small l is another file.
    m_files->erase("config/GarLand.json");
    // The fake compares names byte for byte, so the two spellings stay apart even on a platform
    // whose disk ignores case.
    m_files->put("config/Garland.json", "[]");
    // Without this the document cached above would still be handed out, although its file is gone.
    config->purgeGarland();
    EXPECT_EQ(config->garland(), nullptr);
}

}  // namespace
