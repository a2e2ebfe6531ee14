#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/layout/LayoutData.h"

namespace mv {

class Node;
class Timeline;

// Loads layout files (docs/layout-format.md): the node tree of a screen, a popup or an animated
// item, and the file's timeline, read separately.
//
// Names: the game asks for layouts by the names it was designed with. A name ending in ".csb" is
// our JSON file of the same stem ("ui/UI_Hall.csb" reads "ui/UI_Hall.json"); any other name, such
// as "Minigames/Mini_UI_List.json", is read as it is. Files are found through FileUtils.
//
// Each file is read and checked once and kept; every createNode builds a new tree from it and every
// createTimeline makes a new timeline. A missing file gives null and one log line; a broken one
// (see LayoutParser) gives null and one error line with the place of the fault.
class LayoutReader {
public:
    // The file a layout name stands for.
    static std::string resolvePath(std::string_view name);

    // The root of a new tree, auto-released, or null.
    [[nodiscard]] static Node* createNode(std::string_view name);
    // A new timeline, auto-released, at frame 0 and paused (empty for a file without one), or null.
    [[nodiscard]] static Timeline* createTimeline(std::string_view name);
    // The file as read, or null.
    [[nodiscard]] static std::shared_ptr<const LayoutData> loadData(std::string_view name);

    // The picture files a tree of the layout draws: its file pictures (not sprite frames), the
    // atlas pages of its skeletons and the pictures of the layouts it nests, each once, in tree
    // order; empty for a missing or broken file. What a loading screen decodes ahead of the screen.
    [[nodiscard]] static std::vector<std::string> listPictures(std::string_view name);

    // Forgets every file read, so that the next use reads it again.
    static void purgeCache();
};

}  // namespace mv
