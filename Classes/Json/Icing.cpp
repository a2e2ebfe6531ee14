/*
 * Fills an icing record from one JSON element, reading each field by name and storing it through
 * its setter.
 */
#include "Json/Icing.h"

#include "Json/RecordReader.h"

Icing::Icing(const rapidjson::Value& element) {
    RecordReader reader(element, "Icing");
    setID(reader.readInt("ID"));
    setName(reader.readText("Name"));
    setIsLock(reader.readInt("IsLock"));
    setBottleKey(reader.readText("BottleKey"));
    setKey(reader.readText("Key"));
    setIcons(reader.readIntList("Icons"));
    setPos(reader.readPoint("Pos"));
    // Both animation keys are singular in the table, but each is read as a list of names.
    setStirAniNames(reader.readTextList("StirAniName"));
    setBottleAniNames(reader.readTextList("BottleAniName"));
    setClearCost(reader.readInt("ClearCost"));
    setClearDay(reader.readInt("ClearDay"));
}

Icing::~Icing() = default;
