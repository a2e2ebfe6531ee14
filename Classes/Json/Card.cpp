/*
 * Loads a card's fields from its JSON element by key, with "Card" as the record name given to the
 * reader.
 */
#include "Json/Card.h"

#include "Json/RecordReader.h"

Card::Card(const rapidjson::Value& element) {
    RecordReader reader(element, "Card");
    setID(reader.readInt("ID"));
    setName(reader.readText("Name"));
    setKey(reader.readText("Key"));
    setIcon(reader.readInt("Icon"));
    setIsLock(reader.readInt("IsLock"));
    setClearCost(reader.readInt("ClearCost"));
    setClearDay(reader.readInt("ClearDay"));
}

Card::~Card() = default;
