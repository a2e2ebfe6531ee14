/*
 * Mends one toy in a layer of its own: the toy grows from the tapped spot to the centre, a tray
 * slides in with the needle, the rag or the chips, and the toy's type decides which touch handlers
 * are set up. When the work is done, finishRepaireLayer flies the toy back and then reports
 * m_success to the owner. The close button and the cancel notification lead to report(false)
 * instead, and m_reported lets only the first outcome through. The owner removes the layer from
 * inside that callback, so nothing may touch the layer's members after it.
 */
#include "GUI/Game/Forms/ToyRepairForm.h"

#include <algorithm>
#include <new>

#include "Common/GTools.h"
#include "Common/QelUtils.h"
#include "Common/ResourceManager.h"
#include "GUI/GameNotifications.h"
#include "GUI/Item/ItemFactory.h"
#include "GUI/Item/ItemWidget.h"
#include "GUI/UIGuideForm.h"
#include "GUI/UIManager.h"
#include "Json/ItemList.h"
#include "Json/Toy.h"
#include "SoundManager/SoundIds.h"
#include "SoundManager/SoundManage.h"
#include "engine/actions/Actions.h"
#include "engine/base/Factory.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/notification/NotificationCenter.h"
#include "engine/render/DrawNode.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/TrackEntry.h"
#include "engine/ui/ImageView.h"

namespace {

// These three are the values of Toy::getType() that have a tool; another value leaves the tray
// without one.
constexpr int kSewing = 0;
constexpr int kCleaning = 1;
constexpr int kChips = 2;
constexpr int kStitchesNeeded = 3;
constexpr int kChipsNeeded = 3;
constexpr int kStitchSound = 69;
constexpr int kRubSound = 70;
constexpr int kChipSound = 71;
constexpr int kMendedSound = 73;
constexpr int kEffectZOrder = 100;
constexpr int kStitchTag = 2000;
// Measured in the dirt texture's own units, since the circle is drawn into that texture.
constexpr float kEraserRadius = 30.0f;
constexpr unsigned kEraserSegments = 50;
// The repair is clean once less than this share of the dirt's pixels is left.
constexpr float kCleanShare = 0.1f;
constexpr const char* kSparkle = "animation/effect_wancheng_star.plist";
constexpr const char* kStitchSkeleton = "skeleton/button/skeleton";
// Names the timer that ends the pause between two rubbing sounds.
constexpr const char* kRubPauseKey = "stopDirtySound";

void playOnce(int sound) {
    SoundManage::instance()->playSound(sound, false, false);
}

}  // namespace

ToyRepairForm::ToyRepairForm() : Form(WINDOW_TOY_REPAIR) {
    // The callback holds this layer's pointer, so the destructor has to take the observer off
    // again.
    mv::NotificationCenter::getInstance().addObserver(this, notify::kPopCancelForm,
                                                      [this](mv::Ref* sender) { canelOperation(sender); });
}

ToyRepairForm::~ToyRepairForm() {
    mv::NotificationCenter::getInstance().removeAllObservers(this);
}

ToyRepairForm* ToyRepairForm::create(const mv::Vec2& originInWorld, int toyId) {
    return mv::initAndAutorelease(new (std::nothrow) ToyRepairForm(), originInWorld, toyId);
}

// Only keeps the arguments. The screen is built on entering, when the layer has its place in the
// tree and world points can be converted.
bool ToyRepairForm::init(const mv::Vec2& originInWorld, int toyId) {
    if (!Form::init())
        return false;
    m_origin = originInWorld;
    m_toyId = toyId;
    return true;
}

void ToyRepairForm::onEnter() {
    Form::onEnter();
    if (!m_root)
        createUI();
}

// Looks among the direct children of the toy's own part; null as long as no part has been found,
// so callers may ask at any time.
mv::Widget* ToyRepairForm::repairChild(const std::string& name) const {
    return m_repairPart ? dynamic_cast<mv::Widget*>(m_repairPart->getChildByName(name)) : nullptr;
}

