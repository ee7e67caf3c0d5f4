/*
 * Runs a wardrobe visit from opening to the final outfit. Each way of changing the look follows
 * one path: Set on the character controller provides the character, a Look is built from the save
 * and what that character offers, and Show applies it. These steps may finish at once or later, so
 * their callbacks hold a reference to this controller and check it before use. ShowItems stores
 * the finish callback, wearing and clearing update the current outfit, and Apply hands that outfit
 * over.
 */
#include "nodescreens/wardrobe/WardrobeController.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "foundation/utilities/Assert.h"
#include "nodescreens/wardrobe/UIWardrobe.h"
#include "nodescreens/wardrobe/WardrobeCharacterController.h"

#include <algorithm>
#include <fmt/format.h>

namespace Talewind::Game {

using Characters::Character;

namespace {

template <class K>
bool Has(const std::vector<K>& list, const K& key) {
    return std::find(list.begin(), list.end(), key) != list.end();
}

/// `key` when the character offers it, else its default.
template <class K>
K OfferedOr(const K& key, const std::vector<K>& available, K fallback) {
    // With K1 and K3 available, K3 is kept while K2 gives the fallback, as does any key when the
    // list is empty. The fallback itself is not checked against the list.
    return Has(available, key) ? key : std::move(fallback);
}

} // namespace

void WardrobeController::Awake() {
    const std::string& name = gameObject()->name;
    ASSERT_IS_SET(name, config, player, wardrobe, character);
    ASSERT_IS_SCENE_OBJECT(name, player, wardrobe, character);
}

SaveBookCharacter& WardrobeController::Saved() {
    // Returns a reference into the player's progress, so what ShowItems adds through it lands
    // there directly. It is looked up anew at each use from the visit's book and character.
    return player.Get()->ProgressBooks().Get(bookItem).Characters().Get(characterItem);
}

// Race, emotion and dresses stay empty here; each caller fills them by its own rule before Show.
WardrobeController::Look WardrobeController::SavedLook(const Character& c) {
    const SaveBookCharacter& saved = Saved();
    Look look;
    look.side = saved.side.Get(chapterIndex, CharacterSide::Default);
    // The saved side goes in as the starting value and the result is ignored, so the look takes
    // whatever side the lookup leaves there.
    config->TryGetBookCharacterSide(bookItem, chapterIndex, characterItem, look.side);
    look.appearance = OfferedOr(saved.appearance.Get(chapterIndex), c.AvailableAppearances(), c.DefaultAppearanceItem());
    look.variant = OfferedOr(saved.variant.Get(chapterIndex), c.AvailableVariants(), c.DefaultVariantItem());
    return look;
}

std::string WardrobeController::FittingEmotion(const Character& c) {
    const std::vector<std::string> emotions = c.AvailableEmotions();
    if (Has(emotions, c.CurrentEmotionName())) return c.CurrentEmotionName();
    // With emotions "calm" and "smile" and a current "angry", the answer is "calm".
    return emotions.empty() ? std::string() : emotions.front();
}

void WardrobeController::Show(const Look& look, std::function<void()> onComplete, ErrorCallback onError) {
    character.Get()->Show(look.side, look.appearance, look.variant, look.race, look.emotion, look.dresses,
                          std::move(onComplete), std::move(onError));
}

void WardrobeController::ShowItems(const std::vector<Wardrobes::WardrobeDress::Item>& items,
                                   std::function<void()> onComplete, Finish onFinish, ErrorCallback onError) {
    const Configs::CharacterData* data = nullptr;
    if (!config->TryGetBookCharacter(bookItem, characterItem, data) || !data) {
        if (onError) onError(fmt::format("Can't find book {0} character {1}", bookItem.ToString(), characterItem.ToString()));
        return;
    }
    // Recorded before Set, whose callback may run at once and open the screen with these items.
    for (const auto& dress : items) Saved().WardrobeDresses().Add(dress);
    complete = std::move(onFinish);

    // The opening reports once: its first failure ends the visit, and nothing after it opens the screen.
    auto settled = std::make_shared<bool>(false);
    // A reference instead of a bare this, because loading may outlast the controller.
    engine::ObjectRef<WardrobeController> self(this);
    // Shared by the load and the reskin, so either can end the opening. The flag is held by
    // shared_ptr because the copies of this callback and both success callbacks must see the same
    // value.
    ErrorCallback fail = [self, settled, onError](const std::string& text) {
        if (*settled) return;
        *settled = true;
        if (WardrobeController* w = self.Get()) {
            w->complete = nullptr;
            WardrobeCharacterController* c = w->character.Get();
            // Hide logs an error without a character, which is the normal state when the load
            // itself failed, hence the check.
            if (c && c->currentObj.Get()) c->Hide();
        }
        if (onError) onError(text);
    };
    const std::string emotion = data->WardrobeEmotion();
    character.Get()->Set(
        bookItem, characterItem,
        [self, settled, items, emotion, onComplete = std::move(onComplete), fail](Character* c) mutable {
            WardrobeController* w = self.Get();
            // Stops an opening that has already failed from going on to dress the character.
            if (!w || *settled) return;
            Look look = w->SavedLook(*c);
            look.race = OfferedOr(w->Saved().race.Get(w->chapterIndex), c->AvailableRaces(), c->DefaultRaceItem());
            // The opening prefers the configured wardrobe emotion; later fittings keep the one
            // being shown through FittingEmotion.
            look.emotion = Has(c->AvailableEmotions(), emotion) ? emotion : c->CurrentEmotionName();
            look.dresses = w->Saved().Dresses().Get(w->chapterIndex).Items();
            // look is gone once this callback returns, so the race is copied for the completion,
            // which may come later.
            const RaceItem race = look.race;
            engine::ObjectRef<Character> shown(c);
            w->Show(
                look,
                [self, settled, shown, race, items, onComplete = std::move(onComplete)] {
                    WardrobeController* w = self.Get();
                    Character* c = shown.Get();
                    if (!w || !c || *settled) return;
                    *settled = true;
                    w->currentRaceItem = race;
                    // Read only after the reskin has completed, so it is the list the character
                    // ended up with, not the one requested. Applying without wearing anything
                    // returns this outfit.
                    w->currentDressItems = c->CurrentItems();
                    if (UI::UIWardrobe* screen = w->wardrobe.Get()) {
                        // The screen gets its keys before Show, so they are in place when it
                        // opens.
                        screen->bookItem = w->bookItem;
                        screen->characterItem = w->characterItem;
                        screen->Show(items);
                    }
                    if (onComplete) onComplete();
                },
                fail);
        },
        fail);
}

// Passes remember as false, so a later Apply still returns the outfit last worn.
void WardrobeController::TryItems(const std::vector<RaceItem>& raceItems, const std::vector<DressItem>& dressItems,
                                  std::function<void()> onComplete, ErrorCallback onError) {
    Fit(raceItems, dressItems, false, std::move(onComplete), std::move(onError));
}

void WardrobeController::WearItems(const std::vector<RaceItem>& raceItems, const std::vector<DressItem>& dressItems,
                                   std::function<void()> onComplete, ErrorCallback onError) {
    Fit(raceItems, dressItems, true, std::move(onComplete), std::move(onError));
}

void WardrobeController::Fit(const std::vector<RaceItem>& raceItems, const std::vector<DressItem>& dressItems,
                             bool remember, std::function<void()> onComplete, ErrorCallback onError) {
    engine::ObjectRef<WardrobeController> self(this);
    character.Get()->Set(
        bookItem, characterItem,
        [self, raceItems, dressItems, remember, onComplete = std::move(onComplete), onError](Character* c) mutable {
            WardrobeController* w = self.Get();
            if (!w) return;
            if (raceItems.size() > 1) {
                engine::Debug::LogWarning(fmt::format("To much races for {0}", w->characterItem.ToString()));
            }
            Look look = w->SavedLook(*c);
            // Only the first race counts; without one, the saved race stays.
            const RaceItem wanted = raceItems.empty() ? w->Saved().race.Get(w->chapterIndex) : raceItems.front();
            look.race = OfferedOr(wanted, c->AvailableRaces(), c->DefaultRaceItem());
            look.emotion = FittingEmotion(*c);
            look.dresses = w->Saved().Dresses().Get(w->chapterIndex).Items();
            // Each fitting starts from the saved dresses, not from the last one worn. With A and B
            // saved, trying C shows A, B, C, and trying D next shows A, B, D, so a caller must
            // pass everything it wants to see together.
            look.dresses.insert(look.dresses.end(), dressItems.begin(), dressItems.end());
            const RaceItem race = look.race;
            engine::ObjectRef<Character> shown(c);
            w->Show(
                look,
                [self, shown, race, remember, onComplete = std::move(onComplete)] {
                    WardrobeController* w = self.Get();
                    // The outfit is remembered only once it has been shown, so a failed reskin
                    // leaves the previous one current.
                    if (remember && w && shown.Get()) {
                        w->currentRaceItem = race;
                        w->currentDressItems = shown.Get()->CurrentItems();
                    }
                    // Called even if the controller has gone meanwhile, so the caller isn't left
                    // waiting.
                    if (onComplete) onComplete();
                },
                onError);
        },
        onError);
}

void WardrobeController::Clear(std::function<void()> onComplete, ErrorCallback onError) {
    // Set before loading, because the callback below reads both fields and may run at once. Apply
    // then returns the saved values as they stand, even if the character has to be shown in its
    // default race.
    currentRaceItem = Saved().race.Get(chapterIndex);
    currentDressItems = Saved().Dresses().Get(chapterIndex).Items();
    engine::ObjectRef<WardrobeController> self(this);
    character.Get()->Set(
        bookItem, characterItem,
        [self, onComplete = std::move(onComplete), onError](Character* c) mutable {
            WardrobeController* w = self.Get();
            if (!w) return;
            Look look = w->SavedLook(*c);
            look.race = OfferedOr(w->currentRaceItem, c->AvailableRaces(), c->DefaultRaceItem());
            look.emotion = FittingEmotion(*c);
            look.dresses = w->currentDressItems;
            w->Show(look, std::move(onComplete), onError);
        },
        onError);
}

void WardrobeController::Apply() {
    if (!complete) {
        engine::Debug::LogError("complete action not set");
        return;
    }
    character.Get()->Hide();
    // The callback is moved out and cleared before the call, so it may open a new visit, whose own
    // callback would otherwise be wiped, and a second Apply finds nothing to run. The explicit
    // nullptr is needed because a moved-from std::function is not guaranteed to be empty.
    Finish finish = std::move(complete);
    complete = nullptr;
    finish(currentRaceItem, currentDressItems);
}

} // namespace Talewind::Game
