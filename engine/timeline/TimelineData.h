#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/timeline/TimelineEase.h"
#include "engine/ui/Picture.h"

namespace mv {

// The properties a timeline can key.
enum class TimelineProperty { Position, Scale, Rotation, Opacity, Visible, Color, Picture };

// One key's value; the field of the track's property is the one that counts. Position and scale
// use `vector`, rotation and opacity `number`.
struct TimelineValue {
    Vec2 vector;
    float number = 0;
    bool flag = true;
    Color3B color = Color3B::WHITE;
    std::string picture;
    PictureType pictureType = PictureType::File;
};

struct TimelineKey {
    int frame = 0;
    TimelineValue value;
    // How the value moves from this key to the next. Visibility and pictures always hold.
    TimelineEase ease = TimelineEase::Linear;
};

// The keys of one property of one node, found by name ("Img_Door", or a path "Panel_A/Img_Icon"
// whose parts are looked up one below the other) under the node that runs the timeline.
struct TimelineTrack {
    std::string target;
    TimelineProperty property = TimelineProperty::Position;
    std::vector<TimelineKey> keys;  // by frame, no two on one frame
};

struct TimelineFrameEvent {
    int frame = 0;
    std::string name;
};

// A named range of frames, both ends included.
struct TimelineAnimation {
    std::string name;
    int start = 0;
    int end = 0;
};

// What a layout file's timeline holds; shared, never changed once read. Frames run at 60 a second.
struct TimelineData {
    static constexpr float kFramesPerSecond = 60.0f;

    int duration = 0;  // the last frame
    float speed = 1;
    std::vector<TimelineTrack> tracks;
    std::vector<TimelineFrameEvent> events;  // by frame
    std::vector<TimelineAnimation> animations;

    const TimelineAnimation* findAnimation(std::string_view name) const {
        for (const TimelineAnimation& animation : animations) {
            if (animation.name == name)
                return &animation;
        }
        return nullptr;
    }
};

}  // namespace mv
