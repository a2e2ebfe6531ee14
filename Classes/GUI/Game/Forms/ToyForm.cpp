/*
 * Fills the shelf with toys on the first entry, breaks one toy of each pair of kinds a second
 * later, and hands a tapped one to a repair layer. A picture's tag carries its state: the toy's id
 * until it is mended, -1 afterwards, and the hint, the end test and the state report all read it.
 * Control comes back through onRepairDone, which restores or mends the hidden picture, removes the
 * layer and starts the ending once no drawn toy is left broken. initGoods has to run before
 * initSupplyMode, which draws from the lists it fills.
 */
#include "GUI/Game/Forms/ToyForm.h"

#include <algorithm>
#include <new>

#include "Common/GTools.h"
#include "Common/Permission.h"
#include "Common/QelUtils.h"
#include "Common/ResourceManager.h"
#include "Entity/Animation.h"
#include "GUI/Control/AvatarRender.h"
#include "GUI/Game/Forms/ToyRepairForm.h"
#include "GUI/GameNotifications.h"
#include "GUI/NavMenuForm.h"
#include "GUI/UIGuideForm.h"
#include "GUI/UIManager.h"
#include "Json/ItemList.h"
#include "Json/Toy.h"
#include "SoundManager/SoundIds.h"
#include "SoundManager/SoundManage.h"
#include "engine/actions/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/base/Factory.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/layout/LayoutReader.h"
#include "engine/timeline/Timeline.h"
#include "engine/ui/ImageView.h"

namespace {

constexpr int kKinds = 6;
constexpr int kPicturesPerToy = 3;
// Goes with kKinds: the draw in initSupplyMode reaches list 2 * 2 + 1 = 5, the last of six. With a
// larger count the extra draws would find no list and be skipped.
constexpr int kToysToMend = 3;
constexpr int kDamageSound = 58;
constexpr int kDamageAnimation = 7;
constexpr int kEffectZOrder = 100;
constexpr int kRepairZOrder = 100;
constexpr int kBlockerZOrder = 99;
constexpr float kGuideDelay = 2.0f;
constexpr const char* kGuideKey = "ToyGuide";

// Looked up afresh for each use; null when the menu is not open, so callers test it.
NavMenuForm* navigation() {
    return dynamic_cast<NavMenuForm*>(UIManager::instance()->findForm(WINDOW_NAV_MENU));
}

const Toy* toyOf(int id) {
    ItemList* items = ItemList::getInstance();
    return items ? items->getToyByID(id) : nullptr;
}

// Leaves the present texture alone when the record has no file (empty or the word "null") or the
// widget is not an image.
void loadPicture(mv::Widget* picture, const std::string& file) {
    if (auto* image = dynamic_cast<mv::ImageView*>(picture); image && !file.empty() && file != "null")
        image->loadTexture(file);
}

}  // namespace

ToyForm::ToyForm() : Form(WINDOW_TOY) {
    if (ResourceManager* resources = ResourceManager::getInstance())
        resources->loadResourceByScene(Resource_ToyCorner);
}

// The references held here are dropped before the scene's resources are removed.
ToyForm::~ToyForm() {
    m_toyPictures.clear();
    m_templates = nullptr;
    if (ResourceManager* resources = ResourceManager::getInstance())
        resources->removeResourceByScene(Resource_ToyCorner, true);
}

ToyForm* ToyForm::createInst() {
    return mv::initAndAutorelease(new (std::nothrow) ToyForm());
}

bool ToyForm::init() {
    return Form::init();
}

void ToyForm::onEnter() {
    Form::onEnter();
    // Built on its first entry only: coming back from a pushed scene keeps the corner as it was.
    if (!m_root)
        createUI();
}

