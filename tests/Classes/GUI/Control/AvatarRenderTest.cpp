// The dressed assistant on the game's own outfit table and layouts, with a fresh saved store.
#include <gtest/gtest.h>

#include <string>

#include "Classes/Common/support/TemporarySaveFolder.h"
#include "Common/SaveManage.h"
#include "GUI/Control/AvatarRender.h"
#include "Json/ItemList.h"
#include "engine/scene/Scene.h"
#include "engine/testing/HeadlessDriver.h"
#include "engine/timeline/Timeline.h"
#include "engine/ui/ImageView.h"

namespace {

// Shown images, "-" for a hidden one, in the order 0 body, 1 suit, 2 coat, 3 trousers, 4 head piece,
// 5 item; a shown piece by its picture's file name.
std::string outfit(const AvatarRender& avatar) {
    std::string text;
    for (int n = 0; n < 6; ++n) {
        const mv::ImageView* image = avatar.getAvatarImage(n);
        std::string shown = "?";
        if (image) {
            const std::string& file = image->getTextureName();
            shown = image->isVisible() ? file.substr(file.rfind('/') + 1) : "-";
        }
        text += (n ? " " : "") + shown;
    }
    return text;
}

class AvatarRenderTest : public ::testing::Test {
protected:
    AvatarRenderTest() {
        m_scene = mv::Scene::create();
        m_driver.run(m_scene);
    }

    AvatarRender* avatarOnStage() {
        AvatarRender* avatar = AvatarRender::create();
        EXPECT_NE(avatar, nullptr);
        m_scene->addChild(avatar);
        return avatar;
    }

