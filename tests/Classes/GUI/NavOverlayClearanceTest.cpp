#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Classes/GUI/support/ScreenTest.h"
#include "GUI/Form.h"
#include "GUI/GameScene.h"
#include "GUI/NavMenuForm.h"
#include "GUI/WindowId.h"
#include "engine/director/Director.h"
#include "engine/scene/Node.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"

namespace {

struct Box {
    std::string name;
    mv::Rect rect;
};

// The world box of a node, from its four corners (scaled and turned parents included).
mv::Rect worldBox(const mv::Node* node) {
    const mv::Size& size = node->getContentSize();
    const mv::Vec2 corners[] = {node->convertToWorldSpace({0, 0}), node->convertToWorldSpace({size.width, 0}),
                                node->convertToWorldSpace({0, size.height}),
                                node->convertToWorldSpace({size.width, size.height})};
    float left = corners[0].x, right = corners[0].x, bottom = corners[0].y, top = corners[0].y;
    for (const mv::Vec2& corner : corners) {
        left = std::min(left, corner.x);
        right = std::max(right, corner.x);
        bottom = std::min(bottom, corner.y);
        top = std::max(top, corner.y);
    }
    return {left, bottom, right - left, top - bottom};
}

bool overlaps(const mv::Rect& a, const mv::Rect& b) {
    return a.origin.x < b.origin.x + b.size.width && b.origin.x < a.origin.x + a.size.width &&
           a.origin.y < b.origin.y + b.size.height && b.origin.y < a.origin.y + a.size.height;
}

// The part of the box that its clipping ancestors (a scrolling list, a clipping panel) let show;
// empty when they hide all of it.
mv::Rect clippedBox(const mv::Widget* widget, mv::Rect box) {
    for (const mv::Node* node = widget->getParent(); node; node = node->getParent()) {
        const auto* clip = dynamic_cast<const mv::Widget*>(node);
        if (!clip || !clip->isClippingEnabled())
            continue;
        const mv::Rect area = worldBox(clip);
        const float left = std::max(box.origin.x, area.origin.x);
        const float bottom = std::max(box.origin.y, area.origin.y);
        const float right = std::min(box.origin.x + box.size.width, area.origin.x + area.size.width);
        const float top = std::min(box.origin.y + box.size.height, area.origin.y + area.size.height);
        box = {left, bottom, std::max(0.0f, right - left), std::max(0.0f, top - bottom)};
    }
    return box;
}

// What a finger can tap under `root`: shown, enabled, touch-enabled widgets that can be seen and
// lie at least partly on the screen, outside what their clipping ancestors hide. With
// `buttonsOnly`, panels are left out: a screen's panels are areas (the counter, a character, the
// work top) that the overlay's corners may cover in part.
std::vector<Box> tappableUnder(mv::Node* root, const mv::Size& window, bool buttonsOnly) {
    std::vector<mv::Node*> drawn;
    root->collectInDrawOrder(drawn, true);
    const mv::Rect screen{0, 0, window.width, window.height};
    std::vector<Box> boxes;
    for (mv::Node* node : drawn) {
        auto* widget = dynamic_cast<mv::Widget*>(node);
        if (!widget || !widget->isTouchEnabled() || !widget->isEnabled() ||
            widget->getDisplayedOpacity() == 0)
            continue;
        if (buttonsOnly && dynamic_cast<mv::Panel*>(widget))
            continue;
        const mv::Rect box = clippedBox(widget, worldBox(widget));
        if (box.size.width <= 0 || box.size.height <= 0 || !overlaps(box, screen))
            continue;
        boxes.push_back({widget->getName(), box});
    }
    return boxes;
}

struct Case {
    int window;
    mv::Size frame;
};

// The navigation overlay (back, menu, coins, day, the video icon and gift, the advert panel) lies
// over every screen; none of its tappable widgets may cover a button or tappable picture of the
// screen below, or a tap meant for the screen lands on the overlay instead.
class NavOverlayClearanceTest : public ScreenTest, public ::testing::WithParamInterface<Case> {
protected:
    NavOverlayClearanceTest() : ScreenTest(GetParam().frame) {}
};

TEST_P(NavOverlayClearanceTest, NoOverlayButtonLiesOverAButtonOfTheScreen) {
    GameScene* scene = startGameScene();
    scene->showWinForm(GetParam().window);
    // The loading screen and the screen's entrance.
    m_driver.runFor(5.0f);
    // The video gift, as it stands under the video icon once a watched video left another ready.
    scene->getNavForm()->playVideoRewardAnimation();
    Form* screen = scene->getCurrentScreen();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->getWindowID(), GetParam().window);
    const mv::Size window = mv::Director::getInstance().getWinSize();
    const std::vector<Box> overlay = tappableUnder(scene->getNavForm(), window, false);
    ASSERT_FALSE(overlay.empty());
    for (const Box& own : tappableUnder(screen, window, true))
        for (const Box& above : overlay)
            EXPECT_FALSE(overlaps(own.rect, above.rect))
                << above.name << " (" << above.rect.origin.x << ", " << above.rect.origin.y << ") lies over "
                << own.name << " (" << own.rect.origin.x << ", " << own.rect.origin.y << ")";
}

std::vector<Case> cases() {
    // The screens of the kitchen's own steps, the icing and its making, decorating, the box, ribbon
    // and garland choices, the box's folding and the garland's tying, the contest, the prizes and the
    // wardrobe.
    const int windows[] = {
        WINDOW_HALL,          WINDOW_GET_MATERIAL,  WINDOW_ADD_MATERIAL,   WINDOW_STIR_MATERIAL,
        WINDOW_ROLLING,       WINDOW_FRY_DONUT,     WINDOW_CHOOSE_ICING,   WINDOW_ADD_ICING_MATERIAL,
        WINDOW_ADD_FRUIT,     WINDOW_STIR_ICING,    WINDOW_DECORATE,       WINDOW_SELECT_PACK_BOX,
        WINDOW_MAKE_PACK_BOX, WINDOW_SELECT_RIBBON, WINDOW_SELECT_GARLAND, WINDOW_MAKE_GARLAND,
        WINDOW_ACTOR_AVATAR,  WINDOW_PREPARE_MATCH, WINDOW_MATCH_GAME,     WINDOW_MEDAL_GIVING,
        WINDOW_REWARD_SHOW,   WINDOW_TOY,           WINDOW_BAKE_COOKIE,    WINDOW_CLEAN_FRUIT,
        WINDOW_WASH_DESK};
    const mv::Size frames[] = {{960, 640}, {1136, 640}, {1024, 768}};
    std::vector<Case> all;
    for (int window : windows)
        for (const mv::Size& frame : frames)
            all.push_back({window, frame});
    return all;
}

INSTANTIATE_TEST_SUITE_P(Screens, NavOverlayClearanceTest, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& entry) {
                             return "window" + std::to_string(entry.param.window) + "_" +
                                    std::to_string(static_cast<int>(entry.param.frame.width)) + "x" +
                                    std::to_string(static_cast<int>(entry.param.frame.height));
                         });

}  // namespace