void ToyRepairForm::createUI() {
    m_root = loadLayout("ui/UI_Module_StudyRoom_Toy.csb");
    ItemList* items = ItemList::getInstance();
    m_toy = items ? items->getToyByID(m_toyId) : nullptr;
    if (!m_root || !m_toy) {
        mv::logError("ToyRepairForm: toy %d cannot be repaired (layout or record missing); the layer closes",
                     m_toyId);
        // Put off rather than reported here: the owner's callback removes the layer, which is
        // still entering, and ToyForm sets its m_repair only after addChild has returned. Reported
        // at once, the layer would not be found and would stay open.
        delayExecute(this, 0.0f, [this] { report(false); });
        return;
    }
    addChild(m_root);
    GTools::setWidgetZOrder(m_root, "Panel_Game", 0);
    GTools::setWidgetZOrder(m_root, "Panel_Item", 20);
    GTools::setWidgetZOrder(m_root, "Panel_Tools", 90);
    m_gamePanel = seekWidget(m_root, "Panel_Game");
    m_toolsPanel = seekWidget(m_root, "Panel_Tools");
    m_tray = seekWidget(m_toolsPanel, "Img_Tray");
    m_trayDot1 = seekWidget(m_toolsPanel, "Img_Tray_Dot1");
    m_trayDot2 = seekWidget(m_toolsPanel, "Img_Tray_Dot2");
    if (m_tray && m_trayDot2) {
        // Dot2 is where the tray waits, Dot1 where prepareToolsItem slides it.
        m_tray->setPosition(m_trayDot2->getPosition());
        hideWidgetItem(m_tray);
    }

    m_eraser = mv::DrawNode::create();
    if (m_eraser) {
        // A fully transparent circle works as an eraser only with blending off: it then overwrites
        // the pixels with alpha 0. Blended in the usual way it would leave the dirt as it is.
        m_eraser->drawSolidCircle({0, 0}, kEraserRadius, 0, kEraserSegments, mv::Color4F{0, 0, 0, 0});
        m_eraser->setBlendFunc(mv::BlendFunc::DISABLE);
    }
    prepareRepaireWidget();
    prepareToolsItem();

    if (mv::Widget* close = seekWidget(m_root, "Btn_Close")) {
        bindPressButton(close, [this](mv::Widget* button) {
            delayEnableWidget(button, 0.5f);
            delayExecute(this, 0.5f, [this] { canelOperation(nullptr); });
        });
        delayShowNode(close, 1.0f, FORM_SHOW_SPEED_NORMAL, false);
    }
}

