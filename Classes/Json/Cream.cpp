/*
 * Loads a cream's fields from its JSON element by key. Beyond the fields of a candy it reads
 * "ButtonIcon", a second icon number beside "Icon".
 */
#include "Json/Cream.h"

#include "Json/RecordReader.h"

Cream::Cream(const rapidjson::Value& element) {
    RecordReader reader(element, "Cream");
    setID(reader.readInt("ID"));
    setName(reader.readText("Name"));
    setKey(reader.readText("Key"));
    setIcon(reader.readInt("Icon"));
    setButtonIcon(reader.readInt("ButtonIcon"));
    setIsLock(reader.readInt("IsLock"));
    setClearCost(reader.readInt("ClearCost"));
    setClearDay(reader.readInt("ClearDay"));
}

Cream::~Cream() = default;
