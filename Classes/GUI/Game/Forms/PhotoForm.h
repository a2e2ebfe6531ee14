#pragma once

#include <string>

#include "GUI/Form.h"
#include "engine/base/RefPtr.h"

namespace mv {
class RenderTexture;
class Sprite;
}  // namespace mv

// The photo popup (window id 32, "ui/UI_Capture.csb") over the running scene: when it enters it
// draws the screen of its target window id, with the game logo near the lower right corner, into
// a window-sized picture and shows it in a frame. Share, e-mail and save each write the picture as
// a JPEG under the file name the host gives and hand it to the host; one save at a time. A save
// never replaces an existing file, and with no file name, no picture or a failed write the child
// is told the photo could not be kept.
class PhotoForm : public Form {
public:
    static constexpr const char* kLogo = "imgs/common/ui_game_logo.png";
    // The message shown when no photo could be kept.
    static constexpr int kMessageNotSaved = 32;

    static PhotoForm* createInst();

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void closeForm(mv::Ref* sender) override;

    void setTargetWindowID(int id) { m_targetWindowId = id; }
    void saveCapturePicture();

    // Whether a picture of a screen was taken (false for a target with no registered screen).
    bool hasPicture() const { return m_hasPicture; }
    bool isSaving() const { return !m_savePath.empty(); }
    mv::RenderTexture* getPicture() const { return m_picture.get(); }

protected:
    PhotoForm();

private:
    void createUI();
    void takePicture(mv::Node* capture);
    void bindButton(const char* name, int sound, bool share, bool email);
    void onSaved(const std::string& fullPath);
    void tellNotSaved(const char* why);

    int m_targetWindowId = WINDOW_NONE;
    mv::Node* m_root = nullptr;
    mv::RefPtr<mv::RenderTexture> m_picture;
    std::string m_savePath;
    bool m_sharePending = false;
    bool m_emailPending = false;
    bool m_hasPicture = false;
};
