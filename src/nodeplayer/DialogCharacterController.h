#pragma once
// The one speaking character of the game scene beside the dialogue bubbles. Characters are loaded by
// the asset name the configuration gives, once per scene, and kept (inactive) until Release or the
// end of the scene; the current one is dressed from the chapter's working copy and slides between a
// hidden and a shown position under the left or right pivot. Hiding keeps it current.
//
// Calling order: Set, then Show in Set's completion; Hide at any time. Failures go to onError as
// texts and leave the state as it was before the failing step.
#include "app/assets/AddressableBundlesController.h"
#include "content/config/ConfigData.h"
#include "content/saves/CharacterSide.h"
#include "engine/AnimationCurve.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "foundation/utilities/TweenProcess.h"
#include "nodeplayer/PlayerController.h"
#include "nodeplayer/characters/Character.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

namespace Talewind::Game {

class DialogCharacterController : public engine::Component {
public:
    using ErrorCallback = std::function<void(const std::string&)>;

    /// One loaded character.
    struct DialogCharacter {
        engine::ObjectRef<Characters::Character> obj;
        /// The instance's local position when made (the template root's own): added to every pivot position.
        engine::Vector3 offset;
        std::shared_ptr<Nimbrel::Utilities::TweenProcess<engine::Vector3>> moveTween;
    };

    std::shared_ptr<const Configs::ConfigData> config;
    engine::Vector3 leftCharacterHiddenPosition;
    engine::Vector3 leftCharacterShownPosition;
    engine::Vector3 rightCharacterHiddenPosition;
    engine::Vector3 rightCharacterShownPosition;
    /// Seconds.
    float showTime = 0.25f;
    engine::AnimationCurve charShowCurve = engine::AnimationCurve::Constant(0, 1, 0);
    /// Seconds.
    float hideTime = 0.25f;
    engine::AnimationCurve charHideCurve = engine::AnimationCurve::Constant(0, 1, 0);
    engine::ObjectRef<AddressableBundlesController> bundle;
    engine::ObjectRef<PlayerController> player;
    engine::ObjectRef<engine::Transform> leftPivot;
    engine::ObjectRef<engine::Transform> rightPivot;
    /// Engine layer of every loaded character and its children.
    int layer = 0;

    /// The current character's key; an empty key when there is none or its instance is gone.
    Characters::Character::Item CurrentCharacterItem() const;
    /// Makes the character current, from the cache or loaded; onComplete with its Character.
    void Set(const Books::Book::Item& bookItem, const Characters::Character::Item& item,
             std::function<void(Characters::Character*)> onComplete, ErrorCallback onError);
    /// Redresses the current character and slides it in on `side`; onComplete when the slide ends.
    void Show(const Books::Book::Item& bookItem, int32_t chapterIndex, CharacterSide side, const std::string& emotionName,
              std::function<void()> onComplete, ErrorCallback onError);
    /// Slides the current character out and deactivates it (at once when it was never shown).
    void Hide(std::function<void()> onComplete);
    /// Dresses and poses the current character from the chapter in the working copy.
    void Reskin(const Books::Book::Item& bookItem, int32_t chapterIndex, const std::string& emotionName,
                std::function<void()> onComplete, ErrorCallback onError);
    /// Destroys a loaded character and releases its asset; unknown keys are ignored.
    void Release(const Characters::Character::Item& item);

    const std::unordered_map<Characters::Character::Item, DialogCharacter>& characters() const { return _characters; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    DialogCharacter* Current();
    /// The current character; without one reports "Character not loaded" with the book.
    DialogCharacter* LoadedOrReport(const Books::Book::Item& bookItem, const ErrorCallback& onError);
    void Adopt(engine::GameObject* prefab, const std::string& assetName, const Characters::Character::Item& item,
               const ErrorCallback& onError);
    void Slide(DialogCharacter& entry, engine::Vector3 target, float time, const engine::AnimationCurve& curve,
               std::function<void()> finished);

    std::unordered_map<Characters::Character::Item, DialogCharacter> _characters;
    /// The key of the current entry of `_characters`; empty for none.
    Characters::Character::Item _current;
    bool _hasCurrent = false;
};

} // namespace Talewind::Game
