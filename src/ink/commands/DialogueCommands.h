#pragma once
// The commands that drive the current dialogue panel: its visibility, bubble kind, emotion, alerts and
// answer timer, the hero's name entry and the important-moment event.
#include "app/sound/ISoundController.h"
#include "di/DiContainer.h"
#include "di/SignalBus.h"
#include "foundation/ui/WindowContracts.h"
#include "ink/BookController.h"
#include "ink/BookProfileData.h"
#include "ink/DialogueFactory.h"
#include "ink/commands/Command.h"
#include "rx/Disposable.h"

#include <memory>

namespace Quorvane::Talewind {

/// Base of the commands that act on the dialogue panel current when they run.
class PanelAtRunCommand : public Command {
public:
    using Command::Command;
    void Setup(di::Lazy<DialogueFactory::IDialoguePanel> panel) { _panel = panel; }

protected:
    di::Lazy<DialogueFactory::IDialoguePanel> _panel;
};

/// Base of the two commands that show or hide the dialogue panel with the characteristic panel.
class DialogVisibilityCommand : public Command {
public:
    using Command::Command;
    void Setup(di::Lazy<DialogueFactory::IDialoguePanel> panel, CUICharacteristicPanel& characteristicPanel) {
        _panel = panel;
        _characteristicPanel = &characteristicPanel;
    }

protected:
    di::Lazy<DialogueFactory::IDialoguePanel> _panel;
    CUICharacteristicPanel* _characteristicPanel = nullptr;
};

/// "HideDialog": hides the dialogue panel and the characteristic panel.
class CmdHideDialog : public DialogVisibilityCommand {
public:
    using DialogVisibilityCommand::DialogVisibilityCommand;
    void Run() override;
};

/// "ShowDialog": shows the dialogue panel and the characteristic panel; runs last in its batch.
class CmdShowDialog : public DialogVisibilityCommand {
public:
    explicit CmdShowDialog(CommandFactory::CommandCreateInput input) : DialogVisibilityCommand(std::move(input)) {
        _orderPriority = 1;
    }
    void Run() override;
};

/// "Think": the following lines are thoughts.
class CmdSetMindBubble : public PanelAtRunCommand {
public:
    using PanelAtRunCommand::PanelAtRunCommand;
    void Run() override;
};

/// "SetEmotion": the emotion (p0, as written) of the next line.
class CmdSetEmotion : public PanelAtRunCommand {
public:
    using PanelAtRunCommand::PanelAtRunCommand;
    void Run() override;
};

/// "Alert": plays "Alert" and shows the parameters joined by "," on the panel of its creation.
class CmdShowAlert : public Command {
public:
    using Command::Command;
    void Setup(DialogueFactory::IDialoguePanel& panel, ISoundController& soundController);
    void Run() override;

private:
    DialogueFactory::IDialoguePanel* _panel = nullptr;
    ISoundController* _soundController = nullptr;
};

/// "TimerProgress": completes at once; 2 s later gives the panel of its creation a timer of p1 seconds
/// that picks answer p0 (from 1), unless an answer was chosen meanwhile or the book scene is gone.
class CmdTimerProgress : public Command {
public:
    static constexpr double delaySeconds = 2.0;

    using Command::Command;
    void Setup(DialogueFactory::IDialoguePanel& panel, BookController::IContract& bookController,
               di::DiContainer& container);
    void Run() override;

private:
    DialogueFactory::IDialoguePanel* _panel = nullptr;
    BookController::IContract* _bookController = nullptr;
    std::weak_ptr<void> _sceneAlive;
};

/// "SetName": opens the name entry prefilled with p0 and stores the entered name, capitalised, as the
/// hero's name; completes 0.3 s after the entry.
class CmdSetName : public Command {
public:
    static constexpr double pauseSeconds = 0.3;

    using Command::Command;
    void Setup(CUIChangeName& changeName, di::Lazy<DialogueFactory::IDialoguePanel> panel,
               BookProfileData& bookProfile, di::DiContainer& container);
    void Run() override;

private:
    void OnNameEntered(const std::string& name);

    CUIChangeName* _changeName = nullptr;
    di::Lazy<DialogueFactory::IDialoguePanel> _panel;
    BookProfileData* _bookProfile = nullptr;
    std::weak_ptr<void> _sceneAlive;
    rx::SerialDisposable _listening;
};

/// "ImportantMoment": sends the analytics event with each parameter as "Arg0", "Arg1"...
class CmdImportantMoment : public Command {
public:
    using Command::Command;
    void Setup(di::SignalBus& signalBus) { _signalBus = &signalBus; }
    void Run() override;

private:
    di::SignalBus* _signalBus = nullptr;
};

} // namespace Quorvane::Talewind
