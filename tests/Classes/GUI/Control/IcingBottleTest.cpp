/*
 * Tests the icing bottle as a touch target and as a pouring animation. The fixture places bottle 3
 * at scale 0.8 in a running scene. The bottle's look follows the shared Permission state:
 * unlocking a key or pouring changes that state, and refresh brings the bottle's animation into
 * line.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Classes/GUI/support/ScreenTest.h"
#include "Common/Permission.h"
#include "GUI/Control/IcingBottle.h"
#include "Json/Icing.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"

namespace {

class IcingBottleTest : public ScreenTest {
protected:
    IcingBottleTest() {
        m_scene = mv::Scene::create();
        m_bottle = IcingBottle::create(3, 0.8f);
        // create can give null, and a constructor cannot use ASSERT, so each test that needs the
        // bottle checks it again.
        if (m_bottle) {
            m_bottle->setPosition({480, 300});
            m_scene->addChild(m_bottle);
        }
        m_driver.run(m_scene);
    }

    int particles() const {
        int count = 0;
        for (const mv::Node* child : m_bottle->getChildren())
            count += dynamic_cast<const mv::ParticleSystem*>(child) != nullptr;
        return count;
    }

    mv::Scene* m_scene = nullptr;
    IcingBottle* m_bottle = nullptr;
};

}  // namespace

TEST_F(IcingBottleTest, TheTouchAreaIsCentredAndScaledAndReportsEveryPhaseWhileOn) {
    ASSERT_NE(m_bottle, nullptr);
    // 120 x 104 around (480, 300) spans x 420 to 540 and y 248 to 352. So (530, 340) below starts
    // inside, and the release at (600, 400) is outside and reports 3.
    EXPECT_EQ(m_bottle->getTouchWidget()->getContentSize(), (mv::Size{120, 104}));
    EXPECT_FALSE(m_bottle->getLockIcon()->isVisible());
    EXPECT_FALSE(m_bottle->getPrePutOut());
    std::vector<int> phases;
    m_bottle->setTouchCallback([&](IcingBottle* sender, mv::TouchEventType phase) {
        EXPECT_EQ(sender, m_bottle);
        phases.push_back(static_cast<int>(phase));
    });
    m_driver.touchBegan({530, 340});
    m_driver.touchMoved({600, 400});
    m_driver.touchEnded({600, 400});
    EXPECT_EQ(phases, (std::vector<int>{0, 1, 3}));
    phases.clear();
    m_driver.touchBegan({480, 300});
    // Switching touch off during a touch silences its remaining phases too.
    m_bottle->setTouchEnabled(false);
    m_driver.touchMoved({490, 300});
    m_driver.touchEnded({490, 300});
    EXPECT_EQ(phases, (std::vector<int>{0}));
    m_driver.tap({480, 300});
    EXPECT_EQ(phases, (std::vector<int>{0}));
}

TEST_F(IcingBottleTest, APourCallsBackSpraysFromTheSpoutAndLocksTheIcingAgain) {
    ASSERT_NE(m_bottle, nullptr);
    const std::string& key = m_bottle->getIcing()->getBottleKey();
    Permission::getInstance()->unlockItemPermission(key);
    m_bottle->refresh();
    EXPECT_EQ(m_bottle->getCurrentAnimationName(), "open");
    EXPECT_EQ(m_bottle->pourEventName(), "effect_03");
    EXPECT_EQ(m_bottle->pourParticleFile(), "particle/tangyi/effect_tangyi03.plist");

    int putIns = 0;
    m_bottle->setPutInCallback([&] { ++putIns; });
    m_bottle->playAnimation(EIcingBottle_Action_Pour, false);
    // The callback is set beforehand, and 1.5 s of frames is enough for the pour's event to arrive
    // once.
    m_driver.runFor(1.5f);
    EXPECT_EQ(putIns, 1);
    EXPECT_EQ(particles(), 1);
    EXPECT_FALSE(Permission::getInstance()->getItemPermission(key));
    // The pour has already locked the icing again; the animation is checked after refresh.
    m_bottle->refresh();
    EXPECT_EQ(m_bottle->getCurrentAnimationName(), "locked");

    // The listener went with the pour's entry: other animations call nothing back.
    m_bottle->playAnimation(EIcingBottle_Action_Hold, true);
    m_driver.runFor(1.5f);
    EXPECT_EQ(putIns, 1);
}

TEST_F(IcingBottleTest, AnIcingTheTableLacksMakesNoBottle) {
    EXPECT_EQ(IcingBottle::create(99, 1.0f), nullptr);
}
