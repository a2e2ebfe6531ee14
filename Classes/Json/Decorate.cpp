/*
 * Loads a category tab from its JSON element: id, name and its list of icon numbers.
 */
#include "Json/Decorate.h"

#include "Json/RecordReader.h"

Decorate::Decorate(const rapidjson::Value& element) {
    RecordReader reader(element, "Decorate");
    setID(reader.readInt("ID"));
    setName(reader.readText("Name"));
    setIcons(reader.readIntList("Icons"));
}

Decorate::~Decorate() = default;
