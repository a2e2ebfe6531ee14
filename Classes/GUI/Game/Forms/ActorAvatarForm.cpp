/*
 * Lets the player dress a figure by choosing a class and then a piece of it. createUI builds the
 * node tree once with slots tagged 0; a class button then writes the ids of its pieces into the
 * slot tags, and refresh and the slot touches read the piece back from there. m_boardOpen gates
 * the slot touches, and openItemBoard and hideItemBoard set it while they slide the content aside
 * and back. The random button bypasses the board and writes straight to the avatar. The unlock
 * notification runs refresh, so a lock mark can go while the board stays open.
 */
#include "GUI/Game/Forms/ActorAvatarForm.h"

#include <new>
#include <string>

#include "Common/GTools.h"
#include "Common/Permission.h"
#include "Common/QelUtils.h"
#include "Common/ResourceManager.h"
#include "GUI/Control/AvatarRender.h"
#include "GUI/Game/Forms/UnlockItemForm.h"
#include "GUI/Game/Forms/UnlockableItem.h"
#include "GUI/GameNotifications.h"
#include "GUI/GameScene.h"
#include "GUI/UIGuideForm.h"
#include "GUI/UIManager.h"
#include "Json/ItemList.h"
#include "SoundManager/SoundIds.h"
#include "SoundManager/SoundManage.h"
#include "engine/actions/Actions.h"
#include "engine/base/Factory.h"
#include "engine/notification/NotificationCenter.h"
#include "engine/ui/ImageView.h"

namespace {

// "Let's dress up!" as the screen opens, the piece put on, and the three praises of a new look.
constexpr int kSoundDressUp = 1021;
constexpr int kSoundPutOn = 152;
constexpr int kSoundLovely = 1022;
constexpr int kSoundSoCute = 1023;
constexpr int kSoundLookingGood = 1024;
constexpr float kSlotRestScale = 0.8f;

void playSound(int id) {
    SoundManage::instance()->playSound(id, false, false);
}

// Null when the guide form is not open or is of another type, so callers test the result before
// use.
UIGuideForm* guide() {
    return dynamic_cast<UIGuideForm*>(UIManager::instance()->findForm(WINDOW_UI_GUIDE));
}

std::string numbered(const char* prefix, int k) {
    return prefix + std::to_string(k);
}

// A random entry of the list, or 0 (nothing changes) for an empty list.
int randomEntry(const std::vector<int>& ids) {
    if (ids.empty())
        return 0;
    // Relies on random leaving out its upper bound: for three ids the index must be 0, 1 or 2. The
    // draws for the class hint and the cloth sound count on the same.
    return ids[static_cast<size_t>(GTools::random(0, static_cast<int>(ids.size())))];
}

}  // namespace

// The observer holds a bare this, so its lifetime is tied to the object: added here and removed in
// the destructor.
ActorAvatarForm::ActorAvatarForm() : Form(WINDOW_ACTOR_AVATAR) {
    mv::NotificationCenter::getInstance().addObserver(this, notify::kUnlockItem,
                                                      [this](mv::Ref* sender) { refresh(sender); });
}

ActorAvatarForm::~ActorAvatarForm() {
    mv::NotificationCenter::getInstance().removeObserver(this, notify::kUnlockItem);
    ResourceManager::getInstance()->delayClearMemory();
}

ActorAvatarForm* ActorAvatarForm::createInst() {
    return mv::initAndAutorelease(new (std::nothrow) ActorAvatarForm());
}

// A layout that fails to load does not make init fail: createUI returns early, loadLayout has
// marked the form, and the member pointers stay null.
bool ActorAvatarForm::init() {
    if (!Form::init())
        return false;
    createUI();
    return true;
}

// The bar and the board both name their children Img_Item_ with a number, so the search has to
// start at the right parent. Before createUI has found that parent the result is null.
mv::Widget* ActorAvatarForm::slotAt(int j) const {
    return m_board ? seekWidget(m_board, numbered("Img_Item_", j)) : nullptr;
}

