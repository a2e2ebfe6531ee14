/*
 * Plays the tapping contest from the countdown to the result. init builds the widgets and
 * contestants, then readyGo runs the two opening pictures and ends in gameStart, which starts the
 * one-second tick and lets taps through. From there updateTime moves the computer contestants and
 * the clock, while onClickScreen moves the child's; both end in showResultLayer, on time running
 * out or on the last tap, and m_ended lets it act only once. The arrays are indexed 0 to 2 with
 * the child at 1, while widget names and the contestant arguments of flyCakeCount and
 * showCakePieces count from 1.
 */
#include "GUI/Game/Forms/MatchGameForm.h"

#include <new>
#include <string>

#include "Common/GTools.h"
#include "Common/QelUtils.h"
#include "Common/ResourceManager.h"
#include "Entity/Player.h"
#include "GUI/Control/RoleArmature.h"
#include "GUI/Game/Forms/ContestRoles.h"
#include "GUI/GameScene.h"
#include "GUI/UIGuideForm.h"
#include "GUI/UIManager.h"
#include "SoundManager/SoundManage.h"
#include "engine/actions/Actions.h"
#include "engine/base/Factory.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"

namespace {

constexpr int kSoundReady = 453;
constexpr int kSoundGo = 454;
constexpr int kSoundChildMunch = 456;
constexpr int kSoundRosaMunch = 1061;
constexpr int kSoundBrunoMunch = 1062;
constexpr int kActionEat = 14;
constexpr int kActionHappy = 1;
constexpr int kActionSad = 2;
// The same key starts the tick in gameStart and stops it in showResultLayer.
constexpr const char* kTimeKey = "MatchGameForm.updateTime";
constexpr const char* kStarParticle = "animation/effect_wancheng_star.plist";
constexpr const char* kReadyPicture = "imgs/watchgame/daweiwang/ui_item_ready.png";
constexpr const char* kGoPicture = "imgs/watchgame/daweiwang/ui_item_go.png";

// Null when the guide window is not open or is of another type, so each caller tests it.
UIGuideForm* guide() {
    return dynamic_cast<UIGuideForm*>(UIManager::instance()->findForm(WINDOW_UI_GUIDE));
}

std::string numbered(const char* prefix, int k) {
    return prefix + std::to_string(k);
}

void setNumber(mv::TextAtlas* label, int value) {
    if (label)
        label->setString(std::to_string(value));
}

}  // namespace

MatchGameForm::MatchGameForm() : Form(WINDOW_MATCH_GAME) {}

MatchGameForm::~MatchGameForm() {
    ResourceManager::getInstance()->delayClearMemory();
}

MatchGameForm* MatchGameForm::createInst() {
    return mv::initAndAutorelease(new (std::nothrow) MatchGameForm());
}

mv::Scene* MatchGameForm::scene() {
    return sceneWith(createInst());
}

// Tested from the top down, so each limit only needs its lower end: 99 taps fail the first test
// and give 2, 60 give 3, 59 give 0. The star limits in onClickScreen repeat these numbers and must
// change with them.
int MatchGameForm::rankForTaps(int taps) {
    if (taps >= kMaxTaps)
        return 1;
    if (taps >= 75)
        return 2;
    return taps >= 60 ? 3 : 0;
}

bool MatchGameForm::init() {
    if (!Form::init())
        return false;
    createUI();
    createRoles();
    // Comes after createUI and createRoles because a missing picture makes readyGo call gameStart
    // straight away, which needs the panel and the contestants.
    readyGo();
    updateCake();
    return true;
}

void MatchGameForm::onEnter() {
    Form::onEnter();
}

