/*
 * Builds the dialog text table on the first getInstance() call and answers id lookups by scanning
 * it, so a later record with a repeated id is not returned.
 */
#include "Json/MessageList.h"

#include "Json/ConfigDataCenter.h"

namespace {

MessageList* s_instance = nullptr;

}  // namespace

MessageList* MessageList::getInstance() {
    if (!s_instance)
        s_instance = new MessageList();
    return s_instance;
}

MessageList::MessageList() {
    m_messages.load(ConfigDataCenter::instance()->message(), "Message");
}

MessageList::~MessageList() = default;

const Message* MessageList::getMessageByID(int id) const {
    return m_messages.findFirst([id](const Message& message) { return message.getID() == id; });
}