mv::Widget* ActorAvatarForm::classButtonAt(int k) const {
    return m_classBar ? seekWidget(m_classBar, numbered("Img_Item_", k)) : nullptr;
}

void ActorAvatarForm::createUI() {
    playSound(kSoundDressUp);
    m_root = loadLayout("ui/UI_Avatar.csb");
    if (!m_root)
        return;
    addChild(m_root);
    const mv::Size window = getWindowSize();
    GTools::layoutScale(seekWidget(m_root, "Img_Bg"));
    const std::pair<const char*, void (ActorAvatarForm::*)(mv::Ref*, mv::TouchEventType)> buttons[] = {
        {"Btn_Next", &ActorAvatarForm::onTouchGoHomeCallback},
        {"Btn_Capture", &ActorAvatarForm::onTouchCaptureCallback},
        {"Btn_Random", &ActorAvatarForm::onTouchRandomCallback}};
    for (const auto& [name, handler] : buttons) {
        mv::Widget* button = seekWidget(m_root, name);
        if (!button)
            continue;
        // A copy of the binding: clang 14 cannot capture a structured binding.
        const auto onTouch = handler;
        button->addTouchEventListener(
            [this, onTouch](mv::Ref* sender, mv::TouchEventType type) { (this->*onTouch)(sender, type); });
        GTools::layoutTop(button);
    }
    m_content = seekWidget(m_root, "Panel_Content");
    if (mv::Widget* base = m_content ? seekWidget(m_content, "Img_Base") : nullptr)
        base->setPositionX(window.width / 2);
    m_anchor = seekWidget(m_root, "Img_Avatar_Center");
    m_avatar = AvatarRender::create();
    if (m_avatar && m_content) {
        // The marker and the avatar may have different parents, so the point goes through world
        // space into the content's space. Without a marker the world origin is used.
        m_avatar->setPosition(
            m_content->convertToNodeSpace(m_anchor ? GTools::toWorldPoint(m_anchor) : mv::Vec2{}));
        m_content->addChild(m_avatar, 10);
    }
    m_classBar = seekWidget(m_root, "Img_Tools_Bg");
    if (m_classBar) {
        for (int k = 1; k <= kClassCount; ++k) {
            mv::Widget* button = classButtonAt(k);
            if (!button)
                continue;
            // Layout names count from 1 and class ids from 0: Img_Item_1 carries tag 0, Img_Item_5
            // tag 4. onTouchToolsCallback uses the tag as the class id.
            button->setTag(k - 1);
            button->setTouchEnabled(true);
            button->addTouchEventListener(
                [this](mv::Ref* sender, mv::TouchEventType type) { onTouchToolsCallback(sender, type); });
        }
        GTools::layoutTop(m_classBar);
        GTools::layoutRight(m_classBar);
        elasticPanelAction(m_classBar, {});
    }
    m_board = seekWidget(m_root, "Img_Item_Bg");
    if (m_board) {
        m_board->setTagData(qel::QelUtils::pointToString(m_board->getPosition()));
        for (int j = 1; j <= kSlotCount; ++j) {
            mv::Widget* slot = slotAt(j);
            if (!slot)
                continue;
            // Tag 0 means an empty slot; onTouchItemsCallback ignores it and refresh hides its
            // lock.
            slot->setTag(0);
            slot->setScale(kSlotRestScale);
            slot->setTagData(qel::QelUtils::pointToString(slot->getPosition()));
            slot->addTouchEventListener(
                [this](mv::Ref* sender, mv::TouchEventType type) { onTouchItemsCallback(sender, type); });
        }
        GTools::layoutTop(m_board);
        // Recorded after layoutTop, so that the stored point is the board's place in this window
        // and not the one in the layout file.
        m_board->setTagData(qel::QelUtils::pointToString(m_board->getPosition()));
        if (mv::Widget* close = seekWidget(m_board, "Btn_Close"))
            close->addTouchEventListener([this](mv::Ref*, mv::TouchEventType type) {
                if (type != mv::TouchEventType::Ended)
                    return;
                playSound(RES_SOUND_BUTTON);
                hideItemBoard();
                if (UIGuideForm* hints = guide())
                    hints->autoHideGuide();
            });
    }
    delayExecute(this, 0.5f, [this] { randomClickGuide(); });
}

