/*
 * Turns each line, choice and hide request into a chain of completions: the windows hide one by
 * one, and the end of the chain opens the new bubble or starts a delay that Update steps until it
 * opens. Speech, thoughts and speaker choices meet in ShowSpeaker, which also moves the character;
 * narrator and information requests meet in ShowOwnLine. They share one pending delay, which
 * HideAllExcept clears before each new chain. Completions can run inside the call that takes them
 * or many frames later, so they hold object references and look them up again before use.
 */
#include "nodeplayer/DialogController.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "foundation/utilities/Assert.h"

#include <fmt/format.h>

namespace Talewind::Game {

namespace {

// A speech or thought bubble needs one of the two sides. For any other value, such as Default,
// ShowSpeaker reports an error and opens no bubble.
bool Showable(CharacterSide side) { return side == CharacterSide::Left || side == CharacterSide::Right; }

} // namespace

void DialogController::Awake() {
    const std::string& name = gameObject()->name;
    // The show and hide methods use character without a null test, so they rely on it being set
    // here.
    ASSERT_IS_SET(name, dialogCamera, canvas, character, characterLeftDialog, characterRightDialog, authorDialog,
                  infoDialog, leftThoughtDialog, rightThoughtDialog, characterChoiceDialog, authorChoiceDialog,
                  thoughtChoiceDialog);
    ASSERT_IS_SCENE_OBJECT(name, dialogCamera, canvas, character, characterLeftDialog, characterRightDialog,
                           authorDialog, infoDialog, leftThoughtDialog, rightThoughtDialog, characterChoiceDialog,
                           authorChoiceDialog, thoughtChoiceDialog);
}

void DialogController::Update() {
    // The delay may have been made earlier in this frame by a hide completion, and this frame's
    // delta covers time before it existed. Made in frame 100, it gets its first step in frame 101.
    if (!_bubbleDelayAction || engine::Time::frameCount() == _delayFrame) return;
    std::shared_ptr<Nimbrel::Utilities::DelayedAction> running = _bubbleDelayAction; // may be replaced from its end
    running->Update(static_cast<float>(engine::Time::deltaTime()));
}

// The position in this array is the index HideFrom counts with, from 0 for the left speech bubble
// to 8 for the thought choice. It is built again at each step, so a reference that has gone empty
// shows up as null and is skipped there.
std::array<IDialogWindow*, 9> DialogController::HideOrder() const {
    return {characterLeftDialog.Get(), characterRightDialog.Get(), authorDialog.Get(),
            infoDialog.Get(),          leftThoughtDialog.Get(),    rightThoughtDialog.Get(),
            characterChoiceDialog.Get(), authorChoiceDialog.Get(), thoughtChoiceDialog.Get()};
}

void DialogController::HideAllExcept(IDialogWindow* dialog, std::function<void()> onComplete) {
    // Must come before the hides: when no window is shown the whole chain ends inside HideFrom,
    // and onComplete may already have made a new delay that a later reset would drop.
    _bubbleDelayAction.reset();
    HideFrom(0, dialog, std::move(onComplete));
}

// Hides the first window at or after index and lets its completion call HideFrom again with index
// + 1. If only the narrator's bubble (2) is up, windows 0 and 1 complete in the call, the chain
// waits at 2, then runs through 3 to 8 and calls onComplete. Hide times therefore add up. A chain
// waiting on a window ends silently when a newer Show or Hide of that window drops its completion.
void DialogController::HideFrom(size_t index, IDialogWindow* except, std::function<void()> onComplete) {
    const auto windows = HideOrder();
    for (; index < windows.size(); ++index) {
        IDialogWindow* window = windows[index];
        if (!window || window == except) continue;
        // The controller can be gone before the hide time is over; the chain then stops and
        // onComplete does not run.
        engine::ObjectRef<DialogController> self(this);
        window->Hide([self, index, except, onComplete = std::move(onComplete)]() mutable {
            if (DialogController* controller = self.Get()) controller->HideFrom(index + 1, except, std::move(onComplete));
        });
        // The rest of the chain now belongs to the completion, which has taken onComplete with it;
        // going on here would hide windows side by side and finish with an empty callback.
        return;
    }
    if (onComplete) onComplete();
}

void DialogController::Hide(std::function<void()> onComplete) {
    HideAllExcept(nullptr, std::move(onComplete));
    // Runs beside the window hides; onComplete does not wait for the character.
    character.Get()->Hide(nullptr);
}

void DialogController::HideAllDialogs(std::function<void()> onComplete) { HideAllExcept(nullptr, std::move(onComplete)); }

void DialogController::ReleaseCharacter(const Characters::Character::Item& characterItem) {
    character.Get()->Release(characterItem);
}

// Sets the action and its frame together, as Update needs both; an earlier delay is replaced and
// its show is lost.
void DialogController::Delay(float bubbleDelay, std::function<void()> show) {
    _bubbleDelayAction = std::make_shared<Nimbrel::Utilities::DelayedAction>(bubbleDelay, nullptr, nullptr, std::move(show));
    _delayFrame = engine::Time::frameCount();
}

// Names the window that may stay open for a speaker who goes on talking. Any side but Left gives
// the right-hand window, so ShowSpeaker checks the side of a speech or thought first; choices have
// one window each and ignore the side.
IDialogWindow* DialogController::TargetOf(Speaker kind, CharacterSide side) const {
    switch (kind) {
    case Speaker::Speech:
        return side == CharacterSide::Left ? characterLeftDialog.Get() : characterRightDialog.Get();
    case Speaker::Thought:
        return side == CharacterSide::Left ? leftThoughtDialog.Get() : rightThoughtDialog.Get();
    case Speaker::Choice: return characterChoiceDialog.Get();
    case Speaker::ThoughtChoice: return thoughtChoiceDialog.Get();
    }
    return nullptr;
}

// With the same speaker the target window stays up and show runs straight after the hides, without
// bubbleDelay. With a new speaker every window is hidden, bubbleDelay follows, and the character
// is hidden, set and shown in a second chain.
void DialogController::ShowSpeaker(Speaker kind, float bubbleDelay, CharacterSide side, const Books::Book::Item& bookItem,
                                   int32_t chapterIndex, const Characters::Character::Item& characterItem,
                                   const std::string& emotion, std::function<void()> show, const ErrorCallback& onError) {
    const bool textLine = kind == Speaker::Speech || kind == Speaker::Thought;
    const std::string sideError = fmt::format("{0} not implemented", CharacterSideName(side));
    DialogCharacterController* speaker = character.Get();
    engine::ObjectRef<DialogCharacterController> characterRef(speaker);
    // Runs once the character is set, and passes on this line's side and emotion.
    auto showCharacter = [characterRef, bookItem, chapterIndex, side, emotion, onError](Characters::Character*) {
        if (DialogCharacterController* c = characterRef.Get()) c->Show(bookItem, chapterIndex, side, emotion, nullptr, onError);
    };
    if (speaker->CurrentCharacterItem() == characterItem) {
        // Checked before anything is hidden, so on this path an error leaves the windows as they
        // were.
        if (textLine && !Showable(side)) {
            if (onError) onError(sideError);
            return;
        }
        HideAllExcept(TargetOf(kind, side), std::move(show));
        // Set is called for an unchanged speaker too, because its completion is what applies the
        // new emotion and side.
        speaker->Set(bookItem, characterItem, showCharacter, onError);
        return;
    }
    engine::ObjectRef<DialogController> self(this);
    // No window is spared, so when two characters both speak on the left, the first one's bubble
    // closes before the second one's opens.
    HideAllExcept(nullptr, [self, textLine, side, sideError, bubbleDelay, onError, show = std::move(show)]() mutable {
        DialogController* controller = self.Get();
        if (!controller) return;
        if (textLine && !Showable(side)) {
            if (onError) onError(sideError);
            return;
        }
        // The delay counts from the end of the hides: one open window with a hide time of 0.2 and
        // a bubbleDelay of 0.5 give about 0.7 before the bubble.
        controller->Delay(bubbleDelay, std::move(show));
    });
    // Nothing joins this chain to the one above: the bubble opens on its own timing, whether or
    // not the character has arrived.
    speaker->Hide([characterRef, bookItem, characterItem, showCharacter, onError] {
        if (DialogCharacterController* c = characterRef.Get()) c->Set(bookItem, characterItem, showCharacter, onError);
    });
}

void DialogController::ShowLine(Speaker kind, engine::ObjectRef<ICharacterDialogWindow> window, float bubbleDelay,
                                CharacterSide side, const Books::Book::Item& bookItem, int32_t chapterIndex,
                                const Characters::Character::Item& characterItem, const std::string& emotion,
                                const std::string& characterName, const std::string& dialogText,
                                std::function<void()> onComplete, const ErrorCallback& onError) {
    // An empty line leaves windows, character and a pending bubble untouched.
    if (dialogText.empty()) {
        if (onComplete) onComplete();
        return;
    }
    ShowSpeaker(kind, bubbleDelay, side, bookItem, chapterIndex, characterItem, emotion,
                [window, characterName, dialogText, onComplete = std::move(onComplete)] {
                    // May run long after the call, hence the copied texts and the fresh look at
                    // the window; if that is gone, onComplete does not run.
                    if (ICharacterDialogWindow* w = window.Get()) w->Show(characterName, dialogText, onComplete);
                },
                onError);
}

// Has no shortcut for an empty text, since the options still need an answer.
void DialogController::ShowChoice(Speaker kind, engine::ObjectRef<ICharacterChoiceDialogWindow> window,
                                  float bubbleDelay, CharacterSide side, const Books::Book::Item& bookItem,
                                  int32_t chapterIndex, const Characters::Character::Item& characterItem,
                                  const std::string& emotion, const std::string& characterName,
                                  const std::string& dialogText, const std::vector<Choice>& choices,
                                  std::function<void(int)> onMakeChoice, const ErrorCallback& onError) {
    ShowSpeaker(kind, bubbleDelay, side, bookItem, chapterIndex, characterItem, emotion,
                [window, characterName, dialogText, choices, onMakeChoice = std::move(onMakeChoice)] {
                    if (ICharacterChoiceDialogWindow* w = window.Get()) w->Show(characterName, dialogText, choices, onMakeChoice);
                },
                onError);
}

void DialogController::ShowCharacterDialog(float bubbleDelay, CharacterSide side, const Books::Book::Item& bookItem,
                                           int32_t chapterIndex, const Characters::Character::Item& characterItem,
                                           const std::string& emotion, const std::string& characterName,
                                           const std::string& dialogText, std::function<void()> onComplete,
                                           ErrorCallback onError) {
    // This pick must agree with TargetOf; otherwise a continuing speaker's line would spare one
    // window and open another.
    ShowLine(Speaker::Speech, side == CharacterSide::Left ? characterLeftDialog : characterRightDialog, bubbleDelay, side,
             bookItem, chapterIndex, characterItem, emotion, characterName, dialogText, std::move(onComplete), onError);
}

void DialogController::ShowThoughtsDialog(float bubbleDelay, CharacterSide side, const Books::Book::Item& bookItem,
                                          int32_t chapterIndex, const Characters::Character::Item& characterItem,
                                          const std::string& emotion, const std::string& characterName,
                                          const std::string& dialogText, std::function<void()> onComplete,
                                          ErrorCallback onError) {
    ShowLine(Speaker::Thought, side == CharacterSide::Left ? leftThoughtDialog : rightThoughtDialog, bubbleDelay, side,
             bookItem, chapterIndex, characterItem, emotion, characterName, dialogText, std::move(onComplete), onError);
}

void DialogController::ShowCharacterChoice(float bubbleDelay, CharacterSide side, const Books::Book::Item& bookItem,
                                           int32_t chapterIndex, const Characters::Character::Item& characterItem,
                                           const std::string& emotion, const std::string& characterName,
                                           const std::string& dialogText, const std::vector<Choice>& choices,
                                           std::function<void(int)> onMakeChoice, ErrorCallback onError) {
    ShowChoice(Speaker::Choice, characterChoiceDialog, bubbleDelay, side, bookItem, chapterIndex, characterItem, emotion,
               characterName, dialogText, choices, std::move(onMakeChoice), onError);
}

void DialogController::ShowThoughtChoice(float bubbleDelay, CharacterSide side, const Books::Book::Item& bookItem,
                                         int32_t chapterIndex, const Characters::Character::Item& characterItem,
                                         const std::string& emotion, const std::string& characterName,
                                         const std::string& dialogText, const std::vector<Choice>& choices,
                                         std::function<void(int)> onMakeChoice, ErrorCallback onError) {
    ShowChoice(Speaker::ThoughtChoice, thoughtChoiceDialog, bubbleDelay, side, bookItem, chapterIndex, characterItem,
               emotion, characterName, dialogText, choices, std::move(onMakeChoice), onError);
}

// The given window is left out of the hides but still waits for bubbleDelay, so if it is already
// open it keeps its old content until show runs.
void DialogController::ShowOwnLine(IDialogWindow* window, float bubbleDelay, bool characterLeaves,
                                   std::function<void()> show) {
    engine::ObjectRef<DialogController> self(this);
    HideAllExcept(window, [self, bubbleDelay, show = std::move(show)]() mutable {
        if (DialogController* controller = self.Get()) controller->Delay(bubbleDelay, std::move(show));
    });
    if (characterLeaves) character.Get()->Hide(nullptr);
}

void DialogController::ShowAuthorDialog(float bubbleDelay, const std::string& dialogText, std::function<void()> onComplete) {
    // Returns before ShowOwnLine, so an empty narrator line does not send the character away.
    if (dialogText.empty()) {
        if (onComplete) onComplete();
        return;
    }
    engine::ObjectRef<ITextDialogWindow> window(authorDialog);
    ShowOwnLine(authorDialog.Get(), bubbleDelay, true, [window, dialogText, onComplete = std::move(onComplete)] {
        if (ITextDialogWindow* w = window.Get()) w->Show(dialogText, onComplete);
    });
}

void DialogController::ShowInfoDialog(float bubbleDelay, const std::string& dialogText, std::function<void()> onComplete) {
    if (dialogText.empty()) {
        if (onComplete) onComplete();
        return;
    }
    engine::ObjectRef<ITextDialogWindow> window(infoDialog);
    ShowOwnLine(infoDialog.Get(), bubbleDelay, false, [window, dialogText, onComplete = std::move(onComplete)] {
        if (ITextDialogWindow* w = window.Get()) w->Show(dialogText, onComplete);
    });
}

void DialogController::ShowAuthorChoice(float bubbleDelay, const std::string& dialogText, const std::vector<Choice>& choices,
                                        std::function<void(int)> onMakeChoice) {
    engine::ObjectRef<IChoiceDialogWindow> window(authorChoiceDialog);
    ShowOwnLine(authorChoiceDialog.Get(), bubbleDelay, true,
                [window, dialogText, choices, onMakeChoice = std::move(onMakeChoice)] {
                    if (IChoiceDialogWindow* w = window.Get()) w->Show(dialogText, choices, onMakeChoice);
                });
}

} // namespace Talewind::Game
