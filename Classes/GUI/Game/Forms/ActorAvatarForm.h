#pragma once

#include <vector>

#include "GUI/Form.h"

class AvatarRender;
class Avatar;

// The dressing-up screen (window id 33, "ui/UI_Avatar.csb"): five class buttons (suit, coat,
// trousers, head piece, held item) open a board of up to six pieces of that class; a tapped piece
// is worn and saved at once, a locked one opens the coin unlock popup. The random button dresses
// the assistant from the pieces that were never locked; the camera hides the controls and asks the
// navigation overlay for a photo; Next returns to the hall.
class ActorAvatarForm : public Form {
public:
    static constexpr int kClassCount = 5;
    static constexpr int kSlotCount = 6;

    static ActorAvatarForm* createInst();

    ~ActorAvatarForm() override;
    bool init() override;
    // The lock marks of the board's slots for the current class.
    void refresh(mv::Ref* sender) override;

    void openItemBoard();
    void hideItemBoard();
    void setButtonVisible(bool flag);
    void randomClickGuide();
    // The ids of the class's pieces that were never locked, in the class's order.
    static std::vector<int> getUnlockItemsByClass(int classId);
    static void playChangeClothSoundEffect();
    // The cloth sound for a draw of 0 to 99.
    static int clothSoundFor(int draw);

    bool isBoardOpen() const { return m_boardOpen; }
    int getCurrentClass() const { return m_currentClass; }
    AvatarRender* getAvatar() const { return m_avatar; }

protected:
    ActorAvatarForm();

private:
    void createUI();
    void onTouchToolsCallback(mv::Ref* sender, mv::TouchEventType type);
    void onTouchItemsCallback(mv::Ref* sender, mv::TouchEventType type);
    void onTouchGoHomeCallback(mv::Ref* sender, mv::TouchEventType type);
    void onTouchCaptureCallback(mv::Ref* sender, mv::TouchEventType type);
    void onTouchRandomCallback(mv::Ref* sender, mv::TouchEventType type);
    mv::Widget* slotAt(int j) const;
    mv::Widget* classButtonAt(int k) const;
    static bool isLocked(const Avatar* piece);

    mv::Node* m_root = nullptr;
    mv::Widget* m_content = nullptr;
    mv::Widget* m_classBar = nullptr;
    mv::Widget* m_board = nullptr;
    mv::Widget* m_anchor = nullptr;
    bool m_boardOpen = false;
    int m_currentClass = 0;
    AvatarRender* m_avatar = nullptr;
};
