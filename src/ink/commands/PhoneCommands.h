#pragma once
// The commands that move the dialogue between the story panel and the phone chat, and send a
// picture into the chat.
#include "di/DiContainer.h"
#include "ink/BookProfileData.h"
#include "ink/ChoicesFactory.h"
#include "ink/DialogueFactory.h"
#include "ink/commands/Command.h"
#include "ink/host/IBookProfileSaver.h"
#include "inkstage/UIPhone.h"

#include <memory>

namespace Quorvane::Talewind {

/// "ShowPhone": hides the panel of its creation, makes the phone the current panel and choice screen,
/// opens the chat with the companion p0 (its library name) and remembers it in the profile; completes
/// 0.5 s later, whether or not the chat has finished opening.
class CmdShowPhone : public Command {
public:
    static constexpr double completeSeconds = 0.5;

    using Command::Command;
    void Setup(DialogueFactory::IDialoguePanel& panel, DialogueFactory::Contract& dialogueFactory,
               ChoicesFactory::Contract& choicesFactory, di::Lazy<UIPhone> phone, BookProfileData& bookProfile);
    void Run() override;

private:
    DialogueFactory::IDialoguePanel* _panel = nullptr;
    DialogueFactory::Contract* _dialogueFactory = nullptr;
    ChoicesFactory::Contract* _choicesFactory = nullptr;
    di::Lazy<UIPhone> _phone;
    BookProfileData* _bookProfile = nullptr;
};

/// "HidePhone": runs first in its batch; hides the panel of its creation (the phone), makes the story
/// panel current again, forgets the companion and saves the profile at once; completes 0.3 s later and
/// then shows the story panel.
class CmdHidePhone : public Command {
public:
    static constexpr double completeSeconds = 0.3;

    explicit CmdHidePhone(CommandFactory::CommandCreateInput input) : Command(std::move(input)) { _orderPriority = -1; }
    void Setup(DialogueFactory::IDialoguePanel& panel, DialogueFactory::Contract& dialogueFactory,
               ChoicesFactory::Contract& choicesFactory, BookProfileData& bookProfile,
               IBookProfileSaver& bookProfileSaver, di::DiContainer& container);
    void Run() override;

private:
    DialogueFactory::IDialoguePanel* _panel = nullptr;
    DialogueFactory::Contract* _dialogueFactory = nullptr;
    ChoicesFactory::Contract* _choicesFactory = nullptr;
    BookProfileData* _bookProfile = nullptr;
    IBookProfileSaver* _bookProfileSaver = nullptr;
    std::weak_ptr<void> _sceneAlive;
};

/// "SendImageToChat": the picture of the book item p0 goes with the chat's next message; completes at
/// once, without waiting for the picture.
class CmdSendImageToChat : public Command {
public:
    using Command::Command;
    void Setup(di::Lazy<UIPhone> phone) { _phone = phone; }
    void Run() override;

private:
    di::Lazy<UIPhone> _phone;
};

} // namespace Quorvane::Talewind