// Without the layout m_root stays null, so the next entry tries to build the corner again.
void ToyForm::createUI() {
    m_root = loadLayout("ui/UI_Toy.csb");
    if (!m_root) {
        mv::logError("ToyForm: the toy corner cannot be shown without its layout");
        return;
    }
    addChild(m_root);
    if (mv::Widget* background = seekWidget(m_root, "Img_Bg")) {
        background->setLocalZOrder(0);
        GTools::autoLayoutNode(background, 13, 0, 0);
    }
    mv::Widget* cabinets = seekWidget(m_root, "Img_Cabinets");
    if (cabinets) {
        cabinets->setLocalZOrder(1);
        GTools::autoLayoutNode(cabinets, 4, 0, 0);
        GTools::setWidgetZOrder(cabinets, "Node_Balloon_Left", -1);
        GTools::setWidgetZOrder(cabinets, "Node_Balloon_Right", -1);
        if (mv::Timeline* timeline = mv::LayoutReader::createTimeline("ui/UI_Toy.csb")) {
            cabinets->runAction(timeline);
            timeline->gotoFrameAndPlay(0, 120, true);
        }
    }
    m_heroPanel = seekWidget(m_root, "Panel_Hero");
    if (mv::Widget* sell = seekWidget(m_root, "Panel_Sell")) {
        sell->setVisible(false);
        sell->setLocalZOrder(90);
    }
    initGoods();
    initSupplyMode();
    showNormalPopAD();
}

// Takes the pictures out of the template panel and puts them directly on the root, at their kind's
// place. If either panel is missing the lists stay empty and nothing can be drawn for mending.
void ToyForm::initGoods() {
    m_placePanel = seekWidget(m_root, "Panel_Location");
    m_templates = seekWidget(m_root, "Panel_Config");
    if (!m_placePanel || !m_templates)
        return;
    // m_templates is a counted reference, so the panel outlives its removal from the tree and can
    // still be searched below.
    m_templates->removeFromParent();
    for (int n = 1; n <= kKinds; ++n) {
        mv::Widget* place = seekWidget(m_placePanel, qel::QelUtils::format("Panel_%d", n));
        mv::Node* config = m_templates->findDescendantByName(qel::QelUtils::format("Config_%d", n));
        m_toyIds.push_back(n);
        // The list is added before the check, so list n - 1 belongs to kind n even if its place is
        // missing. m_places has no such gaps: without kind 3, its index 2 holds kind 4.
        m_toyPictures.emplace_back();
        if (!place || !config)
            continue;
        m_places.push_back(place);
        const mv::Vec2 at = GTools::toWorldPoint(place);
        for (int g = 1; g <= kPicturesPerToy; ++g) {
            auto* picture =
                dynamic_cast<mv::Widget*>(config->getChildByName(qel::QelUtils::format("Item_%d", g)));
            if (!picture)
                continue;
            // Keeps the picture alive between leaving the template and joining the root.
            mv::RefPtr<mv::Widget> held(picture);
            picture->removeFromParent();
            // The kind's number doubles as the toy's id: toyOf and the repair layer look the
            // record up by this tag.
            picture->setTag(n);
            // The picture's position in the template is an offset from its place: a place at (200,
            // 300) on the root and an offset of (10, 40) give (210, 340).
            picture->setPosition(m_root->convertToNodeSpace(at) + picture->getPosition());
            m_root->addChild(picture, 10 + (g - 1));
            picture->setTouchEnabled(true);
            picture->addTouchEventListener([this, picture](mv::Ref*, mv::TouchEventType type) {
                if (type != mv::TouchEventType::Ended)
                    return;
                SoundManage::instance()->playSound(RES_SOUND_BUTTON, false, false);
                // The repair layer shows the toy in its stead; onRepairDone makes the picture
                // visible again, mended or not.
                picture->setVisible(false);
                cancelGuide();
                delayEnableWidget(picture, 0.5f);
                onTouchToyCallback(picture);
            });
            hideWidgetItem(picture);
            m_toyPictures.back().push_back(held);
        }
    }
}

