/*
 * Loads the fields common to decoration records from a JSON element.
 */
#include "Json/DecorationPiece.h"

#include "Json/RecordReader.h"

DecorationPiece::DecorationPiece(const rapidjson::Value& element, const char* recordName) {
    // The derived class supplies the name, so "Candy" and "Card" records share this code yet reach
    // the reader under their own names.
    RecordReader reader(element, recordName);
    setID(reader.readInt("ID"));
    setName(reader.readText("Name"));
    setKey(reader.readText("Key"));
    setIcon(reader.readInt("Icon"));
    setIsLock(reader.readInt("IsLock"));
    setClearCost(reader.readInt("ClearCost"));
    setClearDay(reader.readInt("ClearDay"));
}

DecorationPiece::~DecorationPiece() = default;
