#pragma once
// Key-framed animation of a skeleton: timelines of bone rotation, translation and scale, slot
// attachment and colour, draw order, and events.
#include "engine/Math.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace skeleton {

class Skeleton;
struct EventData;

/// An event fired by an animation.
struct Event {
    const EventData* data = nullptr;
    float time = 0;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

/// How a key reaches the next one: straight, held, or along a cubic bezier (x1, y1, x2, y2 in 0..1).
struct Curve {
    enum class Kind : int32_t { Linear, Stepped, Bezier } kind = Kind::Linear;
    float x1 = 0, y1 = 0, x2 = 1, y2 = 1;
    /// Eased progress for linear progress t in [0,1].
    float Apply(float t) const;
};

/// Options of one application of an animation.
struct ApplyOptions {
    float alpha = 1;            // 1 replaces the pose, less blends toward the animation's pose
    bool attachments = true;    // apply attachment switches
    bool drawOrder = true;
};

class Timeline {
public:
    virtual ~Timeline() = default;
    /// Poses the skeleton at `time`; events with lastTime < t <= time are appended to `events`.
    virtual void Apply(Skeleton& skeleton, float lastTime, float time, std::vector<Event>* events,
                       const ApplyOptions& options) const = 0;
    virtual float duration() const = 0;
};

/// Keys of one float channel set (1, 2 or 4 values per key) with a curve per key.
struct KeyFrames {
    int channels = 1;
    std::vector<float> times;
    std::vector<float> values; // channels per key
    std::vector<Curve> curves; // one per key (to the next)
    /// Values at time t (clamped to the first and last keys).
    void Sample(float t, float* out) const;
    float lastTime() const { return times.empty() ? 0 : times.back(); }
};

enum class BoneProperty : int32_t { Rotate, Translate, Scale };

class BoneTimeline : public Timeline {
public:
    BoneTimeline(BoneProperty property, int bone) : property(property), bone(bone) {}
    void Apply(Skeleton& skeleton, float lastTime, float time, std::vector<Event>* events,
               const ApplyOptions& options) const override;
    float duration() const override { return frames.lastTime(); }
    BoneProperty property;
    int bone;
    KeyFrames frames; // rotate: angle offset (degrees); translate: x, y offsets; scale: x, y factors
};

class ColorTimeline : public Timeline {
public:
    explicit ColorTimeline(int slot) : slot(slot) { frames.channels = 4; }
    void Apply(Skeleton& skeleton, float lastTime, float time, std::vector<Event>* events,
               const ApplyOptions& options) const override;
    float duration() const override { return frames.lastTime(); }
    int slot;
    KeyFrames frames;
};

class AttachmentTimeline : public Timeline {
public:
    explicit AttachmentTimeline(int slot) : slot(slot) {}
    void Apply(Skeleton& skeleton, float lastTime, float time, std::vector<Event>* events,
               const ApplyOptions& options) const override;
    float duration() const override { return times.empty() ? 0 : times.back(); }
    int slot;
    std::vector<float> times;
    std::vector<std::optional<std::string>> names; // nullopt hides the attachment
};

class DrawOrderTimeline : public Timeline {
public:
    void Apply(Skeleton& skeleton, float lastTime, float time, std::vector<Event>* events,
               const ApplyOptions& options) const override;
    float duration() const override { return times.empty() ? 0 : times.back(); }
    std::vector<float> times;
    std::vector<std::vector<int>> orders; // slot indices back to front; empty means the setup order
};

class EventTimeline : public Timeline {
public:
    void Apply(Skeleton& skeleton, float lastTime, float time, std::vector<Event>* events,
               const ApplyOptions& options) const override;
    float duration() const override { return events.empty() ? 0 : events.back().time; }
    std::vector<Event> events; // sorted by time
};

class Animation {
public:
    Animation(std::string name, std::vector<std::unique_ptr<Timeline>> timelines, float duration);

    const std::string& name() const { return _name; }
    float duration() const { return _duration; }
    const std::vector<std::unique_ptr<Timeline>>& timelines() const { return _timelines; }

    /// Poses the skeleton at `time` (wrapped when looping); events between lastTime and time, across
    /// a loop's end too, go to `events`.
    void Apply(Skeleton& skeleton, float lastTime, float time, bool loop, std::vector<Event>* events,
               const ApplyOptions& options = {}) const;

private:
    std::string _name;
    std::vector<std::unique_ptr<Timeline>> _timelines;
    float _duration;
};

} // namespace skeleton
