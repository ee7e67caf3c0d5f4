#pragma once
// Animation data: clips (key-framed tracks over object properties, events at times) and controllers
// (parameters, layers of states with transitions), read from JSON in data/.
//
// JSON form of a controller:
// {
//   "parameters": [{"name": "Open", "type": "Trigger"}, {"name": "Speed", "type": "Float", "default": 1}],
//   "clips": [{"name": "show", "length": 0.5, "loop": false,
//              "tracks": [{"path": "Panel", "property": "alpha", "keys": [{"time": 0, "value": 0}, {"time": 0.5, "value": 1}]}],
//              "events": [{"time": 0.5, "function": "OnShown", "string": "", "float": 0, "int": 0}]}],
//   "layers": [{"name": "Base Layer", "weight": 1, "defaultState": "Idle",
//               "states": [{"name": "Idle", "clip": "idle", "speed": 1, "speedParameter": ""}],
//               "transitions": [{"from": "Idle", "to": "Show", "duration": 0.25, "fixedDuration": true,
//                                "hasExitTime": false, "exitTime": 1, "offset": 0,
//                                "conditions": [{"parameter": "Open", "mode": "If", "threshold": 0}]}]}]
// }
// "from": "Any" (or "*") makes a transition from any state. Parameter types: Float, Int, Bool, Trigger.
// Condition modes: If, IfNot, Greater, Less, Equals, NotEqual. Track keys are AnimationCurve keys.
// A clip without "length" lasts until its last key or event.
#include "engine/AnimationCurve.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace anim {

/// The hash of a state or parameter name (32-bit FNV-1a of its UTF-8 bytes).
int32_t StringToHash(std::string_view name);

struct AnimationEvent {
    float time = 0;
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0;
    int32_t intParameter = 0;
};

struct AnimationTrack {
    std::string path;     // "" for the animator's own object, else a "a/b" path below it
    std::string property; // a PropertyBindings name
    engine::AnimationCurve curve;
};

struct AnimationClip {
    std::string name;
    float length = 0; // seconds
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events; // by time
};

enum class ParameterType : int32_t { Float = 1, Int = 3, Bool = 4, Trigger = 9 };
enum class ConditionMode : int32_t { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };

struct AnimatorParameter {
    std::string name;
    int32_t nameHash = 0;
    ParameterType type = ParameterType::Float;
    float defaultFloat = 0;
    int32_t defaultInt = 0;
    bool defaultBool = false;
};

struct AnimatorCondition {
    std::string parameter;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0;
};

struct AnimatorTransition {
    int from = -1; // state index, -1 for any state
    int to = -1;
    float duration = 0;        // seconds, or a fraction of the source state's length
    bool fixedDuration = true; // duration in seconds
    bool hasExitTime = false;
    float exitTime = 1;        // normalised time of the source state
    float offset = 0;          // normalised start time in the target state
    std::vector<AnimatorCondition> conditions;
};

struct AnimatorState {
    std::string name;
    int32_t nameHash = 0;
    int32_t fullPathHash = 0; // hash of "Layer.State"
    int clip = -1;            // index into clips, -1 for none
    float speed = 1;
    std::string speedParameter; // a float parameter multiplying speed, or ""
};

struct AnimatorLayer {
    std::string name;
    float weight = 1;
    int defaultState = 0;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;

    /// The index of the state with that short-name or full-path hash, or -1.
    int FindState(int32_t hash) const;
};

class AnimatorController {
public:
    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;
    std::vector<AnimationClip> clips;

    const AnimationClip* ClipOf(const AnimatorState& state) const;
    int FindParameter(std::string_view name) const;

    /// The controller of a JSON form; std::nullopt (and a warning naming the problem) otherwise.
    static std::optional<AnimatorController> FromJson(const nlohmann::json& json);
    static std::shared_ptr<const AnimatorController> FromJsonText(std::string_view text);
    /// The same without the warning: nullptr and `error` naming the problem.
    static std::optional<AnimatorController> FromJson(const nlohmann::json& json, std::string& error);
    static std::shared_ptr<AnimatorController> FromJsonText(std::string_view text, std::string& error);
    /// Reads a controller file; nullptr (and a warning) when it is missing or invalid.
    static std::shared_ptr<const AnimatorController> LoadFile(const std::string& path);
    /// Reads a controller from the app's resources ("animators/door" finds animators/door.json);
    /// nullptr (and a warning) when it is missing or invalid.
    static std::shared_ptr<const AnimatorController> LoadResource(std::string_view path);
};

} // namespace anim
