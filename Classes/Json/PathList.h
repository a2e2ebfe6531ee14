#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "engine/base/Ref.h"

#include "Json/Path.h"

namespace mv {
class Node;
}

// Every step of every walking path of "config/Path.json", in file order, with each step's dot
// already placed from the hall's path layout "ui/UI_Hall_Path.csb" (never shown: it only holds the
// dots "Dot_0" to "Dot_30" under "Panel_Path"). Built on first use and kept for the process.
class PathList : public mv::Ref {
public:
    static constexpr int kDotCount = 31;
    static constexpr const char* kPathLayout = "ui/UI_Hall_Path.csb";

    static PathList* getInstance();

    // Reads the layout and the table through the configuration accessors. The game uses the one
    // instance of getInstance(); tests build their own over fixture files.
    PathList();
    // From a dot layout tree (null: every step at (0, 0)) and a document (null or not an array:
    // no steps).
    PathList(mv::Node* pathLayout, const rapidjson::Document* document);
    ~PathList() override;

    // A new vector of the steps of one path, ascending by Index (empty for a path no step has). The
    // steps stay owned by the table.
    std::vector<Path*> getPathListByID(int pathID) const;

    const std::map<std::string, mv::Vec2>& getDotPositions() const { return m_dotPositions; }

    // The ordering getPathListByID sorts with: a before b when a's Index is lower.
    static bool mySort(const Path* a, const Path* b);

private:
    void readDots(mv::Node* pathLayout);
    void readSteps(const rapidjson::Document* document);

    std::vector<std::unique_ptr<Path>> m_steps;
    std::map<std::string, mv::Vec2> m_dotPositions;
};