// Starts the toy's flight to the centre, shows the part that belongs to this toy and sets up the
// tool for its type. When the node or the part is missing no tool is set up, and the layer stays
// open until it is cancelled.
void ToyRepairForm::prepareRepaireWidget() {
    if (!m_gamePanel)
        return;
    m_repairNode = loadLayout("ui/Node_Toy_Repair.csb");
    if (!m_repairNode)
        return;
    m_repairNode->setPosition(m_gamePanel->convertToNodeSpace(m_origin));
    m_repairNode->setScale(0.3f);
    m_gamePanel->addChild(m_repairNode, 1);
    // The layout holds the parts of several toys; all are hidden first and the one named by the
    // record is shown below.
    for (mv::Node* child : m_repairNode->getChildren())
        child->setVisible(false);
    const mv::Size window = getWindowSize();
    // The middle of the window in the panel's coordinates; the toy arrives there at full size
    // after one second.
    const mv::Vec2 centre =
        m_gamePanel->convertToNodeSpace(convertToWorldSpace({window.width / 2, window.height / 2}));
    m_repairNode->runAction(
        mv::Spawn::create(mv::MoveTo::create(1.0f, centre), mv::ScaleTo::create(1.0f, 1.0f)));

    m_repairPart = m_repairNode->getChildByName(m_toy->getRepaireConfig());
    if (!m_repairPart) {
        mv::logError("ToyRepairForm: no repair part \"%s\" for toy %d", m_toy->getRepaireConfig().c_str(),
                     m_toyId);
        return;
    }
    m_repairPart->setVisible(true);

    switch (m_toy->getType()) {
        case kSewing:
            m_stitches = 0;
            m_needle = m_tray ? seekWidget(m_tray, "Img_Neelde") : nullptr;
            if (m_needle) {
                // The resting place on the tray, which showSewingStepGuide reads back while the
                // needle itself is being moved.
                m_needle->setTagData(qel::QelUtils::pointToString(m_needle->getPosition()));
                m_needle->setVisible(true);
                m_needle->setTouchEnabled(true);
                // The needle's opacity must not reach its children: a drag sets it to 0 to hide
                // the still picture while the child "Img_Neelde_Animation" stays visible.
                m_needle->setCascadeOpacityEnabled(false);
                m_needle->addTouchEventListener(
                    [this](mv::Ref*, mv::TouchEventType type) { onTouchNeedle(type); });
            }
            break;
        case kCleaning: {
            m_rag = m_tray ? seekWidget(m_tray, "Img_Rag") : nullptr;
            if (m_rag) {
                m_rag->setTagData(qel::QelUtils::pointToString(m_rag->getPosition()));
                m_rag->setVisible(true);
                m_rag->setTouchEnabled(true);
                m_rag->setCascadeOpacityEnabled(false);
                m_rag->addTouchEventListener([this](mv::Ref*, mv::TouchEventType type) { onTouchRag(type); });
                // The spot of the rag that wipes; the eraser follows this child, not the rag's own
                // position.
                m_rubPoint = seekWidget(m_rag, "Img_Rag_Dot");
            }
            if (m_dirt) {
                m_dirt->removeFromParent();
                m_dirt = nullptr;
            }
            // The layout's still mask gives way to a texture of the same dirt that can be rubbed
            // out.
            if (mv::Widget* mask = repairChild("Img_Repair_Mask"))
                mask->setVisible(false);
            m_dirtSprite = mv::Sprite::createWithSpriteFrameName(m_toy->getRepaireMask());
            // Without the sprite or the texture there is no dirt to wipe, and checkRagCleanFinish
            // keeps answering false.
            if (!m_dirtSprite)
                break;
            // With its corner at the origin the sprite fills the texture exactly; a centred anchor
            // would cut off three quarters of it.
            m_dirtSprite->setAnchorPoint({0, 0});
            m_dirtSprite->setPosition({0, 0});
            const mv::Size size = m_dirtSprite->getContentSize();
            m_dirt = mv::RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
            if (!m_dirt)
                break;
            // The one time the texture is cleared. Later strokes are added to what is already
            // there.
            m_dirt->beginWithClear(0, 0, 0, 0);
            m_dirt->render(m_dirtSprite.get());
            m_dirt->end();
            // The picture's box is centred on the node: its lower left corner goes to the part's origin.
            m_dirt->setPosition({static_cast<float>(static_cast<int>(size.width)) / 2,
                                 static_cast<float>(static_cast<int>(size.height)) / 2});
            m_repairPart->addChild(m_dirt);
            break;
        }
        case kChips: {
            // Pairs are numbered from 1 and reading stops at the first gap, so both lists stay
            // parallel: with five parts and chip 4 missing, chips 1 to 3 are kept at indices 0 to
            // 2.
            const int parts = m_toy->getPartCount();
            for (int h = 1; h <= parts; ++h) {
                mv::Widget* mask = repairChild(qel::QelUtils::format("Img_Repair_Chip%d_Mask", h));
                mv::Widget* chip = repairChild(qel::QelUtils::format("Img_Repair_Chip%d", h));
                if (!mask || !chip)
                    break;
                m_chipMasks.push_back(mask);
                m_chips.push_back(chip);
            }
            // Three different chips, or as many as the toy has when it has fewer.
            const int available = static_cast<int>(m_chips.size());
            const int wanted = std::min(kChipsNeeded, available);
            std::vector<int> drawn;
            // Draws again on a repeat. It ends because no more chips are wanted than exist, and
            // with none available the loop is not entered, so there is no modulo by zero.
            while (static_cast<int>(drawn.size()) < wanted) {
                const int index = static_cast<int>(mv::random48().next() % available);
                if (std::find(drawn.begin(), drawn.end(), index) == drawn.end())
                    drawn.push_back(index);
            }
            for (size_t n = 0; n < drawn.size(); ++n) {
                const int a = drawn[n];
                // The chip in the toy is hidden to leave a hole, and its mask stays hidden until
                // the matching piece is picked up.
                m_chipMasks[a]->setVisible(false);
                m_chips[a]->setVisible(false);
                m_chips[a]->setTag(1);
                mv::Widget* copy = m_chips[a]->clone();
                mv::Widget* dot = m_tray ? seekWidget(m_tray, qel::QelUtils::format("Img_Chips_Dot%d",
                                                                                    static_cast<int>(n) + 1))
                                         : nullptr;
                if (!copy || !dot)
                    continue;
                // The copy was cloned from a chip that had just been hidden, so it has to be made
                // visible itself.
                copy->setVisible(true);
                copy->setPosition(dot->getPosition());
                copy->setTagData(qel::QelUtils::pointToString(dot->getPosition()));
                copy->setScale(1.0f);
                m_tray->addChild(copy);
                ItemWidget* widget = ItemFactory::getInstance()->create(copy, EGameItemType_Item, 0);
                if (!widget)
                    continue;
                // The index into m_chips and m_chipMasks. The callbacks find their chip by it,
                // because the order on the tray is the random one.
                widget->setNodeMark(a);
                widget->setEnabled(true);
                // The hidden chip in the toy marks where this piece belongs.
                widget->setTargetWidget(m_chips[a]);
                widget->setDefaultPosition(copy->getPosition());
                widget->setOnTouchCallback([this](ItemWidget* item) {
                    playOnce(RES_SOUND_BUTTON);
                    cancelGuide();
                    m_chipMasks[static_cast<size_t>(item->getNodeMark())]->setVisible(true);
                });
                widget->setOnTriggerCallback([this](ItemWidget* item) { onChipTrigger(item); });
                widget->setOnReleaseCallback([this](ItemWidget* item) {
                    m_chipMasks[static_cast<size_t>(item->getNodeMark())]->setVisible(false);
                    // Asked first so that letting go of the last piece does not bring up a new
                    // hint while the toy is flying home.
                    if (!checkChipsRepairFinish())
                        showChipsStepGuide();
                });
                m_chipWidgets.push_back(widget);
            }
            break;
        }
        default:
            mv::logWarn("ToyRepairForm: toy %d has repair type %d, which sets up no tool", m_toyId,
                        m_toy->getType());
            break;
    }
}

