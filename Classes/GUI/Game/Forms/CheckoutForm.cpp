/*
 * Runs the paying step of an order as a chain of delays, drags and animation callbacks. The price
 * is fixed before the layout shows it, then the entering animation lays out the money and opens
 * the till. A dragged piece goes from onTouchCoinCallback through sendToBox to onPieceLanded, and
 * the landing that leaves no piece visible credits the price and prints the receipt. Handing that
 * receipt over ends the order. m_paid, m_receiptReady and m_handedOver are set in that order and
 * not cleared again.
 */
#include "GUI/Game/Forms/CheckoutForm.h"

#include <cstdio>
#include <new>

#include "Common/GTools.h"
#include "Common/QelUtils.h"
#include "Common/SaveManage.h"
#include "Entity/OrderScore.h"
#include "Entity/Player.h"
#include "GUI/Control/RoleArmature.h"
#include "GUI/GameNotifications.h"
#include "GUI/GameScene.h"
#include "GUI/NavMenuForm.h"
#include "GUI/UIGuideForm.h"
#include "Json/DonutModel.h"
#include "Json/ItemList.h"
#include "Json/Role.h"
#include "SoundManager/SoundIds.h"
#include "SoundManager/SoundManage.h"
#include "engine/actions/Actions.h"
#include "engine/base/Factory.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/TrackEntry.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TextAtlas.h"

namespace {

constexpr float kHintDelay = 2.0f;
constexpr float kFirstHint = 1.5f;
constexpr float kCustomerSteps = 0.7f;
constexpr float kDrawerOpens = 1.8f;
constexpr float kNotesWait = 1.0f;
constexpr float kNotesGrow = 0.5f;
constexpr float kCoinsWait = 1.5f;
constexpr float kCoinsGrow = 0.05f;
constexpr float kFlight = 0.5f;
constexpr float kHomeFlight = 0.2f;
constexpr float kThanksDelay = 0.5f;
constexpr float kPanelShift = 300;
constexpr int kCustomerZOrder = -1;
constexpr int kTicketZOrder = 2;
constexpr int kPriceZOrder = 2;
constexpr int kEffectZOrder = 100;
constexpr int kCoinsFlying = 3;
constexpr float kCoinsStartAbove = 50;

constexpr int kActionPay = 5;
constexpr int kActionHello = 6;

constexpr int kSoundTillOpens = 500;
constexpr int kSoundTillCloses = 501;
constexpr int kSoundReceiptPrints = 502;
constexpr int kSoundMoneyDrops = 503;
constexpr int kSoundComeAgain = 1012;

constexpr const char* kLayout = "ui/UI_Checkout.csb";
constexpr const char* kTillSkeleton = "skeleton/checkout/shouyinji.json";
constexpr const char* kTillAtlas = "skeleton/checkout/shouyinji.atlas";
constexpr const char* kTillIdle = "animation_daiji";
constexpr const char* kTillOpen = "animation_shouyinji_open";
constexpr const char* kTillClose = "animation_shouyinji_close";
constexpr const char* kTillPrint = "animation_shouyinji_dapiao";
constexpr const char* kLandingSparkle = "animation/effect_wancheng_star.plist";

constexpr const char* kMoneyPictures[] = {
    "imgs/casher/ani_casher_cash1.png",
    "imgs/casher/ani_casher_cash2.png",
    "imgs/casher/ani_casher_coin1.png",
    "imgs/casher/ani_casher_coin2.png",
};

void playSound(int id) {
    SoundManage::instance()->playSound(id, false, false);
}

// Hides the node's own picture but not what hangs on it: with cascading opacity left on, the zero
// would spread to the children, and the till skeleton added under Img_Checker would vanish too. A
// null node is accepted, so a layout may lack a desk picture.
void makeSeeThrough(mv::Node* node) {
    if (!node)
        return;
    node->setCascadeOpacityEnabled(false);
    node->setOpacity(0);
}

// restoreWidgetPosition is given only a widget and a time, so the way home has to be stored on the
// widget itself. Call this before the first drag, while the position is still the layout's.
void keepHome(mv::Node* node) {
    node->setTagData(qel::QelUtils::pointToString(node->getPosition()));
}

// The first and second of each sort are of its two kinds; the third and fourth are drawn.
int kindOfPiece(int index, int firstKind) {
    // The two fixed pieces guarantee that both kinds appear. With firstKind 2, indexes 0 and 1
    // give kinds 2 and 3; at index 2 an odd draw gives 3 and an even one 2. The most of one kind
    // is 1 + 2 = 3, which is exactly kPlacesPerBox.
    if (index < 2)
        return firstKind + index;
    return firstKind + (mv::random48().next() % 2 == 1 ? 1 : 0);
}

}  // namespace

