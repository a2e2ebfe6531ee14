/*
 * Fills a face record from one JSON element, reading seven fields by name and storing each through
 * its setter.
 */
#include "Json/Face.h"

#include "Json/RecordReader.h"

Face::Face(const rapidjson::Value& element) {
    RecordReader reader(element, "Face");
    setID(reader.readInt("ID"));
    setName(reader.readText("Name"));
    setKey(reader.readText("Key"));
    setIcon(reader.readInt("Icon"));
    setIsLock(reader.readInt("IsLock"));
    setClearCost(reader.readInt("ClearCost"));
    setClearDay(reader.readInt("ClearDay"));
}

Face::~Face() = default;