// Waits one second for the toy to reach the centre, then slides the tray in for another. The first
// hint comes after the slide, since its starting point depends on where the tray is: two seconds
// in all.
void ToyRepairForm::prepareToolsItem() {
    if (!m_tray || !m_trayDot1 || !m_trayDot2 || !m_toy)
        return;
    m_tray->setPosition(m_trayDot2->getPosition());
    const int type = m_toy->getType();
    delayExecute(this, 1.0f, [this, type] {
        m_tray->runAction(mv::Sequence::create(mv::MoveTo::create(1.0f, m_trayDot1->getPosition()),
                                               mv::CallFunc::create([this, type] {
                                                   if (type == kSewing)
                                                       showSewingStepGuide();
                                                   else if (type == kCleaning)
                                                       showCleaningStepGuide();
                                                   else if (type == kChips)
                                                       showChipsStepGuide();
                                               })));
    });
}

// The needle follows the finger; touching the tear with its tip starts a stitch without waiting
// for the finger to lift. Each way through the stitch, with or without its animation, ends in one
// call of onStitchDone.
void ToyRepairForm::onTouchNeedle(mv::TouchEventType type) {
    mv::Node* parent = m_needle->getParent();
    mv::Widget* sewing = seekWidget(m_needle, "Img_Neelde_Animation");
    switch (type) {
        case mv::TouchEventType::Began:
            playOnce(RES_SOUND_BUTTON);
            cancelGuide();
            m_needle->setPosition(parent->convertToNodeSpace(m_needle->getTouchBeganPosition()));
            m_needle->setOpacity(0);
            if (sewing)
                sewing->setVisible(true);
            break;
        case mv::TouchEventType::Moved: {
            m_needle->setPosition(parent->convertToNodeSpace(m_needle->getTouchMovePosition()));
            mv::Node* tip = m_needle->findDescendantByName("Img_Neelde_Block");
            mv::Widget* tear = repairChild("Img_Repair_Damage1");
            // The dot for the coming stitch: none sewn gives Dot1, two sewn give Dot3. The minimum
            // keeps the number within the four that are looked for.
            mv::Widget* place =
                repairChild(qel::QelUtils::format("Img_Repair_Dot%d", std::min(m_stitches + 1, 4)));
            // The first tear's box is the target for all the stitches, also after onStitchDone has
            // hidden that picture.
            if (!tip || !tear || !GTools::toWorldRect(tip).intersectsRect(GTools::toWorldRect(tear)))
                break;
            m_needle->setOpacity(255);
            if (sewing)
                sewing->setVisible(false);
            m_needle->setVisible(false);
            restoreAndDisableWidget(m_needle, 3.0f, 2.0f);
            // Made for the first stitch and used again for the later ones.
            if (!m_stitch) {
                m_stitch = mv::SkeletonAnimation::createWithFiles(
                    std::string(kStitchSkeleton) + ".json", std::string(kStitchSkeleton) + ".atlas", 1.0f);
                if (m_stitch && m_toolsPanel) {
                    m_toolsPanel->addChild(m_stitch, 2, kStitchTag);
                    m_stitch->setScale(0.7f);
                }
            }
            if (!m_stitch || !m_toolsPanel) {
                // Without the stitch's animation the stitch is sewn at once.
                onStitchDone();
                break;
            }
            // Stays hidden until half a second after the animation starts; the start listener then
            // shows it together with its sound.
            m_stitch->setVisible(false);
            if (place)
                m_stitch->setPosition(m_toolsPanel->convertToNodeSpace(GTools::toWorldPoint(place)));
            m_stitch->setRotation(-8);
            if (mv::TrackEntry* entry = m_stitch->setAnimation(0, "animation", false)) {
                entry->setStartListener([this](mv::TrackEntry&) {
                    delayExecuteWithNode(m_stitch, 0.5f, [](mv::Node* node) {
                        playOnce(kStitchSound);
                        node->setVisible(true);
                    });
                });
                entry->setEndListener([this](mv::TrackEntry&) { onStitchDone(); });
            } else {
                // No entry means no end event either, so the stitch is counted here; otherwise the
                // repair could not go on.
                onStitchDone();
            }
            break;
        }
        case mv::TouchEventType::Ended:
        case mv::TouchEventType::Canceled:
            // Lifted off the tear or cancelled: the needle drops where the finger was, gets its
            // picture back and glides home in 0.2 s.
            m_needle->setPosition(parent->convertToNodeSpace(m_needle->getTouchEndPosition()));
            m_needle->setOpacity(255);
            if (sewing)
                sewing->setVisible(false);
            restoreWidgetPosition(m_needle, 0.2f);
            showSewingStepGuide();
            delayEnableWidget(m_needle, 0.5f);
            break;
    }
}

