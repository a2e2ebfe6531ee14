#pragma once

#include <vector>

#include "GUI/Form.h"

namespace mv {
class SkeletonAnimation;
}

// The four gift boxes of a watched gift video (window id 48, "ui/UI_Reward_Video_GetGift.csb"):
// the box the child taps opens and pays a random 20 to 70 coins one second later; the other three
// open two seconds after the tap to show what they held (never paid); five seconds after the tap
// the popup goes away by itself. Only the first tap counts.
class VideoGetGiftForm : public Form {
public:
    static constexpr int kMinCoins = 20;
    static constexpr int kCoinRange = 51;

    static VideoGetGiftForm* createInst();

    bool init() override;
    // The coins the tapped box paid; 0 until it has paid.
    int getPaidCoins() const { return m_paid; }

protected:
    VideoGetGiftForm();

private:
    void createUI();
    void onTouchBlock(mv::Ref* sender, mv::TouchEventType type);
    void revealBox(int index, bool pay);

    mv::Node* m_root = nullptr;
    std::vector<mv::Widget*> m_blocks;
    std::vector<mv::SkeletonAnimation*> m_boxes;
    bool m_chosen = false;
    int m_paid = 0;
};
