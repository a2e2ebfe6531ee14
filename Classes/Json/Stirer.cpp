/*
 * Copies seven named fields of a JSON element into the record through RecordReader, which is also
 * given the name "Stirer".
 */
#include "Json/Stirer.h"

#include "Json/RecordReader.h"

Stirer::Stirer(const rapidjson::Value& element) {
    RecordReader reader(element, "Stirer");
    setID(reader.readInt("ID"));
    setName(reader.readText("Name"));
    setIsLock(reader.readInt("IsLock"));
    setKey(reader.readText("Key"));
    setStandPic(reader.readInt("StandPic"));
    setTouchPic(reader.readInt("TouchPic"));
    setClearCost(reader.readInt("ClearCost"));
}

Stirer::~Stirer() = default;