// Counts a stitch and shows the next state of the tear. The first stitch leaves Damage2 showing,
// the second Damage3; the third shows Damage4, which fades out for a second before the toy flies
// back.
void ToyRepairForm::onStitchDone() {
    if (m_stitch)
        m_stitch->setVisible(false);
    ++m_stitches;
    // Hiding all four first means that the state left by the previous stitch need not be known.
    for (int n = 1; n <= 4; ++n)
        if (mv::Widget* tear = repairChild(qel::QelUtils::format("Img_Repair_Damage%d", n)))
            tear->setVisible(false);
    if (m_stitches < kStitchesNeeded) {
        if (mv::Widget* next = repairChild(qel::QelUtils::format("Img_Repair_Damage%d", m_stitches + 1))) {
            next->setVisible(true);
            addParticleOnNode(kSparkle, this, convertToNodeSpace(GTools::toWorldPoint(next)), kEffectZOrder);
        }
        showSewingStepGuide();
        return;
    }
    // Set before finishRepaireLayer, which reports this flag at the end of its flight.
    m_success = true;
    playOnce(kMendedSound);
    mv::Widget* sewn = repairChild("Img_Repair_Damage4");
    if (!sewn) {
        finishRepaireLayer();
        return;
    }
    sewn->setVisible(true);
    addParticleOnNode(kSparkle, this, convertToNodeSpace(GTools::toWorldPoint(sewn)), kEffectZOrder);
    sewn->runAction(mv::Sequence::create(mv::FadeOut::create(1.0f),
                                         mv::CallFunc::create([this] { finishRepaireLayer(); })));
}

