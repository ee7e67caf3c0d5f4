/*
 * Samples key frames and writes the result into a skeleton's bones, slots and draw order, and
 * collects events. Animation::Apply turns running track time into animation time, then calls its
 * timelines in order with the previous and current time. Pose timelines use only the current time,
 * so seeking works; EventTimeline needs both ends of the interval. Bone and colour values blend by
 * alpha, while attachments and draw order switch whole and can be turned off in the options.
 */
#include "skeleton/Animation.h"

#include "skeleton/Attachment.h"
#include "skeleton/Skeleton.h"

#include <algorithm>
#include <cmath>

namespace skeleton {

float Curve::Apply(float t) const {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (kind) {
    case Kind::Linear: return t;
    case Kind::Stepped: return 0;
    case Kind::Bezier: break;
    }
    // Find the curve parameter s whose x is t (x is monotone for control x in [0,1]), then its y.
    auto bez = [](float p1, float p2, float s) {
        float u = 1 - s;
        return 3 * u * u * s * p1 + 3 * u * s * s * p2 + s * s * s;
    };
    // Bisection halves the interval 24 times, leaving s accurate to about 1/16,000,000. The x
    // controls must stay in 0..1, because the search relies on x rising with s.
    float lo = 0, hi = 1, s = t;
    for (int i = 0; i < 24; ++i) {
        s = (lo + hi) / 2;
        if (bez(x1, x2, s) < t) {
            lo = s;
        } else {
            hi = s;
        }
    }
    return bez(y1, y2, (lo + hi) / 2);
}

void KeyFrames::Sample(float t, float* out) const {
    size_t n = times.size();
    if (n == 0) {
        for (int c = 0; c < channels; ++c) out[c] = 0;
        return;
    }
    if (t <= times.front() || n == 1) {
        for (int c = 0; c < channels; ++c) out[c] = values[c];
        return;
    }
    if (t >= times.back()) {
        for (int c = 0; c < channels; ++c) out[c] = values[(n - 1) * channels + c];
        return;
    }
    // Here t lies strictly between the first and last key, so i and i + 1 are both valid. With
    // times 0, 1, 3 and t = 2, upper_bound finds index 2, i is 1 and p is 0.5.
    size_t i = static_cast<size_t>(std::upper_bound(times.begin(), times.end(), t) - times.begin()) - 1;
    float span = times[i + 1] - times[i];
    float p = span > 0 ? (t - times[i]) / span : 1;
    // A key without a curve is interpolated linearly, so the curve list may be shorter than the
    // key list.
    float e = i < curves.size() ? curves[i].Apply(p) : p;
    if (i < curves.size() && curves[i].kind == Curve::Kind::Stepped) e = 0;
    for (int c = 0; c < channels; ++c) {
        float a = values[i * channels + c], b = values[(i + 1) * channels + c];
        out[c] = a + (b - a) * e;
    }
}

namespace {

float Blend(float current, float target, float alpha) { return alpha >= 1 ? target : current + (target - current) * alpha; }

float BlendAngle(float current, float target, float alpha) {
    if (alpha >= 1) return target;
    float diff = std::fmod(target - current, 360.0f);
    if (diff > 180) diff -= 360;
    if (diff < -180) diff += 360;
    return current + diff * alpha;
}

// Index of the last key at or before t, -1 when t is before the first.
int KeyIndex(const std::vector<float>& times, float t) {
    auto it = std::upper_bound(times.begin(), times.end(), t);
    return static_cast<int>(it - times.begin()) - 1;
}

} // namespace

void BoneTimeline::Apply(Skeleton& skeleton, float, float time, std::vector<Event>*, const ApplyOptions& o) const {
    if (bone < 0 || bone >= static_cast<int>(skeleton.bones().size()) || frames.times.empty()) return;
    Bone& b = skeleton.bones()[bone];
    const BoneData& setup = b.data();
    // Two floats are enough only for one or two channels; Sample writes as many as the key frames
    // declare.
    float v[2] = {0, 0};
    frames.Sample(time, v);
    switch (property) {
    // Keys are relative to the setup pose, not to the current one, so applying at alpha 1 every
    // frame does not accumulate. Setup rotation 30 with a key of 15 gives 45 each time.
    case BoneProperty::Rotate: b.rotation = BlendAngle(b.rotation, setup.rotation + v[0], o.alpha); break;
    case BoneProperty::Translate:
        b.x = Blend(b.x, setup.x + v[0], o.alpha);
        b.y = Blend(b.y, setup.y + v[1], o.alpha);
        break;
    case BoneProperty::Scale:
        b.scaleX = Blend(b.scaleX, setup.scaleX * v[0], o.alpha);
        b.scaleY = Blend(b.scaleY, setup.scaleY * v[1], o.alpha);
        break;
    }
}

void ColorTimeline::Apply(Skeleton& skeleton, float, float time, std::vector<Event>*, const ApplyOptions& o) const {
    if (slot < 0 || slot >= static_cast<int>(skeleton.slots().size()) || frames.times.empty()) return;
    float v[4];
    frames.Sample(time, v);
    Slot& s = skeleton.slots()[slot];
    engine::Color target{v[0], v[1], v[2], v[3]};
    s.color = o.alpha >= 1 ? target : s.color + (target - s.color) * o.alpha;
}

void AttachmentTimeline::Apply(Skeleton& skeleton, float, float time, std::vector<Event>*, const ApplyOptions& o) const {
    if (!o.attachments || slot < 0 || slot >= static_cast<int>(skeleton.slots().size())) return;
    int i = KeyIndex(times, time);
    // Before the first key the slot keeps whatever attachment it already has.
    if (i < 0) return;
    Slot& s = skeleton.slots()[slot];
    s.SetAttachment(names[i] ? skeleton.GetAttachment(slot, *names[i]) : nullptr);
}

void DrawOrderTimeline::Apply(Skeleton& skeleton, float, float time, std::vector<Event>*, const ApplyOptions& o) const {
    if (!o.drawOrder) return;
    int i = KeyIndex(times, time);
    if (i < 0) return;
    auto& order = skeleton.drawOrder();
    auto& slots = skeleton.slots();
    // The list is rebuilt only once a key is in force. It holds pointers into the skeleton's
    // slots, and indices out of range are skipped.
    order.clear();
    if (orders[i].empty()) {
        for (auto& s : slots) order.push_back(&s);
        return;
    }
    for (int index : orders[i]) {
        if (index >= 0 && index < static_cast<int>(slots.size())) order.push_back(&slots[index]);
    }
}

void EventTimeline::Apply(Skeleton&, float lastTime, float time, std::vector<Event>* out, const ApplyOptions&) const {
    if (!out) return;
    for (const Event& e : events) {
        // The interval excludes its start and includes its end, so consecutive calls do not report
        // an event twice. A lastTime of -1 lets an event at time 0 fire.
        if (e.time > lastTime && e.time <= time) out->push_back(e);
    }
}

Animation::Animation(std::string name, std::vector<std::unique_ptr<Timeline>> timelines, float duration)
    : _name(std::move(name)), _timelines(std::move(timelines)), _duration(duration) {}

void Animation::Apply(Skeleton& skeleton, float lastTime, float time, bool loop, std::vector<Event>* events,
                      const ApplyOptions& options) const {
    if (loop && _duration > 0) {
        float loops = std::floor(time / _duration);
        float lastLoops = lastTime < 0 ? loops : std::floor(lastTime / _duration);
        float wrapped = time - loops * _duration;
        float lastWrapped = lastTime < 0 ? -1 : lastTime - lastLoops * _duration;
        // With duration 2, going from 1.5 to 2.5 gives loops 1 and lastLoops 0. Events are
        // gathered from 1.5 to 2, then from -1 to 0.5, so one at time 0 of the new loop is
        // included.
        if (events && lastTime >= 0 && lastLoops < loops) {
            // Crossed the end of a loop: the rest of the old loop, then the start of the new one.
            for (auto& t : _timelines) {
                if (dynamic_cast<EventTimeline*>(t.get())) {
                    t->Apply(skeleton, lastWrapped, _duration, events, options);
                    t->Apply(skeleton, -1, wrapped, events, options);
                }
            }
            // The events are already collected; the pass below now only sets the pose.
            events = nullptr;
        }
        for (auto& t : _timelines) t->Apply(skeleton, lastWrapped, wrapped, events, options);
        return;
    }
    // Also reached by a looping animation of zero duration, which would otherwise divide by zero.
    // Past the end both times clamp to the duration, so the last pose holds and no event repeats.
    float clamped = std::min(time, _duration);
    float lastClamped = lastTime < 0 ? -1 : std::min(lastTime, _duration);
    if (lastClamped >= clamped && lastTime >= 0) events = nullptr; // nothing new to fire
    for (auto& t : _timelines) t->Apply(skeleton, lastClamped, clamped, events, options);
}

} // namespace skeleton
