#pragma once

#include <memory>

#include "Common/DesignSize.h"
#include "engine/director/Director.h"
#include "engine/director/View.h"

// Gives the director a view with a frame of the given pixels and the design size the launch would
// compute for it, and restores the six design globals and an empty director afterwards.
class ScopedFrame {
public:
    ScopedFrame(float width, float height, bool withDesignResolution = true)
        : m_saved{GAME_DEFAULT_W, GAME_DEFAULT_H, GAME_SCALE_X,
                  GAME_SCALE_Y,   GAME_DESTINY_X, GAME_DESTINY_Y} {
        auto view = std::make_unique<mv::View>("test", mv::Size{width, height});
        mv::View* raw = view.get();
        mv::Director::getInstance().setView(std::move(view));
        if (withDesignResolution) {
            m_design = DesignSize::fromFrame(raw->getFrameSize(), raw->getFrameSize());
            m_design.store();
            raw->setDesignResolutionSize(m_design.width, m_design.height, mv::ResolutionPolicy::ShowAll);
        }
    }
    ~ScopedFrame() {
        mv::Director::getInstance().setView(nullptr);
        m_saved.store();
    }
    ScopedFrame(const ScopedFrame&) = delete;
    ScopedFrame& operator=(const ScopedFrame&) = delete;

    const DesignSize& design() const { return m_design; }

private:
    DesignSize m_saved;
    DesignSize m_design;
};