// Rubs the dirt out along the rag's path, but judges the result only when the finger lifts,
// because the check reads the whole texture back.
void ToyRepairForm::onTouchRag(mv::TouchEventType type) {
    mv::Node* parent = m_rag->getParent();
    switch (type) {
        case mv::TouchEventType::Began:
            playOnce(RES_SOUND_BUTTON);
            cancelGuide();
            m_rag->setPosition(parent->convertToNodeSpace(m_rag->getTouchBeganPosition()));
            break;
        case mv::TouchEventType::Moved: {
            m_rag->setPosition(parent->convertToNodeSpace(m_rag->getTouchMovePosition()));
            if (!m_dirt || !m_eraser || !m_rubPoint)
                break;
            // The eraser is drawn into the dirt's texture, so its position must be in the dirt's
            // own coordinates.
            m_eraser->setPosition(m_dirt->convertToNodeSpace(GTools::toWorldPoint(m_rubPoint)));
            // begin() and not beginWithClear(): the rest of the dirt has to survive, and the
            // strokes add up.
            m_dirt->begin();
            m_dirt->render(m_eraser.get());
            m_dirt->end();
            // At most one sound per 0.8 s, and only while the rag is over the dirt; without the
            // flag each move event would start another.
            if (!m_rubSoundPause && GTools::toWorldRect(m_dirt).containsPoint(GTools::toWorldPoint(m_rag))) {
                m_rubSoundPause = true;
                playOnce(kRubSound);
                scheduleOnce([this](float) { m_rubSoundPause = false; }, 0.8f, kRubPauseKey);
            }
            break;
        }
        case mv::TouchEventType::Ended:
        case mv::TouchEventType::Canceled:
            m_rag->setPosition(parent->convertToNodeSpace(m_rag->getTouchEndPosition()));
            // Reset by hand because cancelGuide, called at the next touch, drops the timer that
            // would have done it.
            m_rubSoundPause = false;
            restoreWidgetPosition(m_rag, 0.2f);
            // Comes before the check, as it names no particular sound: placed later it could cut
            // off the one that announces success.
            SoundManage::instance()->stopSound();
            if (checkRagCleanFinish()) {
                // The layer stays for the half second below and the flight; a second rub must not
                // finish the repair twice.
                m_rag->setTouchEnabled(false);
                if (m_repairNode)
                    addParticleOnNode(kSparkle, this, convertToNodeSpace(GTools::toWorldPoint(m_repairNode)),
                                      kEffectZOrder);
                playOnce(kMendedSound);
                delayExecute(this, 0.5f, [this] { finishRepaireLayer(); });
                return;
            }
            showCleaningStepGuide();
            delayEnableWidget(m_rag, 0.5f);
            break;
    }
}

