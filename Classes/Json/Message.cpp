/*
 * Copies a message's id and text from one table element through RecordReader.
 */
#include "Json/Message.h"

#include "Json/RecordReader.h"

Message::Message(const rapidjson::Value& element) {
    RecordReader reader(element, "Message");
    setID(reader.readInt("ID"));
    setMessageText(reader.readText("Name"));
}
