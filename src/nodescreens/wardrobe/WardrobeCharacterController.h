#pragma once
// The wardrobe's try-on character: one `Character` at a time, loaded by the asset name the
// configuration gives, made under `pivot` on the render layer `layer`, shown facing its side and
// dressed through the character model. Hide unloads it; the controller's end unloads it too.
//
// Any kind of character works (its Reskin decides how dresses look). Failures go to onError as texts
// (Show and Hide without a character log "Character not loaded" instead).
#include "app/assets/AddressableBundlesController.h"
#include "content/config/ConfigData.h"
#include "content/saves/CharacterSide.h"
#include "engine/Component.h"
#include "nodeplayer/PlayerController.h"
#include "nodeplayer/characters/Character.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Talewind::Game {

class WardrobeCharacterController : public engine::Component {
public:
    using ErrorCallback = std::function<void(const std::string&)>;

    std::shared_ptr<const Configs::ConfigData> config;
    engine::ObjectRef<AddressableBundlesController> bundle;
    /// Verified when the component wakes; not otherwise used.
    engine::ObjectRef<PlayerController> player;
    engine::ObjectRef<engine::Transform> pivot;
    /// Render layer of the character and all its descendants.
    int layer = 0;
    /// The loaded character, or none.
    engine::ObjectRef<Characters::Character> currentObj;

    /// Makes the character of that key the loaded one (at once when it already is); onComplete with it.
    void Set(const Books::Book::Item& book, const Characters::Character::Item& characterItem,
             std::function<void(Characters::Character*)> onComplete, ErrorCallback onError);
    /// Activates the character, turns it to `side` (Right mirrors it) and reskins it.
    void Show(CharacterSide side, const Characters::CharacterAppearance::Item& appearance,
              const Characters::CharacterVariant::Item& variant, const Characters::CharacterRace::Item& race,
              const std::string& emotion, const std::vector<Characters::CharacterDress::Item>& dresses,
              std::function<void()> onComplete, ErrorCallback onError);
    /// Dresses and poses the character (Character::Set).
    void Reskin(const Characters::CharacterAppearance::Item& appearance, const Characters::CharacterVariant::Item& variant,
                const Characters::CharacterRace::Item& race, const std::string& emotion,
                const std::vector<Characters::CharacterDress::Item>& dresses, std::function<void()> onComplete,
                ErrorCallback onError);
    /// Deactivates, releases and destroys the character.
    void Hide();

protected:
    void Awake() override;
    void OnDestroy() override;
    bool receivesUpdates() const override { return false; }
};

} // namespace Talewind::Game
