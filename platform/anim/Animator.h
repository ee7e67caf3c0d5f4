#pragma once
// The animator: a component that plays an AnimatorController's states on its object and the objects
// below it, driven by parameters and triggers.
//
// Each frame (the Tweens phase) an enabled animator advances every layer by deltaTime * speed * the
// state's speed, follows the first transition whose conditions hold (transitions from any state
// first, then those of the current state; triggers are used up by the transition that takes them),
// blends the clips of a cross-fade by its progress, writes the tracks' values through
// PropertyBindings (a higher layer overrides by its weight) and fires the clip events that the frame
// passed, to `eventFired` and to IAnimationEventReceiver components of its object.
//
// Play and CrossFade take effect at the next animator update: the state info read right after them
// still describes the state before. Enabling the animator puts every layer in its default state and
// every parameter at its default.
#include "anim/AnimatorController.h"
#include "engine/Component.h"
#include "engine/Event.h"

#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace anim {

struct AnimatorStateInfo {
    int32_t shortNameHash = 0;
    int32_t fullPathHash = 0;
    /// Progress in lengths of the state: 0.5 halfway through the first play, 2.25 a quarter into the
    /// third loop; a non-looping state goes on counting past 1 while it stays.
    float normalizedTime = 0;
    float length = 0; // seconds of the state's clip (1 for a state without a clip)
    float speed = 1;
    bool loop = false;
    bool IsName(std::string_view name) const;
};

struct AnimatorClipInfo {
    const AnimationClip* clip = nullptr; // valid while the animator keeps its controller
    float weight = 0;
};

/// A component of the animator's object that hears its clip events.
class IAnimationEventReceiver {
public:
    virtual ~IAnimationEventReceiver() = default;
    virtual void OnAnimationEvent(const AnimationEvent& e) = 0;
};

class Animator : public engine::Component {
public:
    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

    Animator() = default;
    /// A clone shares the controller and starts in the default states.
    Animator(const Animator& other) : engine::Component(other), speed(other.speed), _controller(other._controller) {}

    /// Playback speed multiplier of every layer; 0 freezes the animation.
    float speed = 1;

    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& controller() const { return _controller; }
    int layerCount() const;

    /// Goes to `state` at `normalizedTime` (kKeepTime: keeps the time when it is the current state,
    /// else 0). Layer -1: the first layer that has the state. Unknown states are logged and ignored.
    void Play(std::string_view state, int layer = -1, float normalizedTime = kKeepTime);
    void Play(int32_t stateHash, int layer = -1, float normalizedTime = kKeepTime);
    /// Blends from the current state to `state` over `normalizedTransitionDuration` lengths of the
    /// target state, starting it at `normalizedTimeOffset`. Nothing when it is the state playing already.
    void CrossFade(std::string_view state, float normalizedTransitionDuration, int layer = -1,
                   float normalizedTimeOffset = 0);
    void CrossFade(int32_t stateHash, float normalizedTransitionDuration, int layer = -1, float normalizedTimeOffset = 0);

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int32_t value);
    int32_t GetInteger(std::string_view name) const;

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    /// The target of the running cross-fade (an empty info when none).
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    std::vector<AnimatorClipInfo> GetCurrentAnimatorClipInfo(int layer) const;
    std::vector<AnimatorClipInfo> GetNextAnimatorClipInfo(int layer) const;
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    /// Every layer to its default state, every parameter to its default.
    void Rebind();
    /// Advances by `deltaSeconds` and applies the clips (the frame loop calls it).
    void Advance(float deltaSeconds);

    engine::Event<const AnimationEvent&> eventFired;

protected:
    void OnEnable() override;
    void OnDisable() override;
    bool receivesUpdates() const override { return false; }

private:
    struct Layer {
        int state = 0;
        double time = 0; // seconds in the state, speed applied
        int next = -1;   // target of a cross-fade
        double nextTime = 0;
        double fadeElapsed = 0, fadeDuration = 0;
        float weight = 1;
        bool hasRequest = false;
        bool requestFade = false;
        int requestState = 0;
        float requestTime = 0;
        float requestDuration = 0;
    };
    struct Value {
        float f = 0;
        int32_t i = 0;
        bool b = false;
    };
    struct Sample {
        engine::GameObject* target;
        const std::string* property;
        float value;
        float weight;
    };

    bool Resolve(int32_t hash, int& layer, int& state) const;
    void Request(int32_t hash, int layer, bool fade, float time, float duration, std::string_view nameForLog);
    const Value* Param(std::string_view name, ParameterType type, bool set) const;
    Value* Param(std::string_view name, ParameterType type, bool set);
    void EnsureLayers();
    void ApplyRequest(size_t index);
    void Step(size_t index, double dt);
    void CheckTransitions(size_t index);
    bool ConditionsHold(const AnimatorTransition& t) const;
    void StartTransition(size_t index, const AnimatorTransition& t);
    void FireEvents(const AnimatorState& state, double from, double to);
    void Fire(const AnimationEvent& e);
    void SampleLayer(size_t index, std::vector<Sample>& out);
    void SampleState(const AnimatorState& state, double time, float weight, std::vector<Sample>& out);
    void ApplySamples(std::vector<std::vector<Sample>>& layers);
    engine::GameObject* Target(const std::string& path);
    double LengthOf(const AnimatorState& state) const;
    double StateSpeed(const AnimatorState& state) const;
    AnimatorStateInfo InfoOf(size_t layer, int state, double time) const;
    const AnimatorLayer* LayerData(int layer) const;

    std::shared_ptr<const AnimatorController> _controller;
    std::vector<Layer> _layers;
    std::vector<Value> _values;
    std::unordered_map<std::string, engine::ObjectRef<engine::GameObject>> _targets;
    std::vector<std::string> _warned; // "object.property" pairs without a binding, logged once
};

} // namespace anim