CheckoutForm::CheckoutForm() : StepForm(WINDOW_CHECKOUT, WINDOW_HALL, kHintDelay) {}

CheckoutForm::~CheckoutForm() = default;

CheckoutForm* CheckoutForm::createInst() {
    return mv::initAndAutorelease(new (std::nothrow) CheckoutForm());
}

bool CheckoutForm::init() {
    if (!StepForm::init())
        return false;
    countPrice();
    return createUI();
}

// For an output of 5 the scores 6, 5 and 4 give 10, 7.5 and 5, and any other score gives 4.
float CheckoutForm::priceFor(int score, int output) {
    switch (score) {
        case 6:
            return static_cast<float>(output * 2);
        case 5:
            return static_cast<float>(output * 1.5);
        case 4:
            return static_cast<float>(output);
        default:
            return static_cast<float>(output * 0.8);
    }
}

// The cast drops the fraction rather than rounding it, as the crediting of the coins does, so the
// till shows the amount that is paid in. The width of 2 only pads: 8 reads "08.00", and 120 keeps
// its digits as "120.00".
std::string CheckoutForm::priceText(float price) {
    return qel::QelUtils::format("%02d", static_cast<int>(price)) + ".00";
}

float CheckoutForm::countPrice() {
    const Player* player = Player::getInstance();
    const RoleArmature* customer = player->getCurrentRole();
    ItemList* items = ItemList::getInstance();
    const DonutModel* model = items ? items->getDonutModelByID(player->getModelID()) : nullptr;
    if (!customer || !model) {
        // Only a till opened outside an order gets here; it takes no money.
        mv::logWarn("CheckoutForm: no %s for the order; the price is 0",
                    customer ? "model record" : "customer");
        m_price = 0;
        return m_price;
    }
    const int score = order_score::of(player->getModelID(), player->getAssistID(), customer->getModelID(),
                                      customer->getAssistID());
    m_price = priceFor(score, model->getOutput());
    return m_price;
}

void CheckoutForm::reportState(StateFields& fields) const {
    StepForm::reportState(fields);
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(m_price));
    fields.set("price", text);
}

// The latest stage is tested first because m_receiptReady stays set after the handover; in the
// other order 10 would never be reported.
std::string CheckoutForm::stepProgress() const {
    if (m_handedOver)
        return std::to_string(kReceiptHandedOver);
    if (m_receiptReady)
        return std::to_string(kReceiptReady);
    return std::to_string(m_landed);
}

mv::Widget* CheckoutForm::boxOf(int kind) const {
    return m_boxPanel ? seekWidget(m_boxPanel, qel::QelUtils::format("Panel_Box_%d", kind + 1)) : nullptr;
}

bool CheckoutForm::createUI() {
    m_root = loadStepLayout(kLayout);
    if (!m_root)
        return false;
    if (mv::Node* background = seekWidget(m_root, "Img_Bg"))
        background->setLocalZOrder(0);
    for (const char* desk : {"Img_Desk", "Img_Desk2", "Img_Desk3"})
        makeSeeThrough(seekWidget(m_root, desk));
    if (mv::Widget* flower = seekWidget(m_root, "Img_Flower"))
        flower->setPositionX(getWindowSize().width - 50);

    m_container = seekWidget(m_root, "Panel_Container");
    m_heroPanel = seekWidget(m_root, "Panel_Hero");
    m_heroTarget = seekWidget(m_heroPanel, "Panel_Hero_Target");
    m_boxPanel = seekWidget(m_root, "Panel_Box");
    m_ticket = seekWidget(m_root, "Img_Ticket");
    mv::Widget* checker = seekWidget(m_root, "Img_Checker");
    m_priceLabel = seekWidget<mv::TextAtlas>(m_root, "Label_Price");
    // These widgets are used further on without a null test, so a layout lacking one of them fails
    // the form here. The price label and the till skeleton may be missing, as each use of them is
    // guarded.
    if (!m_container || !m_heroPanel || !m_heroTarget || !m_boxPanel || !m_ticket || !checker)
        return false;

    placeCustomer();

    hideWidgetItem(m_boxPanel);
    makeSeeThrough(checker);
    m_till = mv::SkeletonAnimation::createWithFiles(kTillSkeleton, kTillAtlas, 1.0f);
    if (m_till) {
        m_till->setAnimation(0, kTillIdle, true);
        m_till->setPosition({0, 0});
        checker->addChild(m_till, 0);
    }

    m_ticket->setLocalZOrder(kTicketZOrder);
    m_ticket->setVisible(false);
    // Touch stays off until onReceiptPrinted, so the ticket cannot be handed over before the money
    // is paid.
    m_ticket->setTouchEnabled(false);
    m_ticket->addTouchEventListener(
        [this](mv::Ref*, mv::TouchEventType type) { onTouchTicketCallback(type); });
    keepHome(m_ticket);

    if (m_priceLabel)
        m_priceLabel->setLocalZOrder(kPriceZOrder);
    refreshPrice();

    m_container->setPositionX(m_container->getPositionX() - kPanelShift);
    if (mv::Widget* dot = seekWidget(m_root, "Img_Dot_2"); dot && m_customer && m_customer->getRole())
        dot->setPositionX(m_customer->getRole()->getCheckOutPos1().x);

    playEnterCashModeAnimation();
    return true;
}

