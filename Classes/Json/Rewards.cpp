/*
 * Fills a prize record from one JSON element through a RecordReader.
 */
#include "Json/Rewards.h"

#include "Json/RecordReader.h"

Rewards::Rewards(const rapidjson::Value& element) {
    RecordReader reader(element, "Rewards");
    setID(reader.readInt("ID"));
    setKey(reader.readText("Key"));
    setNewKey(reader.readText("New"));
    setRewardType(reader.readInt("Type"));
    setName(reader.readText("Name"));
    setIcon1(reader.readInt("Icon1"));
    setIcon2(reader.readInt("Icon2"));
    setGetType(reader.readInt("GetType"));
    setClearCost(reader.readInt("ClearCost"));
    // Read as plain text, so the word "null" in the file stays as four letters here.
    setAniFileName(reader.readText("AniFileName"));
}

Rewards::~Rewards() = default;
