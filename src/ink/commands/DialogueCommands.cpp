/*
 * Drives the dialogue panel and what surrounds it: bubbles, emotions, alerts, the answer timer,
 * the hero's name entry and an analytics signal. Most commands act and complete within Run. The
 * name entry stays open across two pauses and the reader's input, and the delayed callbacks check
 * the scene's token before they touch scene objects.
 */
#include "ink/commands/DialogueCommands.h"

#include "base/Strings.h"
#include "base/Utf8.h"
#include "menus/MAnalytics.h"
#include "rx/FrameScheduler.h"

#include <fmt/format.h>

namespace Quorvane::Talewind {

using Analytics::MAnalytics;

void CmdHideDialog::Run() {
    _panel->Hide();
    _characteristicPanel->Hide.Execute();
    Complete();
}

void CmdShowDialog::Run() {
    _panel->Show();
    _characteristicPanel->Show.Execute();
    Complete();
}

void CmdSetMindBubble::Run() {
    _panel->SetBubbleType(DialogueFactory::BubbleType::Mind);
    Complete();
}

void CmdSetEmotion::Run() {
    std::string emotion;
    if (!ReadText(0, emotion)) return;
    _panel->SetEmotion(emotion);
    Complete();
}

void CmdShowAlert::Setup(DialogueFactory::IDialoguePanel& panel, ISoundController& soundController) {
    _panel = &panel;
    _soundController = &soundController;
}

void CmdShowAlert::Run() {
    _soundController->PlaySound("Alert");
    // All parameters form one text, so an alert may contain commas: "Wait" and " stop" show as
    // "Wait, stop".
    _panel->ShowAlert(base::Join(",", Parameters()));
    Complete();
}

void CmdTimerProgress::Setup(DialogueFactory::IDialoguePanel& panel, BookController::IContract& bookController,
                             di::DiContainer& container) {
    _panel = &panel;
    _bookController = &bookController;
    _sceneAlive = container.aliveToken();
}

void CmdTimerProgress::Run() {
    int32_t responce = 0;
    int32_t time = 0;
    if (!ReadInt(0, responce) || !ReadInt(1, time)) return;
    // The timer outlives the command: it keeps what it needs, and the scene's token says they are there.
    auto* panel = _panel;
    auto* bookController = _bookController;
    // Remembered to notice an answer given during the delay: if the count was 4 and is 5 when the
    // callback runs, the timer belongs to a question already answered and is not shown.
    int32_t answers = bookController->AnswerCount();
    rx::FrameScheduler::Schedule(delaySeconds, [panel, bookController, answers, time, responce, alive = _sceneAlive] {
        if (alive.expired() || bookController->AnswerCount() != answers) return;
        panel->SetTimer(time, responce);
    });
    // Completes without waiting for the delay, so the commands that follow are not held up by the
    // timer.
    Complete();
}

void CmdSetName::Setup(CUIChangeName& changeName, di::Lazy<DialogueFactory::IDialoguePanel> panel,
                       BookProfileData& bookProfile, di::DiContainer& container) {
    _changeName = &changeName;
    _panel = panel;
    _bookProfile = &bookProfile;
    _sceneAlive = container.aliveToken();
}

void CmdSetName::Run() {
    std::string proposed;
    if (!ReadText(0, proposed)) return;
    // Listening keeps the command alive until the name comes, whatever the runner does with it, or
    // until the name entry goes with its scene.
    auto self = std::static_pointer_cast<CmdSetName>(shared_from_this());
    rx::Disposable listening =
        _changeName->OnChangeName.Subscribe([self](const std::string& name) { self->OnNameEntered(name); });
    listening.AddTo(_changeName);
    _listening.Set(listening);
    _panel->Hide();
    // The proposed name is stored at once and exactly as written; the name entry is opened with it
    // after the pause.
    _bookProfile->mainCharacterName = proposed;
    rx::FrameScheduler::Schedule(pauseSeconds, [self] {
        if (!self->_sceneAlive.expired()) self->_changeName->Show.Execute(self->_bookProfile->mainCharacterName);
    });
}

void CmdSetName::OnNameEntered(const std::string& name) {
    // Taken before the listening is dropped, because the listener's own pointer may be the last
    // one that keeps this command alive.
    auto self = std::static_pointer_cast<CmdSetName>(shared_from_this());
    _listening.Set(rx::Disposable());
    // Lowercases everything before raising the first letter, so "mARY ANN" is stored as "Mary
    // ann".
    _bookProfile->mainCharacterName = base::Utf8::ToUpperFirst(base::Utf8::ToLower(name));
    rx::FrameScheduler::Schedule(pauseSeconds, [self] {
        if (self->_sceneAlive.expired()) return;
        // The panel is back before Complete, so whatever the completion starts finds it shown.
        self->_panel->Show();
        self->Complete();
    });
}

void CmdImportantMoment::Run() {
    std::vector<std::pair<std::string, std::string>> parameters;
    const auto& values = Parameters();
    // Names each value by its position: two parameters are sent as Arg0 and Arg1, and a command
    // without any still fires the signal with an empty list.
    for (size_t i = 0; i < values.size(); ++i) parameters.emplace_back(fmt::format("Arg{0}", i), values[i]);
    _signalBus->Fire(MAnalytics::SendEventSignal{MAnalytics::EventType::ImportantMoment, std::move(parameters)});
    Complete();
}

} // namespace Quorvane::Talewind
