/*
 * Scores a finished order and plays the result as a chain of one to three stars. init insists on a
 * customer, createUI builds the window, and loadingStar stores the star count and message id
 * before the first animation starts. From there showStar sends the marker along the bar,
 * loadSchedule lets the bar follow it, and onMarkerArrived lights the star, then either calls
 * showStar for the next one or unlocks closing. m_currentStar, m_stars and m_finished carry the
 * state between these steps. close runs the continuation and then takes the window away.
 */
#include "GUI/Game/Forms/GradeShowForm.h"

#include <new>

#include "Common/QelUtils.h"
#include "Entity/OrderScore.h"
#include "Entity/Player.h"
#include "GUI/Control/DecoRender.h"
#include "GUI/Control/RoleArmature.h"
#include "Json/Cream.h"
#include "Json/DonutModel.h"
#include "Json/Images.h"
#include "Json/ItemList.h"
#include "Json/Message.h"
#include "Json/MessageList.h"
#include "Json/Role.h"
#include "SoundManager/SoundManage.h"
#include "engine/actions/Actions.h"
#include "engine/base/Factory.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"

namespace {

constexpr int kBarSound = 75;
constexpr int kStarSound = 76;
constexpr int kCustomerZOrder = -1;
constexpr int kConfettiZOrder = 100;
// Seconds after the window is built at which a burst of confetti is started.
constexpr float kConfettiTimes[] = {0.0f, 0.7f, 1.4f, 2.1f, 2.8f};
constexpr float kMarkerWait = 0.7f;
constexpr float kMarkerRun = 0.7f;
constexpr const char* kConfetti = "particle/effect_lihe_caidai.plist";
// Names the repeating bar update, so that onMarkerArrived can stop what showStar scheduled.
constexpr const char* kBarKey = "loadSchedule";

// Gives an empty string when the tables or the image record are missing; showPicture then leaves
// the layout's own picture in place.
std::string pictureOf(int imageId) {
    ItemList* items = ItemList::getInstance();
    const Images* image = items ? items->getImagesByID(imageId) : nullptr;
    return image ? image->getPath() : std::string();
}

void showPicture(mv::Widget* widget, const std::string& file) {
    if (auto* image = dynamic_cast<mv::ImageView*>(widget); image && !file.empty())
        image->loadTexture(file);
}

}  // namespace

GradeShowForm::GradeShowForm() : Form(WINDOW_GRADE_SHOW) {}

GradeShowForm::~GradeShowForm() = default;

GradeShowForm* GradeShowForm::createInst() {
    return mv::initAndAutorelease(new (std::nothrow) GradeShowForm());
}

bool GradeShowForm::init() {
    if (!Form::init())
        return false;
    // createUI and loadingStar use the current customer without testing it again, so this check
    // has to come before both.
    if (!Player::getInstance()->getCurrentRole()) {
        mv::logError("GradeShowForm: an order without a customer cannot be graded");
        return false;
    }
    return createUI();
}

void GradeShowForm::onEnter() {
    Form::onEnter();
}

void GradeShowForm::onExit() {
    Form::onExit();
}

void GradeShowForm::grade(int madeModel, int madeColour, int wishedModel, int wishedColour, int& stars,
                          int& messageId) {
    // An exact match scores 2 + 2 = 4 and already earns three stars. One part equal and one below
    // gives 2 + 1 = 3 and two stars, both below give 2 and one star. A part above the wish makes
    // up for one below: 3 + 1 = 4.
    const int total = order_score::of(madeModel, madeColour, wishedModel, wishedColour);
    if (total >= 4) {
        stars = 3;
        messageId = 16;
    } else if (total == 3) {
        stars = 2;
        messageId = 15;
    } else {
        stars = 1;
        messageId = 14;
    }
}

