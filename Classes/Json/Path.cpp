/*
 * Builds one path step, resolving its dot name to a position during construction, so the map must
 * be filled beforehand.
 */
#include "Json/Path.h"

#include "Json/RecordReader.h"

Path::Path(const rapidjson::Value& element, const std::map<std::string, mv::Vec2>& dotPositions) {
    RecordReader reader(element, "Path");
    setPathID(reader.readInt("PathID"));
    setIndexID(reader.readInt("Index"));
    setAction(reader.readInt("Action"));
    setDotName(reader.readText("Dot"));
    const auto dot = dotPositions.find(getDotName());
    if (dot != dotPositions.end())
        setPosition(dot->second);
    setPositionZOrder(reader.readInt("Zorder"));
    setScaleX(reader.readInt("ScaleX"));
    // Dividing by 10.0 keeps the fraction: 15 gives 1.5 seconds, where integer division would give
    // 1.
    setDelay(static_cast<float>(reader.readInt("Delay") / 10.0));
    setIsBack(reader.readInt("IsBack"));
}

Path::~Path() = default;
