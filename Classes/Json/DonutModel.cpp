/*
 * Fills a donut model record from one JSON element: eight fields are read by name through a
 * RecordReader, and each is passed to its setter.
 */
#include "Json/DonutModel.h"

#include "Json/RecordReader.h"

DonutModel::DonutModel(const rapidjson::Value& element) {
    RecordReader reader(element, "DonutModel");
    setID(reader.readInt("ID"));
    setName(reader.readText("Name"));
    setKey(reader.readText("Key"));
    setIcons(reader.readIntList("Icons"));
    setIsLock(reader.readInt("IsLock"));
    setClearCost(reader.readInt("ClearCost"));
    setClearDay(reader.readInt("ClearDay"));
    setOutput(reader.readInt("Output"));
}

DonutModel::~DonutModel() = default;
