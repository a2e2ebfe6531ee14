/*
 * Fills a character record from one JSON element, taking numbers and names straight from the
 * RecordReader and passing size and position texts on to QelUtils for conversion.
 */
#include "Json/Role.h"

#include "Common/QelUtils.h"
#include "Json/RecordReader.h"

Role::Role(const rapidjson::Value& element) {
    RecordReader reader(element, "Role");
    setRoleID(reader.readInt("ID"));
    setRoleName(reader.readText("Name"));
    setJsonFile(reader.readText("Json"));
    setAtlasFile(reader.readText("Atals"));  // spelled so in the file
    // The reader only checks that these values are strings; a malformed text is not counted as a
    // fault, and a missing key hands the converter an empty string.
    setSize(qel::QelUtils::toCCSize(reader.readText("Size")));
    setDefaultActionID(reader.readInt("DefaultActionID"));
    setClothPos(qel::QelUtils::toPoint(reader.readText("ClothPos")));
    setRateStarPos(qel::QelUtils::toPoint(reader.readText("RateStarPos")));
    setSelectUIPos(qel::QelUtils::toPoint(reader.readText("SelectUIPos")));
    setCheckOutPos1(qel::QelUtils::toPoint(reader.readText("CheckOutPos1")));
    setCheckOutPos2(qel::QelUtils::toPoint(reader.readText("CheckOutPos2")));
    setWaitSoundID(reader.readInt("WaitSoundID"));
    setWrongSoundID(reader.readInt("WrongSoundID"));
    setThanksSoundID(reader.readInt("ThanksSoundID"));
    setDespairSoundID(reader.readInt("DespairSoundID"));
    setByeSoundID(reader.readInt("ByeSoundID"));
}

Role::~Role() = default;
