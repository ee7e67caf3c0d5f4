#pragma once
// A character made of parts: per body variant a hull object, per race a race object with the root
// bone of its rig, and dresses that are separate object templates, loaded by address when first worn,
// made children of the character and joined to the race's rig (their `MasterPose` follows the root
// bone). Per appearance, variant and race a shader may be given to every visible material.
//
// Every template instance a reskin loads stays: a load replaces only instances of the same dress that
// earlier reskins made, so a dress of two templates shows both (and a load that arrives after a later
// reskin showed that dress is dropped). A failed load, or a template without
// `CharacterDress`, is reported once and counts as done (the stray object is destroyed), so the reskin
// still finishes. Shader copies are made once per (material, shader) and kept. An asset name is
// released when its last live instance of this character goes (and no load of it is pending).
#include "app/assets/AddressableBundlesController.h"
#include "nodeplayer/characters/Character.h"
#include "nodeplayer/characters/CharacterViews.h"
#include "ui/Material.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Talewind::Game::Characters {

class GameCharacter : public Character {
public:
    struct RaceView {
        /// Given to every visible material; none leaves materials as they are.
        ui::ShaderPtr shader;
        const ui::ShaderPtr& Shader() const { return shader; }
    };
    using AppearanceView = AppearanceViewOf<RaceView>;
    using AppearanceViews = Nimbrel::Utilities::SerializedDictionary<CharacterAppearance::Item, AppearanceView>;

    struct VariantHull {
        struct RaceHull {
            /// The object shown for this race (the transform's object).
            engine::ObjectRef<engine::Transform> race;
            /// The bone that dress instances follow.
            engine::ObjectRef<engine::Transform> rootBone;
            engine::Transform* Race() const { return race.Get(); }
            engine::Transform* RootBone() const { return rootBone.Get(); }
        };
        using RaceHulls = Nimbrel::Utilities::SerializedDictionary<CharacterRace::Item, RaceHull>;
        engine::ObjectRef<engine::GameObject> variant;
        RaceHulls raceHulls;
        engine::GameObject* Variant() const { return variant.Get(); }
        RaceHulls& Hulls() { return raceHulls; }
    };
    using VariantHulls = Nimbrel::Utilities::SerializedDictionary<CharacterVariant::Item, VariantHull>;

    struct VariantBundle {
        struct BundleItem {
            /// The templates that make up the dress on this variant, by asset GUID.
            std::vector<std::string> prefabs;
            const std::vector<std::string>& Prefabs() const { return prefabs; }
        };
        using BundleItems = Nimbrel::Utilities::SerializedDictionary<CharacterDress::Item, BundleItem>;
        BundleItems bundleItems;
        BundleItems& Items() { return bundleItems; }
    };
    using VariantBundles = Nimbrel::Utilities::SerializedDictionary<CharacterVariant::Item, VariantBundle>;

    /// A dress instance and the reskin that loaded it.
    struct Instance {
        engine::ObjectRef<CharacterDress> dress;
        uint64_t reskin = 0;
    };
    using InstancedItems = Nimbrel::Utilities::SerializedDictionary<CharacterVariant::Item, std::vector<Instance>>;

    /// Loads the dress templates; required, and an object of the scene (the instance's own).
    engine::ObjectRef<AddressableBundlesController> bundle;
    AppearanceViews appearanceViews;
    VariantHulls variantHulls;
    VariantBundles variantBundles;

    /// Shows the variant's hull and the race's object, brings the worn dresses in, gives the view's
    /// shader, destroys the instances no longer worn, then completes. Failures go to onError.
    void Reskin(const CharacterAppearance::Item& appearanceItem, const CharacterVariant::Item& variantItem,
                const CharacterRace::Item& raceItem, std::function<void()> onComplete, ErrorCallback onError) override;
    /// Gives every material of every active renderer under the character the view's shader.
    void ApplyAppearance(const RaceView& raceView);
    /// Destroys every dress instance that is not of `variantItem` or is not worn.
    void RemoveUnwearingItems(const CharacterVariant::Item& variantItem);
    /// The base validation, then the views, hulls and bundles kept in step with the character's lists.
    void Validate() override;

    /// The dress instances made so far, per variant.
    const InstancedItems& instancedItems() const { return _instancedItems; }
    /// The shader copies made so far: (material, shader) -> copy; a renderer without a material
    /// draws with the default one, keyed by no material.
    const std::map<std::pair<ui::MaterialPtr, ui::ShaderPtr>, ui::MaterialPtr>& materialCopies() const {
        return _materialCopies;
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct Pass;
    void LoadDress(const std::shared_ptr<Pass>& pass, const CharacterDress::Item& dress, const std::string& address);
    void Arrived(const std::shared_ptr<Pass>& pass, const CharacterDress::Item& dress, const std::string& address,
                 engine::GameObject* prefab);
    void Settle(const std::shared_ptr<Pass>& pass);
    void Join(CharacterDress& dress, engine::Transform* rootBone) const;
    /// Releases each name that no live instance carries and no pending load waits for.
    void ReleaseUnused(const std::set<std::string>& names);
    bool Carried(const std::string& name) const;

    InstancedItems _instancedItems;
    std::map<std::pair<ui::MaterialPtr, ui::ShaderPtr>, ui::MaterialPtr> _materialCopies;
    std::map<ui::MaterialPtr, ui::MaterialPtr> _copySources; // copy -> the material it was made from
    std::multiset<std::string> _loading;
    uint64_t _reskins = 0;
};

} // namespace Talewind::Game::Characters
