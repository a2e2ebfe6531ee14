#pragma once

#include "engine/base/Ref.h"

#include "Json/Message.h"
#include "Json/RecordTable.h"

// The texts of the game's dialogs by message id, loaded once from "config/Message.json".
class MessageList : public mv::Ref {
public:
    static MessageList* getInstance();

    // Loads the table through the configuration accessors; the game uses the one instance of
    // getInstance(), tests build their own over fixture files.
    MessageList();
    ~MessageList() override;

    // The first message of that id in file order, or null (the dialog then shows no text).
    const Message* getMessageByID(int id) const;

private:
    RecordTable<Message> m_messages;
};
