/*
 * Drives the application through a state property to which four scenarios are bound, each started
 * when its state comes up. Injection leads to Setup, which stores the services and then binds the
 * scenarios; Awake separately handles cache clearing and the first-launch record in the player
 * preferences. The configuration and time pointers are null until Setup has run, so Awake checks
 * them before use.
 */
#include "app/App.h"

#include "app/BookLaunchScenario.h"
#include "app/MenuLaunchScenario.h"
#include "app/QuitScenario.h"
#include "app/StartupScenario.h"

#include "assets/Addressables.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Device.h"
#include "engine/PlayerPrefs.h"
#include "foundation/scenarios/IObservableExtensions.h"
#include "foundation/ui/CTime.h"

#include <charconv>

namespace Quorvane::Talewind {

namespace {
// Ticks of 1601-01-01 00:00 UTC, the origin of file times.
constexpr int64_t kFileTimeEpochTicks = 504'911'232'000'000'000;
} // namespace

void App::Buffers::Reset() {
    AddResourceFxPopupStartPosBuffer = {0, 0};
    // Set through the property rather than replaced, so existing subscribers stay attached and see
    // the change.
    bookID.SetValue(1);
    knot.clear();
    needShowBookWindow = false;
    scene = Scenes::Boot;
}

App::App() = default;

// A copy starts its own state machine when it is set up; it shares nothing with the original.
App::App(const App& other) : engine::Component(other), di::IInjectable(other) {}

void App::InjectDependencies(di::DiContainer& container) {
    Setup(*container.Resolve<StartupScenario>(), *container.Resolve<MenuLaunchScenario>(),
          *container.Resolve<BookLaunchScenario>(), *container.Resolve<QuitScenario>(),
          *container.Resolve<RootConfig>(), *container.Resolve<CTime>());
}

void App::Setup(StateScenario& startup, StateScenario& menu, StateScenario& book, StateScenario& quit,
                RootConfig& config, CTime& time) {
    SetRuntimeSettings();
    _startupScenario = &startup;
    _menuLaunchScenario = &menu;
    _bookLaunchScenario = &book;
    _quitScenario = &quit;
    _config = &config;
    _time = &time;
    // Comes last because binding the Startup state already runs its scenario, so the pointers have
    // to be in place.
    BindGlobalStates();
}

void App::SetRuntimeSettings() { engine::Application::SetTargetFrameRate(60); }

void App::BindGlobalStates() {
    using Harrowby_::Fizzick::Extensions::IObservableExtensions;
    _prevState.SetValue(States::Startup);
    _state.SetValue(States::Startup);
    auto bind = [this](States state, StateScenario& scenario, bool passPrevious) {
        rx::Observable<States> stream = _state.Where([state](States s) { return s == state; });
        // The previous state is read when the state arrives, not when the binding is made. Only
        // the menu scenario gets it; the others receive their own state.
        if (passPrevious) stream = stream.Select([this](States) { return _prevState.Value(); });
        auto holder = IObservableExtensions::SubscribeGlobalStateScenario(stream, _prevState, _state, scenario);
        _lifetimeDisposables.Add(rx::Disposable(holder));
    };
    bind(States::Startup, *_startupScenario, false);
    bind(States::Menu, *_menuLaunchScenario, true);
    bind(States::Game, *_bookLaunchScenario, false);
    bind(States::Quit, *_quitScenario, false);
}

// A missing key counts as a first launch; BookLaunchScenario::Run writes 0 when a book is opened.
bool App::IsFirstLaunch() { return engine::PlayerPrefs::GetInt(FIRST_LAUNCH_KEY, 1) > 0; }

base::DateTime App::FirstLaunchTime() {
    if (!engine::PlayerPrefs::HasKey(FIRST_LAUNCH_DATE_KEY)) return base::DateTime::MinValue;
    std::string text = engine::PlayerPrefs::GetString(FIRST_LAUNCH_DATE_KEY);
    int64_t fileTime = 0;
    auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), fileTime);
    // The whole text must be a number: "123x" stops at the x and is refused. The upper limit
    // subtracts the epoch from MaxTicks instead of adding it to the parsed value, so the addition
    // below cannot overflow.
    if (err != std::errc() || end != text.data() + text.size() || fileTime < 0 ||
        fileTime > base::DateTime::MaxTicks - kFileTimeEpochTicks) {
        engine::Debug::LogError("App: the stored first launch time '" + text + "' is not a file time");
        return base::DateTime::MinValue;
    }
    return base::DateTime(fileTime + kFileTimeEpochTicks, base::DateTimeKind::Utc).ToLocalTime();
}

void App::Awake() {
    const bool debugBuild = _config ? _config->Dev.debugBuild : Configs::IsDebugBuild();
    engine::Debug::Log("App " + engine::AppInfo::version() + (debugBuild ? ", debug build" : ", release build"));
    if (_config && _config->Dev.ClearCacheOnStart()) assets::Caching::ClearCache();
    if (engine::PlayerPrefs::GetInt(Constants::CACHE_RESET_KEY_1, 0) == 0) {
        // Stored under this key so that later starts find 1 and keep their cache.
        engine::PlayerPrefs::SetInt(Constants::CACHE_RESET_KEY_1, 1);
        assets::Caching::ClearCache();
    }
    if (_config) _cacheCompressed = _config->Dev.compressCache;
    // Written only while the key is absent, so later starts keep the first time. Without a time
    // service nothing is stored and a later wake can still do it. The value is a decimal count of
    // ticks since 1601, the form FirstLaunchTime parses.
    if (!engine::PlayerPrefs::HasKey(FIRST_LAUNCH_DATE_KEY) && _time) {
        int64_t fileTime = _time->Time().Ticks() - kFileTimeEpochTicks;
        engine::PlayerPrefs::SetString(FIRST_LAUNCH_DATE_KEY, std::to_string(fileTime));
    }
}

// Ends the state bindings, so later state changes start no scenario through them.
void App::OnDisable() { _lifetimeDisposables.Clear(); }

} // namespace Quorvane::Talewind
