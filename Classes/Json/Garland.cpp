/*
 * Fills a garland record from one JSON element, reading each field by name.
 */
#include "Json/Garland.h"

#include "Json/RecordReader.h"

Garland::Garland(const rapidjson::Value& element) {
    RecordReader reader(element, "Garland");
    setID(reader.readInt("ID"));
    setName(reader.readText("Name"));
    setKey(reader.readText("Key"));
    // The key is the singular "Icon", yet its value is a list.
    setIcons(reader.readIntList("Icon"));
    setIsLock(reader.readInt("IsLock"));
    setClearCost(reader.readInt("ClearCost"));
    setClearDay(reader.readInt("ClearDay"));
}

Garland::~Garland() = default;
