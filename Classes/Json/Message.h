#pragma once

#include <string>
#include <utility>

#include <rapidjson/document.h>

// The text of one dialog message of "config/Message.json". The text is shown as it stands: "null"
// is four letters here, not an unset value.
class Message {
public:
    explicit Message(const rapidjson::Value& element);
    Message(const Message&) = delete;
    Message& operator=(const Message&) = delete;

    const int& getID() const { return m_ID; }
    const std::string& getMessageText() const { return m_Name; }

    void setID(int value) { m_ID = value; }
    void setMessageText(std::string value) { m_Name = std::move(value); }

private:
    int m_ID = 0;
    std::string m_Name;
};
