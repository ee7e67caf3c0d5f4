#pragma once
// The entry component of the shell: owns the global state machine (one scenario per state), does the
// first-run bookkeeping and the one-time reset of the download cache.
#include "app/configs/RootConfig.h"
#include "base/DateTime.h"
#include "di/DiContainer.h"
#include "engine/Component.h"
#include "foundation/scenarios/Scenario.h"
#include "foundation/ui/CTime.h"
#include "engine/Math.h"
#include "rx/Disposable.h"
#include "rx/ReactiveProperty.h"

#include <cstdint>
#include <string>

namespace Quorvane::Talewind {

class App : public engine::Component, public di::IInjectable {
public:
    static constexpr const char* FIRST_LAUNCH_KEY = "FIRST_START";
    static constexpr const char* FIRST_LAUNCH_DATE_KEY = "FIRST_START_TIME";

    enum class States : int32_t { Startup = 0, Menu = 1, Game = 2, Quit = 3 };
    /// The values are the scenes' build indexes.
    enum class Scenes : int32_t { Boot = 0, Menu = 1, Gameplay = 2 };

    /// Values handed between scenes and scenarios.
    struct Buffers {
        static inline engine::Vector2 AddResourceFxPopupStartPosBuffer{0, 0};
        static inline rx::ReactiveProperty<int32_t> bookID{1};
        static inline std::string knot;
        static inline bool needShowBookWindow = false;
        static inline Scenes scene = Scenes::Boot;
        /// Back to the initial values (tests).
        static void Reset();
    };

    struct Constants {
        static constexpr const char* CRYSTALS_RESOURCE = "crystal";
        static constexpr const char* KEYS_RESOURCE = "key";
        static constexpr float FIRST_LAUNCH_ANALYTIC_TIME_MINUTES = 1440.0f;
        static constexpr float FIRST_LAUNCH_ANALYTIC_SEND_PERIOD_SEC = 30.0f;
        static constexpr const char* START_BUNDLE = "start_bundle";
        static constexpr const char* CACHE_RESET_KEY_1 = "cache_reset_1.4";
    };

    App();
    App(const App& other);

    /// Called on injection. The references must outlive the component. Starts the state machine: the
    /// start-up scenario runs before this returns.
    using StateScenario = Harrowby_::Fizzick::GlobalStateScenario<States>;
    void Setup(StateScenario& startup, StateScenario& menu, StateScenario& book, StateScenario& quit,
               RootConfig& config, CTime& time);
    /// Setup with the container's four scenarios, configuration and time service.
    void InjectDependencies(di::DiContainer& container) override;
    /// Frame target 60 (the engine's log has no stack-trace setting to change).
    static void SetRuntimeSettings();
    void BindGlobalStates();

    /// "FIRST_START" (default 1) is above 0.
    static bool IsFirstLaunch();
    /// The stored first-launch time as a local time, or DateTime::MinValue when none (or unreadable).
    static base::DateTime FirstLaunchTime();

    States state() const { return _state.Value(); }
    States prevState() const { return _prevState.Value(); }
    /// Whether the download cache keeps bundles compressed (set when the app wakes).
    static bool cacheCompressed() { return _cacheCompressed; }

protected:
    void Awake() override;
    void OnDisable() override;

private:
    rx::ReactiveProperty<States> _state{States::Startup};
    rx::ReactiveProperty<States> _prevState{States::Startup};
    rx::CompositeDisposable _lifetimeDisposables;
    StateScenario* _startupScenario = nullptr;
    StateScenario* _menuLaunchScenario = nullptr;
    StateScenario* _bookLaunchScenario = nullptr;
    StateScenario* _quitScenario = nullptr;
    RootConfig* _config = nullptr;
    CTime* _time = nullptr;
    static inline bool _cacheCompressed = false;
};

} // namespace Quorvane::Talewind
