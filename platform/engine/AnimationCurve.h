#pragma once
// A curve through key frames: cubic Hermite between neighbouring keys (each key's outgoing tangent and
// the next key's incoming tangent, in value per time unit), flat before the first key and after the last.
// An infinite tangent makes a step: the value holds until the next key.
//
// JSON form: {"keys": [{"time": 0, "value": 0, "inTangent": 0, "outTangent": 1}, ...]}; a bare list of
// keys reads too; missing tangents are 0; infinite tangents are written "Infinity" / "-Infinity".
#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;

    constexpr Keyframe() = default;
    constexpr Keyframe(float t, float v, float in = 0, float out = 0) : time(t), value(v), inTangent(in), outTangent(out) {}
    bool operator==(const Keyframe&) const = default;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    /// Keys are sorted by time; of keys with the same time the first stays.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    /// The straight line from (timeStart, valueStart) to (timeEnd, valueEnd); one key when the times match.
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    /// An S-curve between the two points (flat tangents at both ends).
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    /// The value at `time`; 0 for a curve without keys.
    float Evaluate(float time) const;

    const std::vector<Keyframe>& keys() const { return _keys; }
    int length() const { return static_cast<int>(_keys.size()); }
    /// Inserts in time order; -1 (and nothing added) when a key already has that time.
    int AddKey(const Keyframe& key);
    int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
    /// Ignored for an index out of range.
    void RemoveKey(int index);

    nlohmann::json ToJson() const;
    /// The curve of a JSON form, or std::nullopt (with a warning in the log) when it is not one.
    static std::optional<AnimationCurve> FromJson(const nlohmann::json& json);

    bool operator==(const AnimationCurve&) const = default;

private:
    std::vector<Keyframe> _keys;
};

} // namespace engine
