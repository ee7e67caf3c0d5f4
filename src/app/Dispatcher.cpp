/*
 * Folds six bus signals into two commands, three into ReturnToMenu and three into GoToGame, so
 * that listeners need not know which signal asked. The subscriptions begin in the constructor and
 * last until Dispose. A book request also carries its profile, which ends up in the analytics
 * event fired back on the same bus.
 */
#include "app/Dispatcher.h"

#include "app/GlobalSignals.h"
#include "engine/Debug.h"
#include "menus/SettingsController.h"

namespace Quorvane::Talewind {

using Analytics::MAnalytics;

Dispatcher::Dispatcher(di::SignalBus& signalBus) : _signalBus(&signalBus) {
    // Merge needs one element type, so each signal is reduced to a Unit; which of the three fired
    // is lost here.
    auto unit = [](const auto&) { return rx::Unit{}; };
    rx::Merge(signalBus.GetStream<BookController::ChapterEndedSignal>().Select(unit),
              signalBus.GetStream<UIGameplay::ExitButtonPressedSignal>().Select(unit),
              signalBus.GetStream<PlayerProfileController::ProfileReloadedSignal>().Select(unit))
        .Subscribe([this](const rx::Unit&) { ReturnToMenu.Execute(); })
        .AddTo(_lifetimeDisposables);
    auto profile = [](const auto& s) { return s.bookProfile; };
    rx::Merge(signalBus.GetStream<UIMemoryWindow::StartBookButtonPressedSignal>().Select(profile),
              signalBus.GetStream<UIMemoryWindow::StartMemoryButtonPressedSignal>().Select(profile),
              signalBus.GetStream<MainMenuController::GoToGamePressedSignal>().Select(profile))
        .Subscribe([this](const BookProfileData& p) { OnGoToGame(p); })
        .AddTo(_lifetimeDisposables);
}

void Dispatcher::Setup(di::SignalBus& signalBus, ILoadingUIProvider* uiLoading, PlayerProfileController* player,
                       SettingsController* settingController) {
    _signalBus = &signalBus;
    _uiLoading = uiLoading;
    _player = player;
    _settingController = settingController;
}

// The command goes first, so its subscribers, such as the menu scenario, react before the event is
// fired. The chapter is reported one higher than it is stored: chapter 0 goes out as "1". Without
// a settings controller the event is still sent, with an empty language.
void Dispatcher::OnGoToGame(const BookProfileData& profile) {
    GoToGame.Execute();
    std::string language;
    if (_settingController) language = ::Talewind::Localization::LanguageName(_settingController->LanguageSystemEnum());
    else engine::Debug::LogError("Dispatcher: no settings controller; the book start is reported without a language");
    _signalBus->Fire(MAnalytics::SendEventSignal{
        MAnalytics::EventType::PushPlay,
        std::vector<std::pair<std::string, std::string>>{{"BookID", std::to_string(profile.bookID)},
                                                         {"ChapterID", std::to_string(profile.chapter + 1)},
                                                         {"Language", language}}});
}

} // namespace Quorvane::Talewind
