// The story's wardrobe step of the game controller.
#include "nodeplayer/GameController.h"

namespace Talewind::Game {

// Waits for the dialogue to hide, then hides the HUD, fills in the visit's book, chapter and
// character, and only then calls ShowItems, which works on those fields. The arguments are
// captured by value because the step can run after this call has returned.
void GameController::ShowWardrobe(const Books::Book::Item& bookItem, int32_t chapterIndex,
                                  const Characters::Character::Item& characterItem,
                                  const std::vector<Wardrobes::WardrobeDress::Item>& items,
                                  std::function<void()> onComplete, IWardrobeController::Finish onFinish,
                                  std::function<void(const std::string&)> onError) {
    engine::ObjectRef<GameController> self(this);
    HideDialog([self, bookItem, chapterIndex, characterItem, items, onComplete = std::move(onComplete),
                onFinish = std::move(onFinish), onError = std::move(onError)]() mutable {
        GameController* controller = self.Get();
        // A controller destroyed during the wait ends the visit here, and none of the three
        // callbacks runs.
        if (!controller) return;
        if (IUIGame* hud = controller->game.Get()) hud->HideGameUIs();
        IWardrobeController* wardrobe = controller->wardrobe.Get();
        wardrobe->bookItem = bookItem;
        wardrobe->chapterIndex = chapterIndex;
        wardrobe->characterItem = characterItem;
        // Shared by the finish and error paths, so the HUD is back before the story's own callback
        // runs. onComplete does not use it, because the wardrobe is open at that point.
        auto showHud = [self] {
            if (GameController* c = self.Get()) {
                if (IUIGame* hud = c->game.Get()) hud->ShowGameUIs();
            }
        };
        wardrobe->ShowItems(
            items, std::move(onComplete),
            [showHud, onFinish = std::move(onFinish)](const Characters::CharacterRace::Item& race,
                                                      const std::vector<Characters::CharacterDress::Item>& dresses) {
                showHud();
                if (onFinish) onFinish(race, dresses);
            },
            // The story goes on past a wardrobe that cannot open, with the HUD back.
            [showHud, onError = std::move(onError)](const std::string& error) {
                showHud();
                if (onError) {
                    onError(error);
                } else {
                    OnCharacterLoadError(error);
                }
            });
    });
}

void IWardrobeController::WriteOutfit(SaveBookCharacter& character, int32_t chapterIndex,
                                      const Characters::CharacterRace::Item& race,
                                      const std::vector<Characters::CharacterDressItem>& dresses) {
    character.Race().Set(chapterIndex, race);
    DressItems& worn = character.Dresses().Get(chapterIndex);
    // `worn` is a reference into the save, so this empties the stored list itself; `dresses` must
    // therefore be a separate list. With {a, b} worn and {c} applied, {c} is left.
    worn.Clear();
    for (const auto& dress : dresses) worn.Set(dress);
}

} // namespace Talewind::Game
