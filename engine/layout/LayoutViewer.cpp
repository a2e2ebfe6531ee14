/*
 * Shows one layout in a scene of its own, plays its timeline and reports the nodes under a touch.
 * create() runs build(), which loads the layout, centres it and starts an animation; onEnter() and
 * onExit() attach and detach the input listeners. The space key steps m_current through the
 * animation names and playCurrent() applies it to both timeline and caption.
 */
#include "engine/layout/LayoutViewer.h"

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/Touch.h"
#include "engine/layout/LayoutReader.h"
#include "engine/render/Label.h"
#include "engine/render/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/timeline/Timeline.h"

namespace mv {
namespace {

// Stands in for the size of a layout whose root has an empty content size, so that it can still be
// centred.
constexpr Size kReferenceSize{960, 640};
constexpr Color4B kGround{96, 96, 104, 255};

class LayoutViewerScene : public Scene {
public:
    static LayoutViewerScene* create(std::string_view layoutName, std::string_view animation) {
        auto* scene = new LayoutViewerScene();
        // A failure in either step releases the scene's only reference here, before it reaches the
        // autorelease pool.
        if (scene->init() && scene->build(layoutName, animation)) {
            scene->autorelease();
            return scene;
        }
        scene->release();
        return nullptr;
    }

    void onEnter() override {
        Scene::onEnter();
        EventDispatcher& dispatcher = Director::getInstance().getEventDispatcher();
        // The listeners are made on the first entry and kept, so entering again registers the same
        // ones.
        if (!m_keys) {
            m_keys = EventListenerKeyboard::create();
            m_keys->onKeyReleased = [this](KeyCode code, Event*) {
                if (code == KeyCode::Space)
                    playNext();
            };
            // Before everything else, and never claiming: the layout's widgets work as usual.
            m_touches = EventListenerTouchOneByOne::create();
            m_touches->onTouchBegan = [this](Touch* touch, Event*) {
                reportNodesAt(touch->getLocation());
                return false;
            };
        }
        // The check keeps a listener from being added twice.
        if (!m_keys->isRegistered())
            dispatcher.addEventListenerWithSceneGraphPriority(m_keys.get(), this);
        if (!m_touches->isRegistered())
            dispatcher.addEventListenerWithFixedPriority(m_touches.get(), -1);
    }

    void onExit() override {
        EventDispatcher& dispatcher = Director::getInstance().getEventDispatcher();
        // The callbacks capture this, so they are taken off the dispatcher whenever the scene
        // leaves.
        dispatcher.removeEventListener(m_keys.get());
        dispatcher.removeEventListener(m_touches.get());
        Scene::onExit();
    }

private:
    bool build(std::string_view layoutName, std::string_view animation) {
        m_layoutName = layoutName;
        // Loaded before anything is added to the scene; a missing layout is the one case that
        // makes build() return false.
        Node* root = LayoutReader::createNode(layoutName);
        if (!root)
            return false;
        m_root = root;
        const Size window = Director::getInstance().getWinSize();
        addChild(LayerColor::create(kGround, window.width, window.height), -1);
        const Size own = root->getContentSize().isEmpty() ? kReferenceSize : root->getContentSize();
        const Vec2 anchor = root->getAnchorPointInPoints();
        // A position places the anchor point, so the anchor's offset is added to the centred
        // corner. In a 1280x720 window, a 960x640 layout anchored at its middle gets (160 + 480,
        // 40 + 320) = (640, 360).
        root->setPosition(
            {(window.width - own.width) / 2 + anchor.x, (window.height - own.height) / 2 + anchor.y});
        addChild(root);

        m_caption = Label::createWithTTF("", "", 16);
        // The viewer also works without a caption: playCurrent() makes the same check before
        // setting the text.
        if (m_caption) {
            m_caption->setAnchorPoint({0, 1});
            m_caption->setPosition({8, window.height - 6});
            addChild(m_caption.get(), 1);
        }

        m_timeline = LayoutReader::createTimeline(layoutName);
        if (m_timeline) {
            m_animations = m_timeline->getAnimationNames();
            root->runAction(m_timeline.get());
        }
        m_current = 0;
        if (!animation.empty()) {
            bool found = false;
            for (size_t i = 0; i < m_animations.size(); ++i) {
                if (m_animations[i] == animation) {
                    m_current = i;
                    found = true;
                }
            }
            if (!found)
                logWarn("viewer: %s has no animation \"%.*s\"; it has: %s", m_layoutName.c_str(),
                        static_cast<int>(animation.size()), animation.data(), animationList().c_str());
        }
        playCurrent();
        return true;
    }

    std::string animationList() const {
        std::string list;
        for (const std::string& name : m_animations)
            list += (list.empty() ? "" : ", ") + name;
        return list.empty() ? "(none)" : list;
    }

    // Shared by the start and by each step to another animation. With no timeline or an empty list
    // the layout is shown still, and the caption says so.
    void playCurrent() {
        std::string caption = m_layoutName;
        if (m_timeline && m_current < m_animations.size()) {
            m_timeline->play(m_animations[m_current], true);
            caption += "  -  " + m_animations[m_current];
            logInfo("viewer: %s plays \"%s\" (animations: %s)", m_layoutName.c_str(),
                    m_animations[m_current].c_str(), animationList().c_str());
        } else {
            caption += "  -  no animation";
        }
        if (m_caption)
            m_caption->setString(caption);
    }

    void playNext() {
        // Also keeps the remainder below from dividing by zero. With three animations the index
        // runs 0, 1, 2, 0.
        if (m_animations.empty())
            return;
        m_current = (m_current + 1) % m_animations.size();
        playCurrent();
    }

    // Walks the draw order backwards, so the node drawn last, on top, is named first, and stops
    // after eight names.
    void reportNodesAt(Vec2 point) {
        std::vector<Node*> drawn;
        m_root->collectInDrawOrder(drawn, true);
        std::string names;
        int count = 0;
        for (auto it = drawn.rbegin(); it != drawn.rend() && count < 8; ++it) {
            Node* node = *it;
            const Size& size = node->getContentSize();
            // Nodes without a name or an area are passed over and do not count towards the eight.
            if (node->getName().empty() || size.isEmpty())
                continue;
            // Testing in the node's own space reduces the hit test to a plain rectangle from (0,
            // 0), whatever the node's position, scale or rotation.
            const Vec2 local = node->convertToNodeSpace(point);
            if (!Rect{0, 0, size.width, size.height}.containsPoint(local))
                continue;
            names += (names.empty() ? "" : ", ") + node->getName();
            ++count;
        }
        // Logged in the root's coordinates, not the window's, so the centring offset does not show
        // in the numbers.
        const Vec2 inLayout = m_root->convertToNodeSpace(point);
        logInfo("viewer: at (%.0f, %.0f) of the layout: %s", inLayout.x, inLayout.y,
                names.empty() ? "nothing named" : names.c_str());
    }

    std::string m_layoutName;
    RefPtr<Node> m_root;
    RefPtr<Label> m_caption;
    RefPtr<Timeline> m_timeline;
    std::vector<std::string> m_animations;
    // An index into m_animations; playCurrent() compares it with the size because the list can be
    // empty while this is 0.
    size_t m_current = 0;
    RefPtr<EventListenerKeyboard> m_keys;
    RefPtr<EventListenerTouchOneByOne> m_touches;
};

}  // namespace

Scene* createLayoutViewerScene(std::string_view layoutName, std::string_view animation) {
    return LayoutViewerScene::create(layoutName, animation);
}

}  // namespace mv