// Two conditions make a piece locked: its record carries a lock flag and the player holds no
// permission for its key. A piece unlocked later keeps its flag in the record but counts as open
// here.
bool ActorAvatarForm::isLocked(const Avatar* piece) {
    return piece->getIsLock() != 0 && !Permission::getInstance()->getItemPermission(piece->getItemKey());
}

void ActorAvatarForm::onTouchToolsCallback(mv::Ref* sender, mv::TouchEventType type) {
    auto* button = dynamic_cast<mv::Widget*>(sender);
    if (!button)
        return;
    // The hint goes as soon as the finger lands; the board is filled only on release, so a touch
    // dragged off and cancelled changes nothing on it.
    if (type == mv::TouchEventType::Began) {
        if (UIGuideForm* hints = guide())
            hints->hideClick();
        return;
    }
    if (type != mv::TouchEventType::Ended)
        return;
    playSound(RES_SOUND_BUTTON);
    m_currentClass = button->getTag();
    const std::vector<const Avatar*> pieces = ItemList::getInstance()->getAvatarClass(m_currentClass);
    // With four pieces, slots 1 to 4 take pieces[0] to pieces[3], and slots 5 and 6 get tag 0 and
    // no touch. Pieces beyond the sixth are not shown.
    for (int j = 1; j <= kSlotCount; ++j) {
        auto* slot = dynamic_cast<mv::ImageView*>(slotAt(j));
        if (!slot)
            continue;
        // A class with fewer pieces than slots leaves the rest empty and out of touch.
        const Avatar* piece =
            j <= static_cast<int>(pieces.size()) ? pieces[static_cast<size_t>(j - 1)] : nullptr;
        // Set before the texture is loaded so that the slot takes the size of its picture; refresh
        // places the lock by that size.
        slot->ignoreContentAdaptWithSize(true);
        slot->loadTexture(piece ? piece->getUiIcon() : std::string());
        slot->setTag(piece ? piece->getID() : 0);
        slot->setTouchEnabled(piece != nullptr);
        slot->setScale(kSlotRestScale);
    }
    // Has to follow the loop, since the locks are worked out from the tags and sizes just written.
    refresh(nullptr);
    openItemBoard();
}

// Works from the slot tags alone, so it can run at any time: before a class has been chosen the
// tags are 0 and each lock is hidden.
void ActorAvatarForm::refresh(mv::Ref*) {
    for (int j = 1; j <= kSlotCount; ++j) {
        mv::Widget* slot = slotAt(j);
        mv::Widget* lock = slot ? seekWidget(slot, "Img_Lock") : nullptr;
        if (!lock)
            continue;
        const Avatar* piece =
            slot->getTag() > 0 ? ItemList::getInstance()->getAvatarByID(slot->getTag()) : nullptr;
        // The bottom right corner of the slot, recomputed because the slot's width changes with
        // its picture.
        lock->setPosition({slot->getContentSize().width, 0});
        lock->setVisible(piece && isLocked(piece));
    }
}

