/*
 * Fills the fields shared by the packing records; the derived class passes only its record name,
 * which the reader uses in its warning about bad keys.
 */
#include "Json/PackingChoice.h"

#include "Json/RecordReader.h"

PackingChoice::PackingChoice(const rapidjson::Value& element, const char* recordName) {
    RecordReader reader(element, recordName);
    setID(reader.readInt("ID"));
    setName(reader.readText("Name"));
    setKey(reader.readText("Key"));
    setIcons(reader.readIntList("Icon"));
    setIsLock(reader.readInt("IsLock"));
    setClearCost(reader.readInt("ClearCost"));
    setClearDay(reader.readInt("ClearDay"));
}

PackingChoice::~PackingChoice() = default;
