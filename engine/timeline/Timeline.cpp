/*
 * Plays keyed property tracks on a node's subtree, keeping time in frames. The play calls end in
 * startRange, which sets the range and shows the current frame; step then advances m_time, fires
 * events, applies the frame reached and wraps or stops at the range's end. Applying a frame
 * selects tracks, resolves each target through a cached path and mixes the keys around the frame.
 * Taking control of playback bumps m_generation, which is how step notices that a callback has
 * done so.
 */
#include "engine/timeline/Timeline.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/ui/NodePicture.h"

namespace mv {
namespace {
// Added before flooring the time, since summed float steps can fall just short of a whole frame:
// 6.99995 counts as frame 7, not 6.
constexpr double kFrameEpsilon = 1e-4;

// Only compares pointers and never dereferences `child`, which may be a node that no longer
// exists.
bool isChildOf(const Node* parent, const Node* child) {
    const auto& children = parent->getChildren();
    return std::find(children.begin(), children.end(), child) != children.end();
}

// Depth-first, pre-order, first match: the path of nodes from below `from` down to the match.
bool findPath(Node* from, std::string_view name, std::vector<Node*>& path) {
    for (Node* child : from->getChildren()) {
        path.push_back(child);
        if (child->getName() == name || findPath(child, name, path))
            return true;
        // Undoes the push, so that a failed search leaves the path as it was on entry.
        path.pop_back();
    }
    return false;
}

// Eases that swing past their ends can give values outside a byte, so 260.4 becomes 255 instead of
// wrapping round.
uint8_t toOpacity(float value) {
    return static_cast<uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

// The bytes are promoted to int, so b - a may be negative: from 200 to 100 at t = 0.5 gives 150.
uint8_t mixChannel(uint8_t a, uint8_t b, float t) {
    return static_cast<uint8_t>(std::clamp(std::lround(a + (b - a) * t), 0L, 255L));
}
}  // namespace

Timeline* Timeline::create(std::shared_ptr<const TimelineData> data) {
    // The constructor and later methods dereference m_data without a check, so null is replaced by
    // empty data here.
    auto* timeline = new Timeline(data ? std::move(data) : std::make_shared<const TimelineData>());
    timeline->autorelease();
    return timeline;
}

// `data` has been moved from by the time the other members are set, so they read m_data; this
// relies on m_data being declared first.
Timeline::Timeline(std::shared_ptr<const TimelineData> data)
    : m_data(std::move(data)), m_bindings(m_data->tracks.size()), m_speed(m_data->speed) {
    m_endFrame = m_data->duration;
}

// ---- playing

bool Timeline::play(std::string_view animationName, bool loop) {
    const TimelineAnimation* animation = m_data->findAnimation(animationName);
    if (!animation) {
        logWarn("timeline: no animation named \"%.*s\"", static_cast<int>(animationName.size()),
                animationName.data());
        return false;
    }
    startRange(animation->start, animation->end, animation->start, loop);
    return true;
}

bool Timeline::hasAnimation(std::string_view animationName) const {
    return m_data->findAnimation(animationName) != nullptr;
}

std::vector<std::string> Timeline::getAnimationNames() const {
    std::vector<std::string> names;
    for (const TimelineAnimation& animation : m_data->animations)
        names.push_back(animation.name);
    return names;
}

void Timeline::gotoFrameAndPlay(int startFrame, bool loop) {
    startRange(startFrame, m_data->duration, startFrame, loop);
}

void Timeline::gotoFrameAndPlay(int startFrame, int endFrame, bool loop) {
    startRange(startFrame, endFrame, startFrame, loop);
}

void Timeline::gotoFrameAndPlay(int startFrame, int endFrame, int currentFrame, bool loop) {
    startRange(startFrame, endFrame, currentFrame, loop);
}

// With a duration of 120, -5 becomes 0 and 500 becomes 120; a negative duration counts as 0.
int Timeline::clampFrame(int frame) const {
    return std::clamp(frame, 0, std::max(m_data->duration, 0));
}

void Timeline::startRange(int startFrame, int endFrame, int currentFrame, bool loop) {
    m_startFrame = clampFrame(startFrame);
    // An end before the start collapses to a one-frame range: 30 to 10 plays 30 to 30.
    m_endFrame = std::max(m_startFrame, clampFrame(endFrame));
    const int current = std::clamp(currentFrame, m_startFrame, m_endFrame);
    m_loop = loop;
    m_playing = true;
    m_time = current;
    // One frame back, so that the first step still fires the events on the current frame itself.
    m_lastFiredFrame = current - 1;
    // Tells a step that is in the middle of a callback to leave the new state alone.
    ++m_generation;
    m_posePending = false;
    forgetMissingTargets();
    if (m_target)
        applyFrame(current, false);
}

void Timeline::gotoFrameAndPause(int frame) {
    frame = clampFrame(frame);
    // A frame inside the range keeps it, so resume() plays on to the same end. One outside starts
    // a new range: with 10 to 20 and a duration of 60, going to 40 sets 40 to 60.
    if (frame < m_startFrame || frame > m_endFrame) {
        m_startFrame = frame;
        m_endFrame = std::max(frame, m_data->duration);
    }
    m_playing = false;
    m_time = frame;
    // Counts this frame's events as fired, so resuming from here does not fire them.
    m_lastFiredFrame = frame;
    ++m_generation;
    m_posePending = !m_target;
    if (m_target)
        applyFrame(frame, true);
}

void Timeline::pause() {
    m_playing = false;
    ++m_generation;
}

void Timeline::resume() {
    // A one-shot play already on its last frame has nothing left to run; a looping one may go on
    // and wrap.
    if (getCurrentFrame() >= m_endFrame && !m_loop)
        return;
    m_playing = true;
    ++m_generation;
}

int Timeline::getCurrentFrame() const {
    return static_cast<int>(std::floor(m_time + kFrameEpsilon));
}

int Timeline::getDuration() const {
    return m_data->duration;
}

// ---- running on a node

void Timeline::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    // Paths found below an earlier node mean nothing under this one, so each track is resolved
    // afresh.
    for (Binding& binding : m_bindings)
        binding = Binding{};
    if (m_playing)
        applyFrame(getCurrentFrame(), false);
    else if (m_posePending)
        applyFrame(getCurrentFrame(), true);
    m_posePending = false;
}

void Timeline::stop() {
    m_playing = false;
    ++m_generation;
    for (Binding& binding : m_bindings)
        binding = Binding{};
    Action::stop();
}

void Timeline::forgetMissingTargets() {
    // A target that was missing is looked for again at each new play: it may have been added since.
    for (Binding& binding : m_bindings) {
        if (binding.state == Binding::State::Missing)
            binding = Binding{};
    }
}

Node* Timeline::targetOf(size_t track) {
    if (!m_target)
        return nullptr;
    Binding& binding = m_bindings[track];
    if (binding.state == Binding::State::Missing)
        return nullptr;
    // Checks the cached path link by link from the running node. Any link that has been moved or
    // removed drops the whole binding, including its picture key, and the search below starts
    // again.
    if (binding.state == Binding::State::Found) {
        Node* node = m_target;
        bool intact = true;
        for (Node* step : binding.path) {
            if (!isChildOf(node, step)) {
                intact = false;
                break;
            }
            node = step;
        }
        if (intact)
            return node;
        binding = Binding{};
    }
    // Assumed found for now; a part without a match turns it to Missing, which spares later frames
    // the search until the next play.
    binding.state = Binding::State::Found;
    const std::string& target = m_data->tracks[track].target;
    Node* node = m_target;
    size_t begin = 0;
    bool first = true;
    while (begin <= target.size()) {
        size_t end = target.find('/', begin);
        if (end == std::string::npos)
            end = target.size();
        const std::string_view part(target.data() + begin, end - begin);
        begin = end + 1;
        if (part.empty())
            continue;
        // Only the first part may name the running node itself. Run on a node named "Panel_A", the
        // target "Panel_A/Img_Icon" looks for "Img_Icon" anywhere below that node.
        if (first && node->getName() == part) {
            first = false;
            continue;
        }
        first = false;
        // Appends every node on the way down, not just the match, as the later check needs each
        // parent-child link. A part settles on its first match; if the next part is not below it,
        // other nodes of the same name are not tried.
        if (!findPath(node, part, binding.path)) {
            binding.path.clear();
            binding.state = Binding::State::Missing;
            return nullptr;
        }
        node = binding.path.back();
    }
    return node;
}

bool Timeline::trackKeyedInRange(size_t track) const {
    const auto& keys = m_data->tracks[track].keys;
    // Finds the first key at or after the range's start. With keys at 0 and 30, a range of 10 to
    // 20 finds 30, which is past the end, so the track is left alone.
    auto it = std::lower_bound(keys.begin(), keys.end(), m_startFrame,
                               [](const TimelineKey& key, int frame) { return key.frame < frame; });
    return it != keys.end() && it->frame <= m_endFrame;
}

void Timeline::applyFrame(int frame, bool everyTrack) {
    for (size_t i = 0; i < m_data->tracks.size(); ++i) {
        if (everyTrack || trackKeyedInRange(i))
            applyTrack(i, frame);
    }
}

void Timeline::applyTrack(size_t index, int frame) {
    const TimelineTrack& track = m_data->tracks[index];
    if (track.keys.empty())
        return;
    Node* node = targetOf(index);
    if (!node)
        return;
    const auto& keys = track.keys;
    // `next` is the first key after the frame and `from` the one before it. With keys at 0, 10 and
    // 30, frame 15 lies between 10 and 30, so the progress before easing is 5 / 20 = 0.25. A frame
    // before the first key uses that key's value.
    auto next = std::upper_bound(keys.begin(), keys.end(), frame,
                                 [](int f, const TimelineKey& key) { return f < key.frame; });
    const size_t keyIndex = next == keys.begin() ? 0 : static_cast<size_t>(next - keys.begin()) - 1;
    const TimelineKey& from = keys[keyIndex];
    const TimelineKey* to = nullptr;
    float t = 0;
    // `to` stays null before the first key, after the last and on Hold, and the value of `from` is
    // then used unmixed. Keys never share a frame, so the division below cannot be by zero.
    if (next != keys.begin() && next != keys.end() && from.ease != TimelineEase::Hold) {
        to = &*next;
        t = applyTimelineEase(
            from.ease, static_cast<float>(frame - from.frame) / static_cast<float>(to->frame - from.frame));
    }
    auto mix = [&](float a, float b) { return to ? a + (b - a) * t : a; };

    switch (track.property) {
        case TimelineProperty::Position:
            node->setPosition(to ? Vec2{mix(from.value.vector.x, to->value.vector.x),
                                        mix(from.value.vector.y, to->value.vector.y)}
                                 : from.value.vector);
            break;
        case TimelineProperty::Scale:
            // The second argument is evaluated even when mix ignores it, hence the test of `to`
            // before it is read.
            node->setScaleX(mix(from.value.vector.x, to ? to->value.vector.x : 0));
            node->setScaleY(mix(from.value.vector.y, to ? to->value.vector.y : 0));
            break;
        case TimelineProperty::Rotation:
            node->setRotation(mix(from.value.number, to ? to->value.number : 0));
            break;
        case TimelineProperty::Opacity:
            node->setOpacity(toOpacity(mix(from.value.number, to ? to->value.number : 0)));
            break;
        case TimelineProperty::Visible:
            node->setVisible(from.value.flag);
            break;
        case TimelineProperty::Color: {
            const Color3B& a = from.value.color;
            if (!to) {
                node->setColor(a);
                break;
            }
            const Color3B& b = to->value.color;
            node->setColor({mixChannel(a.r, b.r, t), mixChannel(a.g, b.g, t), mixChannel(a.b, b.b, t)});
            break;
        }
        case TimelineProperty::Picture: {
            Binding& binding = m_bindings[index];
            const int shown = static_cast<int>(keyIndex);
            // The picture is set only when the key in force changes, not on every frame the key
            // covers.
            if (binding.pictureKey != shown) {
                binding.pictureKey = shown;
                setNodePicture(node, from.value.picture, from.value.pictureType);
            }
            break;
        }
    }
}

void Timeline::step(float dt) {
    if (!m_playing || !m_target)
        return;
    // Keeps the node alive through the callbacks, which may remove it.
    RefPtr<Node> keep(m_target);
    const unsigned generation = m_generation;
    auto interrupted = [&] { return generation != m_generation || !m_target; };
    m_time += static_cast<double>(dt) * TimelineData::kFramesPerSecond * m_speed;
    const auto& events = m_data->events;
    // Each pass covers the range up to its end once, so a long step can loop several times. The
    // cap bounds the work of one step; time left over stays in m_time.
    for (int pass = 0; pass < 1000; ++pass) {
        const int reached = static_cast<int>(std::floor(m_time + kFrameEpsilon));
        const int upto = std::min(reached, m_endFrame);
        auto it = std::upper_bound(events.begin(), events.end(), m_lastFiredFrame,
                                   [](int f, const TimelineFrameEvent& e) { return f < e.frame; });
        for (; it != events.end() && it->frame <= upto; ++it) {
            // Recorded before the callback, so that a pause there followed by resume() does not
            // fire this frame again.
            m_lastFiredFrame = it->frame;
            // Called through a copy, because the callback may replace or clear the member while it
            // runs.
            if (FrameEventCallback callback = m_frameEventCallback) {
                const std::string name = it->name;
                callback(name);
                if (interrupted())
                    return;
            }
        }
        // Moves past frames without events too, but never back.
        m_lastFiredFrame = std::max(m_lastFiredFrame, upto);
        if (reached < m_endFrame) {
            applyFrame(upto, false);
            return;
        }
        applyFrame(m_endFrame, false);
        if (LastFrameCallback callback = m_lastFrameCallback) {
            callback();
            if (interrupted())
                return;
        }
        if (!m_loop) {
            m_playing = false;
            // Drops any overshoot, so the current frame reads as the last one.
            m_time = m_endFrame;
            return;
        }
        // Time past the end carries into the next pass: looping over 0 to 9, a time of 11 becomes
        // 2, and the next pass fires the events of frames 0 to 2.
        const double overshoot = m_time - m_endFrame;
        m_time = m_startFrame + (m_endFrame > m_startFrame ? overshoot : 0);
        m_lastFiredFrame = m_startFrame - 1;
        if (m_endFrame == m_startFrame) {
            applyFrame(m_startFrame, false);
            return;  // a one-frame loop passes once a step
        }
    }
}

Timeline* Timeline::clone() const {
    // The data is shared, while the bindings start unresolved, so the copy finds its targets under
    // its own node.
    auto* copy = new Timeline(m_data);
    copy->m_speed = m_speed;
    copy->m_playing = m_playing;
    copy->m_loop = m_loop;
    copy->m_startFrame = m_startFrame;
    copy->m_endFrame = m_endFrame;
    copy->m_time = m_time;
    copy->m_lastFiredFrame = m_lastFiredFrame;
    return detail::autoreleasedCopy(*this, copy);
}

}  // namespace mv
