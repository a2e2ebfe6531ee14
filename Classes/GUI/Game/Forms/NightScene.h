#pragma once

#include "GUI/Form.h"

namespace mv {
class Scene;
class SkeletonAnimation;
}  // namespace mv

// The short night between two game days: the music stops, the bakery's house goes from evening to
// night and on to the next morning, and then a new scene of play opens the next day.
class NightScene {
public:
    // A plain scene holding the night's form; null when the form could not be made.
    static mv::Scene* scene();
};

// The night's screen (window id 6). The back key does nothing here.
class NightSceneForm : public Form {
public:
    static NightSceneForm* createInst();

    bool init() override;
    void onExit() override;

    mv::SkeletonAnimation* getHouse() const { return m_house; }

protected:
    NightSceneForm();

private:
    void createUI();

    mv::Node* m_root = nullptr;
    mv::SkeletonAnimation* m_house = nullptr;
};
