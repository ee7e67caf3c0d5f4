/*
 * Turns a list of options into tappable items and reports the one taken through a callback.
 * ShowChoices stores the options and the callback; a tap on an item reaches MakeChoice, which
 * completes at once, opens the shop, or has the HUD buy the missing packs and completes
 * afterwards. Complete is where the callback runs and is used up. Prices and ownership are read
 * from the HUD's lists at the moment of the call, so MakeChoice works them out again instead of
 * relying on what an item shows.
 */
#include "nodescreens/UIChoiceDialog.h"

#include "base/Format.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "foundation/utilities/Assert.h"
#include "nodeplayer/PlayerController.h"
#include "nodescreens/UIGame.h"

#include <algorithm>
#include <memory>

namespace Talewind::Game::UI {

void UIChoiceItem::Awake() {
    ASSERT_IS_SET(gameObject()->name, text, crystals);
    ASSERT_IS_SCENE_OBJECT(gameObject()->name, text, crystals);
}

void UIChoiceItem::Fill(const std::string& labelText, int crystalsCount) {
    if (ui::Text* label = text.Get()) label->SetText(labelText);
    if (ui::Text* price = crystals.Get()) price->SetText(base::Format("{0}", crystalsCount));
}

void UIChoiceItem::UI_Choice() {
    IMakeChoice* window = owner.Get();
    if (!window) {
        engine::Debug::LogError("Owner not set");
        return;
    }
    window->MakeChoice(index);
}

void UIChoiceWindow::Awake() {
    const std::string& name = gameObject()->name;
    ASSERT_IS_SET(name, player, game, text, animator, bubbleUnfold, choicesPanel);
    ASSERT_IS_SCENE_OBJECT(name, player, game, text, animator, bubbleUnfold, choicesPanel);
    ASSERT_IS_SET(name, choiceItemPrefab, buyChoiceItemPrefab, boughtChoiceItemPrefab);
    ASSERT_IS_PREFAB(name, choiceItemPrefab, buyChoiceItemPrefab, boughtChoiceItemPrefab);
}

std::string UIChoiceWindow::Question() const { return text.Get() ? text.Get()->text() : std::string(); }

bool UIChoiceWindow::IsBought(const Packs::Pack::Item& pack) const {
    const auto& bought = game.Get()->BoughtPacks();
    return std::find(bought.begin(), bought.end(), pack) != bought.end();
}

// Walks the offered packs rather than the given ones, so a pack that is not offered adds nothing.
// With A at 30 already bought and B at 50, the result is 50 when only unbought packs count and 80
// otherwise.
int UIChoiceWindow::Price(const std::vector<Packs::Pack::Item>& packs, bool unboughtOnly) const {
    int sum = 0;
    for (const auto& offered : game.Get()->AvailablePacks()) {
        if (std::find(packs.begin(), packs.end(), offered.packItem) == packs.end()) continue;
        if (unboughtOnly && IsBought(offered.packItem)) continue;
        sum += offered.crystalsPrice;
    }
    return sum;
}

void UIChoiceWindow::ShowChoices(const std::string& textBlock, const std::vector<DialogControllerChoice>& dialogChoices,
                                 std::function<void(int)> onComplete) {
    gameObject()->SetActive(true);
    if (ui::Text* label = text.Get()) label->SetText(textBlock);
    // The old items carry indexes into the previous option list, so they are removed before that
    // list is replaced.
    for (const auto& item : choiceItems) {
        if (UIChoiceItem* i = item.Get()) engine::Object::Destroy(i->gameObject());
    }
    choiceItems.clear();
    choices = dialogChoices;
    buying = false;
    MakeItems();
    // Replaces a callback left over from an earlier show, which is dropped without running.
    complete = std::move(onComplete);
    Open();
    if (auto* unfold = bubbleUnfold.Get()) unfold->PlayAnimation();
}

void UIChoiceWindow::MakeItems() {
    // For an empty list any_of gives false as well, hence the separate empty check below: without
    // options nothing is logged and no item is made.
    const bool anyAvailable =
        std::any_of(choices.begin(), choices.end(), [](const DialogControllerChoice& c) { return c.isAvailable; });
    // A question without an available option would never end: every option is offered instead.
    if (!anyAvailable && !choices.empty()) {
        engine::Debug::LogError(base::Format("No available choice for {0}", Question()));
    }
    for (size_t i = 0; i < choices.size(); ++i) {
        const DialogControllerChoice& choice = choices[i];
        if (anyAvailable && !choice.isAvailable) continue;
        // For an option without packs all_of is true, so the template choice has to test for an
        // empty pack list first; otherwise a free option would get the bought template.
        const bool allBought = std::all_of(choice.packItems.begin(), choice.packItems.end(),
                                           [this](const Packs::Pack::Item& p) { return IsBought(p); });
        const engine::ObjectRef<UIChoiceItem>& prefab = choice.packItems.empty() ? choiceItemPrefab
                                                        : allBought              ? boughtChoiceItemPrefab
                                                                                 : buyChoiceItemPrefab;
        UIChoiceItem* item = engine::Instantiate(prefab.Get(), choicesPanel.Get()->transform());
        item->owner = static_cast<IMakeChoice*>(this);
        // The position in the full list, which MakeChoice uses directly: if only options 0 and 2
        // of three are available, the two items carry 0 and 2.
        item->index = static_cast<int>(i);
        // A fully bought option shows its full price, a partly bought one only the price of what
        // is missing, and one without packs shows 0.
        item->Fill(choice.text, Price(choice.packItems, !allBought));
        choiceItems.emplace_back(item);
    }
}

void UIChoiceWindow::MakeChoice(int index) {
    if (index < 0 || index >= static_cast<int>(choices.size())) {
        engine::Debug::LogError(base::Format("Wrong index {0} for {1}", index, Question()));
        return;
    }
    if (buying) return;
    const DialogControllerChoice& choice = choices[static_cast<size_t>(index)];
    // Shared because BuyNextPack takes bought packs off this very list, which lets a retry go on
    // with the rest.
    auto toBuy = std::make_shared<std::vector<Packs::Pack::Item>>();
    for (const auto& p : choice.packItems) {
        if (!IsBought(p)) toBuy->push_back(p);
    }
    if (toBuy->empty()) {
        Complete(index);
        return;
    }
    PlayerController* p = player.Get();
    // Only the missing packs count, and a balance equal to their price is enough. On the way to
    // the shop neither the callback nor the buying flag is touched, so the option can be tapped
    // again later.
    if (p->Crystals() < Price(choice.packItems, true)) {
        p->SetShopOpenReason(ShopOpenReasonType::BuyItemsFromMainMenu);
        (void)engine::SceneManager::LoadSceneAsync(shopScenePath, engine::LoadSceneMode::Additive);
        return;
    }
    // Set before the purchase starts, because Complete clears it; set afterwards, it could stay on
    // if the completion came first.
    buying = true;
    engine::ObjectRef<UIChoiceWindow> self(this);
    game.Get()->BuyNextPack(toBuy, [self, index] {
        if (UIChoiceWindow* window = self.Get()) window->Complete(index);
    });
}

void UIChoiceWindow::Complete(int index) {
    buying = false;
    if (!complete) {
        engine::Debug::LogError("complete action not set with " + Question());
        return;
    }
    SetInput(false);
    // The callback is taken out and the member cleared before the call, since the callback may
    // show the next question and arm a new one that must survive. The explicit nullptr is needed
    // because a moved-from std::function has an unspecified state.
    auto action = std::move(complete);
    complete = nullptr;
    action(index);
}

// Drops the callback without running it, so closing the window this way reports no answer.
void UIChoiceWindow::Hide(std::function<void()> onComplete) {
    complete = nullptr;
    buying = false;
    Close(std::move(onComplete), [this] {
        if (auto* unfold = bubbleUnfold.Get()) unfold->StopAnimation();
    });
}

void UIChoiceDialog::Show(const std::string& textBlock, const std::vector<DialogControllerChoice>& dialogChoices,
                          std::function<void(int)> onComplete) {
    ShowChoices(textBlock, dialogChoices, std::move(onComplete));
}

void UICharacterChoiceDialog::Show(const std::string& nameText, const std::string& textBlock,
                                   const std::vector<DialogControllerChoice>& dialogChoices,
                                   std::function<void(int)> onComplete) {
    gameObject()->SetActive(true);
    if (ui::Text* label = characterName.Get()) label->SetText(nameText);
    ShowChoices(textBlock, dialogChoices, std::move(onComplete));
}

} // namespace Talewind::Game::UI
