/*
 * Lets the child open one of four gift boxes, pays the coins found in it, then shows what the
 * others held. Init builds the boxes at once and hides the ads; the first tap locks all boxes and
 * queues the whole show as delayed steps on this form. revealBox serves both kinds of box, and
 * only the chosen one pays. The owner's callback hears true at the end, and the form then removes
 * itself.
 */
#include "GUI/Game/Forms/VideoGetGiftForm.h"

#include <cstdio>
#include <new>
#include <string>

#include "Common/GTools.h"
#include "Common/SaveManage.h"
#include "GUI/GameNotifications.h"
#include "SDK/QelSDK.h"
#include "SoundManager/SoundIds.h"
#include "SoundManager/SoundManage.h"
#include "engine/actions/Actions.h"
#include "engine/base/Factory.h"
#include "engine/notification/NotificationCenter.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

namespace {

constexpr int kBoxCount = 4;
// Indexed by box, so it needs one entry for each of the kBoxCount boxes.
constexpr const char* kSkins[kBoxCount] = {"skins", "skins1", "skins2", "skins3"};
constexpr const char* kCoinPicture = "imgs/common/ui_reward_0.png";

}  // namespace

VideoGetGiftForm::VideoGetGiftForm() : Form(WINDOW_VIDEO_GET_GIFT) {}

VideoGetGiftForm* VideoGetGiftForm::createInst() {
    return mv::initAndAutorelease(new (std::nothrow) VideoGetGiftForm());
}

bool VideoGetGiftForm::init() {
    if (!Form::init())
        return false;
    createUI();
    QelSDK::instance()->hideOptAD();
    QelSDK::instance()->hideBannerAD();
    return true;
}

void VideoGetGiftForm::createUI() {
    m_root = loadPopupLayout("ui/UI_Reward_Video_GetGift.csb");
    if (!m_root)
        return;
    // The board is only the boxes' frame: it shows none of its own picture.
    if (mv::Node* center = seekWidget(m_root, "Img_Center")) {
        // Cascading must be off before the board turns transparent, or the boxes inside it would
        // vanish too.
        center->setCascadeOpacityEnabled(false);
        center->setOpacity(0);
    }
    for (int i = 0; i < kBoxCount; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "Block_%d", i + 1);
        mv::Widget* block = seekWidget(m_root, name);
        mv::SkeletonAnimation* box = nullptr;
        if (block) {
            // The tag is the box's index; onTouchBlock reads it back to learn which box was
            // tapped.
            block->setTag(i);
            block->setTouchEnabled(true);
            block->addTouchEventListener(
                [this](mv::Ref* sender, mv::TouchEventType type) { onTouchBlock(sender, type); });
            delayShowNode(block, 0.6f, FORM_SHOW_SPEED_NORMAL, false);
            box = mv::SkeletonAnimation::createWithFiles("skeleton/giftbox/baohe.json",
                                                         "skeleton/giftbox/baohe.atlas", 0.8f);
            if (box) {
                box->setSkin(kSkins[i]);
                box->setAnimation(0, "baohe01", true);
                const mv::Size& size = block->getContentSize();
                box->setPosition({size.width / 2, size.height / 2});
                block->addChild(box);
            }
        }
        // Pushed even when null, so that index, tag and both vectors keep naming the same box.
        m_blocks.push_back(block);
        m_boxes.push_back(box);
    }
}

void VideoGetGiftForm::onTouchBlock(mv::Ref* sender, mv::TouchEventType type) {
    auto* tapped = dynamic_cast<mv::Widget*>(sender);
    // m_chosen makes the choice final. It is needed besides disabling the blocks, as a second
    // finger may already be down on another box.
    if (type != mv::TouchEventType::Ended || !tapped || m_chosen)
        return;
    m_chosen = true;
    SoundManage::instance()->playSound(RES_SOUND_BUTTON, false, false);
    for (mv::Widget* block : m_blocks)
        if (block)
            block->setTouchEnabled(false);
    const int chosen = tapped->getTag();
    for (int j = 0; j < kBoxCount; ++j) {
        mv::SkeletonAnimation* box = m_boxes[j];
        if (j == chosen) {
            if (box)
                box->setAnimation(0, "baohe03", false);
            // Counted from the tap: the chosen box pays at 1 second, the others start opening at 2
            // and show their amounts at 3, and the form leaves at 5, after the last reward has
            // grown in by 3.5.
            delayExecute(this, 1.0f, [this, j] { revealBox(j, true); });
            delayExecute(this, 5.0f, [this] {
                if (const SubWindowCallback& callback = getSubWindowCallback())
                    callback(true);
                // Comes last, because leaving the parent can release this form.
                removeFromParent();
            });
        } else {
            delayExecute(this, 2.0f, [box] {
                if (box)
                    box->setAnimation(0, "baohe04", false);
            });
            delayExecute(this, 3.0f, [this, j] { revealBox(j, false); });
        }
    }
}

void VideoGetGiftForm::revealBox(int index, bool pay) {
    mv::Widget* block = m_blocks[index];
    auto* templ = seekWidget(m_root, "Img_Reward");
    if (!block || !templ)
        return;
    // Each box gets its own copy of the layout's reward template, so the four amounts can stand
    // side by side.
    mv::Widget* reward = templ->clone();
    if (!reward)
        return;
    reward->setVisible(true);
    const mv::Size& size = block->getContentSize();
    reward->setPosition({size.width / 2 * block->getScaleX(), size.height / 2 * block->getScaleY()});
    block->addChild(reward, 10);
    // Drawn at the moment of the reveal and separately for each box, so the amounts in the other
    // boxes are for show and never reach the balance.
    const int amount = GTools::random(kMinCoins, kCoinRange);
    if (auto* icon = seekWidget<mv::ImageView>(reward, "Img_Reward_Icon"))
        icon->loadTexture(kCoinPicture);
    if (auto* number = seekWidget<mv::Text>(reward, "Text_Number"))
        number->setString(std::to_string(amount));
    if (pay) {
        // The jump has no net movement: the reward rises 150 and lands where it started.
        reward->runAction(mv::JumpBy::create(1.0f, {0, 0}, 150, 1));
        m_paid = amount;
        // The coins are added before the notifications go out, so a listener that reads the
        // balance sees the new total.
        SaveManage::instance()->addCoins(amount);
        mv::NotificationCenter::getInstance().postNotification(notify::kRefreshCoin);
        mv::NotificationCenter::getInstance().postNotification(notify::kRefresh);
    } else {
        // Starts from nothing so that the unpaid reward grows in, in contrast to the jump of the
        // paid one.
        reward->setScale(0.0f);
        reward->runAction(mv::ScaleTo::create(0.5f, 1.0f));
    }
}