    TemporarySaveFolder m_folder;
    mv::HeadlessDriver m_driver;
    mv::Scene* m_scene = nullptr;
};

TEST_F(AvatarRenderTest, AFirstLaunchShowsTheBareBodyAndTheDefaultHat) {
    const AvatarRender* avatar = avatarOnStage();
    EXPECT_EQ(outfit(*avatar), "ani_body.png - - - ani_Default_Hat.png -");
    for (int id : {avatar->getSuitID(), avatar->getCoatID(), avatar->getPantsID(), avatar->getCatID(),
                   avatar->getItemID()})
        EXPECT_EQ(id, 0);
}

// The class rules, each step from what the one before left: a coat brings the first trousers, a
// suit takes coat and trousers off, trousers after a suit bring the first coat, head pieces and
// items come and go on their own.
TEST_F(AvatarRenderTest, TheClassRulesOfSuitsCoatsAndTrousers) {
    AvatarRender* avatar = avatarOnStage();
    struct Step {
        int classID, avatarID;
        int suit, coat, pants, hat, item;
        const char* shown;
    };
    const Step steps[] = {
        {1, 13, 0, 13, 21, 0, 0, "- - ani_coat_3.png ani_pants_1.png ani_Default_Hat.png -"},
        {2, 24, 0, 13, 24, 0, 0, "- - ani_coat_3.png ani_pants_4.png ani_Default_Hat.png -"},
        {0, 2, 2, 0, 0, 0, 0, "- ani_suit_2.png - - ani_Default_Hat.png -"},
        {3, 35, 2, 0, 0, 35, 0, "- ani_suit_2.png - - ani_hat_5.png -"},
        {2, 22, 0, 11, 22, 35, 0, "- - ani_coat_1.png ani_pants_2.png ani_hat_5.png -"},
        {4, 43, 0, 11, 22, 35, 43, "- - ani_coat_1.png ani_pants_2.png ani_hat_5.png ani_item_3.png"},
        {4, 0, 0, 11, 22, 35, 0, "- - ani_coat_1.png ani_pants_2.png ani_hat_5.png -"},
        {3, 0, 0, 11, 22, 0, 0, "- - ani_coat_1.png ani_pants_2.png ani_Default_Hat.png -"},
        {7, 99, 0, 11, 22, 0, 0, "- - ani_coat_1.png ani_pants_2.png ani_Default_Hat.png -"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE("class " + std::to_string(step.classID) + " piece " + std::to_string(step.avatarID));
        avatar->setAvatarItem(step.classID, step.avatarID);
        EXPECT_EQ(avatar->getClassSet(), step.classID);
        EXPECT_EQ(avatar->getSuitID(), step.suit);
        EXPECT_EQ(avatar->getCoatID(), step.coat);
        EXPECT_EQ(avatar->getPantsID(), step.pants);
        EXPECT_EQ(avatar->getCatID(), step.hat);
        EXPECT_EQ(avatar->getItemID(), step.item);
        EXPECT_EQ(outfit(*avatar), step.shown);
        // Saved at once.
        SaveManage* save = SaveManage::instance();
        EXPECT_EQ(save->getIntSave(SAVE_ID_INT_AVATAR_SUITID, -1), step.suit);
        EXPECT_EQ(save->getIntSave(SAVE_ID_INT_AVATAR_COATID, -1), step.coat);
        EXPECT_EQ(save->getIntSave(SAVE_ID_INT_AVATAR_PANTSID, -1), step.pants);
        EXPECT_EQ(save->getIntSave(SAVE_ID_INT_AVATAR_CATID, -1), step.hat);
        EXPECT_EQ(save->getIntSave(SAVE_ID_INT_AVATAR_ITEMID, -1), step.item);
    }
}

TEST_F(AvatarRenderTest, TwoAvatarsShowTheSavedOutfitAndAnUnknownPieceKeepsItsPicture) {
    AvatarRender* first = avatarOnStage();
    AvatarRender* second = avatarOnStage();
    first->setAvatarItem(0, 5);
    EXPECT_EQ(outfit(*second), "ani_body.png - - - ani_Default_Hat.png -");
    second->refreshAvatar();
    EXPECT_EQ(outfit(*second), "- ani_suit_5.png - - ani_Default_Hat.png -");

    // A saved id the table lacks shows that image with the picture it had.
    SaveManage::instance()->setIntSave(SAVE_ID_INT_AVATAR_SUITID, 77);
    second->refreshAvatar();
    EXPECT_EQ(outfit(*second), "- ani_suit_5.png - - ani_Default_Hat.png -");
    // A new avatar reads the saved outfit from its creation.
    SaveManage::instance()->setIntSave(SAVE_ID_INT_AVATAR_SUITID, 0);
    SaveManage::instance()->setIntSave(SAVE_ID_INT_AVATAR_COATID, 12);
    SaveManage::instance()->setIntSave(SAVE_ID_INT_AVATAR_PANTSID, 25);
    const AvatarRender* third = avatarOnStage();
    EXPECT_EQ(outfit(*third), "- - ani_coat_2.png ani_pants_5.png ani_Default_Hat.png -");
}

// The idle loop: every 6 s the face's stand then talk animation, one timeline at a time on the face
// however often the loop is restarted or the assistant is tapped.
TEST_F(AvatarRenderTest, TheIdleAndTalkingTimelinesNeverPileUp) {
    AvatarRender* avatar = AvatarRender::create();
    ASSERT_NE(avatar, nullptr);
    avatar->playActorStandAnimation();  // as the hall does before adding it
    m_scene->addChild(avatar);          // and entering starts it again
    mv::Node* face = avatar->getAnimationNode();
    ASSERT_NE(face, nullptr);
    auto playing = [face]() -> std::string {
        if (face->getNumberOfRunningActions() != 1)
            return "timelines: " + std::to_string(face->getNumberOfRunningActions());
        auto* timeline = dynamic_cast<mv::Timeline*>(face->getActionByTag(AvatarRender::kFaceTimelineTag));
        if (!timeline || !timeline->isPlaying())
            return "still";
        return timeline->getCurrentFrame() < 60 ? "stand" : "speak";
    };

    m_driver.runFor(4.9f);
    EXPECT_EQ(face->getNumberOfRunningActions(), 0u);
    m_driver.runFor(0.2f);
    EXPECT_EQ(playing(), "stand");
    m_driver.runFor(1.0f);
    EXPECT_EQ(playing(), "speak");
    for (int n = 0; n < 5; ++n)
        m_driver.runFor(6);
    EXPECT_LE(face->getNumberOfRunningActions(), 1u);

    // Two taps within a second: the talk starts again and one idle loop follows it.
    avatar->playActorSpeakAnimation();
    EXPECT_EQ(playing(), "speak");
    m_driver.runFor(0.5f);
    avatar->playActorSpeakAnimation();
    EXPECT_EQ(playing(), "speak");
    m_driver.runFor(0.8f);
    EXPECT_EQ(playing(), "speak");  // the first talk's end does not cut the second short
    m_driver.runFor(0.4f);
    EXPECT_NE(avatar->getActionByTag(AvatarRender::kStandLoopTag), nullptr);
    EXPECT_EQ(avatar->getActionByTag(AvatarRender::kSpeakTag), nullptr);
    EXPECT_LE(face->getNumberOfRunningActions(), 1u);
    m_driver.runFor(5.0f);
    EXPECT_EQ(playing(), "stand");
    EXPECT_EQ(avatar->getNumberOfRunningActions(), 1u);
}

}  // namespace
