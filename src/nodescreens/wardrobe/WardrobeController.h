#pragma once
// One wardrobe visit of a book's chapter for one story character. Opening records the offered
// dresses as available to the character (before anything loads; they stay if loading fails), shows
// the try-on character as the chapter's save has it and opens the wardrobe screen. The screen then
// tries outfits on (shown only), wears them (shown and remembered), goes back to the saved outfit,
// and applies: the character is unloaded and the caller's callback gets the race and the complete
// dress list last remembered. A visit applies at most once.
//
// "Saved" values are the character's in the working copy, in force at the visit's chapter (the entry
// of the highest chapter index not above it). An opening that fails reports one text and ends the
// visit: no callback is held and the try-on character is unloaded.
#include "content/config/ConfigData.h"
#include "content/saves/SaveBookCharacter.h"
#include "engine/Component.h"
#include "nodeplayer/GameScreens.h"
#include "nodeplayer/PlayerController.h"
#include "nodeplayer/characters/Character.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Talewind::Game::UI {
class UIWardrobe;
}

namespace Talewind::Game {

class WardrobeCharacterController;

class WardrobeController : public engine::Component, public IWardrobeController {
public:
    using RaceItem = Characters::CharacterRace::Item;
    using DressItem = Characters::CharacterDress::Item;

    std::shared_ptr<const Configs::ConfigData> config;
    /// Only its working copy is used.
    engine::ObjectRef<PlayerController> player;
    engine::ObjectRef<UI::UIWardrobe> wardrobe;
    engine::ObjectRef<WardrobeCharacterController> character;
    /// Race of the outfit last worn.
    RaceItem currentRaceItem;
    /// The complete dress list of the outfit last worn (default dresses included).
    std::vector<DressItem> currentDressItems;

    /// Opens a visit of bookItem, chapterIndex and characterItem; onComplete once the screen is up.
    void ShowItems(const std::vector<Wardrobes::WardrobeDress::Item>& items, std::function<void()> onComplete,
                   Finish onFinish, ErrorCallback onError) override;
    /// Shows the saved outfit with these races and dresses worn over it, remembering nothing.
    void TryItems(const std::vector<RaceItem>& raceItems, const std::vector<DressItem>& dressItems,
                  std::function<void()> onComplete, ErrorCallback onError);
    /// The same, and remembers the outfit shown as the current one.
    void WearItems(const std::vector<RaceItem>& raceItems, const std::vector<DressItem>& dressItems,
                   std::function<void()> onComplete, ErrorCallback onError);
    /// Back to the saved race and dress list, which become the current outfit.
    void Clear(std::function<void()> onComplete, ErrorCallback onError);
    /// Ends the visit: unloads the character and hands the current outfit to the opening's callback.
    void Apply();
    /// Whether a visit is open (its callback held).
    bool IsOpen() const { return static_cast<bool>(complete); }

protected:
    void Awake() override;
    bool receivesUpdates() const override { return false; }

private:
    /// What the character is shown in.
    struct Look {
        CharacterSide side = CharacterSide::Default;
        Characters::CharacterAppearance::Item appearance;
        Characters::CharacterVariant::Item variant;
        RaceItem race;
        std::string emotion;
        std::vector<DressItem> dresses;
    };

    SaveBookCharacter& Saved();
    /// Side, appearance and variant as saved (completed by the configuration and the character).
    Look SavedLook(const Characters::Character& c);
    /// The emotion of a fitting: the current one when the character has it, else its first, else "".
    static std::string FittingEmotion(const Characters::Character& c);
    void Fit(const std::vector<RaceItem>& raceItems, const std::vector<DressItem>& dressItems, bool remember,
             std::function<void()> onComplete, ErrorCallback onError);
    void Show(const Look& look, std::function<void()> onComplete, ErrorCallback onError);

    Finish complete;
};

} // namespace Talewind::Game
