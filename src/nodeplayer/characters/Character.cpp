/*
 * Dresses and poses a character, and repairs its template data. Set collects the worn dresses,
 * starts Reskin and leaves PlayEmotion to the completion callback, so an emotion never starts
 * before the look is ready. PlayEmotion walks emotion, variant and race down to an animator.
 * Validate works on the template lists alone and fills the tables that this walk depends on.
 */
#include "nodeplayer/characters/Character.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "nodeplayer/characters/KeyTables.h"

#include <algorithm>

namespace Talewind::Game::Characters {

namespace {

/// Keeps the first of equal entries, in order.
template <class T, class Same>
void KeepFirsts(std::vector<T>& list, Same same) {
    std::vector<T> kept;
    for (auto& entry : list) {
        // The comparison runs before the move, so an entry is still intact when tested and a
        // dropped one is never moved.
        if (std::none_of(kept.begin(), kept.end(), [&](const T& k) { return same(k, entry); })) kept.push_back(std::move(entry));
    }
    list = std::move(kept);
}

/// An empty list gets one key "default"; a default outside a list that was not empty becomes its first.
template <class K>
void ValidateKeys(std::vector<K>& list, K& def) {
    // The copy tells an originally empty list from a filled one. With {a, b} and default c the
    // default becomes a; with an empty list the key "default" is added and the default is left as
    // it was.
    const std::vector<K> before = list;
    if (list.empty()) list.push_back(K::Of("default"));
    if (!before.empty() && !Contains(before, def)) def = before.front();
}

} // namespace

std::vector<std::string> Character::AvailableEmotions() const {
    std::vector<std::string> names;
    for (const auto& emotion : emotions) names.push_back(emotion.name);
    return names;
}

void Character::Set(const CharacterAppearance::Item& appearanceItem, const CharacterVariant::Item& variantItem,
                    const CharacterRace::Item& raceItem, const std::string& emotionName,
                    const std::vector<CharacterDress::Item>& dressItems, std::function<void()> onComplete,
                    ErrorCallback onError) {
    currentItems.Clear();
    for (const auto& dress : dressItems) WearItem(dress);
    for (const auto& dress : DefaultDresses()) {
        // Tested against the given dresses, not the worn ones. With a given dress on layer 2 and
        // defaults on layers 1 and 2, only the layer 1 default is added; of two defaults sharing a
        // free layer, the later one stays.
        const bool layerTaken = std::any_of(dressItems.begin(), dressItems.end(),
                                            [&](const CharacterDress::Item& given) { return given.layer == dress.layer; });
        if (!layerTaken) WearItem(dress);
    }
    engine::ObjectRef<Character> self(this);
    Reskin(appearanceItem, variantItem, raceItem,
           [self, variantItem, raceItem, emotionName, onComplete = std::move(onComplete)] {
               // A reskin may complete after the character is destroyed; the emotion is then
               // skipped, but onComplete still runs.
               if (Character* character = self.Get()) character->PlayEmotion(variantItem, raceItem, emotionName);
               if (onComplete) onComplete();
           },
           std::move(onError));
}

void Character::Reskin(const CharacterAppearance::Item&, const CharacterVariant::Item&, const CharacterRace::Item&,
                       std::function<void()> onComplete, ErrorCallback) {
    if (onComplete) onComplete();
}

void Character::PlayEmotion(const CharacterVariant::Item& variantItem, const CharacterRace::Item& raceItem,
                            const std::string& emotionName) {
    if (emotionName == currentEmotionName) return;
    // Recorded before the lookups, so a missing emotion is logged once and not again at each
    // repeated request. OnEnable clears the name, which lets the same emotion play again.
    currentEmotionName = emotionName;
    const std::string& name = gameObject()->name;
    auto emotion = std::find_if(emotions.begin(), emotions.end(), [&](const Emotion& e) { return e.name == emotionName; });
    if (emotion == emotions.end()) {
        engine::Debug::LogError(name + ": Emotion " + emotionName + " not found");
        return;
    }
    auto variant = emotion->variantEmotions.find(variantItem);
    if (variant == emotion->variantEmotions.end()) {
        engine::Debug::LogError(name + ": Emotion " + emotionName + " variant " + variantItem.ToString() + " not found");
        return;
    }
    auto race = variant->second.raceEmotions.find(raceItem);
    if (race == variant->second.raceEmotions.end()) {
        engine::Debug::LogError(name + ": Emotion " + emotionName + " variant " + variantItem.ToString() + " race " +
                                raceItem.ToString() + " not found");
        return;
    }
    anim::Animator* animator = race->second.animator.Get();
    if (!animator) {
        engine::Debug::LogError(name + ": Emotion " + emotionName + " race " + raceItem.ToString() + " animator not found");
        return;
    }
    animator->CrossFade(race->second.state.NameHash(), normalizedTransitionDuration);
}

void Character::WearItem(const CharacterDress::Item& dressItem) { currentItems.Set(dressItem); }

void Character::TakeOffItem(const CharacterDress::Item& dressItem) { currentItems.Remove(dressItem); }

// The order matters: key lists are settled before the emotion tables are matched to them, dresses
// before the defaults that must be among them, and the tables before the missing animators are
// filled in.
void Character::Validate() {
    const std::vector<CharacterDress::Layer> layerCopies = layers;
    ValidateKeys(appearances, defaultAppearanceItem);
    ValidateKeys(variants, defaultVariantItem);
    ValidateKeys(races, defaultRaceItem);
    auto sameDress = [](const CharacterDress::Item& a, const CharacterDress::Item& b) { return a == b; };
    KeepFirsts(dresses, sameDress);
    for (auto& dress : dresses) dress.SetAvailableLayers(layerCopies);
    KeepFirsts(defaultDresses, sameDress);
    std::erase_if(defaultDresses, [&](const CharacterDress::Item& d) { return !Contains(dresses, d); });
    KeepFirsts(emotions, [](const Emotion& a, const Emotion& b) { return a.name == b.name; });
    for (auto& emotion : emotions) {
        // Uses the variant list after ValidateKeys, so a template that listed no variants is
        // matched against the single key "default".
        MatchKeys(emotion.variantEmotions, variants);
        for (auto& [variant, entry] : emotion.variantEmotions) MatchKeys(entry.raceEmotions, races);
    }
    // A race entry without animator takes the first one any emotion has for its variant and race.
    for (auto& emotion : emotions) {
        for (auto& [variant, entry] : emotion.variantEmotions) {
            for (auto& [race, raceEmotion] : entry.raceEmotions) {
                // Only the animator is borrowed; the entry's state stays its own. If calm, happy
                // and sad share a variant and race and only happy has an animator, calm takes it
                // from happy, and sad then finds the same one on calm. With none anywhere the
                // entry stays empty, and PlayEmotion logs that.
                if (raceEmotion.animator.Get()) continue;
                for (auto& other : emotions) {
                    auto v = other.variantEmotions.find(variant);
                    if (v == other.variantEmotions.end()) continue;
                    auto r = v->second.raceEmotions.find(race);
                    if (r != v->second.raceEmotions.end() && r->second.animator.Get()) {
                        raceEmotion.animator = r->second.animator;
                        break;
                    }
                }
            }
        }
    }
}

} // namespace Talewind::Game::Characters
