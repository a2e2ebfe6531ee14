#pragma once

#include <cstdint>
#include <limits>
#include <memory>

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace mv {

class DesktopHostScreen;
class LayerColor;

// Draws what the desktop host shows (DesktopHostScreen) over the running scene: advert panels in
// loud placeholder colours with their names written on them, the modal panel with its buttons and
// the video's progress bar, and the notes at the top. Touches go to the screen, not to these nodes.
class DesktopHostOverlay : public Node {
public:
    // Above anything a screen of the game puts in its scene.
    static constexpr int kLocalZOrder = 1000000;
    static constexpr const char* kFontFile = "fonts/ARLRDBD.TTF";

    static DesktopHostOverlay* create(std::shared_ptr<const DesktopHostScreen> screen);

    // Rebuilds the drawing when what the screen shows has changed; moves the video's progress bar
    // every time.
    void refresh();

private:
    explicit DesktopHostOverlay(std::shared_ptr<const DesktopHostScreen> screen);

    void rebuild();
    void addPanel(const Rect& rect, const std::string& title);
    void addModal();
    void addNotes();

    std::shared_ptr<const DesktopHostScreen> m_screen;
    uint64_t m_builtRevision = std::numeric_limits<uint64_t>::max();
    RefPtr<LayerColor> m_progressFill;
    float m_progressWidth = 0;
};

}  // namespace mv
