/*
 * Fills a picture record with the id and path of one JSON element.
 */
#include "Json/Images.h"

#include "Json/RecordReader.h"

Images::Images(const rapidjson::Value& element) {
    RecordReader reader(element, "Images");
    setID(reader.readInt("ID"));
    setPath(reader.readText("Path"));
}

Images::~Images() = default;
