/*
 * Shows the podium for the rank stored in Player and settles the prize before the child can ask
 * for it. init lays out the screen, places the contestants and calls makeReward, which draws
 * either one unowned contest prize or a number of coins and stores the result in Player. The Next
 * button appears after a second; its press opens the reward dialog, and the dialog's answer picks
 * the next window.
 */
#include "GUI/Game/Forms/MedalGivingForm.h"

#include <new>
#include <string>
#include <vector>

#include "Common/GTools.h"
#include "Common/Permission.h"
#include "Common/ResourceManager.h"
#include "Entity/Player.h"
#include "GUI/Control/RoleArmature.h"
#include "GUI/Game/Forms/ContestRoles.h"
#include "GUI/GameScene.h"
#include "Json/ItemList.h"
#include "SoundManager/SoundIds.h"
#include "SoundManager/SoundManage.h"
#include "engine/actions/Actions.h"
#include "engine/base/Factory.h"

namespace {

constexpr int kSoundStarBurst = 58;
constexpr int kSoundCelebration = 74;
constexpr int kActionCheer = 15;
constexpr int kContestPrize = 1;
constexpr const char* kStarBurst = "particle/effect_jiesuan_star.plist";
constexpr const char* kRibbonBurst = "particle/effect_lihe_caidai.plist";
constexpr const char* kDoneEffect = "animation/effect_wancheng_quanbu.plist";

// A prize counts as owned once Permission holds its key.
bool isOwned(const Rewards* record) {
    return Permission::getInstance()->getItemPermission(record->getKey());
}

// How one rank draws: the odds of coins against a prize, and the span of coins. Ranges are counts,
// not upper ends, as random(0, n) is also used to index a list of n entries.
struct RankDraw {
    int chanceRange;  // the coin test: random(0, range) > threshold
    int threshold;
    int coinsFrom;
    int coinsRange;
};

// Rank 1 gets coins when 0 or 1 comes out above 0, one time in two, and then 90 to 120 of them.
// Rank 2 gets coins in three of five cases, 50 to 90. Any other rank falls to the last row, four
// in five, 20 to 50.
RankDraw rankDraw(int rank) {
    switch (rank) {
        case 1:
            return {2, 0, 90, 31};
        case 2:
            return {5, 1, 50, 41};
        default:
            return {5, 0, 20, 31};
    }
}

}  // namespace

MedalGivingForm::MedalGivingForm() : Form(WINDOW_MEDAL_GIVING) {}

MedalGivingForm::~MedalGivingForm() {
    ResourceManager::getInstance()->delayClearMemory();
}

MedalGivingForm* MedalGivingForm::createInst() {
    return mv::initAndAutorelease(new (std::nothrow) MedalGivingForm());
}

mv::Scene* MedalGivingForm::scene() {
    return sceneWith(createInst());
}

bool MedalGivingForm::init() {
    if (!Form::init())
        return false;
    createUI();
    createRoles();
    // Drawn during init, so the prize is already in Player when the Next button can first be
    // pressed.
    makeReward();
    return true;
}

void MedalGivingForm::onEnter() {
    Form::onEnter();
}

// Sets off one particle effect at a random spot in the upper part of the window: x at 3 to 9
// tenths of the width, y at 6 or 7 tenths of the height. A sound of 0 plays none.
void MedalGivingForm::burst(mv::Node* target, const char* plist, int sound, mv::Size window) {
    if (!target)
        return;
    const int x = GTools::random(3, 7);
    const int y = GTools::random(6, 2);
    const mv::Vec2 world{window.width * static_cast<float>(x) / 10,
                         window.height * static_cast<float>(y) / 10};
    if (sound > 0)
        SoundManage::instance()->playSound(sound, false, false);
    // The spot is in window coordinates and has to be converted, since the target may be the form
    // or the dialog.
    addParticleOnNode(plist, target, target->convertToNodeSpace(world), 100);
}

void MedalGivingForm::createUI() {
    m_root = loadLayout("ui/UI_Medal_Giving.csb");
    if (!m_root)
        return;
    addChild(m_root);
    m_buttonPanel = seekWidget(m_root, "Panel_Button");
    if (m_buttonPanel) {
        if (mv::Widget* next = seekWidget(m_buttonPanel, "Btn_Next")) {
            RepeatButtonAction(next);
            next->addClickEventListener([this](mv::Ref* sender) { onClickedOk(sender); });
            GTools::autoLayoutNode(next, 4, 2, 0);
        }
        // Stays hidden until showCelabration, one second in.
        m_buttonPanel->setVisible(false);
    }
    GTools::layoutScale(seekWidget(m_root, "Img_Bg"));
    if (mv::Widget* bar = seekWidget(m_root, "Img_Bar"))
        GTools::autoLayoutNode(bar, 6, 0);
    GTools::layoutScaleX(seekWidget(m_root, "Img_Sod"));
    // Star bursts come at 0, 0.5, 1, 1.5 and 2 s, ribbon bursts at 0, 0.7, 1.4, 2.1 and 2.8 s.
    // Only the stars bring a sound, so the sounds do not pile up.
    for (int i = 0; i < 5; ++i) {
        delayExecute(this, 0.5f * static_cast<float>(i),
                     [this] { burst(this, kStarBurst, kSoundStarBurst, getWindowSize()); });
        delayExecute(this, 0.7f * static_cast<float>(i),
                     [this] { burst(this, kRibbonBurst, 0, getWindowSize()); });
    }
    delayExecute(this, 1.0f, [this] {
        SoundManage::instance()->playSound(kSoundCelebration, false, false);
        showCelabration();
    });
}

