#pragma once

#include "engine/render/Sprite.h"

namespace mv {
class ImageView;
}

// The prize shelf in miniature, as the hall shows it: the objects saved on the nine places (each
// playing its "touch" animation once per redraw), the saved title and border. It takes no touches
// and writes nothing. The hall adds it where its layout marks the shelf and calls
// updateRewardShow() on "ENotify_RefreshRewardShow".
class RewardShowRender : public mv::Sprite {
public:
    static RewardShowRender* create();

    bool init() override;
    void onEnter() override;
    // Redraws the places, the title and the border from the saved values.
    void updateRewardShow();

protected:
    RewardShowRender() = default;

private:
    mv::Node* m_root = nullptr;
    mv::ImageView* m_border = nullptr;
    mv::ImageView* m_title = nullptr;
};
