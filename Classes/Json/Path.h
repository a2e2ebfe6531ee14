#pragma once

#include <map>
#include <string>
#include <utility>

#include <rapidjson/document.h>

#include "engine/base/Geometry.h"

// One step of a customer's walking path: the dot of the hall's path layout it goes to and what the
// customer does there (0 appear, 1 walk, 2 turn on the spot, 3 open the door, 4 close the door; any
// other value only waits), with the z order and facing it takes and the pause after it.
// Built from one element of "config/Path.json" and read-only afterwards.
class Path {
public:
    // The dot's position comes from `dotPositions`; a dot it lacks leaves the step at (0, 0).
    Path(const rapidjson::Value& element, const std::map<std::string, mv::Vec2>& dotPositions);
    virtual ~Path();
    Path(const Path&) = delete;
    Path& operator=(const Path&) = delete;

    const int& getPathID() const { return m_PathID; }
    const int& getIndexID() const { return m_IndexID; }
    const int& getAction() const { return m_Action; }
    const std::string& getDotName() const { return m_DotName; }
    const mv::Vec2& getPosition() const { return m_Position; }
    const int& getPositionZOrder() const { return m_PositionZOrder; }
    const int& getScaleX() const { return m_ScaleX; }
    // Seconds: the file keeps tenths of a second.
    const float& getDelay() const { return m_Delay; }
    const int& getIsBack() const { return m_IsBack; }

    void setPathID(int value) { m_PathID = value; }
    void setIndexID(int value) { m_IndexID = value; }
    void setAction(int value) { m_Action = value; }
    void setDotName(std::string value) { m_DotName = std::move(value); }
    void setPosition(const mv::Vec2& value) { m_Position = value; }
    void setPositionZOrder(int value) { m_PositionZOrder = value; }
    void setScaleX(int value) { m_ScaleX = value; }
    void setDelay(float value) { m_Delay = value; }
    void setIsBack(int value) { m_IsBack = value; }

private:
    int m_PathID = 0;
    int m_IndexID = 0;
    int m_Action = 0;
    std::string m_DotName;
    mv::Vec2 m_Position;
    int m_PositionZOrder = 0;
    int m_ScaleX = 0;
    float m_Delay = 0;
    int m_IsBack = 0;
};
