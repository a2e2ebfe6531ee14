/*
 * Sets up the small stage on which the item tests play: the constructor builds the image and the
 * target and then runs the scene on m_driver. Tests make item records by patching a base record
 * and move the item with simulated touches, one frame per event.
 */
#pragma once

#include <memory>
#include <string>

#include <rapidjson/document.h>

#include "Classes/GUI/support/ScreenTest.h"
#include "GUI/Item/ItemWidget.h"
#include "Json/Item.h"
#include "Json/ItemList.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ImageView.h"

// A screen of one item image (100 x 100 at (200, 300)) and one target (120 x 120 at (600, 300),
// centred, tag 3), and records of "config/Item.json" built from the plain piece record with some
// fields changed.
class ItemTestScene : public ScreenTest {
protected:
    // Serves as the full set of fields a patch may change; a test names just those that matter to
    // it.
    static constexpr const char* kBase =
        R"({"ID": 900, "Scene": 0, "Name": "test", "IsUnlock": 1, "ItemKey": "Item_Test", "Image": "null",
            "BlockName": "null", "AniType": 0, "CollisionType": 0, "TriggerAnimation": 1, "StandScale": 100,
            "TouchScale": 110, "TriggerType": 0, "ArmatureID": 0, "GestureID": 0, "TipsArmatureID": 0,
            "SoundID": "{0,0,0,0}", "SoundTriggerType": 0})";

    ItemTestScene() {
        m_scene = mv::Scene::create();
        m_image = mv::ImageView::create();
        m_image->ignoreContentAdaptWithSize(false);
        m_image->setContentSize({100, 100});
        m_image->setAnchorPoint({0.5f, 0.5f});
        m_image->setPosition({200, 300});
        m_image->setName("Img_Item");
        // Order 1 puts the image above the targets, which are added at order 0.
        m_scene->addChild(m_image, 1);
        m_target = addTarget({600, 300}, 3);
        m_driver.run(m_scene);
    }

    // The tag is the number of uses the target has left, which the item widgets count down.
    mv::Widget* addTarget(mv::Vec2 at, int tag) {
        mv::Widget* target = mv::Widget::create();
        target->setContentSize({120, 120});
        target->setAnchorPoint({0.5f, 0.5f});
        target->setPosition(at);
        target->setTag(tag);
        m_scene->addChild(target, 0);
        return target;
    }

    // A record from the base with the fields of `changes` (a JSON object) replaced; kept by the test.
    const Item* record(const std::string& changes) {
        rapidjson::Document base;
        base.Parse(kBase);
        rapidjson::Document patch;
        patch.Parse(changes.c_str());
        // Names must exist in kBase, since rapidjson's operator[] does not add members. Values are
        // copied with the allocator of `base`, so they do not depend on `patch`.
        for (auto& member : patch.GetObject())
            base[member.name.GetString()].CopyFrom(member.value, base.GetAllocator());
        // Each Item has its own allocation, so pointers returned earlier stay valid when the
        // vector grows.
        m_records.push_back(std::make_unique<Item>(base));
        return m_records.back().get();
    }

    // Moves in equal parts: from x = 200 to 600 in 4 moves the touch passes 300, 400, 500 and 600.
    // The number of moves matters where each one over a target counts.
    void drag(mv::Vec2 from, mv::Vec2 to, int moves) {
        m_driver.touchBegan(from);
        m_driver.step();
        for (int i = 1; i <= moves; ++i) {
            m_driver.touchMoved(mv::Vec2::lerp(from, to, static_cast<float>(i) / static_cast<float>(moves)));
            m_driver.step();
        }
        m_driver.touchEnded(to);
        m_driver.step();
    }

    mv::Scene* m_scene = nullptr;
    mv::ImageView* m_image = nullptr;
    mv::Widget* m_target = nullptr;
    std::vector<std::unique_ptr<Item>> m_records;
};