// A locked piece answers when the finger lands, an open one is put on when it lifts. Touches are
// dropped while the board is closed or the slot is empty.
void ActorAvatarForm::onTouchItemsCallback(mv::Ref* sender, mv::TouchEventType type) {
    auto* slot = dynamic_cast<mv::Widget*>(sender);
    if (!slot || !m_boardOpen || slot->getTag() <= 0)
        return;
    const Avatar* piece = ItemList::getInstance()->getAvatarByID(slot->getTag());
    if (!piece)
        return;
    if (isLocked(piece)) {
        if (type != mv::TouchEventType::Began)
            return;
        restoreAndDisableWidget(slot, 0.5f, 0.0f);
        if (UnlockItemForm* unlock = UnlockItemForm::createInst()) {
            // The popup is told which piece and which kind before it is shown. This form does not
            // wait for its outcome; kUnlockItem brings the news through refresh.
            unlock->setItemID(piece->getID());
            unlock->setType(UnlockableItem::kAvatar);
            unlock->show();
        }
        delayEnableWidget(slot, 1.0f);
        return;
    }
    if (type == mv::TouchEventType::Began) {
        ButtonAction(slot);
        playSound(RES_SOUND_BUTTON);
    } else if (type == mv::TouchEventType::Ended) {
        slot->setScale(1.0f);
        if (m_avatar)
            m_avatar->setAvatarItem(m_currentClass, piece->getID());
        playSound(kSoundPutOn);
        playChangeClothSoundEffect();
    }
}

void ActorAvatarForm::openItemBoard() {
    m_boardOpen = true;
    if (m_board && m_classBar) {
        // Lines the board's x up with the left edge of the class bar. The two may have different
        // parents, so the bar's origin is turned into world space and then into the space of the
        // board's parent.
        const mv::Vec2 barOrigin = m_classBar->convertToWorldSpace({0, 0});
        m_board->stopAllActions();
        m_board->setPositionX(m_board->getParent()->convertToNodeSpace(barOrigin).x);
        elasticPanelAction(m_board, {});
    }
    if (m_content) {
        // Stops a slide left over from hideItemBoard; otherwise two moves with different goals
        // would run on the content together.
        m_content->stopAllActions();
        m_content->runAction(mv::MoveTo::create(0.5f, {-100, 0}));
    }
}

void ActorAvatarForm::hideItemBoard() {
    m_boardOpen = false;
    if (m_board) {
        m_board->stopAllActions();
        // The elastic action may have been stopped halfway, so the scale is put back to full size.
        m_board->setScale(1.0f);
        restoreAndDisableWidget(m_board, 0.0f, 0.0f);
    }
    if (m_content) {
        m_content->stopAllActions();
        m_content->runAction(mv::MoveTo::create(0.5f, {0, 0}));
    }
    randomClickGuide();
}

void ActorAvatarForm::setButtonVisible(bool flag) {
    for (const char* name : {"Btn_Next", "Btn_Capture", "Btn_Random", "Panel_Tools"})
        if (mv::Widget* widget = seekWidget(m_root, name))
            widget->setVisible(flag);
}

void ActorAvatarForm::randomClickGuide() {
    // A draw of 0 to 4 plus 1 gives the buttons 1 to 5. The hint needs both the overlay and the
    // button; without either nothing is shown.
    mv::Widget* button = classButtonAt(GTools::random(0, kClassCount) + 1);
    if (UIGuideForm* hints = guide(); hints && button)
        hints->showClick(button->convertToWorldSpace(
            {button->getContentSize().width / 2, button->getContentSize().height / 2}));
}

std::vector<int> ActorAvatarForm::getUnlockItemsByClass(int classId) {
    std::vector<int> ids;
    // Looks at the record's flag only, unlike isLocked, so pieces the player has unlocked since
    // are left out.
    for (const Avatar* piece : ItemList::getInstance()->getAvatarClass(classId))
        if (piece->getIsLock() == 0)
            ids.push_back(piece->getID());
    return ids;
}

// 0 to 32 and 33 to 65 are 33 draws each and 66 to 99 are 34, so the three sounds come up almost
// equally often.
int ActorAvatarForm::clothSoundFor(int draw) {
    if (draw <= 32)
        return kSoundLovely;
    return draw <= 65 ? kSoundSoCute : kSoundLookingGood;
}

void ActorAvatarForm::playChangeClothSoundEffect() {
    playSound(clothSoundFor(GTools::random(0, 100)));
}

