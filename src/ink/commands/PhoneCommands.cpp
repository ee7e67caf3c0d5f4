/*
 * Moves the story's lines and choices onto the phone and back, and sends pictures to its chat.
 * Showing and hiding mirror each other: the kept panel is hidden, both factories create the
 * screens of the other kind, and isPhone and phoneCharacter in the book profile follow. Both
 * complete after a delay, while the picture command completes at once.
 */
#include "ink/commands/PhoneCommands.h"

#include "rx/FrameScheduler.h"

namespace Quorvane::Talewind {

using DialogueType = DialogueFactory::DialogueType;
using ChoicesType = ChoicesFactory::ChoicesType;

void CmdShowPhone::Setup(DialogueFactory::IDialoguePanel& panel, DialogueFactory::Contract& dialogueFactory,
                         ChoicesFactory::Contract& choicesFactory, di::Lazy<UIPhone> phone,
                         BookProfileData& bookProfile) {
    _panel = &panel;
    _dialogueFactory = &dialogueFactory;
    _choicesFactory = &choicesFactory;
    _phone = phone;
    _bookProfile = &bookProfile;
}

void CmdShowPhone::Run() {
    std::string character;
    if (!ReadText(0, character)) return;
    // A scene without the phone fails here, before the story panel is put away.
    UIPhone* phone = _phone.Value();
    _panel->Hide();
    _choicesFactory->Create(ChoicesType::Phone);
    if (DialogueFactory::IDialoguePanel* phonePanel = _dialogueFactory->Create(DialogueType::Phone)) _panel = phonePanel;
    phone->Init(character);
    _bookProfile->isPhone = true;
    _bookProfile->phoneCharacter = character;
    // The wait is tied to the phone object, not to this command's panel.
    CompleteAfter(completeSeconds, engine::ObjectRef<engine::Object>(phone));
}

void CmdHidePhone::Setup(DialogueFactory::IDialoguePanel& panel, DialogueFactory::Contract& dialogueFactory,
                         ChoicesFactory::Contract& choicesFactory, BookProfileData& bookProfile,
                         IBookProfileSaver& bookProfileSaver, di::DiContainer& container) {
    _panel = &panel;
    _dialogueFactory = &dialogueFactory;
    _choicesFactory = &choicesFactory;
    _bookProfile = &bookProfile;
    _bookProfileSaver = &bookProfileSaver;
    _sceneAlive = container.aliveToken();
}

void CmdHidePhone::Run() {
    _panel->Hide();
    _choicesFactory->Create(ChoicesType::Simple);
    // If no story panel is made, _panel stays the one hidden above, and the timer shows that one
    // again.
    if (DialogueFactory::IDialoguePanel* storyPanel = _dialogueFactory->Create(DialogueType::Simple)) _panel = storyPanel;
    _bookProfile->isPhone = false;
    _bookProfile->phoneCharacter.clear();
    // Saved after both fields are reset, so the stored profile no longer has the phone open.
    _bookProfileSaver->Save();
    auto self = std::static_pointer_cast<CmdHidePhone>(shared_from_this());
    rx::FrameScheduler::Schedule(completeSeconds, [self] {
        // The command outlives the scene through self, but its plain pointers may not, so nothing
        // is touched once the token has expired.
        if (self->_sceneAlive.expired()) return;
        self->Complete();
        self->_panel->Show();
    });
}

void CmdSendImageToChat::Run() {
    std::string image;
    if (!ReadText(0, image)) return;
    UIPhone* phone = _phone.Value();
    // The phone runs the coroutine, so sending goes on after this command has completed and the
    // story does not wait for the picture.
    phone->StartCoroutine(phone->SendImage(image));
    Complete();
}

} // namespace Quorvane::Talewind
