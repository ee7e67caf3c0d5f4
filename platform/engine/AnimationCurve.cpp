/*
 * Keeps key frames sorted by time with no two at the same time, and interpolates between them.
 * Every key, whether from the constructor, the factories or JSON, enters through AddKey, which
 * upholds that order. Evaluate depends on it: it finds the segment by binary search and hands its
 * two ends to Hermite, whose division by the span needs distinct times. ToJson and FromJson mirror
 * each other, including the text form of infinite tangents.
 */
#include "engine/AnimationCurve.h"

#include "engine/Debug.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

using nlohmann::json;

namespace {

// JSON has no literal for infinity and the library would dump it as null, so the sign is kept in a
// string that NumberFrom reads back.
json NumberJson(float value) {
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return value;
}

// A finite number, or an infinite tangent written as text.
std::optional<float> NumberFrom(const json& j, bool allowInfinite) {
    if (j.is_number()) {
        const auto v = j.get<double>();
        if (!std::isfinite(v)) return std::nullopt;
        return static_cast<float>(v);
    }
    if (allowInfinite && j == "Infinity") return std::numeric_limits<float>::infinity();
    if (allowInfinite && j == "-Infinity") return -std::numeric_limits<float>::infinity();
    return std::nullopt;
}

// A missing tangent becomes 0, but one that is present and unreadable rejects the key. Time and
// value must be finite numbers, so the text "Infinity" is accepted for tangents alone.
std::optional<Keyframe> KeyFrom(const json& j) {
    if (!j.is_object() || !j.contains("time") || !j.contains("value")) return std::nullopt;
    const auto time = NumberFrom(j["time"], false);
    const auto value = NumberFrom(j["value"], false);
    const auto in = j.contains("inTangent") ? NumberFrom(j["inTangent"], true) : std::optional<float>(0.0f);
    const auto out = j.contains("outTangent") ? NumberFrom(j["outTangent"], true) : std::optional<float>(0.0f);
    if (!time || !value || !in || !out) return std::nullopt;
    return Keyframe(*time, *value, *in, *out);
}

float Hermite(const Keyframe& a, const Keyframe& b, float time) {
    const float span = b.time - a.time;
    // Checked before the blend, because at s = 0 an infinite tangent would be multiplied by 0 and
    // give NaN.
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;
    const float s = (time - a.time) / span;
    const float s2 = s * s, s3 = s2 * s;
    // Tangents are per time unit, so span scales them to the 0..1 range of s. With flat tangents
    // from (0, 0) to (1, 10), time 0.25 gives a weight of 3 * 0.0625 - 2 * 0.015625 = 0.15625 for
    // b, so the result is 1.5625.
    return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * span * a.outTangent + (-2 * s3 + 3 * s2) * b.value +
           (s3 - s2) * span * b.inTangent;
}

} // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
    for (const Keyframe& k : keys) AddKey(k);
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Equal times would divide by zero below; the single key keeps valueStart and valueEnd is
    // dropped.
    if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
    // From (0, 0) to (2, 10) the slope is 5; with both inner tangents equal to it, the cubic
    // reduces to a straight line.
    const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve({Keyframe(timeStart, valueStart, 0, slope), Keyframe(timeEnd, valueEnd, slope, 0)});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
    return AnimationCurve({Keyframe(timeStart, valueStart), Keyframe(timeEnd, valueEnd)});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return Linear(timeStart, value, timeEnd, value);
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    // NaN fails both range checks below, and the search would then return end(), which must not be
    // dereferenced.
    if (std::isnan(time)) return _keys.front().value;
    if (time <= _keys.front().time) return _keys.front().value;
    if (time >= _keys.back().time) return _keys.back().value;
    // Here time lies strictly between the first and last key, so next has a key before it. A time
    // equal to an inner key selects the segment starting there, which is why a step takes its new
    // value exactly at the key.
    const auto next = std::upper_bound(_keys.begin(), _keys.end(), time,
                                       [](float t, const Keyframe& k) { return t < k.time; });
    return Hermite(*(next - 1), *next, time);
}

int AnimationCurve::AddKey(const Keyframe& key) {
    const auto at = std::lower_bound(_keys.begin(), _keys.end(), key.time,
                                     [](const Keyframe& k, float t) { return k.time < t; });
    // lower_bound gives the first key not earlier than the new one, so a duplicate can only be at
    // this position. With keys at 0 and 2, adding 1 returns index 1 and adding 2 returns -1.
    if (at != _keys.end() && at->time == key.time) return -1;
    const auto inserted = _keys.insert(at, key);
    return static_cast<int>(inserted - _keys.begin());
}

void AnimationCurve::RemoveKey(int index) {
    if (index >= 0 && index < length()) _keys.erase(_keys.begin() + index);
}

json AnimationCurve::ToJson() const {
    json keys = json::array();
    for (const Keyframe& k : _keys) {
        keys.push_back({{"time", k.time}, {"value", k.value}, {"inTangent", NumberJson(k.inTangent)},
                        {"outTangent", NumberJson(k.outTangent)}});
    }
    return json{{"keys", keys}};
}

std::optional<AnimationCurve> AnimationCurve::FromJson(const json& j) {
    const json* keys = j.is_array() ? &j : (j.is_object() && j.contains("keys") ? &j["keys"] : nullptr);
    if (keys == nullptr || !keys->is_array()) {
        Debug::LogWarning("AnimationCurve: expected {\"keys\": [...]}, got " + j.dump().substr(0, 80));
        return std::nullopt;
    }
    AnimationCurve curve;
    // One unreadable key rejects the whole curve, while a repeated time is dropped silently
    // because AddKey's -1 is ignored here.
    for (const json& entry : *keys) {
        const auto key = KeyFrom(entry);
        if (!key) {
            Debug::LogWarning("AnimationCurve: a key needs numeric time and value, got " + entry.dump().substr(0, 80));
            return std::nullopt;
        }
        curve.AddKey(*key);
    }
    return curve;
}

} // namespace engine
