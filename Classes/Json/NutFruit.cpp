/*
 * Reads the seven fields of one element through a RecordReader, with "Icon" as a single integer
 * where the packing records read a list.
 */
#include "Json/NutFruit.h"

#include "Json/RecordReader.h"

NutFruit::NutFruit(const rapidjson::Value& element) {
    RecordReader reader(element, "NutFruit");
    setID(reader.readInt("ID"));
    setName(reader.readText("Name"));
    setKey(reader.readText("Key"));
    setIcon(reader.readInt("Icon"));
    setIsLock(reader.readInt("IsLock"));
    setClearCost(reader.readInt("ClearCost"));
    setClearDay(reader.readInt("ClearDay"));
}

NutFruit::~NutFruit() = default;
