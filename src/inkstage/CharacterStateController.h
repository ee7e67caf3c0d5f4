#pragma once
// A character's emotions as engine animator states: cross-fades to the requested state, the frame
// rate of each state from the library character, pause and resume.
//
// States are named after emotions, and each state's clip carries the state's name: Refresh compares
// the requested name with the clip that plays.
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"

#include <string>

namespace anim {
class Animator;
}

namespace Quorvane::Talewind {

struct LibCharacter;
class SampleManualUpdator;

class CharacterStateController : public engine::Component {
public:
    CharacterStateController() = default;
    CharacterStateController(const CharacterStateController& other)
        : engine::Component(other), transitionTime(other.transitionTime) {}

    /// Attaches the library character whose frame rates apply (null: none). The record must outlive
    /// this component (the content library keeps its records for the scene).
    void Init(const LibCharacter* libCharacter) { _libCharacter = libCharacter; }
    /// Requests a state; the empty text keeps the earlier request.
    void SetState(const std::string& nState);
    /// Cross-fades to the requested state, unless its clip plays already; deferred to Play while paused.
    void Refresh();
    void SetStateDefferedCrossfade(anim::Animator& animator, const std::string& stateName);
    /// The manual updater's frame rate for a state, when a library character and an updater are there.
    void SetFps(const std::string& stateName);
    void Pause();
    void Play();

    bool isPaused() const { return pause; }

    /// Cross-fade duration in lengths of the target state.
    float transitionTime = 0;
    std::string newState;
    std::string actualState;
    /// Normalised time of the animation at the last pause (the transition time after a cross-fade).
    float pauseTime = 0;
    engine::ObjectRef<anim::Animator> charAnimator;
    engine::ObjectRef<SampleManualUpdator> manualUpdator;
    /// Raised after every state change and every resume.
    engine::Event<> OnChangeState;
    /// Raised after every pause.
    engine::Event<> OnPause;

protected:
    void Awake() override;
    bool receivesUpdates() const override { return false; }

private:
    const LibCharacter* _libCharacter = nullptr;
    bool pause = false;
    bool needSetState = false;
};

} // namespace Quorvane::Talewind