// Builds an armature of its own from the served customer's role and leaves the player's one alone.
// Without a customer or a role m_customer stays null and the till still works, so later code tests
// m_customer before using it.
void CheckoutForm::placeCustomer() {
    const RoleArmature* served = Player::getInstance()->getCurrentRole();
    if (!served || !served->getRole())
        return;
    m_customer = RoleArmature::create(served->getRole(), 1.0f);
    if (!m_customer)
        return;
    m_customer->setPosition(served->getRole()->getCheckOutPos1());
    m_customer->playAnimationById(kActionHello, false);
    m_heroPanel->addChild(m_customer, kCustomerZOrder);
}

void CheckoutForm::refreshPrice() {
    if (m_priceLabel)
        m_priceLabel->setString(priceText(m_price));
}

// Times count from the start of the step: at 0.7 s the customer moves to the paying position and
// the money is laid out, and at 0.7 + 1.8 = 2.5 s the drawer opens. The last coin is full-sized by
// 0.7 + 1.5 + 0.05 = 2.25 s, ahead of the drawer.
void CheckoutForm::playEnterCashModeAnimation() {
    delayExecute(this, kCustomerSteps, [this] {
        if (m_customer && m_customer->getRole()) {
            m_customer->playAnimationById(kActionPay, true);
            m_customer->setPosition(m_customer->getRole()->getCheckOutPos2());
        }
        layOutMoney();
        delayExecute(this, kDrawerOpens, [this] {
            if (m_till)
                m_till->addAnimation(0, kTillOpen, false);
            playSound(kSoundTillOpens);
            m_boxPanel->setVisible(true);
        });
    });
    // Runs at once, ahead of both delays. sendToBox takes only places that are not visible, so the
    // insides of a box have to start hidden while the box itself is shown.
    for (int kind = kNoteFirst; kind <= kCoinSecond; ++kind) {
        if (mv::Widget* box = boxOf(kind)) {
            hideWidgetItem(box);
            box->setVisible(true);
        }
    }
    // At 1.5 s layOutMoney has already filled m_pieces; before 0.7 s onScheduleGuid would find
    // nothing to point at.
    delayExecute(this, kFirstHint, [this] { showGuid(); });
}

// Both sorts go through the same steps and differ only in panel, first kind and timing. A panel or
// piece the layout lacks is skipped and does not enter m_pieces, so the step can finish with fewer
// than eight.
void CheckoutForm::layOutMoney() {
    struct Sort {
        const char* panel;
        int firstKind;
        float wait;
        float grow;
    };
    const Sort sorts[] = {{"Panel_Paper", kNoteFirst, kNotesWait, kNotesGrow},
                          {"Panel_Coin", kCoinFirst, kCoinsWait, kCoinsGrow}};
    for (const Sort& sort : sorts) {
        mv::Widget* panel = seekWidget(m_boxPanel, sort.panel);
        if (!panel)
            continue;
        hideWidgetItem(panel);
        panel->setVisible(true);
        for (int i = 0; i < kPiecesOfEachSort; ++i)
            if (mv::Widget* piece = seekWidget(panel, qel::QelUtils::format("Img_Dot%d", i + 1)))
                layOutPiece(piece, kindOfPiece(i, sort.firstKind), sort.wait, sort.grow);
    }
    // The mat the customer lays the money on, where the layout has one.
    if (mv::Node* mat = m_boxPanel->getChildByName("Img_Mat"))
        mat->setVisible(true);
}

