#pragma once

#include <functional>

#include "GUI/Form.h"
#include "GUI/SimpleDialog.h"

namespace mv {
class Scene;
}

// The medal ceremony after a contest with a place (window id 43, "ui/UI_Medal_Giving.csb"): the
// three contestants on the podium in the order of the result, bursts of stars and ribbons, and a
// prize drawn once as the screen is built: coins, or a contest prize of the shelf not owned yet.
// The next button opens the prize dialog, which credits the prize; from it the child goes to
// another contest or to the prize shelf.
class MedalGivingForm : public Form {
public:
    // A random integer a + (0 to n − 1), as GTools::random draws it.
    using Draw = std::function<int(int a, int n)>;
    struct Prize {
        int type = 0;  // 0 coins, else the id of a Rewards record
        int count = 0;
    };

    static MedalGivingForm* createInst();
    static mv::Scene* scene();

    // The draw for a rank (1 to 3): coins by the rank's chance, or when every contest prize is
    // owned; otherwise a contest prize not owned yet, drawn among the records that exist (ids
    // with gaps are skipped, and the draw always ends).
    static Prize drawPrize(int rank, const Draw& random);
    // True when every contest prize (GetType 1) is owned, also when there is none.
    static bool checkUnlockAll();

    ~MedalGivingForm() override;
    bool init() override;
    void onEnter() override;

    void makeReward();
    void showCelabration();
    void onClickedOk(mv::Ref* sender);
    void showResultLayer(SimpleDialogButtonEnum button);

    int getRewardType() const { return m_rewardType; }
    int getRewardCount() const { return m_rewardCount; }

protected:
    MedalGivingForm();

private:
    void createUI();
    void createRoles();
    // A burst at a random point of the upper window, on the target at z 100.
    static void burst(mv::Node* target, const char* plist, int sound, mv::Size window);

    mv::Node* m_root = nullptr;
    mv::Widget* m_buttonPanel = nullptr;
    int m_rewardType = 0;
    int m_rewardCount = 0;
    bool m_dialogOpened = false;
};