void MatchGameForm::createUI() {
    m_root = loadLayout("ui/UI_Watch_Game.csb");
    if (!m_root)
        return;
    addChild(m_root);
    GTools::layoutScale(seekWidget(m_root, "Img_Bg"));
    GTools::layoutScaleX(seekWidget(m_root, "Img_Desk"));
    if (mv::Widget* timeBar = seekWidget(m_root, "Img_TimeBar"))
        GTools::autoLayoutNode(timeBar, 4, 0);
    // Shows the full minute before the first tick, since the clock is otherwise redrawn only by
    // updateTime.
    showClock();
    if (mv::Widget* bar = seekWidget(m_root, "Img_LoadingBar")) {
        GTools::autoLayoutNode(bar, 6, 0);
        m_progress = seekWidget<mv::LoadingBar>(bar, "LoadingBar_1");
        m_score = seekWidget<mv::Text>(bar, "Text_Score");
    }
    if (m_progress)
        m_progress->setPercent(0);
    if (m_score)
        m_score->setString("0");
    m_gamePanel = seekWidget(m_root, "Panel_Game");
    if (m_gamePanel) {
        // The tap area covers the window; the table of cakes and counts on it stands in the middle,
        // each under its contestant.
        GTools::autoLayoutNode(m_gamePanel, 16, 0);
        GTools::autoLayoutNode(seekWidget(m_gamePanel, "Panel_Table"), 6, 0);
        m_gamePanel->addClickEventListener([this](mv::Ref* sender) { onClickScreen(sender); });
        // Taps are ignored until gameStart, so none count during the ready and go pictures.
        m_gamePanel->setTouchEnabled(false);
    }
    for (int n = 1; n <= 3; ++n) {
        mv::Widget* info = seekWidget(m_root, numbered("Panel_Info", n));
        if (!info)
            continue;
        m_cakeCounts[n - 1] = seekWidget<mv::TextAtlas>(info, "AtlasLabel_Info");
        setNumber(m_cakeCounts[n - 1], 0);
        m_floatTexts[n - 1] = seekWidget(info, "Text_Float");
        if (mv::Widget* text = m_floatTexts[n - 1]) {
            // Keeps the text's starting position with the widget, because flyCakeCount moves it
            // and has to begin from the same spot each time.
            text->setTagData(qel::QelUtils::pointToString(text->getPosition()));
            text->setVisible(false);
        }
    }
    for (int star = 1; star <= 3; ++star)
        if (mv::Widget* picture = seekWidget(m_root, numbered("Img_Star", star)))
            picture->setVisible(false);
}

// The order here fixes the meaning of the indices: 0 and 2 are the computer contestants driven by
// updateTime, 1 in the middle is the child's.
void MatchGameForm::createRoles() {
    mv::Widget* panel = seekWidget(m_root, "Panel_Roles");
    if (!panel)
        return;
    GTools::autoLayoutNode(panel, 6, 0);
    m_contestants[0] = ContestRoles::addRole(panel, seekWidget(panel, "Img_RolePos1"), 2, -2.0f, 2.0f);
    m_contestants[1] = ContestRoles::addRole(panel, seekWidget(panel, "Img_RolePos2"), 5, -1.0f, 1.0f);
    m_contestants[2] = ContestRoles::addRole(panel, seekWidget(panel, "Img_RolePos3"), 4, 2.0f, 2.0f);
}

// The ready picture waits 1.5 s, grows for 0.2 s, stays 2 s and shrinks for 0.2 s; the go picture
// then falls in, rests and drops out in 2 s. Play therefore starts about 5.9 s after the actions
// begin. If either picture cannot be created, the game starts at that point instead of hanging.
void MatchGameForm::readyGo() {
    const mv::Size window = getWindowSize();
    mv::ImageView* ready = mv::ImageView::create(kReadyPicture);
    if (!ready) {
        gameStart();
        return;
    }
    GTools::layoutCenter(ready);
    ready->setScale(0.0f);
    addChild(ready, 10);
    // The callbacks hold a counted reference, so the form outlives the pictures' actions even if
    // it is taken off the screen meanwhile.
    mv::RefPtr<MatchGameForm> self(this);
    auto go = [self, window] {
        mv::ImageView* goPicture = mv::ImageView::create(kGoPicture);
        if (!goPicture) {
            self->gameStart();
            return;
        }
        goPicture->setPosition({window.width / 2, window.height + 100});
        self->addChild(goPicture, 10);
        SoundManage::instance()->playSound(kSoundGo, false, false);
        goPicture->runAction(mv::Sequence::create(
            mv::EaseBounceOut::create(mv::MoveTo::create(0.5f, {window.width / 2, window.height / 2})),
            mv::DelayTime::create(1.0f),
            mv::EaseBounceIn::create(mv::MoveTo::create(0.5f, {window.width / 2, -100})),
            mv::CallFunc::create([self] { self->gameStart(); }), mv::Hide::create()));
    };
    ready->runAction(mv::Sequence::create(
        mv::DelayTime::create(1.5f), mv::EaseBounceOut::create(mv::ScaleTo::create(0.2f, 1.0f)),
        mv::CallFunc::create([] { SoundManage::instance()->playSound(kSoundReady, false, false); }),
        mv::DelayTime::create(2.0f), mv::EaseBounceIn::create(mv::ScaleTo::create(0.2f, 0.0f)),
        mv::CallFunc::create(go), mv::Hide::create()));
}

