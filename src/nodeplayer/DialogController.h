#pragma once
// The game scene's dialogue director: owns the nine dialogue windows and the speaking character. For
// each line or choice it hides the other windows one after another in a fixed order, decides whether
// the speaker changed, and shows the new window at once (same speaker) or a bubble delay after the
// hides (new speaker, narrator, information), while the character slides out, is set and slides in.
// Overlap is resolved by replacement: a new request drops a pending delayed bubble with its completion.
#include "content/saves/CharacterSide.h"
#include "engine/Component.h"
#include "foundation/utilities/DelayedAction.h"
#include "nodeplayer/DialogCharacterController.h"
#include "nodeplayer/DialogWindows.h"
#include "ui/Camera.h"
#include "ui/Canvas.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Talewind::Game {

class DialogController : public engine::Component {
public:
    using Choice = DialogControllerChoice;
    using ErrorCallback = std::function<void(const std::string&)>;

    engine::ObjectRef<ui::Camera> dialogCamera;
    engine::ObjectRef<ui::Canvas> canvas;
    engine::ObjectRef<DialogCharacterController> character;
    engine::ObjectRef<ICharacterDialogWindow> characterLeftDialog;
    engine::ObjectRef<ICharacterDialogWindow> characterRightDialog;
    engine::ObjectRef<ITextDialogWindow> authorDialog;
    engine::ObjectRef<ITextDialogWindow> infoDialog;
    engine::ObjectRef<ICharacterDialogWindow> leftThoughtDialog;
    engine::ObjectRef<ICharacterDialogWindow> rightThoughtDialog;
    engine::ObjectRef<ICharacterChoiceDialogWindow> characterChoiceDialog;
    engine::ObjectRef<IChoiceDialogWindow> authorChoiceDialog;
    engine::ObjectRef<ICharacterChoiceDialogWindow> thoughtChoiceDialog;

    /// A speaker's line; onComplete on the tap. An empty text completes at once.
    void ShowCharacterDialog(float bubbleDelay, CharacterSide side, const Books::Book::Item& bookItem, int32_t chapterIndex,
                             const Characters::Character::Item& characterItem, const std::string& emotion,
                             const std::string& characterName, const std::string& dialogText,
                             std::function<void()> onComplete, ErrorCallback onError);
    /// As ShowCharacterDialog, in a thought bubble.
    void ShowThoughtsDialog(float bubbleDelay, CharacterSide side, const Books::Book::Item& bookItem, int32_t chapterIndex,
                            const Characters::Character::Item& characterItem, const std::string& emotion,
                            const std::string& characterName, const std::string& dialogText,
                            std::function<void()> onComplete, ErrorCallback onError);
    /// The narrator's line; the character slides out.
    void ShowAuthorDialog(float bubbleDelay, const std::string& dialogText, std::function<void()> onComplete);
    /// An information line; the character stays.
    void ShowInfoDialog(float bubbleDelay, const std::string& dialogText, std::function<void()> onComplete);
    /// A choice asked by a speaker; onMakeChoice with the option's index once taken.
    void ShowCharacterChoice(float bubbleDelay, CharacterSide side, const Books::Book::Item& bookItem, int32_t chapterIndex,
                             const Characters::Character::Item& characterItem, const std::string& emotion,
                             const std::string& characterName, const std::string& dialogText,
                             const std::vector<Choice>& choices, std::function<void(int)> onMakeChoice, ErrorCallback onError);
    /// As ShowCharacterChoice, made in thought.
    void ShowThoughtChoice(float bubbleDelay, CharacterSide side, const Books::Book::Item& bookItem, int32_t chapterIndex,
                           const Characters::Character::Item& characterItem, const std::string& emotion,
                           const std::string& characterName, const std::string& dialogText,
                           const std::vector<Choice>& choices, std::function<void(int)> onMakeChoice, ErrorCallback onError);
    /// The narrator's choice; the character slides out.
    void ShowAuthorChoice(float bubbleDelay, const std::string& dialogText, const std::vector<Choice>& choices,
                          std::function<void(int)> onMakeChoice);
    /// Hides every window (the character slides out meanwhile), then onComplete.
    void Hide(std::function<void()> onComplete);
    /// Hides every window; the character stays.
    void HideAllDialogs(std::function<void()> onComplete);
    /// Hides every window but `dialog` one after another, then onComplete; drops a pending delayed bubble.
    void HideAllExcept(IDialogWindow* dialog, std::function<void()> onComplete);
    void ReleaseCharacter(const Characters::Character::Item& characterItem);

    /// The pending delayed bubble, or none.
    const std::shared_ptr<Nimbrel::Utilities::DelayedAction>& bubbleDelayAction() const { return _bubbleDelayAction; }

protected:
    void Awake() override;
    void Update() override;

private:
    enum class Speaker { Speech, Thought, Choice, ThoughtChoice };

    std::array<IDialogWindow*, 9> HideOrder() const;
    void HideFrom(size_t index, IDialogWindow* except, std::function<void()> onComplete);
    /// Starts the bubble delay whose end runs `show`.
    void Delay(float bubbleDelay, std::function<void()> show);
    IDialogWindow* TargetOf(Speaker kind, CharacterSide side) const;
    /// The speaker rule: `show` opens the target window.
    void ShowSpeaker(Speaker kind, float bubbleDelay, CharacterSide side, const Books::Book::Item& bookItem,
                     int32_t chapterIndex, const Characters::Character::Item& characterItem, const std::string& emotion,
                     std::function<void()> show, const ErrorCallback& onError);
    /// A speech or thought line in `window`: an empty text completes at once.
    void ShowLine(Speaker kind, engine::ObjectRef<ICharacterDialogWindow> window, float bubbleDelay, CharacterSide side,
                  const Books::Book::Item& bookItem, int32_t chapterIndex, const Characters::Character::Item& characterItem,
                  const std::string& emotion, const std::string& characterName, const std::string& dialogText,
                  std::function<void()> onComplete, const ErrorCallback& onError);
    void ShowChoice(Speaker kind, engine::ObjectRef<ICharacterChoiceDialogWindow> window, float bubbleDelay,
                    CharacterSide side, const Books::Book::Item& bookItem, int32_t chapterIndex,
                    const Characters::Character::Item& characterItem, const std::string& emotion,
                    const std::string& characterName, const std::string& dialogText, const std::vector<Choice>& choices,
                    std::function<void(int)> onMakeChoice, const ErrorCallback& onError);
    /// The narrator's and information lines and the narrator's choice.
    void ShowOwnLine(IDialogWindow* window, float bubbleDelay, bool characterLeaves, std::function<void()> show);

    std::shared_ptr<Nimbrel::Utilities::DelayedAction> _bubbleDelayAction;
    /// The frame the pending delay was made in: it is first stepped on the next frame.
    int64_t _delayFrame = -1;
};

} // namespace Talewind::Game
