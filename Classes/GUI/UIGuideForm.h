#pragma once

#include <vector>

#include "GUI/Form.h"
#include "engine/base/RefPtr.h"

namespace mv {
class EventListenerTouchOneByOne;
class Touch;
}  // namespace mv

// The tutorial overlay of the scene of play (window id 4, z 2): a finger that slides from one point
// to another, a finger that stirs back and forth, a pulsing tap marker and an indicator. Screens
// reach it through UIManager::findForm(4) and decide when a hint shows; every show first hides all
// hints, so at most one shows. Points are world points. The overlay never takes a touch or the
// back key: everything goes on to the screen below.
class UIGuideForm : public Form {
public:
    // The tag of the finger's slide.
    static constexpr int kTrackActionTag = 1000;
    // Finger speed of the slide hint, in points a second.
    static constexpr float kSlideSpeed = 400.0f;

    static UIGuideForm* createInst();
    // The overlay of the running scene of play (registered under window id 4), or null outside it.
    static UIGuideForm* find();

    ~UIGuideForm() override;
    bool init() override;
    void onExit() override;

    void showSlideGuide(const mv::Vec2& from, const mv::Vec2& to);
    void showRoll(const mv::Vec2& from, const mv::Vec2& to);
    void showClick(const mv::Vec2& at);
    void showIndicator(const mv::Vec2& at);
    // Hides every hint: the tap marker, the indicator, the slide and the stir.
    void autoHideGuide();
    // Hides the finger and leaves its motion running.
    void hideGuide();
    void hideTrack();
    void hideRoll();
    void hideClick();
    void hideIndicator();
    // The finger's motions: the slide along the points, forever; the stir around `to`, forever.
    void startTrack(const std::vector<mv::Vec2>& points);
    void startRoll(const mv::Vec2& from, const mv::Vec2& to);

    bool onTouchBegan(mv::Touch* touch, mv::Event* event);

    mv::Node* getFinger() const { return m_finger; }
    mv::Node* getTapMarker() const { return m_tapMarker; }
    mv::Node* getIndicator() const { return m_indicator; }

protected:
    UIGuideForm();

private:
    void createUI();
    mv::Node* createHint(int aniId);
    void removeTouchListener();

    mv::Node* m_root = nullptr;
    mv::Node* m_finger = nullptr;
    mv::Node* m_tapMarker = nullptr;
    mv::Node* m_indicator = nullptr;
    mv::RefPtr<mv::EventListenerTouchOneByOne> m_touchListener;
};
