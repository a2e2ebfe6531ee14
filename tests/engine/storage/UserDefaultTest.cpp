/*
 * Runs the key-value store against real files in a temporary folder. Most tests plant or flush a
 * file, construct a UserDefault on its path, and then check the values, the files left beside it
 * and the log lines. Persistence is checked through a second store on the same path, because the
 * first could answer from memory. The tests draw one main line: contents that can be read but not
 * used are put aside under a ".corrupt-" name, while a path that cannot be read or written is left
 * alone and the values live in memory. The shared instance comes last and needs its global state
 * reset in order.
 */
#include "engine/storage/UserDefault.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <sstream>

#include "engine/files/FileUtils.h"
#include "engine/files/LogCapture.h"
#include "engine/files/TempFolder.h"

namespace mv {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using test::LogCapture;
using test::TempFolder;

// Binary mode keeps every byte, so the comparisons with planted contents are exact. A file that
// cannot be opened yields an empty string rather than an exception.
std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Files in the folder whose names start with the given prefix.
std::vector<std::string> filesStartingWith(const std::string& folder, const std::string& prefix) {
    std::vector<std::string> found;
    // The iteration order is unspecified, so callers index the result only after asserting that
    // exactly one file matched.
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(prefix))
            found.push_back(entry.path().string());
    }
    return found;
}

