/*
 * Copies eleven named fields of a JSON element into the record through RecordReader.
 */
#include "Json/Toy.h"

#include "Json/RecordReader.h"

Toy::Toy(const rapidjson::Value& element) {
    RecordReader reader(element, "Toy");
    setID(reader.readInt("ID"));
    setName(reader.readText("Name"));
    setType(reader.readInt("Type"));
    setKey(reader.readText("Key"));
    setChips(reader.readInt("Chips"));
    setBigIcon(reader.readText("BigIcon"));
    setDamageIcon(reader.readText("DamageIcon"));
    setUI_Name(reader.readText("UI_Name"));
    // The key differs from the setter's name: the text under "Node_Name" is what
    // getRepaireConfig() returns.
    setRepaireConfig(reader.readText("Node_Name"));
    setRepaireMask(reader.readText("RepiareMask"));
    setPartCount(reader.readInt("PartCount"));
}

Toy::~Toy() = default;