// Counts the pixels that still have any alpha and divides by the whole rectangle, transparent
// corners included. For 200 by 100 pixels, 1,500 left give 0.075 and the toy is clean; 2,500 give
// 0.125 and it is not. Dirt that covers half of its rectangle therefore starts near 0.5, not 1.
bool ToyRepairForm::checkRagCleanFinish() {
    if (!m_dirt || !m_dirtSprite)
        return false;
    mv::RefPtr<mv::Image> picture = m_dirt->newImage();
    const int w = static_cast<int>(m_dirtSprite->getContentSize().width);
    const int h = static_cast<int>(m_dirtSprite->getContentSize().height);
    // Also keeps the division below from dividing by zero.
    if (!picture || w <= 0 || h <= 0)
        return false;
    long dirty = 0;
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y)
            if (GTools::getSpriteColor4BByPixel(picture.get(),
                                                {static_cast<float>(x), static_cast<float>(h - y)})
                    .a != 0)
                ++dirty;
    // Kept for progressText, so the reported share changes when the rag is lifted, not during the
    // rubbing.
    m_dirtLeft = static_cast<float>(dirty) / static_cast<float>(w * h);
    m_success = m_dirtLeft < kCleanShare;
    return m_success;
}

// A piece has reached its hole: the dragged copy disappears and the toy's own chip appears in its
// place.
void ToyRepairForm::onChipTrigger(ItemWidget* chip) {
    chip->setEnabled(false);
    // The dirty flag stands for "placed" here; the finish test and progressText both count it.
    chip->setIsDirty(true);
    if (mv::Widget* image = chip->getItemImage())
        image->setVisible(false);
    mv::Widget* placed = m_chips[static_cast<size_t>(chip->getNodeMark())];
    placed->setVisible(true);
    addParticleOnNode(kSparkle, this, convertToNodeSpace(GTools::toWorldPoint(placed)), kEffectZOrder);
    playOnce(kChipSound);
    if (checkChipsRepairFinish()) {
        // Must be set before finishRepaireLayer, which without a node to fly reports at once.
        m_success = true;
        playOnce(kMendedSound);
        finishRepaireLayer();
    } else {
        showChipsStepGuide();
    }
}

bool ToyRepairForm::checkChipsRepairFinish() const {
    // The test for an empty list is needed because all_of is true for no elements, which would
    // make a toy without pieces count as mended.
    return !m_chipWidgets.empty() && std::all_of(m_chipWidgets.begin(), m_chipWidgets.end(),
                                                 [](const ItemWidget* chip) { return chip->getIsDirty(); });
}

// Sends the toy back to the shelf and reports only when it has arrived, since the owner then shows
// its own picture again and removes this layer.
void ToyRepairForm::finishRepaireLayer() {
    cancelGuide();
    if (m_tray)
        m_tray->setVisible(false);
    // With nothing to fly back the result goes out immediately.
    if (!m_repairNode || !m_gamePanel) {
        finishModuleWork(true);
        report(m_success);
        return;
    }
    // Ends 32 units above the point it started from: from (200, 150) it returns to (200, 182).
    const mv::Vec2 home = m_gamePanel->convertToNodeSpace(m_origin) + mv::Vec2{0, 32};
    m_repairNode->runAction(mv::Sequence::create(
        mv::Spawn::create(mv::MoveTo::create(1.0f, home), mv::ScaleTo::create(1.0f, 0.3f)),
        mv::CallFunc::create([this] {
            finishModuleWork(true);
            report(m_success);
        }),
        mv::RemoveSelf::create()));
}