// Compares representations because == would accept 0.0f for -0.0f and so miss a lost sign.
bool sameBits(float a, float b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Googletest builds a new fixture object for each test, so each one starts with its own folder and
// no store file in it.
class UserDefaultFile : public ::testing::Test {
protected:
    std::string storePath() const { return m_temp / "UserDefault.json"; }

    TempFolder m_temp;
};

TEST_F(UserDefaultFile, EveryTypeSurvivesAFlushAndAReopen) {
    // Each value stresses the text form in its own way: 0.1f has no exact binary value, -0.0f has
    // only its sign to lose, and the largest and smallest magnitudes sit at the limits of the
    // range. JSON has no number for infinity, so the store needs a form of its own for it.
    const float floats[] = {
        0.1f,
        -0.0f,
        7.038531e-26f,  // its shortest text reads back as the wrong float if rounded twice
        std::numeric_limits<float>::max(),
        std::numeric_limits<float>::denorm_min(),
        std::numeric_limits<float>::infinity(),
        -std::numeric_limits<float>::infinity()};
    // The s suffix builds the string from the literal's full length. Without it the conversion
    // from a char pointer would stop at the \0 and the "end" part would never be tested.
    const std::string awkward = "quote \" slash \\ newline \n tab \t nul \0 end \xc3\xa9"s;
    {
        UserDefault store(storePath());
        store.setBoolForKey("SAVE_ID_BOOL_IS_SOUND_ON", false);
        store.setIntegerForKey("SAVE_ID_INT_COIN", 120);
        store.setIntegerForKey("min", std::numeric_limits<int>::min());
        store.setIntegerForKey("max", std::numeric_limits<int>::max());
        for (size_t i = 0; i < std::size(floats); ++i)
            store.setFloatForKey("float" + std::to_string(i), floats[i]);
        // Kept out of the array because NaN is checked with isnan: its payload bits need not
        // survive, only the fact that it is NaN.
        store.setFloatForKey("nan", std::numeric_limits<float>::quiet_NaN());
        store.setStringForKey("awkward", awkward);
        store.setStringForKey("", "empty key");
        store.setStringForKey("blank", "");
        ASSERT_TRUE(store.flush());
    }
    UserDefault store(storePath());
    // The default is the opposite of the stored value, so a lost key would return true and fail
    // here.
    EXPECT_FALSE(store.getBoolForKey("SAVE_ID_BOOL_IS_SOUND_ON", true));
    EXPECT_EQ(store.getIntegerForKey("SAVE_ID_INT_COIN"), 120);
    EXPECT_EQ(store.getIntegerForKey("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(store.getIntegerForKey("max"), std::numeric_limits<int>::max());
    for (size_t i = 0; i < std::size(floats); ++i)
        EXPECT_TRUE(sameBits(store.getFloatForKey("float" + std::to_string(i)), floats[i])) << floats[i];
    EXPECT_TRUE(std::isnan(store.getFloatForKey("nan")));
    EXPECT_EQ(store.getStringForKey("awkward"), awkward);
    EXPECT_EQ(store.getStringForKey(""), "empty key");
    EXPECT_TRUE(store.hasKey("blank"));
    // A stored empty string is a value, not an absence, so the default must not replace it.
    EXPECT_EQ(store.getStringForKey("blank", "default"), "");
    EXPECT_FALSE(fs::exists(storePath() + ".tmp")) << "the temporary file was renamed";
}

TEST_F(UserDefaultFile, TheFileIsReadableTypedJson) {
    UserDefault store(storePath());
    store.setIntegerForKey("SAVE_ID_INT_COIN", 120);
    store.setBoolForKey("Enum_SaveID_IsShowAd", true);
    ASSERT_TRUE(store.flush());
    const std::string text = readText(storePath());
    EXPECT_NE(text.find("\"format\": \"marloven-store\""), std::string::npos) << text;
    EXPECT_NE(text.find(R"("SAVE_ID_INT_COIN": {"type": "int", "value": 120})"), std::string::npos) << text;
    // The two keys were set in the opposite order, so this position cannot come from insertion
    // order.
    EXPECT_LT(text.find("Enum_SaveID_IsShowAd"), text.find("SAVE_ID_INT_COIN")) << "keys are sorted";
}

TEST_F(UserDefaultFile, AKeyStoredWithAnotherTypeReadsAsTheDefault) {
    UserDefault store(storePath());
    store.setBoolForKey("flag", true);
    store.setIntegerForKey("count", 3);
    store.setFloatForKey("ratio", 0.5f);
    store.setStringForKey("text", "7");

    // The defaults here differ from what a conversion would give: true would become 1, 3 would
    // become 3.0f and "7" would become 7, so a result of -1 shows that nothing was converted.
    EXPECT_EQ(store.getIntegerForKey("flag", -1), -1);
    EXPECT_EQ(store.getFloatForKey("count", -1.0f), -1.0f);
    EXPECT_EQ(store.getIntegerForKey("ratio", -1), -1);
    EXPECT_EQ(store.getIntegerForKey("text", -1), -1);
    EXPECT_TRUE(store.getBoolForKey("count", true));
    EXPECT_EQ(store.getStringForKey("count", "none"), "none");
    EXPECT_FALSE(store.getBoolForKey("Flag")) << "keys are case-sensitive";

    // A key has one entry whatever its type: setting a string replaces the int, and the int getter
    // then falls back to its default.
    store.setStringForKey("count", "now a string");
    EXPECT_EQ(store.getIntegerForKey("count", -1), -1);
    EXPECT_EQ(store.getStringForKey("count"), "now a string");

    store.deleteValueForKey("count");
    EXPECT_FALSE(store.hasKey("count"));
    EXPECT_EQ(store.getStringForKey("count", "gone"), "gone");
}

TEST_F(UserDefaultFile, AMissingFileStartsEmptyAndPutsNothingAside) {
    LogCapture log;
    UserDefault store(storePath());
    EXPECT_FALSE(store.hasKey("SAVE_ID_INT_COIN"));
    EXPECT_TRUE(store.getBoolForKey("SAVE_ID_BOOL_IS_SOUND_ON", true));
    EXPECT_TRUE(filesStartingWith(m_temp.path(), "UserDefault.json.corrupt").empty());
    EXPECT_EQ(log.count({"corrupt"}), 0);
}

TEST_F(UserDefaultFile, AGarbledFileIsMovedAsideAndTheStoreStartsEmpty) {
    std::string goodStore;
    {
        UserDefault store(storePath());
        store.setIntegerForKey("SAVE_ID_INT_COIN", 5);
        store.setStringForKey("SAVE_ID_NAME", "a long enough value to cut in the middle");
        ASSERT_TRUE(store.flush());
        // Taken from a real flush so that the truncated case below is a true prefix of what the
        // store writes.
        goodStore = readText(storePath());
    }
    struct Case {
        const char* what;
        std::string contents;
    };
    // The cases fail at different depths: text that does not parse, JSON of the wrong shape, and a
    // sound object without the format mark. An existing empty file counts as damaged, unlike a
    // missing one. The binary case passes its length, 11 bytes, because its first byte is zero and
    // would otherwise end the string at once.
    const Case cases[] = {
        {"bad JSON", "{\"format\": \"marloven-store\", \"version\": 1, \"values\": {"},
        {"not an object", "[1, 2, 3]"},
        {"no values", R"({"format": "marloven-store", "version": 1})"},
        {"values not an object", R"({"format": "marloven-store", "version": 1, "values": 3})"},
        {"another format", R"({"SAVE_ID_INT_COIN": 5})"},
        {"empty file", ""},
        {"truncated", goodStore.substr(0, goodStore.size() / 2)},
        {"binary junk", std::string("\0\xff\xfe garbage", 11)},
    };
    for (const Case& c : cases) {
        // A new folder for each case keeps files put aside by earlier cases out of the count
        // below.
        TempFolder folder;
        const std::string path = folder.write("UserDefault.json", c.contents);
        LogCapture log;
        UserDefault store(path);
        EXPECT_FALSE(store.hasKey("SAVE_ID_INT_COIN")) << c.what;

        const auto aside = filesStartingWith(folder.path(), "UserDefault.json.corrupt-");
        ASSERT_EQ(aside.size(), 1u) << c.what;
        EXPECT_EQ(readText(aside[0]), c.contents) << c.what << ": the bad file is kept as it was";
        // The bad file is moved, not copied, which leaves the path free for the flush that
        // follows.
        EXPECT_FALSE(fs::exists(path)) << c.what;
        EXPECT_EQ(log.count({path, "unreadable", aside[0]}), 1) << c.what;

        store.setIntegerForKey("SAVE_ID_INT_COIN", 1);
        ASSERT_TRUE(store.flush()) << c.what;
        // The temporary store reads the file again, so the 1 has to come from disk and not from
        // the memory of `store`.
        EXPECT_EQ(UserDefault(path).getIntegerForKey("SAVE_ID_INT_COIN"), 1) << c.what;
    }
}

fs::perms permissionsOf(const std::string& path) {
    return fs::status(path).permissions();
}

// Runs `check` (0 when it held) where the permissions of files count: as root it runs in a child
// process that has given up root's right to read and write everything.
int runWithoutRoot(const std::function<int()>& check) {
    if (::geteuid() != 0)
        return check();
    // The child works on a copy of this process's memory, so its exit code is the only result that
    // comes back. A googletest failure recorded inside `check` would be lost there, which is why
    // the check returns a number.
    const pid_t child = ::fork();
    if (child == 0) {
        constexpr uid_t kNobody = 65534;
        // The group has to go first: once the user id is given up, the process may no longer
        // change its group. Leaving through _exit skips destructors and exit handlers, so the
        // child does not tear down the fixture that the parent still uses. An exit status keeps
        // only 8 bits, so `check` should return small codes other than 90 and 91.
        if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
            ::_exit(90);
        ::_exit(check());
    }
    int status = 0;
    // A failed fork is tested before waitpid, since a pid of -1 would make it wait for any child.
    // A child ended by a signal has no exit status and also gives 91.
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return 91;
    return WEXITSTATUS(status);
}

TEST_F(UserDefaultFile, AStoreOutOfReachIsKeptAsItIsAndTheRunGoesOnInMemory) {
    struct Case {
        const char* what;
        std::function<void(const std::string&)> make;
    };
    // Reading these paths without looking at their type first would not end: opening a FIFO blocks
    // until a writer comes, and /dev/zero has no end. The ASSERT in the FIFO case leaves only its
    // lambda, not the test.
    const Case cases[] = {
        {"a folder", [](const std::string& path) { fs::create_directory(path); }},
        {"a FIFO", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); }},
        {"a device", [](const std::string& path) { fs::create_symlink("/dev/zero", path); }},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        const std::string path = folder / "UserDefault.json";
        c.make(path);
        // symlink_status looks at the link itself. Following it would report the device and hide
        // whether the link had been replaced.
        const fs::file_type type = fs::symlink_status(path).type();
        LogCapture log;
        {
            // The inner scope destroys the store before the checks below, so they cover its
            // destruction as well as the failed flush.
            UserDefault store(path);
            EXPECT_EQ(store.getIntegerForKey("SAVE_ID_INT_COIN", 7), 7) << c.what;
            store.setIntegerForKey("SAVE_ID_INT_COIN", 40);
            EXPECT_EQ(store.getIntegerForKey("SAVE_ID_INT_COIN"), 40)
                << c.what << ": memory keeps the run's values";
            EXPECT_FALSE(store.flush()) << c.what;
        }
        EXPECT_EQ(fs::symlink_status(path).type(), type) << c.what << ": the path is left as it was";
        // The final dot in the prefix leaves out the store's own path but matches both a ".tmp"
        // and a ".corrupt-" file.
        EXPECT_TRUE(filesStartingWith(folder.path(), "UserDefault.json.").empty()) << c.what;
        EXPECT_EQ(log.count({path, "kept as it is"}), 1) << c.what;
    }
}

TEST_F(UserDefaultFile, AStoreItsPermissionsHideIsNeverOverwrittenNorPutAside) {
    // Replacing a file by rename needs write permission on its folder, not on the file. With the
    // folder open to all, the system would permit the replacement, so it is the store that has to
    // hold back.
    fs::permissions(m_temp.path(), fs::perms::all);  // the folder itself stays open to the run
    const std::string contents = R"({"format": "marloven-store", "version": 1, "values": {
        "SAVE_ID_INT_COIN": {"type": "int", "value": 250}}})";
    const std::string path = m_temp.write("UserDefault.json", contents);
    fs::permissions(path, fs::perms::none);
    // The codes 1, 2 and 3 tell which step failed: reading the default, keeping the new value in
    // memory after a refused flush, or logging the reason once.
    const int failed = runWithoutRoot([&] {
        LogCapture log;
        UserDefault store(path);
        if (store.getIntegerForKey("SAVE_ID_INT_COIN", 3) != 3)
            return 1;
        store.setIntegerForKey("SAVE_ID_INT_COIN", 9);
        if (store.flush() || store.getIntegerForKey("SAVE_ID_INT_COIN") != 9)
            return 2;
        return log.count({path, "cannot be read", "kept as it is"}) == 1 ? 0 : 3;
    });
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(permissionsOf(path), fs::perms::none);
    // Read permission is given back only after the mode was checked, so that an ordinary user's
    // run can compare the contents.
    fs::permissions(path, fs::perms::owner_read);
    EXPECT_EQ(readText(path), contents);
    EXPECT_TRUE(filesStartingWith(m_temp.path(), "UserDefault.json.").empty());
}

