#pragma once

#include <memory>
#include <string>
#include <vector>

#include "GUI/Form.h"

namespace mv {
class PreloadRun;
}  // namespace mv

// The loading screen between two screens of the scene of play (window id 30): the loading layout
// for a fixed 3 s (with the host's native advert below it when one is loaded), then it leaves and
// the scene of play shows the next screen. Removed early (a second switch), it shows nothing.
class GameSceneLoadingForm : public Form {
public:
    static constexpr float kLoadingSeconds = 3.0f;

    static GameSceneLoadingForm* createInst();

    ~GameSceneLoadingForm() override;
    bool init() override;
    // Ends the loading: the screen leaves its scene, which then shows the screen of its id.
    void finishLoadAction();
    // Meanwhile decodes the pictures of the layout the next screen is built from, and those its
    // code loads (`pictures`, when given); the loading's end finishes what is not decoded by then.
    void preloadLayout(const char* layout, std::vector<std::string> (*pictures)() = nullptr);
    // Makes every picture still to come a texture now (waiting for the decoding).
    void finishPreloading();

protected:
    GameSceneLoadingForm();

private:
    void createUI();

    mv::Node* m_board = nullptr;
    std::shared_ptr<mv::PreloadRun> m_preloading;
};
