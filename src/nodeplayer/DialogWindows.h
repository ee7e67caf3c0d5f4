#pragma once
// The dialogue windows as the dialogue director drives them. The game scene's windows (src/nodescreens)
// implement these; this module never sees them by their own types.
//
// Every window hides with Hide: at once (completion in the call) when it is not shown, else after its
// hide time; a new Show or Hide drops a pending hide with its completion.
#include "content/saves/Keys.h"

#include <functional>
#include <string>
#include <vector>

namespace Talewind::Game {

/// One option of a choice as the choice windows show it, in the choice node's option order.
struct DialogControllerChoice {
    /// In the book's language.
    std::string text;
    /// Whether the option is offered at all.
    bool isAvailable = false;
    /// Packs to buy before the option can be taken.
    std::vector<Packs::Pack::Item> packItems;
};

class IDialogWindow {
public:
    virtual ~IDialogWindow() = default;
    virtual void Hide(std::function<void()> onComplete) = 0;
};

/// The narrator's and the information bubble: a text and the tap.
class ITextDialogWindow : public virtual IDialogWindow {
public:
    virtual void Show(const std::string& textBlock, std::function<void()> onComplete) = 0;
};

/// A speaker's speech or thought bubble.
class ICharacterDialogWindow : public virtual IDialogWindow {
public:
    virtual void Show(const std::string& nameText, const std::string& textBlock, std::function<void()> onComplete) = 0;
};

/// The narrator's choice: reports the chosen option's index.
class IChoiceDialogWindow : public virtual IDialogWindow {
public:
    virtual void Show(const std::string& textBlock, const std::vector<DialogControllerChoice>& choices,
                      std::function<void(int)> onMakeChoice) = 0;
};

/// A choice asked by a speaker or made in thought.
class ICharacterChoiceDialogWindow : public virtual IDialogWindow {
public:
    virtual void Show(const std::string& nameText, const std::string& textBlock,
                      const std::vector<DialogControllerChoice>& choices, std::function<void(int)> onMakeChoice) = 0;
};

} // namespace Talewind::Game