TEST_F(UserDefaultFile, AReadOnlyStoreIsReadAndStaysReadOnly) {
    const std::string contents = R"({"format": "marloven-store", "version": 1, "values": {
        "SAVE_ID_INT_COIN": {"type": "int", "value": 250}}})";
    const std::string path = m_temp.write("UserDefault.json", contents);
    const fs::perms readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    // This test keeps root's rights if it has them, so the refusal below cannot depend on the
    // system rejecting the write.
    fs::permissions(path, readOnly);
    LogCapture log;
    {
        UserDefault store(path);
        EXPECT_EQ(store.getIntegerForKey("SAVE_ID_INT_COIN"), 250);
        store.setIntegerForKey("SAVE_ID_INT_COIN", 260);
        EXPECT_FALSE(store.flush());
    }
    // One line covers the opening, the refused flush and the destruction together.
    EXPECT_EQ(log.count({path, "read-only", "kept as it is"}), 1);
    EXPECT_EQ(permissionsOf(path), readOnly);
    EXPECT_EQ(readText(path), contents);
    EXPECT_TRUE(filesStartingWith(m_temp.path(), "UserDefault.json.").empty());
}

TEST_F(UserDefaultFile, TheTemporaryFileOfASaveCutShortIsRemovedAtTheNextLaunch) {
    {
        UserDefault store(storePath());
        store.setIntegerForKey("SAVE_ID_INT_COIN", 12);
        ASSERT_TRUE(store.flush());
    }
    // Plants the start of a save that never reached its rename. The finished store beside it is
    // untouched and must stay the one that is read.
    m_temp.write("UserDefault.json.tmp", "{\"format\": \"marloven-st");
    LogCapture log;
    UserDefault store(storePath());
    EXPECT_EQ(store.getIntegerForKey("SAVE_ID_INT_COIN"), 12);
    // Checked before this store flushes anything, so it is the opening that removes the leftover.
    EXPECT_FALSE(fs::exists(storePath() + ".tmp"));
    EXPECT_EQ(log.count({"removed", ".tmp"}), 1);
}

