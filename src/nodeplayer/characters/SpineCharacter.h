#pragma once
// A character drawn by the skeletal-animation runtime. Per body variant a hull: a root object, a
// skeleton renderer that the variant's animator drives and a manual updater that steps it at the
// emotion's frame rate. Its look is one combined skin, "CurrentHeroSkin", rebuilt at each reskin from
// the race's base skins and then the worn dresses' skins in wear order; the chosen appearance, variant
// and race may also draw the skeleton's atlas materials with a race shader (copies made once per
// material and shader, kept, and put in the renderer's override map at each reskin).
#include "inkstage/SampleManualUpdator.h"
#include "nodeplayer/characters/Character.h"
#include "nodeplayer/characters/CharacterViews.h"
#include "skeleton/SkeletonAnimatorRenderer.h"
#include "ui/Material.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Talewind::Game::Characters {

class SpineCharacter : public Character {
public:
    struct AnimationFps {
        float fps = 24;
        std::string name;
        std::vector<std::string> AvailableStates;
    };
    struct RaceView {
        engine::ObjectRef<skeleton::SkeletonAnimatorRenderer> skeletonAnimator;
        ui::ShaderPtr shader;
    };
    using AppearanceView = AppearanceViewOf<RaceView>;
    using AppearanceViews = Nimbrel::Utilities::SerializedDictionary<CharacterAppearance::Item, AppearanceView>;
    /// Skin names, in order, with the editor's choice of names.
    struct SkinList {
        std::vector<std::string> skins;
        std::vector<std::string> AvailableSkins;
    };
    struct VariantHull {
        using RaceHulls = Nimbrel::Utilities::SerializedDictionary<CharacterRace::Item, SkinList>;
        engine::ObjectRef<engine::GameObject> variant;
        engine::ObjectRef<skeleton::SkeletonAnimatorRenderer> skeletonAnimator;
        engine::ObjectRef<Quorvane::Talewind::SampleManualUpdator> spineManualUpdater;
        RaceHulls raceHulls;
        RaceHulls& Hulls() { return raceHulls; }
    };
    using VariantHulls = Nimbrel::Utilities::SerializedDictionary<CharacterVariant::Item, VariantHull>;
    struct VariantBundle {
        using BundleItems = Nimbrel::Utilities::SerializedDictionary<CharacterDress::Item, SkinList>;
        BundleItems bundleItems;
        BundleItems& Items() { return bundleItems; }
    };
    using VariantBundles = Nimbrel::Utilities::SerializedDictionary<CharacterVariant::Item, VariantBundle>;

    static constexpr const char* kSkinName = "CurrentHeroSkin";

    float defaultFps = 24;
    std::vector<AnimationFps> fpses;
    AppearanceViews appearanceViews;
    VariantHulls variantHulls;
    VariantBundles variantBundles;

    void Reskin(const CharacterAppearance::Item& appearanceItem, const CharacterVariant::Item& variantItem,
                const CharacterRace::Item& raceItem, std::function<void()> onComplete, ErrorCallback onError) override;
    /// The base emotion, then one immediate step of the variant's skeleton and the emotion's frame rate.
    void PlayEmotion(const CharacterVariant::Item& variantItem, const CharacterRace::Item& raceItem,
                     const std::string& emotionName) override;
    /// The base validation, then the tables kept in step with the character's lists and skins.
    void Validate() override;

    /// The shader copies made so far: (atlas material, shader) -> copy.
    const std::map<std::pair<ui::MaterialPtr, ui::ShaderPtr>, ui::MaterialPtr>& materialCopies() const {
        return _materialCopies;
    }

private:
    /// Adds the named skins of the hull's skeleton to `skin`; a missing name only warns.
    void AddSkins(skeleton::Skin& skin, const skeleton::SkeletonData& data, const std::vector<std::string>& names) const;
    void ApplyMaterials(const RaceView& view);
    /// Every skin name of the variant's hull skeleton (empty while it has none).
    std::vector<std::string> SkinNamesOf(const CharacterVariant::Item& variantItem);

    std::map<std::pair<ui::MaterialPtr, ui::ShaderPtr>, ui::MaterialPtr> _materialCopies;
};

} // namespace Talewind::Game::Characters
