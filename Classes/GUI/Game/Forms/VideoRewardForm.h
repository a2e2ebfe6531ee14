#pragma once

#include <string>

#include "GUI/Form.h"

// The video gift offer (window id 49, "ui/UI_Reward_Video.csb") over the running scene: a video
// button and a close button. The video button asks the host for a rewarded video; the gift is
// granted only when the host reports that video watched, and only then do the gift boxes
// (VideoGetGiftForm) open and the offer close. A video that fails or is abandoned grants nothing;
// the offer stays open so the child can try again or close it. Closing reports to the opener's
// sub-window callback whether the gift was granted.
class VideoRewardForm : public Form {
public:
    static constexpr const char* kVideoPlacement = "Video_Reward";

    static VideoRewardForm* createInst();

    ~VideoRewardForm() override;
    bool init() override;
    // Grants the gift for a watched "Video_Reward" video: the boxes open 0.1 s later.
    void finishVideoWatch(const std::string& placement) override;
    void closeForm(mv::Ref* sender) override;

    bool isGiftGranted() const { return m_giftGranted; }

protected:
    VideoRewardForm();

private:
    void createUI();
    void onTouchButton(mv::Ref* sender, mv::TouchEventType type);

    mv::Node* m_root = nullptr;
    bool m_giftGranted = false;
};