// Switches all pictures off, draws the toys to break and brings in the assistant. The drawn
// pictures are switched on again in the delayed part, so no toy can be tapped before the damage
// starts.
void ToyForm::initSupplyMode() {
    for (auto& pictures : m_toyPictures)
        for (auto& picture : pictures)
            picture->setEnabled(false);
    // One toy of each pair of kinds (1 or 2, 3 or 4, 5 or 6), one of its pictures at random.
    for (int n = 0; n < kToysToMend; ++n) {
        // The index counts from zero: n = 2 gives list 4 or 5, which are toys 5 and 6.
        const size_t kind = static_cast<size_t>(2 * n + mv::random48().next() % 2);
        // A kind without pictures is passed over, so fewer than three toys may be drawn. The end
        // test goes through m_toysToMend, not a fixed count, and still works then.
        if (kind >= m_toyPictures.size() || m_toyPictures[kind].empty())
            continue;
        const auto& pictures = m_toyPictures[kind];
        m_toysToMend.push_back(pictures[static_cast<size_t>(mv::random48().next()) % pictures.size()].get());
    }

    if (m_heroPanel) {
        m_assistant = AvatarRender::create();
        mv::Widget* dot = seekWidget(m_heroPanel, "Img_Hero_Dot");
        if (m_assistant && dot) {
            m_assistant->playActorStandAnimation();
            m_assistant->setScale(1.35f);
            const mv::Vec2 stand = dot->getPosition();
            m_assistant->setTagData(qel::QelUtils::pointToString(stand));
            m_heroPanel->addChild(m_assistant, -1);
            // Starts 128 units left of the dot and stands on it after 0.1 + 0.5 = 0.6 s.
            m_assistant->setPosition(stand - mv::Vec2{128, 0});
            m_assistant->runAction(
                mv::Sequence::create(mv::DelayTime::create(0.1f), mv::MoveTo::create(0.5f, stand)));
        }
    }

    delayExecute(this, 1.0f, [this] {
        SoundManage::instance()->playSound(kDamageSound, false, false);
        AniList* animations = AniList::getInstance();
        for (mv::Widget* picture : m_toysToMend) {
            picture->setEnabled(true);
            const Toy* toy = toyOf(picture->getTag());
            mv::Armature* burst = animations ? animations->getAnimationArmature(kDamageAnimation) : nullptr;
            // Without the burst the broken picture is shown at once, so the toy can still be
            // recognised and mended.
            if (!burst) {
                if (toy)
                    loadPicture(picture, toy->getDamageIcon());
                continue;
            }
            const mv::Vec2 at =
                GTools::toWorldPoint(picture) + mv::Vec2{0, picture->getContentSize().height / 2};
            // The burst is a child of the form, not of the root, hence the form's own coordinates.
            burst->setPosition(convertToNodeSpace(at));
            burst->setScale(2.0f);
            addChild(burst, kEffectZOrder);
            // Copied into the callback, which runs long after this loop's variables are gone.
            const std::string damaged = toy ? toy->getDamageIcon() : std::string();
            burst->getAnimation()->setMovementEventCallFunc(
                [picture, damaged](mv::Armature* armature, mv::MovementEventType type, const std::string&) {
                    if (type != mv::MovementEventType::Complete)
                        return;
                    // Removed a moment later by an action, so that the burst is not destroyed
                    // while it is still delivering its own event.
                    armature->runAction(
                        mv::Sequence::create(mv::DelayTime::create(0.1f), mv::RemoveSelf::create()));
                    // The texture changes when the burst has played out, so the toy looks whole
                    // until then.
                    loadPicture(picture, damaged);
                });
            burst->getAnimation()->play(animations->getAnimationName(kDamageAnimation));
        }
        showGuide();
    });
}

void ToyForm::onTouchToyCallback(mv::Widget* picture) {
    cancelGuide();
    // One repair at a time: a second broken toy waits until the open layer is done.
    if (m_repair)
        return;
    m_selected = picture;
    ToyRepairForm* repair = ToyRepairForm::create(GTools::toWorldPoint(picture), picture->getTag());
    if (!repair) {
        // The tap has already hidden the picture; with no layer to bring it back, it must be shown
        // here.
        picture->setVisible(true);
        showGuide();
        return;
    }
    // Set before addChild, because the layer builds itself on entering and may already find that
    // it has to report a failure.
    repair->setCallBack([this](bool success) { onRepairDone(success); });
    addChild(repair, kRepairZOrder);
    // A plain pointer: the tree owns the layer. It also marks that a repair is open, until
    // onRepairDone clears it.
    m_repair = repair;
    if (NavMenuForm* nav = navigation())
        nav->hideCoinBoard();
}

