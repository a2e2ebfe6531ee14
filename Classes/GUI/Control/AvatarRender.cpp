/*
 * Shows the dressed assistant from one layout and an animated face from a second, and keeps the
 * outfit in the save. The save has the last word: refreshAvatar() starts by reading the five ids
 * from it, so ids changed in memory must go through saveAvatar() first or they are lost, which is
 * the order setAvatarItem() keeps. init() builds the nodes and dresses the figure, and onEnter()
 * then starts the idle loop. The loop and the talking turn are tagged actions that drive the face
 * through playFaceAnimation().
 */
#include "GUI/Control/AvatarRender.h"

#include <string>

#include "Common/SaveManage.h"
#include "Json/ItemList.h"
#include "engine/actions/Actions.h"
#include "engine/base/Factory.h"
#include "engine/layout/LayoutReader.h"
#include "engine/timeline/Timeline.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/WidgetLookup.h"

namespace {

// Class numbers as setAvatarItem() takes them. The image of a class sits one place higher, since
// image 0 is the bare body: kPants is 2 but kPantsImage is 3, so the two enums must not be mixed.
enum AvatarClass { kSuit = 0, kCoat = 1, kPants = 2, kHat = 3, kItem = 4 };
enum AvatarImage {
    kBodyImage = 0,
    kSuitImage = 1,
    kCoatImage = 2,
    kPantsImage = 3,
    kHatImage = 4,
    kItemImage = 5
};

constexpr const char* kStand = "ani_Stand";
constexpr const char* kSpeak = "ani_Speak";
constexpr float kStandPause = 5;
constexpr float kSpeakPause = 1;
constexpr float kSpeakTime = 1;

// The first piece of a class in Index order, or 0 when the class has none.
int firstOfClass(int classID) {
    const std::vector<const Avatar*> pieces = ItemList::getInstance()->getAvatarClass(classID);
    return pieces.empty() ? 0 : pieces.front()->getID();
}

// Null stands for an image that was not found or an avatar layout that did not load, so the outfit
// code can run without testing each image.
void showImage(mv::ImageView* image, bool shown) {
    if (image)
        image->setVisible(shown);
}

}  // namespace

std::vector<std::string> AvatarRender::firstPictures() {
    std::vector<std::string> pictures = mv::LayoutReader::listPictures(kAvatarLayout);
    for (std::string& picture : mv::LayoutReader::listPictures(kAnimationLayout))
        pictures.push_back(std::move(picture));
    // refreshAvatar() loads this picture by its path, so it is listed apart from the layouts' own.
    pictures.emplace_back(kDefaultHat);
    return pictures;
}

AvatarRender* AvatarRender::create() {
    return mv::initAndAutorelease(new (std::nothrow) AvatarRender());
}

AvatarRender::~AvatarRender() = default;

bool AvatarRender::init() {
    if (!mv::Sprite::init())
        return false;
    createUI();
    return true;
}

void AvatarRender::onEnter() {
    mv::Sprite::onEnter();
    // Runs at every entry, so the idle loop begins afresh when the avatar comes back to a screen.
    playActorStandAnimation();
}

void AvatarRender::createUI() {
    m_AvatarNode = mv::LayoutReader::createNode(kAvatarLayout);
    if (m_AvatarNode) {
        addChild(m_AvatarNode, 0);
        // The number in the widget's name is its AvatarImage value, so renumbering the widgets in
        // the layout changes which garment each one shows.
        for (int n = 0; n < static_cast<int>(m_Img_Avatar.size()); ++n) {
            m_Img_Avatar[static_cast<size_t>(n)] = mv::seekWidget<mv::ImageView>(
                m_AvatarNode, "Img_Avatar_" + std::to_string(n), "AvatarRender");
        }
    }
    m_AnimationNode = mv::LayoutReader::createNode(kAnimationLayout);
    if (m_AnimationNode) {
        addChild(m_AnimationNode, 1);
        playFaceAnimation(kStand, false);
    }
    refreshAvatar();
}

mv::ImageView* AvatarRender::getAvatarImage(int n) const {
    return n >= 0 && n < static_cast<int>(m_Img_Avatar.size()) ? m_Img_Avatar[static_cast<size_t>(n)]
                                                               : nullptr;
}

// ---- the outfit

void AvatarRender::readAvatar() {
    SaveManage* save = SaveManage::instance();
    m_SuitID = save->getIntSave(SAVE_ID_INT_AVATAR_SUITID, 0);
    m_CoatID = save->getIntSave(SAVE_ID_INT_AVATAR_COATID, 0);
    m_PantsID = save->getIntSave(SAVE_ID_INT_AVATAR_PANTSID, 0);
    m_CatID = save->getIntSave(SAVE_ID_INT_AVATAR_CATID, 0);
    m_ItemID = save->getIntSave(SAVE_ID_INT_AVATAR_ITEMID, 0);
}

void AvatarRender::saveAvatar() {
    SaveManage::instance()->setIntSaves({{SAVE_ID_INT_AVATAR_SUITID, m_SuitID},
                                         {SAVE_ID_INT_AVATAR_COATID, m_CoatID},
                                         {SAVE_ID_INT_AVATAR_PANTSID, m_PantsID},
                                         {SAVE_ID_INT_AVATAR_CATID, m_CatID},
                                         {SAVE_ID_INT_AVATAR_ITEMID, m_ItemID}});
}

// An id the table lacks leaves the image's picture as it was.
void AvatarRender::showPiecePicture(int image, int avatarID) {
    mv::ImageView* view = getAvatarImage(image);
    const Avatar* piece = ItemList::getInstance()->getAvatarByID(avatarID);
    if (view && piece)
        view->loadTexture(piece->getAniIcon());
}

