/*
 * Loads a candy's fields from its JSON element by key; the keys match those DecorationPiece reads,
 * under the record name "Candy".
 */
#include "Json/Candy.h"

#include "Json/RecordReader.h"

Candy::Candy(const rapidjson::Value& element) {
    RecordReader reader(element, "Candy");
    setID(reader.readInt("ID"));
    setName(reader.readText("Name"));
    setKey(reader.readText("Key"));
    setIcon(reader.readInt("Icon"));
    setIsLock(reader.readInt("IsLock"));
    setClearCost(reader.readInt("ClearCost"));
    setClearDay(reader.readInt("ClearDay"));
}

Candy::~Candy() = default;