void MatchGameForm::gameStart() {
    schedule([this](float dt) { updateTime(dt); }, 1.0f, kTimeKey);
    // Only the computer contestants eat in a loop; the child's animation is started by taps.
    for (int n : {0, 2})
        if (m_contestants[n])
            m_contestants[n]->playEatAnimation();
    if (m_gamePanel)
        m_gamePanel->setTouchEnabled(true);
    if (UIGuideForm* hints = guide())
        if (mv::Widget* cake = seekWidget(m_root, "Panel_Cake2"))
            hints->showClick(GTools::toWorldPoint(cake));
}

void MatchGameForm::showClock() {
    mv::Widget* timeBar = seekWidget(m_root, "Img_TimeBar");
    if (!timeBar)
        return;
    const int time = m_timeLeft < 1 ? 0 : m_timeLeft;
    // Minutes and seconds as four single digits, with the tens of minutes fixed at 0. 60 seconds
    // give 0 1 0 0, and 59 give 0 0 5 9.
    const int digits[4] = {0, time / 60, (time % 60) / 10, time % 10};
    for (int k = 1; k <= 4; ++k)
        setNumber(seekWidget<mv::TextAtlas>(timeBar, numbered("AtlasLabel_", k)), digits[k - 1]);
}

// Plays a contestant's sound unless their last one was started less than `seconds` ago. Each
// contestant has a separate flag, so they can overlap each other but not themselves; the child's
// 0.5 s keeps fast tapping to about two sounds a second.
void MatchGameForm::eatSound(int contestant, int sound, float seconds) {
    if (m_soundBusy[contestant])
        return;
    SoundManage::instance()->playSound(sound, false, false);
    m_soundBusy[contestant] = true;
    delayExecute(this, seconds, [this, contestant] { m_soundBusy[contestant] = false; });
}

void MatchGameForm::updateTime(float) {
    --m_timeLeft;
    if (m_timeLeft < 1)
        m_timeLeft = 0;
    // Drawn before the end test so that the clock reads zero when the result comes.
    showClock();
    if (m_timeLeft <= 0) {
        showResultLayer();
        // The last tick ends the contest without a bite, so the computer contestants bite 59 times
        // in the minute.
        return;
    }
    // Pieces per second for contestants 1 and 3. A cake counts when it reaches exactly 0, and the
    // next tick goes below 0 and puts a full one there, so the empty plate shows for one tick. At
    // one piece a second the first cake is done on tick 10 and the second on tick 21; at two a
    // second on ticks 5 and 11.
    const int bites[2] = {1, 2};
    for (int i = 0; i < 2; ++i) {
        const int n = i == 0 ? 0 : 2;
        m_piecesLeft[n] -= bites[i];
        if (m_piecesLeft[n] < 0)
            m_piecesLeft[n] = kPieces;
        else if (m_piecesLeft[n] == 0)
            flyCakeCount(n + 1);
    }
    eatSound(0, kSoundRosaMunch, 1.0f);
    eatSound(2, kSoundBrunoMunch, 2.0f);
    updateCake();
}

void MatchGameForm::onClickScreen(mv::Ref*) {
    if (m_ended)
        return;
    if (UIGuideForm* hints = guide())
        hints->autoHideGuide();
    // The child's cake follows the same cycle, one piece a tap: tap 10 empties it and counts a
    // cake, tap 11 brings a new one, tap 21 empties that. The tap that brings a cake still adds to
    // the score.
    --m_piecesLeft[1];
    ++m_taps;
    eatSound(1, kSoundChildMunch, 0.5f);
    if (m_piecesLeft[1] < 0)
        m_piecesLeft[1] = kPieces;
    else if (m_piecesLeft[1] == 0)
        flyCakeCount(2);
    bool finished = false;
    if (m_taps > kMaxTaps - 1) {
        m_taps = kMaxTaps;
        finished = true;
    }
    if (m_progress)
        m_progress->setPercent(static_cast<float>(m_taps));
    // The eating animation is not restarted within 1.5 s, so quick taps do not keep jumping it
    // back to its beginning.
    if (!m_childEating && m_contestants[1]) {
        m_childEating = true;
        m_contestants[1]->playAnimationById(kActionEat, false);
        delayExecute(this, 1.5f, [this] { m_childEating = false; });
    }
    showCakePieces(2);
    if (m_score)
        m_score->setString(std::to_string(m_taps));
    // Equality is enough because the count rises by one at a time, so each star and its particles
    // come exactly once.
    const int star = m_taps == 60 ? 1 : m_taps == 75 ? 2 : m_taps == kMaxTaps ? 3 : 0;
    if (star > 0)
        if (mv::Widget* picture = seekWidget(m_root, numbered("Img_Star", star))) {
            picture->setVisible(true);
            addParticleOnWidget(kStarParticle, picture);
        }
    // Left to the end so that the last tap still updates the bar, the score, the cake and the
    // third star.
    if (finished)
        showResultLayer();
}