void AvatarRender::refreshAvatar() {
    readAvatar();
    // With no garment id at all the bare body is shown. The item hidden here is decided again
    // further down from m_ItemID, so a bare body can still hold an item.
    if (m_SuitID == 0 && m_CoatID == 0 && m_PantsID == 0) {
        showImage(getAvatarImage(kBodyImage), true);
        for (int n : {kSuitImage, kCoatImage, kPantsImage, kItemImage})
            showImage(getAvatarImage(n), false);
    } else {
        showImage(getAvatarImage(kBodyImage), false);
        if (m_SuitID < 1) {
            showImage(getAvatarImage(kSuitImage), false);
            showImage(getAvatarImage(kCoatImage), true);
            showImage(getAvatarImage(kPantsImage), true);
            // With a coat id of 0 the image is shown with the picture it already holds; the same
            // goes for the trousers below.
            if (m_CoatID > 0)
                showPiecePicture(kCoatImage, m_CoatID);
            if (m_PantsID > 0)
                showPiecePicture(kPantsImage, m_PantsID);
        } else {
            // A suit wins over any coat and trousers ids found in the save: those two images are
            // hidden whatever their ids are.
            showImage(getAvatarImage(kSuitImage), true);
            showPiecePicture(kSuitImage, m_SuitID);
            showImage(getAvatarImage(kCoatImage), false);
            showImage(getAvatarImage(kPantsImage), false);
        }
    }
    showImage(getAvatarImage(kHatImage), true);
    if (m_CatID >= 1) {
        showPiecePicture(kHatImage, m_CatID);
    } else if (mv::ImageView* hat = getAvatarImage(kHatImage)) {
        // An id of 0 has to load the default hat again, because the image may still hold the last
        // head piece worn.
        hat->loadTexture(kDefaultHat);
    }
    if (m_ItemID < 1) {
        showImage(getAvatarImage(kItemImage), false);
    } else {
        showImage(getAvatarImage(kItemImage), true);
        showPiecePicture(kItemImage, m_ItemID);
    }
    saveAvatar();
}

void AvatarRender::setAvatarItem(int classID, int avatarID) {
    // Kept for getClassSet(), even when the switch below does not know the class.
    m_ClassSet = classID;
    switch (classID) {
        case kSuit:
            m_SuitID = avatarID;
            m_CoatID = 0;
            m_PantsID = 0;
            break;
        case kCoat:
            m_SuitID = 0;
            m_CoatID = avatarID;
            // With suit 7 on, choosing coat 12 gives suit 0, coat 12 and, as the trousers are 0,
            // the first piece of class 2. Trousers already worn would stay. If class 2 is empty,
            // the trousers remain 0.
            if (m_PantsID == 0)
                m_PantsID = firstOfClass(kPants);
            break;
        case kPants:
            m_SuitID = 0;
            m_PantsID = avatarID;
            if (m_CoatID == 0)
                m_CoatID = firstOfClass(kCoat);
            break;
        case kHat:
            m_CatID = avatarID;
            break;
        case kItem:
            m_ItemID = avatarID;
            break;
        default:
            break;
    }
    saveAvatar();
    refreshAvatar();
}

// ---- the face's animations

void AvatarRender::playFaceAnimation(const char* name, bool loop) {
    if (!m_AnimationNode)
        return;
    // This clears the face node alone. The loop and the talking turn run on the avatar itself, so
    // the callback that got here does not cut its own sequence short.
    m_AnimationNode->stopAllActions();
    mv::Timeline* timeline = mv::LayoutReader::createTimeline(kAnimationLayout);
    // Without a timeline the face has already been stopped and stays still until the next play.
    if (!timeline)
        return;
    timeline->setTag(kFaceTimelineTag);
    m_AnimationNode->runAction(timeline);
    timeline->play(name, loop);
}

void AvatarRender::playActorStandAnimation() {
    // Also ends a looped talk, as when the talking turn calls this at its end; the face then rests
    // until the loop's first callback.
    if (m_AnimationNode)
        m_AnimationNode->stopAllActions();
    stopActionByTag(kStandLoopTag);
    // One round waits 5 s, plays the stand, waits 1 s and plays the talk. Counted from here, the
    // stand comes at 5 s and the talk at 6 s, then again at 11 s and 12 s.
    mv::Action* loop = mv::RepeatForever::create(
        mv::Sequence::create(mv::DelayTime::create(kStandPause),
                             mv::CallFunc::create([this] { playFaceAnimation(kStand, false); }),
                             mv::DelayTime::create(kSpeakPause),
                             mv::CallFunc::create([this] { playFaceAnimation(kSpeak, false); })));
    loop->setTag(kStandLoopTag);
    runAction(loop);
}

void AvatarRender::playActorSpeakAnimation() {
    if (m_AnimationNode)
        m_AnimationNode->stopAllActions();
    // The idle loop and a talk still under way make way for this one, so taps never stack turns.
    stopActionByTag(kStandLoopTag);
    stopActionByTag(kSpeakTag);
    // Looped, so the talk fills the whole second however short its animation is; the sequence
    // below brings it to an end.
    playFaceAnimation(kSpeak, true);
    // The last step hands over to playActorStandAnimation(), which stops the looping face. Without
    // it the face would go on talking, and the idle loop stopped above would not come back.
    mv::Action* talk = mv::Sequence::create(mv::DelayTime::create(kSpeakTime),
                                            mv::CallFunc::create([this] { playActorStandAnimation(); }));
    talk->setTag(kSpeakTag);
    runAction(talk);
}
