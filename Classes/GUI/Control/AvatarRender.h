#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"

namespace mv {
class ImageView;
class Node;
}  // namespace mv

// The shop assistant dressed as the child chose: the bare body, or a suit, or a coat with trousers,
// always a head piece (the default hat when none is chosen) and maybe an item in the hand, with a
// small idle animation of the face drawn over it. The choice is saved: every AvatarRender shows the
// saved outfit, and a change through one shows in another at its next refreshAvatar().
class AvatarRender : public mv::Sprite {
public:
    static constexpr const char* kAvatarLayout = "ui/Node_Avatar.csb";
    static constexpr const char* kAnimationLayout = "ui/Node_AvatarAnimation.csb";
    static constexpr const char* kDefaultHat = "imgs/avatar/ani_Default_Hat.png";
    // The tag of the idle loop and of the talking turn, each run on the avatar.
    static constexpr int kStandLoopTag = 20001;
    static constexpr int kSpeakTag = 20002;
    // The tag of the face's timeline, on AnimationNode.
    static constexpr int kFaceTimelineTag = 20003;

    static AvatarRender* create();
    // The pictures a new AvatarRender draws first (its two layouts' and the default hat), for a
    // screen before the one that shows it to decode ahead.
    static std::vector<std::string> firstPictures();

    ~AvatarRender() override;
    bool init() override;
    void onEnter() override;

    // Loads the two layouts and shows the saved clothes.
    void createUI();

    int getSuitID() const { return m_SuitID; }
    void setSuitID(int id) { m_SuitID = id; }
    int getCoatID() const { return m_CoatID; }
    void setCoatID(int id) { m_CoatID = id; }
    int getPantsID() const { return m_PantsID; }
    void setPantsID(int id) { m_PantsID = id; }
    int getCatID() const { return m_CatID; }
    void setCatID(int id) { m_CatID = id; }
    int getItemID() const { return m_ItemID; }
    void setItemID(int id) { m_ItemID = id; }
    int getClassSet() const { return m_ClassSet; }

    // Wears a piece of a class (0 suit, 1 coat, 2 trousers, 3 head piece, 4 item), saves and
    // redraws. A suit takes coat and trousers off; a coat or trousers take the suit off and bring
    // the first piece of the other class when none is worn.
    void setAvatarItem(int classID, int avatarID);
    void readAvatar();
    void saveAvatar();
    void refreshAvatar();

    // The idle loop (every 6 s: the face's stand and talk animations once each); each call
    // replaces the loop.
    void playActorStandAnimation();
    // Talks for 1 s, then the idle loop starts afresh; a second call within the second starts the
    // talk again rather than adding a second turn.
    void playActorSpeakAnimation();

    mv::Node* getAvatarNode() const { return m_AvatarNode; }
    mv::Node* getAnimationNode() const { return m_AnimationNode; }
    mv::ImageView* getAvatarImage(int n) const;

protected:
    AvatarRender() = default;

private:
    // A fresh timeline of the animation layout on AnimationNode, playing `name`; the timeline of
    // the play before is stopped first, so timelines never pile up on the node.
    void playFaceAnimation(const char* name, bool loop);
    void showPiecePicture(int image, int avatarID);

    int m_SuitID = 0;
    int m_CoatID = 0;
    int m_PantsID = 0;
    int m_CatID = 0;
    int m_ItemID = 0;
    mv::Node* m_AvatarNode = nullptr;
    mv::Node* m_AnimationNode = nullptr;
    std::array<mv::ImageView*, 6> m_Img_Avatar{};
    int m_ClassSet = 0;
};
