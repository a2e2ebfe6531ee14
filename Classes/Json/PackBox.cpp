/*
 * Reads the seven fields of one element through a RecordReader, with "Icon" as a separated list of
 * integers held in a string.
 */
#include "Json/PackBox.h"

#include "Json/RecordReader.h"

PackBox::PackBox(const rapidjson::Value& element) {
    RecordReader reader(element, "PackBox");
    setID(reader.readInt("ID"));
    setName(reader.readText("Name"));
    setKey(reader.readText("Key"));
    setIcons(reader.readIntList("Icon"));
    setIsLock(reader.readInt("IsLock"));
    setClearCost(reader.readInt("ClearCost"));
    setClearDay(reader.readInt("ClearDay"));
}

PackBox::~PackBox() = default;