// Counts a finished cake and floats the text towards the counter. Takes the contestant from 1 to
// 3.
void MatchGameForm::flyCakeCount(int contestant) {
    const int n = contestant - 1;
    ++m_cakesEaten[n];
    setNumber(m_cakeCounts[n], m_cakesEaten[n]);
    mv::Widget* text = m_floatTexts[n];
    if (!text)
        return;
    // The previous flight may still be running when the next cake is done, so it is stopped and
    // the position and opacity it changed are put back first.
    text->stopAllActions();
    restoreWidgetPosition(text, 0);
    text->setOpacity(255);
    text->setVisible(true);
    // The target is read from the counter label's own position, so label and text need the same
    // parent for it to fit. Without a label the text fades where it stands.
    const float targetY = m_cakeCounts[n] ? m_cakeCounts[n]->getPositionY() - 20 : text->getPositionY();
    text->runAction(mv::Sequence::create(
        mv::Spawn::create(mv::MoveTo::create(1.0f, {text->getPositionX(), targetY}),
                          mv::FadeOut::create(0.5f)),
        mv::Hide::create(), mv::CallFuncN::create([](mv::Node* node) { node->setOpacity(255); })));
}

// Pieces disappear from the lowest number up. With 7 left the test is i > 3, so pieces 1 to 3 are
// hidden and 4 to 10 shown; with 0 left none show.
void MatchGameForm::showCakePieces(int contestant) {
    mv::Widget* cake = seekWidget(m_root, numbered("Panel_Cake", contestant));
    if (!cake)
        return;
    for (int i = 1; i <= kPieces; ++i)
        if (mv::Widget* piece = seekWidget(cake, numbered("Img_Cake", i)))
            piece->setVisible(i > kPieces - m_piecesLeft[contestant - 1]);
}

// Only the computer contestants' cakes; the child's is redrawn by onClickScreen.
void MatchGameForm::updateCake() {
    showCakePieces(1);
    showCakePieces(3);
}

// Reached from the last tick and from the hundredth tap. The flag is set before anything else, so
// a second call changes nothing and later taps are dropped.
void MatchGameForm::showResultLayer() {
    if (m_ended)
        return;
    m_ended = true;
    if (m_gamePanel)
        m_gamePanel->setTouchEnabled(false);
    unschedule(kTimeKey);
    for (RoleArmature* contestant : m_contestants)
        if (contestant)
            contestant->stopEatAnimation();
    m_rank = rankForTaps(m_taps);
    // The last rank is stored for every outcome, including 0. The match rank, which the medal
    // ceremony reads, is set only for a place and just before that window opens.
    Player::getInstance()->setLastMatchRank(m_rank);
    if (UIGuideForm* hints = guide())
        hints->autoHideGuide();
    if (m_contestants[1])
        m_contestants[1]->playAnimationById(m_rank > 0 ? kActionHappy : kActionSad, true);
    if (m_rank > 0) {
        delayExecute(this, 1.0f, [this] {
            Player::getInstance()->setMatchRank(m_rank);
            if (GameScene* scene = GameScene::running())
                scene->showWinForm(WINDOW_MEDAL_GIVING);
        });
        return;
    }
    // The second's delay leaves the contestant's reaction visible before the dialog covers it.
    delayExecute(this, 1.0f, [this] {
        // The dialog's callback keeps the form alive until the dialog lets go of it.
        mv::RefPtr<MatchGameForm> self(this);
        if (SimpleDialog* dialog = SimpleDialog::createResultDialog(
                [self](SimpleDialogButtonEnum button) { self->onDialogCallBack(button); }))
            dialog->show();
    });
}

// Other button values, or no running scene, leave the window as it is.
void MatchGameForm::onDialogCallBack(SimpleDialogButtonEnum button) {
    GameScene* scene = GameScene::running();
    if (!scene)
        return;
    if (button == SimpleDialog_Again)
        scene->showWinForm(WINDOW_PREPARE_MATCH);
    else if (button == SimpleDialog_Continue)
        scene->showWinForm(WINDOW_HALL);
}

void MatchGameForm::reportState(StateFields& fields) const {
    fields.set("taps", m_taps);
    // Left out while the contest runs, because a rank of 0 would read as a finished contest
    // without a place.
    if (m_ended)
        fields.set("rank", m_rank);
}