// Reached from the close button and from kPopCancelForm. If it comes while the toy is flying home,
// false is reported first and the later result is ignored.
void ToyRepairForm::canelOperation(mv::Ref*) {
    finishModuleWork(false);
    // Giving up closes the layer: the owner hears false once and puts the toy back, still broken.
    report(false);
}

// The work common to both ways out. The argument makes no difference to what is done.
void ToyRepairForm::finishModuleWork(bool) {
    cancelGuide();
    if (ResourceManager* resources = ResourceManager::getInstance())
        resources->delayClearMemory();
}

void ToyRepairForm::report(bool success) {
    if (m_reported)
        return;
    // Set before the call, so a second report made from within the callback ends at the check
    // above.
    m_reported = true;
    if (m_callback)
        m_callback(success);
}

// Takes down the hints and also whatever is scheduled on the layer, including the timer of the
// rubbing sound.
void ToyRepairForm::cancelGuide() {
    if (UIGuideForm* hints = UIGuideForm::find()) {
        hints->hideClick();
        hints->hideTrack();
        hints->hideIndicator();
        hints->autoHideGuide();
    }
    unscheduleAllCallbacks();
}

// Slides from the needle's stored place on the tray, not from where it is now, so the hint is
// right even while the needle is still gliding home.
void ToyRepairForm::showSewingStepGuide() {
    UIGuideForm* hints = UIGuideForm::find();
    mv::Widget* tear = repairChild("Img_Repair_Damage1");
    if (!hints || !m_needle || !tear)
        return;
    const mv::Vec2 home =
        m_needle->getParent()->convertToWorldSpace(qel::QelUtils::toPoint(m_needle->getTagData()));
    hints->showSlideGuide(home, GTools::toWorldPoint(tear));
}

// Starts from the rag's stored place in the same way and points at the toy as a whole, since the
// dirt has no single spot to aim at.
void ToyRepairForm::showCleaningStepGuide() {
    UIGuideForm* hints = UIGuideForm::find();
    if (!hints || !m_rag || !m_repairNode)
        return;
    const mv::Vec2 home =
        m_rag->getParent()->convertToWorldSpace(qel::QelUtils::toPoint(m_rag->getTagData()));
    hints->showSlideGuide(home, GTools::toWorldPoint(m_repairNode));
}

// Starts from the tray's place rather than from one piece, as any piece that is left may be taken
// next. The earlier hint is cleared first.
void ToyRepairForm::showChipsStepGuide() {
    cancelGuide();
    UIGuideForm* hints = UIGuideForm::find();
    if (hints && m_trayDot1 && m_repairNode)
        hints->showSlideGuide(GTools::toWorldPoint(m_trayDot1), GTools::toWorldPoint(m_repairNode));
}

// A short text that ToyForm appends to its step field; "-" without a record or for a type without
// a tool.
std::string ToyRepairForm::progressText() const {
    if (!m_toy)
        return "-";
    switch (m_toy->getType()) {
        case kSewing:
            return "stitches:" + std::to_string(m_stitches);
        case kCleaning:
            // Rounded to whole percent: a share of 0.124 becomes 12.9 and is cut to 12.
            return "dirt:" + std::to_string(static_cast<int>(m_dirtLeft * 100 + 0.5f));
        case kChips: {
            const auto placed = std::count_if(m_chipWidgets.begin(), m_chipWidgets.end(),
                                              [](const ItemWidget* chip) { return chip->getIsDirty(); });
            return "chips:" + std::to_string(placed);
        }
        default:
            return "-";
    }
}
