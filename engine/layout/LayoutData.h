#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/render/Label.h"
#include "engine/timeline/TimelineData.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Picture.h"

namespace mv {

// The node kinds of a layout file, by their names there.
enum class LayoutNodeKind {
    Node,        // "node"
    Sprite,      // "sprite"
    Image,       // "image"
    Button,      // "button"
    Text,        // "text"
    AtlasText,   // "atlasText"
    Panel,       // "panel"
    ListView,    // "listView"
    PageView,    // "pageView"
    LoadingBar,  // "loadingBar"
    Particle,    // "particle"
    Skeleton,    // "skeleton"
    LayoutFile,  // "layoutFile"
};

struct LayoutPicture {
    std::string name;
    PictureType type = PictureType::File;
    bool empty() const { return name.empty(); }
};

// One node of a layout file as read (docs/layout-format.md): every field has its default already.
struct LayoutNodeDescription {
    LayoutNodeKind kind = LayoutNodeKind::Node;
    std::string name;
    int tag = -1;
    int zOrder = 0;
    Vec2 position;
    std::optional<Size> size;
    std::optional<Vec2> anchor;
    float scaleX = 1;
    float scaleY = 1;
    float rotation = 0;
    uint8_t opacity = 255;
    Color3B color = Color3B::WHITE;
    bool visible = true;
    bool cascadeOpacity = true;
    bool cascadeColor = true;

    // Widgets.
    std::optional<bool> touchEnabled;
    bool swallowTouches = true;
    bool enabled = true;
    std::optional<bool> adaptSize;

    // Pictures: sprite, image, loading bar, panel background, button (normal, pressed, disabled).
    LayoutPicture picture;
    LayoutPicture pressed;
    LayoutPicture disabled;
    bool scale9 = false;
    Rect capInsets;
    bool flipX = false;
    bool flipY = false;

    // Text, and a button's title.
    std::string text;
    std::string font;
    float fontSize = 20;
    Color3B textColor = Color3B::WHITE;
    TextHAlignment hAlign = TextHAlignment::LEFT;
    TextVAlignment vAlign = TextVAlignment::TOP;
    Color3B outlineColor = Color3B::BLACK;
    int outlineSize = 0;

    // Atlas text.
    std::string charMap;
    int itemWidth = 0;
    int itemHeight = 0;
    char startChar = '0';

    // Panels and lists.
    std::optional<Color3B> backgroundColor;
    uint8_t backgroundOpacity = 255;
    std::optional<bool> clipping;
    ScrollDirection direction = ScrollDirection::Vertical;
    float itemsMargin = 0;
    std::optional<ListGravity> gravity;
    bool bounce = true;
    bool inertia = true;
    bool scrollBar = true;
    std::optional<Size> innerSize;

    // Loading bar.
    float percent = 100;
    LoadingBar::Direction barDirection = LoadingBar::Direction::Left;

    // Particle system, skeleton, nested layout.
    std::string file;
    std::string atlas;
    float dataScale = 1;
    std::string animation;
    bool loop = true;
    std::string skin;

    std::vector<LayoutNodeDescription> children;
};

// A whole layout file as read.
struct LayoutData {
    std::string path;                 // the file read
    std::vector<std::string> sheets;  // sprite sheets to load before building
    LayoutNodeDescription root;
    std::shared_ptr<const TimelineData> timeline;  // empty when the file has none
    size_t nodeCount = 0;
};

}  // namespace mv
