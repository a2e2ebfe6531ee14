/*
 * Loads the walking steps in two stages whose order matters: readDots() fills the map of dot
 * positions, then readSteps() builds each Path, which copies its position out of that map as it is
 * constructed. Both constructors work this way. A lookup then filters the stored steps and sorts
 * only the pointers it returns, leaving file order intact.
 */
#include "Json/PathList.h"

#include <algorithm>

#include "Json/ConfigDataCenter.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/layout/LayoutReader.h"
#include "engine/ui/WidgetLookup.h"

namespace {

PathList* s_instance = nullptr;

}  // namespace

PathList* PathList::getInstance() {
    if (!s_instance)
        s_instance = new PathList();
    return s_instance;
}

PathList::PathList() {
    // Held only while the dots are read: the tree is built for its positions and never shown.
    mv::RefPtr<mv::Node> layout(mv::LayoutReader::createNode(kPathLayout));
    readDots(layout.get());
    readSteps(ConfigDataCenter::instance()->path());
}

PathList::PathList(mv::Node* pathLayout, const rapidjson::Document* document) {
    readDots(pathLayout);
    readSteps(document);
}

PathList::~PathList() = default;

void PathList::readDots(mv::Node* pathLayout) {
    if (!pathLayout)
        return;  // the reader has said why; every step stands at (0, 0)
    mv::Node* panel = mv::seekNodeByName(pathLayout, "Panel_Path");
    if (!panel) {
        mv::logWarn("PathList: %s has no Panel_Path; every path step stands at (0, 0)", kPathLayout);
        return;
    }
    for (int n = 0; n < kDotCount; ++n) {
        const std::string name = "Dot_" + std::to_string(n);
        // A dot absent from the layout gets no map entry and no log line, and the loop goes on
        // with the next one.
        if (mv::Node* dot = mv::seekNodeByName(panel, name))
            m_dotPositions[name] = dot->getPosition();
    }
}

void PathList::readSteps(const rapidjson::Document* document) {
    if (!document)
        return;
    if (!document->IsArray()) {
        mv::logWarn("Path table: the root is not an array; the table is empty");
        return;
    }
    m_steps.reserve(document->Size());
    // Each step has its own allocation, so growth of the vector would not move a Path that callers
    // point to.
    for (const rapidjson::Value& element : document->GetArray())
        m_steps.push_back(std::make_unique<Path>(element, m_dotPositions));
}

std::vector<Path*> PathList::getPathListByID(int pathID) const {
    std::vector<Path*> steps;
    for (const std::unique_ptr<Path>& step : m_steps) {
        if (step->getPathID() == pathID)
            steps.push_back(step.get());
    }
    // Stable, so two steps of one Index keep their file order.
    std::stable_sort(steps.begin(), steps.end(), mySort);
    return steps;
}

bool PathList::mySort(const Path* a, const Path* b) {
    // Strictly less, as the sort requires: two steps of equal Index must compare false both ways,
    // which <= would break.
    return a->getIndexID() < b->getIndexID();
}