void CheckoutForm::layOutPiece(mv::Widget* piece, int kind, float wait, float growTime) {
    piece->setVisible(true);
    keepHome(piece);
    // The tag is the piece's only record of its kind; the drag and the hint turn it into a box
    // through boxOf. The kind must be 0 to 3, as it also indexes kMoneyPictures, whose order
    // follows MoneyKind.
    piece->setTag(kind);
    if (auto* picture = dynamic_cast<mv::ImageView*>(piece))
        picture->loadTexture(kMoneyPictures[kind]);
    piece->setScale(0);
    piece->runAction(mv::Sequence::create(mv::DelayTime::create(wait), mv::ScaleTo::create(growTime, 1.0f)));
    piece->setTouchEnabled(true);
    piece->addTouchEventListener(
        [this, piece](mv::Ref*, mv::TouchEventType type) { onTouchCoinCallback(piece, type); });
    m_pieces.push_back(piece);
}

void CheckoutForm::onTouchCoinCallback(mv::Widget* piece, mv::TouchEventType type) {
    mv::Node* parent = piece->getParent();
    switch (type) {
        case mv::TouchEventType::Began:
            piece->setPosition(parent->convertToNodeSpace(piece->getTouchBeganPosition()));
            cancelGuid();
            playSound(RES_SOUND_BUTTON);
            return;
        case mv::TouchEventType::Moved: {
            // A drag can go on sending moves after the box has taken the piece; following them
            // would fight the MoveTo of the flight and could start a second one.
            if (m_flying.count(piece))
                return;
            piece->setPosition(parent->convertToNodeSpace(piece->getTouchMovePosition()));
            mv::Widget* box = boxOf(piece->getTag());
            // Only the box of the piece's own kind is tested, so crossing a wrong one does
            // nothing. An overlap of the two rectangles is enough; the finger need not be lifted.
            if (box && GTools::toWorldRect(piece).intersectsRect(GTools::toWorldRect(box)))
                sendToBox(piece, box);
            return;
        }
        case mv::TouchEventType::Ended:
        case mv::TouchEventType::Canceled:
            // A piece already taken by its box finishes its flight; the finger lifting changes nothing.
            if (m_flying.count(piece))
                return;
            piece->setPosition(parent->convertToNodeSpace(piece->getTouchEndPosition()));
            restoreWidgetPosition(piece, kHomeFlight);
            showGuid();
            return;
    }
}

void CheckoutForm::sendToBox(mv::Widget* piece, mv::Widget* box) {
    piece->setTouchEnabled(false);
    m_flying.insert(piece);
    mv::Widget* place = nullptr;
    for (int n = 1; n <= kPlacesPerBox && !place; ++n) {
        mv::Widget* slot = seekWidget(box, qel::QelUtils::format("Img_Dot%d", n));
        // A place turns visible only when its piece arrives 0.5 s later, so visibility alone would
        // let a second piece pick it meanwhile; m_claimedPlaces closes that gap. Claims are not
        // released, as a filled place stays filled.
        if (slot && !slot->isVisible() && !m_claimedPlaces.count(slot))
            place = slot;
    }
    if (!place) {
        mv::logError("CheckoutForm: box %s has no free place; the piece stays where it is",
                     box->getName().c_str());
        return;
    }
    m_claimedPlaces.insert(place);
    const mv::Vec2 to = piece->getParent()->convertToNodeSpace(GTools::toWorldPoint(place));
    piece->runAction(mv::Sequence::create(
        mv::Spawn::create(mv::RotateTo::create(kFlight, place->getRotation()),
                          mv::ScaleTo::create(kFlight, place->getScaleX()), mv::MoveTo::create(kFlight, to)),
        mv::CallFunc::create([this, piece] {
            // Hidden before onPieceLanded is called: checkFinishCheckout looks for visible pieces,
            // so in the other order the last landing would not end the step.
            piece->setVisible(false);
            onPieceLanded(piece);
        })));
    delayExecute(this, kFlight, [place] { place->setVisible(true); });
}

void CheckoutForm::onPieceLanded(mv::Widget* piece) {
    m_flying.erase(piece);
    ++m_landed;
    addParticleOnNode(kLandingSparkle, this, convertToNodeSpace(GTools::toWorldPoint(piece)), kEffectZOrder);
    playSound(kSoundMoneyDrops);
    if (checkFinishCheckout()) {
        cancelGuid();
        playCloseCheckoutAnimation();
    } else {
        showGuid();
    }
}

// A piece in flight is still visible, so the till waits for it to land. An empty list counts as
// unfinished, or a till with no money laid out would pass as paid.
bool CheckoutForm::checkFinishCheckout() const {
    for (const mv::Widget* piece : m_pieces)
        if (piece->isVisible())
            return false;
    return !m_pieces.empty();
}

