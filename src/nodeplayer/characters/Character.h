#pragma once
// The component on the root of every character template: everything the character can look like
// (appearances, variants, races, emotions, dress layers, dresses and the default dresses) as template
// data, and at run time the dresses worn and the emotion last asked for. Callers dress and pose it
// through Set only and read its choices through the views, which hand out copies.
//
// Its key, `Character::Item`, is the save model's key type, so a key read from a save and one set on
// a node compare directly. Kinds of character override Reskin (their look for the worn dresses) and
// PlayEmotion; the base Reskin completes at once.
#include "anim/Animator.h"
#include "content/saves/Keys.h"
#include "content/saves/SaveBookCharacter.h"
#include "engine/Component.h"
#include "foundation/utilities/AnimationStateProperty.h"
#include "foundation/utilities/SerializedDictionary.h"
#include "nodeplayer/characters/CharacterDress.h"

#include <functional>
#include <string>
#include <vector>

namespace Talewind::Game::Characters {

class Character : public engine::Component {
public:
    using Item = CharacterItem;
    using ErrorCallback = std::function<void(const std::string&)>;

    /// An emotion by name, resolved per variant and race to an animator and its state.
    struct Emotion {
        struct RaceEmotion {
            engine::ObjectRef<anim::Animator> animator;
            Nimbrel::Utilities::AnimationStateProperty state;
            Nimbrel::Utilities::AnimationStateProperty& State() { return state; }
        };
        using RaceEmotions = Nimbrel::Utilities::SerializedDictionary<CharacterRace::Item, RaceEmotion>;
        struct VariantEmotion {
            RaceEmotions raceEmotions;
            RaceEmotions& Emotions() { return raceEmotions; }
        };
        using VariantEmotions = Nimbrel::Utilities::SerializedDictionary<CharacterVariant::Item, VariantEmotion>;

        std::string name;
        VariantEmotions variantEmotions;
        const std::string& Name() const { return name; }
        VariantEmotions& Emotions() { return variantEmotions; }
    };

    // Template data.
    std::vector<CharacterAppearance::Item> appearances;
    CharacterAppearance::Item defaultAppearanceItem;
    std::vector<CharacterVariant::Item> variants;
    CharacterVariant::Item defaultVariantItem;
    std::vector<CharacterRace::Item> races;
    CharacterRace::Item defaultRaceItem;
    std::vector<Emotion> emotions;
    std::vector<CharacterDress::Layer> layers;
    std::vector<CharacterDress::Item> dresses;
    std::vector<CharacterDress::Item> defaultDresses;
    /// The cross-fade into an emotion, as a fraction of the target state's length.
    float normalizedTransitionDuration = 0.05f;

    // Set by whoever instantiates the template.
    Item item;
    /// The address the template was loaded from; its asset is released by this name.
    std::string assetName;

    // Views: copies, except CurrentItems.
    CharacterAppearance::Item DefaultAppearanceItem() const { return defaultAppearanceItem; }
    CharacterVariant::Item DefaultVariantItem() const { return defaultVariantItem; }
    CharacterRace::Item DefaultRaceItem() const { return defaultRaceItem; }
    std::vector<CharacterDress::Item> DefaultDresses() const { return defaultDresses; }
    std::vector<CharacterAppearance::Item> AvailableAppearances() const { return appearances; }
    std::vector<CharacterVariant::Item> AvailableVariants() const { return variants; }
    std::vector<CharacterRace::Item> AvailableRaces() const { return races; }
    std::vector<CharacterDress::Layer> AvailableLayers() const { return layers; }
    std::vector<CharacterDress::Item> AvailableDresses() const { return dresses; }
    std::vector<std::string> AvailableEmotions() const;
    /// The worn dresses in wear order; the next Set changes it.
    const std::vector<CharacterDress::Item>& CurrentItems() const { return currentItems.Items(); }
    const std::string& CurrentEmotionName() const { return currentEmotionName; }

    /// Wears `dressItems` (in order) and then every default dress whose layer none of them takes,
    /// reskins for the keys and, once the reskin completes, plays the emotion and runs onComplete.
    /// Returns once the reskin has started; onError gets the reskin's failures.
    void Set(const CharacterAppearance::Item& appearanceItem, const CharacterVariant::Item& variantItem,
             const CharacterRace::Item& raceItem, const std::string& emotionName,
             const std::vector<CharacterDress::Item>& dressItems, std::function<void()> onComplete, ErrorCallback onError);

    /// Builds the look for the worn dresses; the base completes at once.
    virtual void Reskin(const CharacterAppearance::Item& appearanceItem, const CharacterVariant::Item& variantItem,
                        const CharacterRace::Item& raceItem, std::function<void()> onComplete, ErrorCallback onError);
    /// Cross-fades into the emotion's state unless it is the one last asked for; misses log an error.
    virtual void PlayEmotion(const CharacterVariant::Item& variantItem, const CharacterRace::Item& raceItem,
                             const std::string& emotionName);
    /// Takes off the dress on the same layer, then puts this one on last.
    virtual void WearItem(const CharacterDress::Item& dressItem);
    /// Takes off the first worn dress equal to this one.
    virtual void TakeOffItem(const CharacterDress::Item& dressItem);

    /// Brings the template data into its invariants (defaults among their lists, no repeated dresses or
    /// emotions, one emotion entry per variant and race); the content tools run it on a template.
    virtual void Validate();

protected:
    void OnEnable() override { currentEmotionName.clear(); }
    bool receivesUpdates() const override { return false; }

private:
    DressItems currentItems;
    std::string currentEmotionName;
};

} // namespace Talewind::Game::Characters