void MedalGivingForm::showCelabration() {
    SoundManage::instance()->playSound(RES_SOUND_STEP_DONE, false, false);
    const mv::Size window = getWindowSize();
    addParticleOnNode(kDoneEffect, this, {window.width / 2, window.height / 2}, 100);
    if (m_buttonPanel)
        m_buttonPanel->setVisible(true);
}

void MedalGivingForm::createRoles() {
    mv::Widget* panel = seekWidget(m_root, "Panel_Roles");
    if (!panel)
        return;
    GTools::autoLayoutNode(panel, 6, 0);
    // The podium place of each contestant by rank: Role 2, the child's Role 5, Role 4.
    static constexpr int kPlaces[3][3] = {{3, 2, 1}, {3, 1, 2}, {1, 3, 2}};
    // The entries are numbers of the Img_RolePos widgets, not ranks: with rank 1 the child stands
    // at position 2, with rank 2 at 1, with rank 3 at 3. A rank outside 1 to 3 uses the third row,
    // as rankDraw does.
    const int rank = Player::getInstance()->getMatchRank();
    const int* places = kPlaces[(rank >= 1 && rank <= 3 ? rank : 3) - 1];
    auto place = [this, panel](int k) { return seekWidget(panel, "Img_RolePos" + std::to_string(k)); };
    if (RoleArmature* rosa = ContestRoles::addRole(panel, place(places[0]), 2, 1.2f, 1.2f))
        rosa->playAnimationById(kActionCheer, true);
    ContestRoles::addRole(panel, place(places[1]), 5, 0.7f, 0.7f);
    if (RoleArmature* bruno = ContestRoles::addRole(panel, place(places[2]), 4, 1.2f, 1.2f))
        bruno->playAnimationById(kActionCheer, true);
}

// True also when the table holds no contest prize at all, which sends drawPrize to coins.
bool MedalGivingForm::checkUnlockAll() {
    for (const Rewards* record : ItemList::getInstance()->getRewards())
        if (record->getGetType() == kContestPrize && !isOwned(record))
            return false;
    return true;
}

// Gives either a prize id in type or an amount in count, leaving the other at its default. The
// random source is passed in, so the outcome depends only on it, the rank and what is owned.
MedalGivingForm::Prize MedalGivingForm::drawPrize(int rank, const Draw& random) {
    const RankDraw draw = rankDraw(rank);
    Prize prize;
    // With everything owned the chance draw is skipped, so the first number drawn is then the
    // amount of coins.
    if (checkUnlockAll() || random(0, draw.chanceRange) > draw.threshold) {
        prize.count = random(draw.coinsFrom, draw.coinsRange);
        return prize;
    }
    // Drawn among the ids 1 to the number of records, as the table is meant to run; ids that name
    // no record, owned prizes and prizes of other kinds are skipped. The candidates found that
    // way are drawn from directly, so the draw ends whatever the ids look like.
    const std::vector<const Rewards*> records = ItemList::getInstance()->getRewards();
    std::vector<int> candidates;
    for (int id = 1; id <= static_cast<int>(records.size()); ++id) {
        const Rewards* record = ItemList::getInstance()->getRewardsByID(id);
        if (record && record->getGetType() == kContestPrize && !isOwned(record))
            candidates.push_back(id);
    }
    // Can happen although checkUnlockAll found an unowned prize: with three records whose ids are
    // 1, 2 and 9, the loop stops at 3 and does not see 9. Coins are given then, and the index
    // below needs a list that is not empty.
    if (candidates.empty()) {
        prize.count = random(draw.coinsFrom, draw.coinsRange);
        return prize;
    }
    prize.type = candidates[static_cast<size_t>(random(0, static_cast<int>(candidates.size())))];
    return prize;
}

// Each new form draws again and overwrites the reward held in Player.
void MedalGivingForm::makeReward() {
    const Prize prize =
        drawPrize(Player::getInstance()->getMatchRank(), [](int a, int n) { return GTools::random(a, n); });
    m_rewardType = prize.type;
    m_rewardCount = prize.count;
    Player::getInstance()->setRewardType(m_rewardType);
    Player::getInstance()->setRewardCount(m_rewardCount);
}

void MedalGivingForm::onClickedOk(mv::Ref* sender) {
    // One prize dialog: a second press while it opens does nothing.
    if (m_dialogOpened)
        return;
    m_dialogOpened = true;
    if (auto* button = dynamic_cast<mv::Widget*>(sender))
        button->setTouchEnabled(false);
    // The dialog's callback holds a counted reference, so the form is still there when
    // showResultLayer is called.
    mv::RefPtr<MedalGivingForm> self(this);
    SimpleDialog* dialog = SimpleDialog::createRewardDialog(
        [self](SimpleDialogButtonEnum button) { self->showResultLayer(button); });
    if (!dialog)
        return;
    dialog->show();
    const mv::Size window = getWindowSize();
    // The ribbon bursts are timed and drawn on the dialog, so they appear with it rather than on
    // the form behind. The window size is copied in because the callback does not hold the form.
    for (int i = 0; i < 5; ++i)
        delayExecute(dialog, 0.7f * static_cast<float>(i),
                     [dialog, window] { burst(dialog, kRibbonBurst, 0, window); });
}

void MedalGivingForm::showResultLayer(SimpleDialogButtonEnum button) {
    GameScene* scene = GameScene::running();
    if (!scene)
        return;
    // Another try goes back to the contest's preparation, continuing goes on to the reward; any
    // other value keeps the ceremony on screen.
    if (button == SimpleDialog_Again)
        scene->showWinForm(WINDOW_PREPARE_MATCH);
    else if (button == SimpleDialog_Continue)
        scene->showWinForm(WINDOW_REWARD_SHOW);
}
