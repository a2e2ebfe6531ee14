/*
 * Loads a chocolate's fields from its JSON element by key, handing the reader "Chocolate" as the
 * record name for this table.
 */
#include "Json/Chocolate.h"

#include "Json/RecordReader.h"

Chocolate::Chocolate(const rapidjson::Value& element) {
    RecordReader reader(element, "Chocolate");
    setID(reader.readInt("ID"));
    setName(reader.readText("Name"));
    setKey(reader.readText("Key"));
    setIcon(reader.readInt("Icon"));
    setIsLock(reader.readInt("IsLock"));
    setClearCost(reader.readInt("ClearCost"));
    setClearDay(reader.readInt("ClearDay"));
}

Chocolate::~Chocolate() = default;