// Called by the repair layer with its outcome. The layer's toy id is read first and the layer is
// removed last.
void ToyForm::onRepairDone(bool success) {
    if (NavMenuForm* nav = navigation())
        nav->showCoinBoard();
    if (success) {
        if (m_repair)
            if (const Toy* toy = toyOf(m_repair->getToyID()))
                Permission::getInstance()->unlockItemPermission(toy->getKey());
        if (m_selected) {
            // The tag must be read here, before it becomes -1 and no longer names a record.
            if (const Toy* toy = toyOf(m_selected->getTag()))
                loadPicture(m_selected, toy->getBigIcon());
            m_selected->setVisible(true);
            m_selected->setTouchEnabled(false);
            m_selected->setTag(-1);
        }
        SoundManage::instance()->playSound(RES_SOUND_BUTTON, false, false);
        const bool allMended = std::all_of(m_toysToMend.begin(), m_toysToMend.end(),
                                           [](const mv::Widget* toy) { return toy->getTag() == -1; });
        // m_ended lets the ending start just once.
        if (allMended && !m_ended) {
            m_ended = true;
            delayExecute(this, 0.5f, [this] { showResultLayer(); });
        }
    } else if (m_selected) {
        // Closed without mending: the toy goes back on the shelf, still broken, and can be tapped.
        m_selected->setVisible(true);
    }
    m_selected = nullptr;
    // After the last toy this does no harm: onScheduleGuide finds nothing open and returns.
    showGuide();
    if (m_repair) {
        m_repair->removeFromParent();
        m_repair = nullptr;
    }
}

void ToyForm::showResultLayer() {
    // Nothing of the corner takes a touch while the ending plays.
    auto* blocker = mv::Widget::create();
    if (blocker) {
        blocker->setContentSize(getWindowSize());
        blocker->setTouchEnabled(true);
        // Order 99 puts the blocker above the corner's root, which has the default order.
        addChild(blocker, kBlockerZOrder);
    }
    playTaskEndSequence(notify::kFinishPrepareToy);
}

// Starts the two seconds anew, so repeated calls leave one pending hint.
void ToyForm::showGuide() {
    cancelGuide();
    scheduleOnce([this](float dt) { onScheduleGuide(dt); }, kGuideDelay, kGuideKey);
}

void ToyForm::cancelGuide() {
    if (UIGuideForm* hints = UIGuideForm::find())
        hints->autoHideGuide();
    // Takes no key: whatever else is scheduled on this form goes along with the hint.
    unscheduleAllCallbacks();
}

// Points at a random toy that is still broken and not hidden by a tap.
void ToyForm::onScheduleGuide(float) {
    UIGuideForm* hints = UIGuideForm::find();
    std::vector<mv::Widget*> open;
    for (mv::Widget* toy : m_toysToMend)
        if (toy->getTag() != -1 && toy->isVisible())
            open.push_back(toy);
    if (!hints || open.empty())
        return;
    mv::Widget* toy = open[static_cast<size_t>(mv::random48().next()) % open.size()];
    hints->showClick(GTools::toWorldPoint(toy) + mv::Vec2{0, toy->getContentSize().height / 2});
}

// With two toys mended and the third under the needle after one stitch, the field reads
// "2,stitches:1"; with no layer open it is the bare number.
void ToyForm::reportState(StateFields& fields) const {
    const auto mended = std::count_if(m_toysToMend.begin(), m_toysToMend.end(),
                                      [](const mv::Widget* toy) { return toy->getTag() == -1; });
    std::string step = std::to_string(mended);
    if (m_repair)
        step += "," + m_repair->progressText();
    fields.set("step", step);
}