TEST_F(UserDefaultFile, ABadEntryIsDroppedButTheGoodValuesStay) {
    // Four entries are bad in different ways: an unknown type, a string where an int is declared,
    // a number far above the float maximum of about 3.4e38, and a value without its type wrapper.
    // Good entries stand before and after them, so loading has to go on past each one.
    const std::string contents = R"({"format": "marloven-store", "version": 1, "values": {
        "SAVE_ID_INT_COIN": {"type": "int", "value": 250},
        "weird": {"type": "colour", "value": "red"},
        "mismatch": {"type": "int", "value": "12"},
        "huge": {"type": "float", "value": 1e300},
        "bare": 4,
        "SAVE_ID_BOOL_IS_FIRST_INSTALL": {"type": "bool", "value": true}}})";
    const std::string path = m_temp.write("UserDefault.json", contents);
    LogCapture log;
    UserDefault store(path);
    EXPECT_EQ(store.getIntegerForKey("SAVE_ID_INT_COIN"), 250);
    EXPECT_TRUE(store.getBoolForKey("SAVE_ID_BOOL_IS_FIRST_INSTALL"));
    for (const char* key : {"weird", "mismatch", "huge", "bare"}) {
        EXPECT_FALSE(store.hasKey(key)) << key;
        EXPECT_EQ(log.count({"\"" + std::string(key) + "\"", "dropped"}), 1) << key;
    }
    const auto aside = filesStartingWith(m_temp.path(), "UserDefault.json.corrupt-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(readText(aside[0]), contents) << "a copy of the original is kept";

    // The next flush writes the store without the bad entries, even when the game changed nothing:
    // the next launch neither drops them again nor puts another copy aside.
    EXPECT_TRUE(store.flush());
    LogCapture reopenLog;
    UserDefault reopened(path);
    EXPECT_EQ(reopened.getIntegerForKey("SAVE_ID_INT_COIN"), 250);
    EXPECT_EQ(reopenLog.count({"dropped"}), 0);
    // Still the one copy from the first opening.
    EXPECT_EQ(filesStartingWith(m_temp.path(), "UserDefault.json.corrupt-").size(), 1u);
}

