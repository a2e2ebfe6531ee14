/*
 * Fills one record from a JSON element, reading each field by its key through a RecordReader.
 */
#include "Entity/Ani.h"

#include "Json/RecordReader.h"

Ani::Ani(const rapidjson::Value& element) {
    RecordReader reader(element, "Ani");
    setID(reader.readInt("ID"));
    setFilePath(reader.readText("FilePath"));
    setFileName(reader.readText("FileName"));
    setAniName(reader.readText("AniName"));
}

Ani::~Ani() = default;
