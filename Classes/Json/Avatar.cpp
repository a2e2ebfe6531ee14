/*
 * Fills one wearable part from its JSON element, each value going from the reader through a
 * setter.
 */
#include "Json/Avatar.h"

#include "Json/RecordReader.h"

Avatar::Avatar(const rapidjson::Value& element) {
    RecordReader reader(element, "Avatar");
    // The id key is "AvatarID" here, not "ID" as in the decoration records.
    setID(reader.readInt("AvatarID"));
    setClassID(reader.readInt("ClassID"));
    setIndex(reader.readInt("Index"));
    setName(reader.readText("Name"));
    setUiIcon(reader.readText("UIIcon"));
    setAniIcon(reader.readText("AniIcon"));
    setIsLock(reader.readInt("IsLock"));
    setItemKey(reader.readText("ItemKey"));
    setPrice(reader.readInt("Price"));
}

Avatar::~Avatar() = default;
