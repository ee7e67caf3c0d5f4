#pragma once
// The choice windows of the game scene: the narrator's (UIChoiceDialog) and a speaker's or thought
// choice (UICharacterChoiceDialog). Both show the question and one item per available option; an
// option tied to packs is priced from the HUD's chapter packs and is taken only after the HUD bought
// what is missing, or sends the player to the shop when the balance is short. An item's index is the
// option's position among all options, unavailable ones counted.
#include "content/saves/Keys.h"
#include "engine/Component.h"
#include "foundation/ui/TextBubbleUnfoldAnimation.h"
#include "nodeplayer/DialogWindows.h"
#include "nodescreens/UIAnimatedWindow.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

#include <functional>
#include <string>
#include <vector>

namespace Talewind::Game {
class PlayerController;
}

namespace Talewind::Game::UI {

class UIGame;

/// How an item reports its tap to the window that made it.
class IMakeChoice {
public:
    virtual ~IMakeChoice() = default;
    virtual void MakeChoice(int index) = 0;
};

/// One option's item, made from one of the window's three templates.
class UIChoiceItem : public engine::Component {
public:
    engine::ObjectRef<ui::Text> text;
    engine::ObjectRef<ui::Text> crystals;
    int index = 0;
    engine::ObjectRef<IMakeChoice> owner;

    /// The option's text and its price in crystals.
    void Fill(const std::string& labelText, int crystalsCount);
    /// The tap: reports the index to the owner; without one logs an error.
    void UI_Choice();

protected:
    void Awake() override;
    bool receivesUpdates() const override { return false; }
};

/// What both windows share; the question's states are those of the tap bubbles (Inactive, Shown,
/// Answered, Hiding), Answered entered only once the option is taken.
class UIChoiceWindow : public UIAnimatedWindow, public IMakeChoice, public virtual IDialogWindow {
public:
    std::string shopScenePath;
    engine::ObjectRef<PlayerController> player;
    engine::ObjectRef<UIGame> game;
    engine::ObjectRef<Talewind::Utilities::UI::TextBubbleUnfoldAnimation> bubbleUnfold;
    engine::ObjectRef<ui::Text> text;
    engine::ObjectRef<ui::RectTransform> choicesPanel;
    engine::ObjectRef<UIChoiceItem> choiceItemPrefab;
    engine::ObjectRef<UIChoiceItem> buyChoiceItemPrefab;
    engine::ObjectRef<UIChoiceItem> boughtChoiceItemPrefab;

    void MakeChoice(int index) override;
    void Hide(std::function<void()> onComplete) override;

    /// The items of the current show, in option order.
    const std::vector<engine::ObjectRef<UIChoiceItem>>& ChoiceItems() const { return choiceItems; }

protected:
    void Awake() override;
    /// Activates the window with the question, makes the items and arms the choice.
    void ShowChoices(const std::string& textBlock, const std::vector<DialogControllerChoice>& dialogChoices,
                     std::function<void(int)> onComplete);

private:
    void MakeItems();
    void Complete(int index);
    /// The sum of the offered prices of `packs`; only the packs not bought when `unboughtOnly`.
    int Price(const std::vector<Packs::Pack::Item>& packs, bool unboughtOnly) const;
    bool IsBought(const Packs::Pack::Item& pack) const;
    std::string Question() const;

    std::function<void(int)> complete;
    std::vector<DialogControllerChoice> choices;
    std::vector<engine::ObjectRef<UIChoiceItem>> choiceItems;
    /// A purchase for an option runs: taps wait for it.
    bool buying = false;
};

class UIChoiceDialog : public UIChoiceWindow, public IChoiceDialogWindow {
public:
    void Show(const std::string& textBlock, const std::vector<DialogControllerChoice>& dialogChoices,
              std::function<void(int)> onComplete) override;
    using UIChoiceWindow::Hide;
};

class UICharacterChoiceDialog : public UIChoiceWindow, public ICharacterChoiceDialogWindow {
public:
    engine::ObjectRef<ui::Text> characterName;

    void Show(const std::string& nameText, const std::string& textBlock,
              const std::vector<DialogControllerChoice>& dialogChoices, std::function<void(int)> onComplete) override;
    using UIChoiceWindow::Hide;
};

} // namespace Talewind::Game::UI
