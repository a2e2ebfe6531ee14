/*
 * Drops fruit pieces into a bowl and then hands the icing's skeleton to the tools for stirring.
 * createUI picks the icing from the player's fruit id, builds the skeleton paused and starts the
 * falling pieces; the last piece's callback enables the tools and calls playSkeletonAni. From
 * there a first animation plays by itself, and a queued second one becomes the stirring track,
 * which the base class advances with tool movement. When no skeleton can be made, the step is
 * ended at once so that Next still appears.
 */
#include "GUI/Game/Forms/StirIcingForm.h"

#include <algorithm>
#include <new>

#include "Entity/Player.h"
#include "Json/Icing.h"
#include "Json/Images.h"
#include "Json/ItemList.h"
#include "SoundManager/SoundManage.h"
#include "engine/actions/Actions.h"
#include "engine/base/Factory.h"
#include "engine/base/Log.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/TrackEntry.h"
#include "engine/ui/ImageView.h"

namespace {

constexpr float kHintDelay = 2.0f;
constexpr const char* kFullBowl = "imgs/stir/ui_item_wan_daoru_4.png";
// The icing's skeleton sits above the still picture of the full bowl.
constexpr float kSkeletonRaise = 48.0f;
constexpr int kFruitsZOrder = 5;
constexpr float kFruitsHeight = 0.8f;
// The pieces fall one every half second from 1 s on, each fading in, then dropping into the bowl
// as it shrinks and fades; the plop comes as it lands.
constexpr float kFirstPieceDelay = 1.0f;
constexpr float kPieceInterval = 0.5f;
constexpr float kPieceFadeIn = 0.2f;
constexpr float kFallSeconds = 1.0f;
constexpr float kFallDistance = 350.0f;
constexpr float kFallScale = 0.5f;
constexpr float kPlopDelay = 0.8f;
constexpr int kSoundPlop = 209;
// The Icons entry of a falling piece, and the StirAniName entries.
constexpr size_t kPieceIcon = 5;
constexpr size_t kSkeletonStem = 0;
constexpr size_t kFirstAnimation = 1;
constexpr size_t kStirAnimation = 2;

}  // namespace

StirIcingForm::StirIcingForm() : StirStepForm(WINDOW_STIR_ICING, WINDOW_CHOOSE_ICING, kHintDelay) {}

StirIcingForm* StirIcingForm::createInst() {
    return mv::initAndAutorelease(new (std::nothrow) StirIcingForm());
}

bool StirIcingForm::init() {
    return StirStepForm::init() && createUI();
}

bool StirIcingForm::createUI() {
    if (!createStirScreen())
        return false;
    if (auto* bowl = dynamic_cast<mv::ImageView*>(getBowlPicture()))
        bowl->loadTexture(kFullBowl);
    m_icing = ItemList::getInstance()->getIcingByID(Player::getInstance()->getFruitID());
    // The names are read at indices 0 to 2, so a list with fewer than three entries is refused
    // here; getSkeleton then stays null and the branch below takes over.
    if (m_icing && m_icing->getStirAniNames().size() > kStirAnimation)
        initSkeletonAni();
    if (!getSkeleton()) {
        mv::logError("StirIcingForm: icing %d has no stirring skeleton; there is nothing to stir",
                     Player::getInstance()->getFruitID());
        // The tools were built with touch off and stay that way here; ending the stirring brings
        // up Next half a second later, and returning true keeps the screen.
        onStirringEnded();
        return true;
    }
    initDropImgFruit();
    playDorpFruitAction();
    return true;
}

void StirIcingForm::initSkeletonAni() {
    const std::string& stem = m_icing->getStirAniNames()[kSkeletonStem];
    setSkeleton(mv::SkeletonAnimation::createWithFiles(stem + ".json", stem + ".atlas", 1.0f),
                getBowlPicture()->getPosition() + mv::Vec2{0, kSkeletonRaise});
    mv::SkeletonAnimation* skeleton = getSkeleton();
    if (!skeleton)
        return;
    skeleton->setVisible(true);
    skeleton->setAnimation(0, m_icing->getStirAniNames()[kFirstAnimation], false);
    // Holds the first animation until the pieces are in. Using pauseAni rather than pausing the
    // skeleton directly keeps the base class's running flag in step.
    pauseAni();
}

void StirIcingForm::initDropImgFruit() {
    mv::Node* fruits = seekWidget(getRoot(), "Panel_Fruits");
    if (!fruits)
        return;
    fruits->setLocalZOrder(kFruitsZOrder);
    fruits->setPositionY(kFruitsHeight * getWindowSize().height);
    // Index 5 needs at least six icons. With fewer, the path stays empty and the pieces keep the
    // pictures from the layout.
    const std::string piece = m_icing->getIcons().size() > kPieceIcon
                                  ? ItemList::getInstance()->getImagePath(m_icing->getIcons()[kPieceIcon])
                                  : std::string();
    for (mv::Node* child : fruits->getChildren()) {
        if (auto* image = dynamic_cast<mv::ImageView*>(child); image && !piece.empty())
            image->loadTexture(piece);
        child->setVisible(false);
        m_pieces.push_back(child);
    }
}

void StirIcingForm::playDorpFruitAction() {
    const size_t falling = std::min<size_t>(kFallingPieces, m_pieces.size());
    for (size_t i = 0; i < falling; ++i) {
        mv::Node* piece = m_pieces[i];
        piece->setVisible(true);
        piece->setOpacity(0);
        // The pieces take equally long and start 0.5 s apart, so the last to start is the last to
        // land. With five pieces it waits 1 + 4 * 0.5 = 3 s, fades in for 0.2 s and falls for 1 s,
        // which frees the tools at about 4.2 s.
        const bool last = i + 1 == falling;
        piece->runAction(mv::Sequence::create(
            mv::DelayTime::create(kFirstPieceDelay + kPieceInterval * static_cast<float>(i)),
            mv::FadeIn::create(kPieceFadeIn),
            mv::Spawn::create(
                mv::MoveBy::create(kFallSeconds, {0, -kFallDistance}), mv::FadeOut::create(kFallSeconds),
                mv::ScaleTo::create(kFallSeconds, kFallScale),
                mv::Sequence::create(mv::DelayTime::create(kPlopDelay), mv::CallFunc::create([] {
                                         SoundManage::instance()->playSound(kSoundPlop, false, false);
                                     }))),
            mv::CallFunc::create([this, last] {
                if (!last)
                    return;
                m_piecesIn = true;
                setToolsTouchable(true);
                playSkeletonAni();
                showGuid();
            })));
    }
    // No piece means no callback, so the tools are released directly; otherwise they would stay
    // untouchable and the step could not be finished.
    if (falling == 0) {
        m_piecesIn = true;
        setToolsTouchable(true);
        playSkeletonAni();
        showGuid();
    }
}

void StirIcingForm::playSkeletonAni() {
    getBowlPicture()->setVisible(false);
    getSkeleton()->setVisible(true);
    resumeAni();
    playAni();
}

void StirIcingForm::playAni() {
    if (mv::Node* fruit = getFruitPicture())
        fruit->setVisible(false);
    mv::TrackEntry* stir = getSkeleton()->addAnimation(0, m_icing->getStirAniNames()[kStirAnimation], false);
    if (!stir)
        return;
    // The first animation plays by itself; the stirring waits for the tools from its first frame.
    stir->setStartListener([this](mv::TrackEntry&) { pauseAni(); });
    // From here the end of this entry, not of the first animation, finishes the step, and
    // getStirFraction measures this entry.
    setStirTrack(stir);
}
