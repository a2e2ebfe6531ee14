#pragma once

#include "engine/ui/LoadingBar.h"

namespace mv {
class ImageView;
}

// A candle drawn as an upright bar that grows and burns down without end: its fill rises from
// empty to full in 5 s and falls back in 5 s, while the whole bar moves up and down with it. The
// fill follows an invisible tracker picture whose x position the moves drive.
class Candle : public mv::LoadingBar {
public:
    static constexpr const char* kPicture = "imgs/candle/ani_item_lazhu_1.png";
    static constexpr const char* kTrackerPicture = "imgs/common/dot.png";
    static constexpr float kHalfCycle = 5;

    static Candle* create();

    ~Candle() override;
    bool init() override;

    void createUI();
    using mv::LoadingBar::loadTexture;
    // Loads the bar's own picture.
    virtual void loadTexture();
    void moveToUp();
    void moveToDown();
    void updateMoveUp(float dt);
    void updateMoveDown(float dt);
    const mv::Size& getBarSize() const { return m_BarSize; }

protected:
    Candle() = default;

private:
    void followTracker();

    mv::Size m_BarSize;
    mv::ImageView* m_Tracker = nullptr;  // a child of the bar
};