bool GradeShowForm::createUI() {
    m_root = loadLayout("ui/UI_Grade.csb");
    if (!m_root)
        return false;
    addChild(m_root);
    const mv::Size window = getWindowSize();
    // The backdrop starts one window width to the left and is three wide, so it still covers the
    // screen when the layout is shifted sideways by up to a window.
    if (mv::Widget* backdrop = seekWidget(m_root, "Panel_Game")) {
        backdrop->setPosition({-window.width, 0});
        backdrop->setContentSize({window.width * 3, window.height});
    }
    if (mv::Widget* centre = seekWidget(m_root, "Img_Center")) {
        centre->setPosition({window.width / 2, window.height / 2});
        // Cascading is switched off first, so that only the centre image itself turns invisible
        // and its children keep their own opacity.
        centre->setCascadeOpacityEnabled(false);
        centre->setOpacity(0);
    }

    Player* player = Player::getInstance();
    RoleArmature* customer = player->getCurrentRole();
    ItemList* items = ItemList::getInstance();
    const DonutModel* wished = items ? items->getDonutModelByID(customer->getModelID()) : nullptr;
    const Cream* colour = items ? items->getCreamByID(customer->getAssistID()) : nullptr;
    // Icon 0 is the model without icing and serves both cake pictures. The iced picture sits at
    // the index of the colour's id: id 3 needs a list of at least four icons, otherwise the
    // layout's cream picture stays.
    if (wished && !wished->getIcons().empty()) {
        const std::string bare = pictureOf(wished->getIcons().front());
        showPicture(seekWidget(m_root, "Img_Cake1"), bare);
        showPicture(seekWidget(m_root, "Img_CakeUp"), bare);
        const size_t at = colour ? static_cast<size_t>(colour->getID()) : 0;
        if (colour && at < wished->getIcons().size())
            showPicture(seekWidget(m_root, "Img_Cream1"), pictureOf(wished->getIcons()[at]));
    }

    // The layout's cake image only marks the place: it is made transparent, and the rendered
    // product takes over its scale, position and parent.
    if (mv::Widget* made = seekWidget(m_root, "Img_Cake2")) {
        made->setCascadeOpacityEnabled(false);
        made->setOpacity(0);
        if (DecoRender* product = DecoRender::create()) {
            product->setScale(made->getScaleX(), made->getScaleY());
            product->setPosition(made->getPosition());
            made->getParent()->addChild(product, 1);
        }
    }

    mv::Widget* info = seekWidget(m_root, "Panel_Info");
    mv::Widget* rolePlace = seekWidget(m_root, "Img_RolePos");
    if (info && rolePlace && customer->getRole()) {
        if (RoleArmature* figure = RoleArmature::create(customer->getRole(), 1.0f)) {
            // The taller the character, the lower it is put: a height of 100 shifts it by 130 -
            // 100 = 30 up, a height of 200 by 70 down.
            figure->setPosition(rolePlace->getPosition() +
                                mv::Vec2{-15, 130 - customer->getRole()->getSize().height});
            figure->playAnimationById(0, true);
            figure->setScale(2.0f);
            info->addChild(figure, kCustomerZOrder);
        }
    }

    // 60 degrees in 3 seconds, repeated without end, is one full turn every 18 seconds.
    if (mv::Widget* shine = seekWidget(m_root, "Img_Shine"))
        shine->runAction(mv::RepeatForever::create(mv::RotateBy::create(3.0f, 60.0f)));

    m_closeButton = seekWidget(m_root, "Btn_Close");
    if (m_closeButton) {
        // Stays off until onMarkerArrived has handled the last star, so the window cannot be
        // closed halfway through the show.
        m_closeButton->setTouchEnabled(false);
        // The button belongs at 90% of the window's width and height. Its position is relative to
        // its parent, so the window point is converted first.
        if (mv::Node* parent = m_closeButton->getParent())
            m_closeButton->setPosition(
                parent->convertToNodeSpace({window.width * 0.9f, window.height * 0.9f}));
        bindPressButton(m_closeButton, [this](mv::Widget* button) { close(button); });
    }
    m_panel = seekWidget(m_root, "Panel_Game");
    if (m_panel) {
        m_panel->setTouchEnabled(true);
        // Only a finished tap counts, and before m_finished is set it closes nothing.
        m_panel->addTouchEventListener([this](mv::Ref*, mv::TouchEventType type) {
            if (type != mv::TouchEventType::Ended)
                return;
            if (m_finished)
                close(m_panel);
            else
                delayEnableWidget(m_panel, 0.5f);
        });
    }

    m_flyingStar = seekWidget(m_root, "Img_AniStar");
    // Remembered before any star is played, because each flight starts from this place and returns
    // to it.
    if (m_flyingStar)
        m_flyingStarHome = m_flyingStar->getPosition();
    m_marker = seekWidget(m_root, "Img_Pos0");
    m_bar = seekWidget<mv::LoadingBar>(m_root, "LoadingBar");
    // Must come after the widgets above are looked up: without a marker the whole chain down to
    // the unlocking of the close button runs inside this call. It must also come before the text
    // below, which reads the m_messageId it sets.
    loadingStar();
    if (auto* text = seekWidget<mv::Text>(m_root, "Text_1"))
        if (MessageList* messages = MessageList::getInstance())
            if (const Message* message = messages->getMessageByID(m_messageId))
                text->setString(message->getMessageText());

    for (float at : kConfettiTimes) {
        delayExecute(this, at, [this, window] {
            // x falls on one of the tenths from 0.3 to 0.9 of the width, y on 0.6 or 0.7 of the
            // height.
            const float x = window.width * static_cast<float>(3 + mv::random48().next() % 7) / 10;
            const float y = window.height * static_cast<float>(6 + mv::random48().next() % 2) / 10;
            addParticleOnNode(kConfetti, this, {x, y}, kConfettiZOrder);
        });
    }
    return true;
}

