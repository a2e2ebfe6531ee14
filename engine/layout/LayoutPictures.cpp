/*
 * Walks a layout's node tree, and the trees of the layouts it nests, to list the picture files
 * they need. addLayout() loads a description and addNode() recurses through it, calling
 * addLayout() again for nested files, so one list and one set of seen names serve the whole walk.
 */
#include <set>

#include "engine/files/FileUtils.h"
#include "engine/layout/LayoutReader.h"
#include "engine/skeleton/Atlas.h"

namespace mv {
namespace {

class PictureList {
public:
    void addLayout(std::string_view name, int depth) {
        // Nesting deeper than any screen does is a loop in the files: stop there.
        constexpr int kDeepestNesting = 16;
        // Depth grows per nested file, not per child node: a file that nests itself is walked at
        // depths 0 to 16, and the call with 17 returns.
        if (depth > kDeepestNesting)
            return;
        if (std::shared_ptr<const LayoutData> data = LayoutReader::loadData(name))
            addNode(data->root, depth);
    }
    std::vector<std::string> take() { return std::move(m_pictures); }

private:
    void add(const LayoutPicture& picture) {
        if (!picture.empty() && picture.type == PictureType::File)
            add(picture.name);
    }
    void add(const std::string& name) {
        // The set answers whether a name is new, while the vector keeps the order of first
        // appearance.
        if (!name.empty() && m_seen.insert(name).second)
            m_pictures.push_back(name);
    }
    void addNode(const LayoutNodeDescription& node, int depth) {
        add(node.picture);
        add(node.pressed);
        add(node.disabled);
        add(node.charMap);  // an atlas text's characters
        if (node.kind == LayoutNodeKind::Skeleton && !node.atlas.empty()) {
            if (std::shared_ptr<Atlas> atlas = Atlas::load(node.atlas))
                add(atlas->getPagePath());
        } else if (node.kind == LayoutNodeKind::LayoutFile && !node.file.empty()) {
            addLayout(node.file, depth + 1);
        }
        for (const LayoutNodeDescription& child : node.children)
            addNode(child, depth);
    }

    std::vector<std::string> m_pictures;
    std::set<std::string, std::less<>> m_seen;
};

}  // namespace

std::vector<std::string> LayoutReader::listPictures(std::string_view name) {
    PictureList list;
    list.addLayout(name, 0);
    return list.take();
}

}  // namespace mv