void CheckoutForm::playCloseCheckoutAnimation() {
    if (m_paid)
        return;
    m_paid = true;
    playSound(RES_SOUND_BUTTON);
    cancelGuid();
    m_boxPanel->setVisible(false);
    SaveManage::instance()->addCoins(static_cast<int>(m_price));
    if (GameScene* scene = GameScene::running())
        if (NavMenuForm* menu = scene->getNavForm())
            menu->playAddCoinAnimation(GTools::toWorldPoint(m_ticket) + mv::Vec2{0, kCoinsStartAbove},
                                       kCoinsFlying);
    // The print is queued behind the closing, and its completion brings out the receipt. Where the
    // skeleton or either animation is missing the receipt comes at once, since otherwise the child
    // would have nothing to hand over and the order could not end.
    if (m_till && m_till->setAnimation(0, kTillClose, false)) {
        if (mv::TrackEntry* printing = m_till->addAnimation(0, kTillPrint, false))
            printing->setCompleteListener([this](mv::TrackEntry&, int) { onReceiptPrinted(); });
        else
            onReceiptPrinted();
    } else {
        onReceiptPrinted();
    }
    playSound(kSoundTillCloses);
    playSound(kSoundReceiptPrints);
    if (UIGuideForm* hints = guide()) {
        const mv::Size half = m_ticket->getContentSize() * 0.5f;
        hints->showSlideGuide(GTools::toWorldPoint(m_ticket) + mv::Vec2{half.width, half.height},
                              GTools::toWorldPoint(m_heroTarget));
    }
}

void CheckoutForm::onReceiptPrinted() {
    m_receiptReady = true;
    m_ticket->setVisible(true);
    m_ticket->setTouchEnabled(true);
    // Set from inside the print's own listener: the idle loop starts once it has returned.
    delayExecute(this, 0.0f, [this] {
        if (m_till)
            m_till->setAnimation(0, kTillIdle, true);
    });
}

void CheckoutForm::onTouchTicketCallback(mv::TouchEventType type) {
    if (m_handedOver)
        return;
    switch (type) {
        case mv::TouchEventType::Began:
            playSound(RES_SOUND_BUTTON);
            return;
        case mv::TouchEventType::Moved:
            m_ticket->setPosition(
                m_ticket->getParent()->convertToNodeSpace(m_ticket->getTouchMovePosition()));
            if (!GTools::toWorldRect(m_ticket).intersectsRect(GTools::toWorldRect(m_heroTarget)))
                return;
            // Set ahead of the rest so that the remaining events of this touch are dropped at the
            // top; a late Ended would otherwise send the hidden ticket home.
            m_handedOver = true;
            m_ticket->setTouchEnabled(false);
            m_ticket->setVisible(false);
            if (UIGuideForm* hints = guide())
                hints->autoHideGuide();
            addParticleOnNode(kLandingSparkle, this, convertToNodeSpace(GTools::toWorldPoint(m_heroTarget)),
                              kEffectZOrder);
            playSound(RES_SOUND_BUTTON);
            delayExecute(this, kThanksDelay, [this] {
                playSound(kSoundComeAgain);
                showResultLayer(nullptr);
            });
            return;
        case mv::TouchEventType::Ended:
        case mv::TouchEventType::Canceled:
            restoreWidgetPosition(m_ticket, kHomeFlight);
            return;
    }
}

void CheckoutForm::showResultLayer(mv::Widget*) {
    if (UIGuideForm* hints = guide())
        hints->autoHideGuide();
    playTaskEndSequence(notify::kFinishJob);
}

void CheckoutForm::onScheduleGuid() {
    std::vector<mv::Widget*> waiting;
    for (mv::Widget* piece : m_pieces)
        if (piece->isTouchEnabled() && piece->isVisible())
            waiting.push_back(piece);
    // Also keeps the remainder below from dividing by zero. A piece in flight has its touch off
    // and a landed one is hidden, so once all are in, the hint for the receipt is not replaced by
    // one for money.
    if (waiting.empty())
        return;
    mv::Widget* piece = waiting[static_cast<size_t>(mv::random48().next()) % waiting.size()];
    mv::Widget* box = boxOf(piece->getTag());
    UIGuideForm* hints = guide();
    if (!box || !hints)
        return;
    const mv::Size half = box->getContentSize() * 0.5f;
    hints->showSlideGuide(GTools::toWorldPoint(piece),
                          GTools::toWorldPoint(box) + mv::Vec2{half.width, half.height});
}
