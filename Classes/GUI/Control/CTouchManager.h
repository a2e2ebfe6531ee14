#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "GUI/Control/GestureTypes.h"
#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"

namespace FingerRecognizer {
class GeometricRecognizer;
}
namespace mv {
class EventListenerTouchOneByOne;
class Touch;
}  // namespace mv

// Tells taps, double taps and drawn strokes apart and reports each to its owner. While listening
// it claims every touch on the screen (without swallowing it):
//  - a touch of 200 ms or more is a stroke; its path goes to the recogniser, and a score above 0.5
//    names the stroke, anything else is kind 34. A long press that never moved is a tap (kind 0);
//  - a shorter touch counts only when it ends inside the owner's rectangle: a tap, reported 0.2 s
//    later unless a second one comes first and makes it a double tap (kind 1).
// Times are the wall clock's 64-bit milliseconds, so a long session never wraps the difference.
// The detector lives as a child of its owner; reports run on the main thread, from a touch handler
// or from the tap timer, and may remove the owner.
class CTouchManager : public mv::Layer {
public:
    // Kinds 0 and 1, with where the touch ended in view coordinates (origin top left, y down).
    using TapReceiver = std::function<void(int kind, const mv::Vec2& endInView)>;
    // Every other kind.
    using StrokeReceiver = std::function<void(int kind)>;

    static constexpr int64_t kStrokeMillis = 200;
    static constexpr float kDoubleTapSeconds = 0.2f;
    static constexpr double kMatchScore = 0.5;

    // `owner` is not retained: the detector is its child and goes with it.
    static CTouchManager* create(mv::Node* owner, TapReceiver tapReceiver, StrokeReceiver strokeReceiver);
    ~CTouchManager() override;

    // Starts listening; calling it again while listening does nothing.
    void addTouchCallback();
    void removeTouchCallback();
    bool isListening() const { return m_listener != nullptr; }

    bool onTouchBegan(mv::Touch* touch);
    void onTouchMoved(mv::Touch* touch);
    void onTouchEnded(mv::Touch* touch);
    void onTouchCancelled(mv::Touch* touch);

    int getInputKind() const { return m_kind; }
    mv::Node* getEffectNode() const { return m_effect; }

    using mv::Layer::init;
    bool init(mv::Node* owner, TapReceiver tapReceiver, StrokeReceiver strokeReceiver);

protected:
    CTouchManager();

private:
    void judgeStroke();
    void onClickTimer();
    void report();
    void startEffect(mv::Touch* touch);
    void stopEffect();

    mv::RefPtr<mv::EventListenerTouchOneByOne> m_listener;
    mv::Vec2 m_endPoint;
    int m_kind = FingerRecognizer::E_INPUT_KIND_CLICK;
    int64_t m_startTime = 0;
    bool m_tapPending = false;
    std::unique_ptr<FingerRecognizer::GeometricRecognizer> m_recognizer;
    mv::Node* m_effect = nullptr;  // a child
    FingerRecognizer::Path2D m_path;
    mv::Node* m_owner = nullptr;
    TapReceiver m_tapReceiver;
    StrokeReceiver m_strokeReceiver;
};