void GradeShowForm::loadingStar() {
    const Player* player = Player::getInstance();
    const RoleArmature* customer = player->getCurrentRole();
    // The player holds what was made, the customer what was wished. Both results come back through
    // the reference parameters.
    grade(player->getModelID(), player->getAssistID(), customer->getModelID(), customer->getAssistID(),
          m_stars, m_messageId);
    showStar();
}

void GradeShowForm::showStar() {
    const int star = m_currentStar;
    mv::Widget* target = m_bar ? seekWidget(m_bar, qel::QelUtils::format("Img_Pos%d", star)) : nullptr;
    // With no marker or no place for the star there is nothing to move, so the step counts as done
    // at once and the chain still reaches its end.
    if (!m_marker || !target) {
        onMarkerArrived(star);
        return;
    }
    target->setTag(star);
    // The bar starts following only after the wait, together with the marker's run. Each star
    // takes 0.7 + 0.7 = 1.4 seconds, so three stars take about 4.2.
    m_marker->runAction(mv::Sequence::create(mv::DelayTime::create(kMarkerWait), mv::CallFunc::create([this] {
                                                 SoundManage::instance()->playSound(kBarSound, false, false);
                                                 schedule([this](float dt) { loadSchedule(dt); }, kBarKey);
                                             }),
                                             mv::MoveTo::create(kMarkerRun, target->getPosition()),
                                             mv::CallFunc::create([this, star] { onMarkerArrived(star); })));
}

void GradeShowForm::loadSchedule(float) {
    if (!m_bar || !m_marker)
        return;
    const float width = m_bar->getContentSize().width;
    // The marker's x is read as a distance along the bar: 150 on a bar 300 wide gives 50 percent.
    // The width test keeps a bar without size from dividing by zero.
    if (width > 0)
        m_bar->setPercent(m_marker->getPositionX() / width * 100);
}

void GradeShowForm::onMarkerArrived(int star) {
    // The marker stands still now; showStar schedules the update again for the next star.
    unschedule(kBarKey);
    mv::Widget* target = m_bar ? seekWidget(m_bar, qel::QelUtils::format("Img_Pos%d", star)) : nullptr;
    mv::Widget* shown = seekWidget(m_root, qel::QelUtils::format("Img_Star%d", star));
    if (m_flyingStar && target) {
        // The previous flight left the star hidden and shrunk to nothing, so its place, scale and
        // visibility are all restored before it flies again.
        m_flyingStar->stopAllActions();
        m_flyingStar->setPosition(m_flyingStarHome);
        m_flyingStar->setScale(1.0f);
        m_flyingStar->setVisible(true);
        // The target lies inside the bar and the flying star may have another parent, so the point
        // goes through world coordinates.
        const mv::Vec2 to =
            m_flyingStar->getParent()->convertToNodeSpace(target->convertToWorldSpace({0, 0}));
        m_flyingStar->runAction(mv::Sequence::create(
            mv::Spawn::create(mv::MoveTo::create(0.1f, to), mv::ScaleTo::create(0.1f, 0.0f)),
            mv::CallFunc::create([this, shown] {
                m_flyingStar->setVisible(false);
                m_flyingStar->setPosition(m_flyingStarHome);
                if (shown) {
                    shown->setVisible(true);
                    ButtonAction(shown);
                }
                SoundManage::instance()->playSound(kStarSound, false, false);
            })));
    } else if (shown) {
        shown->setVisible(true);
    }
    // With m_stars at 2, star 1 leads back to showStar with m_currentStar at 2, and star 2 falls
    // through to the unlocking below.
    if (star < m_stars) {
        m_currentStar = star + 1;
        showStar();
        return;
    }
    if (m_closeButton)
        m_closeButton->setTouchEnabled(true);
    if (m_panel)
        m_panel->setTouchEnabled(true);
    m_finished = true;
}

void GradeShowForm::close(mv::Widget* touched) {
    // The close button and the finished backdrop both close: the continuation runs only once.
    if (m_continued || isFormClosing())
        return;
    // Set before the continuation is called, so that a second close arriving from inside it
    // returns at once.
    m_continued = true;
    delayEnableWidget(touched, 0.5f);
    if (m_continuation)
        m_continuation();
    closeFormAction(m_root, true, "Panel_Game", "Img_Center");
}
