/*
 * Checks that MessageList, built without arguments, takes its records from config/Message.json
 * through the installed file system and finds them by ID.
 */
#include <gtest/gtest.h>

#include "Classes/Json/support/FakeFileSystem.h"
#include "Classes/Json/support/LogCapture.h"
#include "Json/MessageList.h"

namespace {

class MessageListTest : public ::testing::Test {
protected:
    void SetUp() override { m_files = &FakeFileSystem::install(); }
    void TearDown() override { FakeFileSystem::uninstall(); }

    FakeFileSystem* m_files = nullptr;
};

TEST_F(MessageListTest, TheEarlierOfTwoMessagesWinsAndNullIsPlainText) {
    m_files->put("config/Message.json", R"([{"ID": 5, "Name": "first"}, {"ID": 5, "Name": "second"},
                                            {"ID": 6, "Name": "null"}])");
    const MessageList messages;
    ASSERT_NE(messages.getMessageByID(5), nullptr);
    EXPECT_EQ(messages.getMessageByID(5)->getMessageText(), "first");
    // The word null is kept as the message text here, not turned into an empty string.
    EXPECT_EQ(messages.getMessageByID(6)->getMessageText(), "null");
    EXPECT_EQ(messages.getMessageByID(7), nullptr);
}

TEST_F(MessageListTest, AMissingTableAnswersNullForEveryId) {
    // Capture starts before the table is built, so the single line expected below covers
    // construction and lookup together.
    LogCapture log;
    const MessageList messages;
    EXPECT_EQ(messages.getMessageByID(1), nullptr);
    EXPECT_EQ(log.lines().size(), 1u);
}

}  // namespace
