#pragma once

#include <string>
#include <vector>

#include "GUI/Form.h"
#include "engine/ui/Widget.h"

namespace mv {
class Scene;
class SkeletonAnimation;
}  // namespace mv

// The home screen (window id 1): the shop front with its animations, the title, the start button
// and the side buttons (sound switch, parents' page, mini-games, more games, offer wall, coin
// shop). The start button, touchable 1 s after the screen is built, replaces the scene by the scene
// of play; it starts one switch only. The back key plays sound 1016 and asks the host's exit prompt.
class HomeForm : public Form {
public:
    static constexpr float kStartDelay = 1.0f;

    static mv::Scene* scene();
    static HomeForm* createInst();
    // The picture files the screen's first frame draws (its layouts' pictures and its skeletons'
    // atlas pages), for the loading screen to decode ahead.
    static std::vector<std::string> firstPictures();

    ~HomeForm() override;
    bool init() override;
    // The home screen opens the offer wall: its rewards are paid while the screen is on stage.
    void onEnter() override;
    void onExit() override;

    void onClickSoundOnCallback(mv::Ref* sender, mv::TouchEventType type);
    void onClickSoundOffCallback(mv::Ref* sender, mv::TouchEventType type);
    void onClickToParenetsCallback(mv::Ref* sender, mv::TouchEventType type);

protected:
    HomeForm();

private:
    void createUI();
    void preloadHall();
    void bindSideButtons();
    void addCircleEffect(mv::Node* image);
    void addSkeletons(mv::Node* panel);
    void bindStartButton(mv::Node* panel);
    void onStartReleased(mv::Widget* button);
    void updateSoundButtons();

    mv::Node* m_root = nullptr;
    mv::Widget* m_soundOnButton = nullptr;
    mv::Widget* m_soundOffButton = nullptr;
    mv::Widget* m_moreGameButton = nullptr;
    mv::Widget* m_parentButton = nullptr;
    mv::SkeletonAnimation* m_title = nullptr;
    mv::SkeletonAnimation* m_start = nullptr;
    mv::SkeletonAnimation* m_background = nullptr;
    mv::SkeletonAnimation* m_door = nullptr;
    mv::SkeletonAnimation* m_house = nullptr;
    bool m_starting = false;
};