void ActorAvatarForm::onTouchGoHomeCallback(mv::Ref* sender, mv::TouchEventType type) {
    auto* button = dynamic_cast<mv::Widget*>(sender);
    if (type == mv::TouchEventType::Began) {
        ButtonAction(button);
        playSound(RES_SOUND_BUTTON);
    } else if (type == mv::TouchEventType::Ended) {
        delayEnableWidget(button, 0.5f);
        // Captures nothing, so the step does not depend on the form's members; the running scene
        // is looked up when the delay ends.
        delayExecute(this, 0.5f, [] {
            if (GameScene* scene = GameScene::running())
                scene->showWinForm(WINDOW_HALL);
        });
    }
}

void ActorAvatarForm::onTouchCaptureCallback(mv::Ref* sender, mv::TouchEventType type) {
    auto* button = dynamic_cast<mv::Widget*>(sender);
    if (type == mv::TouchEventType::Began) {
        ButtonAction(button);
        setButtonVisible(false);
        // hideItemBoard clears the flag, so the earlier value is kept and put back: the delayed
        // step on release reads it to decide whether to reopen the board.
        const bool wasOpen = m_boardOpen;
        hideItemBoard();
        m_boardOpen = wasOpen;
        // Must come after hideItemBoard, which ends by showing a new click hint; the other way
        // round that hint would be in the picture.
        if (UIGuideForm* hints = guide())
            hints->autoHideGuide();
        playSound(RES_SOUND_BUTTON);
    } else if (type == mv::TouchEventType::Ended) {
        delayEnableWidget(button, 0.5f);
        delayExecute(this, 0.5f,
                     [] { mv::NotificationCenter::getInstance().postNotification(notify::kCapturePhoto); });
        // Counted from the same release as the photo request: the request goes out at 0.5 s and
        // the controls return at 1.0 s, which leaves half a second for the picture.
        delayExecute(this, 1.0f, [this] {
            setButtonVisible(true);
            if (m_boardOpen)
                openItemBoard();
            else
                hideItemBoard();
            randomClickGuide();
        });
    }
}

void ActorAvatarForm::onTouchRandomCallback(mv::Ref* sender, mv::TouchEventType type) {
    auto* button = dynamic_cast<mv::Widget*>(sender);
    if (type == mv::TouchEventType::Began) {
        ButtonAction(button);
        playSound(RES_SOUND_BUTTON);
        return;
    }
    if (type != mv::TouchEventType::Ended || !m_avatar)
        return;
    // A class without a never-locked piece keeps what the assistant wears.
    auto pick = [](int classId, int current) {
        const int id = randomEntry(getUnlockItemsByClass(classId));
        return id > 0 ? id : current;
    };
    // Half of the draws, 0 to 49, choose a suit and the rest a coat with trousers, because a suit
    // and the two separate pieces exclude each other.
    if (GTools::random(0, 100) < 50) {
        m_avatar->setSuitID(pick(0, m_avatar->getSuitID()));
        // If the suit is still 0, with none worn and none to pick, coat and trousers are kept so
        // that the figure is not left undressed.
        if (m_avatar->getSuitID() > 0) {
            m_avatar->setCoatID(0);
            m_avatar->setPantsID(0);
        }
    } else {
        const int coat = pick(1, m_avatar->getCoatID());
        const int pants = pick(2, m_avatar->getPantsID());
        // The suit gives way only when there is a coat or trousers to replace it; with both at 0
        // it stays on.
        if (coat > 0 || pants > 0)
            m_avatar->setSuitID(0);
        m_avatar->setCoatID(coat);
        m_avatar->setPantsID(pants);
    }
    m_avatar->setCatID(pick(3, m_avatar->getCatID()));
    m_avatar->setItemID(pick(4, m_avatar->getItemID()));
    // Saved and redrawn once, after the five classes are settled, so no half-changed outfit is
    // stored by this handler.
    m_avatar->saveAvatar();
    m_avatar->refreshAvatar();
    playChangeClothSoundEffect();
}
