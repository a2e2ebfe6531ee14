/*
 * Fills a step-screen item from one JSON element, with a reader call chosen per field: whole
 * numbers, a flag, texts, percentages and a list.
 */
#include "Json/Item.h"

#include "Json/RecordReader.h"

Item::Item(const rapidjson::Value& element) {
    RecordReader reader(element, "Item");
    setItemID(reader.readInt("ID"));
    setScene(reader.readInt("Scene"));
    setName(reader.readText("Name"));
    setIsUnlock(reader.readFlag("IsUnlock"));
    setItemKey(reader.readText("ItemKey"));
    // The members behind these two are plain strings, so a caller has no separate null state to
    // test for.
    setItemImage(reader.readTextOrNull("Image"));
    setBlockName(reader.readTextOrNull("BlockName"));
    setAniType(reader.readInt("AniType"));
    setCollisionType(reader.readInt("CollisionType"));
    setTriggerAnimation(reader.readInt("TriggerAnimation"));
    setStandScale(reader.readPercent("StandScale"));
    setTouchScale(reader.readPercent("TouchScale"));
    setTriggerType(reader.readInt("TriggerType"));
    // The table key and the setter spell this word differently; the key has to match the table.
    setAmartureID(reader.readInt("ArmatureID"));
    setGestureID(reader.readInt("GestureID"));
    setTipsArmatureID(reader.readInt("TipsArmatureID"));
    setSoundID(reader.readIntList("SoundID"));
    setSoundTriggerType(reader.readInt("SoundTriggerType"));
}

Item::~Item() = default;