TEST_F(UserDefaultFile, AFailedFlushReportsFalseAndKeepsTheValues) {
    // A regular file cannot serve as a folder even for root, so this save fails whoever runs the
    // test, which a permission bit would not ensure.
    m_temp.write("blocker", "a file where the store's folder should be");
    const std::string path = m_temp / "blocker/UserDefault.json";
    LogCapture log;
    UserDefault store(path);
    store.setIntegerForKey("SAVE_ID_INT_COIN", 9);
    EXPECT_FALSE(store.flush());
    EXPECT_GE(log.count({"saving the store failed"}), 1);
    EXPECT_EQ(store.getIntegerForKey("SAVE_ID_INT_COIN"), 9);
}

TEST_F(UserDefaultFile, TheSharedStoreLivesInTheWritableFolder) {
    auto files = std::make_unique<FileUtils>();
    files->setWritablePath(m_temp / "data");
    FileUtils::setInstance(std::move(files));
    // Drops any shared store made earlier, so that the next getInstance builds one with the
    // writable path just set.
    UserDefault::destroyInstance();

    UserDefault& store = UserDefault::getInstance();
    EXPECT_EQ(store.getFilePath(), m_temp / "data/UserDefault.json");
    store.setIntegerForKey("SAVE_ID_INT_GAME_DAYS", 1);
    ASSERT_TRUE(store.flush());
    store.setIntegerForKey("SAVE_ID_INT_COIN", 30);  // not flushed by hand
    UserDefault::destroyInstance();
    // The instance was destroyed just before, so getInstance makes a new store that has to load
    // this value from the file.
    EXPECT_EQ(UserDefault::getInstance().getIntegerForKey("SAVE_ID_INT_GAME_DAYS"), 1);
    EXPECT_EQ(UserDefault::getInstance().getIntegerForKey("SAVE_ID_INT_COIN"), 30)
        << "destroying the instance saves what was pending";

    // The store goes first, while its folder and FileUtils still exist, because destroying it may
    // still save. Clearing both keeps later tests from inheriting a path into this test's folder.
    UserDefault::destroyInstance();
    FileUtils::setInstance(nullptr);
}

}  // namespace
}  // namespace mv
