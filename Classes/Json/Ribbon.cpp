/*
 * Reads the seven fields of one element through a RecordReader, which reports missing or mistyped
 * keys under the name "Ribbon".
 */
#include "Json/Ribbon.h"

#include "Json/RecordReader.h"

Ribbon::Ribbon(const rapidjson::Value& element) {
    RecordReader reader(element, "Ribbon");
    setID(reader.readInt("ID"));
    setName(reader.readText("Name"));
    setKey(reader.readText("Key"));
    setIcons(reader.readIntList("Icon"));
    setIsLock(reader.readInt("IsLock"));
    setClearCost(reader.readInt("ClearCost"));
    setClearDay(reader.readInt("ClearDay"));
}

Ribbon::~Ribbon() = default;
