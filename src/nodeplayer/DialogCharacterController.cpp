/*
 * Keeps the loaded characters in a map by key and moves the current one in and out of view. Set
 * chooses the current key, loading and adopting an instance when the map has none; Show, Reskin
 * and Hide then work on that entry. Show first waits for Reskin to dress the character and only
 * then starts a slide, which Update advances each frame. Since loading and dressing may finish
 * later, their callbacks hold a reference to the controller that can turn empty, and they look the
 * entry up again by key.
 */
#include "nodeplayer/DialogCharacterController.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "foundation/utilities/Assert.h"
#include "foundation/utilities/TalewindUtils.h"

#include <algorithm>
#include <fmt/format.h>

namespace Talewind::Game {

namespace {

using Characters::Character;

/// `key` when `available` lists it, else `fallback`.
template <class K>
K Offered(const K& key, const std::vector<K>& available, K fallback) {
    return std::find(available.begin(), available.end(), key) != available.end() ? key : std::move(fallback);
}

} // namespace

void DialogCharacterController::Awake() {
    const std::string& name = gameObject()->name;
    ASSERT_IS_SET(name, config, bundle, player, leftPivot, rightPivot);
    ASSERT_IS_SCENE_OBJECT(name, bundle, player, leftPivot, rightPivot);
}

// Gives null when no key is chosen, when its entry is gone or when the instance was destroyed, so
// callers may use obj without another test. The pointer leads into the map and holds until that
// entry is erased.
DialogCharacterController::DialogCharacter* DialogCharacterController::Current() {
    if (!_hasCurrent) return nullptr;
    auto it = _characters.find(_current);
    return it != _characters.end() && it->second.obj.Get() ? &it->second : nullptr;
}

DialogCharacterController::DialogCharacter* DialogCharacterController::LoadedOrReport(const Books::Book::Item& bookItem,
                                                                                   const ErrorCallback& onError) {
    DialogCharacter* current = Current();
    if (!current && onError) onError(fmt::format("Character not loaded {0}", bookItem.ToString()));
    return current;
}

Character::Item DialogCharacterController::CurrentCharacterItem() const {
    // The cast is needed only because Current hands out a changeable entry; nothing is modified
    // here.
    DialogCharacter* current = const_cast<DialogCharacterController*>(this)->Current();
    return current ? current->obj.Get()->item : Character::Item();
}

void DialogCharacterController::Set(const Books::Book::Item& bookItem, const Character::Item& item,
                                    std::function<void(Character*)> onComplete, ErrorCallback onError) {
    if (DialogCharacter* current = Current(); current && current->obj.Get()->item == item) {
        if (onComplete) onComplete(current->obj.Get());
        return;
    }
    // A cached character becomes current by its key alone. It is not activated or moved here, and
    // the previous one keeps its active state and its slide.
    if (auto cached = _characters.find(item); cached != _characters.end() && cached->second.obj.Get()) {
        _current = item;
        _hasCurrent = true;
        if (onComplete) onComplete(cached->second.obj.Get());
        return;
    }
    std::string assetName;
    if (!config->TryGetBookCharacterAsset(bookItem, item, assetName)) {
        if (onError) onError(fmt::format("Can't find asset name {0} {1}", bookItem.ToString(), item.ToString()));
        return;
    }
    // The load may end after this component is destroyed; then the completion does nothing.
    // onError is copied into the completion as well as given to the loader, because a loaded asset
    // can still fail in Adopt.
    engine::ObjectRef<DialogCharacterController> self(this);
    bundle.Get()->LoadAsset<engine::GameObject>(
        assetName,
        [self, assetName, item, onComplete = std::move(onComplete), onError](engine::GameObject* prefab) {
            DialogCharacterController* controller = self.Get();
            if (!controller) return;
            // Two requests for the same character can both be loading. The first to finish creates
            // the instance; the second finds the entry and only makes it current, so there is no
            // duplicate.
            if (controller->_characters.find(item) == controller->_characters.end()) {
                controller->Adopt(prefab, assetName, item, onError);
            }
            auto entry = controller->_characters.find(item);
            // Adopt has already reported the failure and left no entry. Returning here keeps the
            // earlier character current and onComplete unused.
            if (entry == controller->_characters.end()) return;
            controller->_current = item;
            controller->_hasCurrent = true;
            if (onComplete) onComplete(entry->second.obj.Get());
        },
        onError);
}

void DialogCharacterController::Adopt(engine::GameObject* prefab, const std::string& assetName,
                                      const Character::Item& item, const ErrorCallback& onError) {
    // The instance starts under the controller, not under a pivot. Show and Hide rely on this to
    // recognise a character that has not been shown yet.
    engine::GameObject* instance = engine::Instantiate(prefab, transform());
    auto* character = instance ? instance->GetComponent<Character>() : nullptr;
    if (!character) {
        if (instance) engine::Object::Destroy(instance);
        // No entry will own this asset, so it is given back here; for an adopted character Release
        // or OnDestroy does that.
        bundle.Get()->ReleaseAsset(assetName);
        if (onError) onError(fmt::format("Can't find {0} component in {1} [{2}]", "Character", assetName, item.ToString()));
        return;
    }
    instance->SetActive(false);
    Utilities::Utils::SetLayerRecursive(instance, layer);
    // Set compares this key with the requested one, and the clean-up reads the asset name from the
    // character, so both must be filled in before the entry is used.
    character->item = item;
    character->assetName = assetName;
    // The offset has to be read now, before Show puts the instance under a pivot and overwrites
    // its local position.
    _characters[item] = DialogCharacter{character, instance->transform()->localPosition, nullptr};
}

void DialogCharacterController::Show(const Books::Book::Item& bookItem, int32_t chapterIndex, CharacterSide side,
                                     const std::string& emotionName, std::function<void()> onComplete,
                                     ErrorCallback onError) {
    DialogCharacter* current = LoadedOrReport(bookItem, onError);
    if (!current) return;
    engine::GameObject* go = current->obj.Get()->gameObject();
    go->SetActive(true);
    engine::Transform* pivot = nullptr;
    engine::Vector3 hidden, shown;
    if (side == CharacterSide::Right) {
        pivot = rightPivot.Get();
        hidden = rightCharacterHiddenPosition;
        shown = rightCharacterShownPosition;
    } else if (side == CharacterSide::Left) {
        pivot = leftPivot.Get();
        hidden = leftCharacterHiddenPosition;
        shown = leftCharacterShownPosition;
    } else {
        if (onError) onError(fmt::format("{0} not implemented", CharacterSideName(side)));
        return;
    }
    // Only a change of pivot places the character at the hidden position. With hidden x -900,
    // shown x 0 and offset x 20 it starts at -880 and slides to 20. Already under this pivot, it
    // slides on from where it stands, so a repeated Show does not make it jump.
    if (go->transform()->parent() != pivot) {
        go->transform()->SetParent(pivot, false);
        go->transform()->localPosition = hidden + current->offset;
    }
    const engine::Vector3 target = shown + current->offset;
    // The key is captured instead of the entry pointer, because Release may erase the entry while
    // the dressing is loading. In that case neither the slide nor onComplete runs.
    const Character::Item item = current->obj.Get()->item;
    engine::ObjectRef<DialogCharacterController> self(this);
    Reskin(bookItem, chapterIndex, emotionName,
           [self, item, target, onComplete = std::move(onComplete)]() mutable {
               DialogCharacterController* controller = self.Get();
               if (!controller) return;
               auto entry = controller->_characters.find(item);
               if (entry == controller->_characters.end() || !entry->second.obj.Get()) return;
               controller->Slide(entry->second, target, controller->showTime, controller->charShowCurve,
                                 std::move(onComplete));
           },
           std::move(onError));
}

void DialogCharacterController::Reskin(const Books::Book::Item& bookItem, int32_t chapterIndex,
                                       const std::string& emotionName, std::function<void()> onComplete,
                                       ErrorCallback onError) {
    DialogCharacter* current = LoadedOrReport(bookItem, onError);
    if (!current) return;
    Character* character = current->obj.Get();
    SaveBookCharacter& save = player.Get()->ProgressBooks().Get(bookItem).Characters().Get(character->item);
    // A saved choice counts only if this character offers it; otherwise its default is used. The
    // dresses below are passed on without such a check.
    auto appearance = Offered(save.appearance.Get(chapterIndex), character->AvailableAppearances(),
                              character->DefaultAppearanceItem());
    auto variant = Offered(save.variant.Get(chapterIndex), character->AvailableVariants(), character->DefaultVariantItem());
    auto race = Offered(save.race.Get(chapterIndex), character->AvailableRaces(), character->DefaultRaceItem());
    const std::vector<Characters::CharacterDress::Item> dresses = save.dresses.Get(chapterIndex).Items();
    character->Set(appearance, variant, race, emotionName, dresses, std::move(onComplete), std::move(onError));
}

void DialogCharacterController::Hide(std::function<void()> onComplete) {
    DialogCharacter* current = Current();
    if (!current) {
        if (onComplete) onComplete();
        return;
    }
    // The side is not stored but read from the parent that Show set, so the two pivots must be
    // different transforms.
    engine::Transform* parent = current->obj.Get()->transform()->parent();
    engine::Vector3 hidden;
    if (parent && parent == leftPivot.Get()) {
        hidden = leftCharacterHiddenPosition;
    } else if (parent && parent == rightPivot.Get()) {
        hidden = rightCharacterHiddenPosition;
    } else {
        // Under neither pivot there is no hidden position to slide to, so the character is
        // switched off at once.
        current->obj.Get()->gameObject()->SetActive(false);
        if (onComplete) onComplete();
        return;
    }
    engine::ObjectRef<DialogCharacterController> self(this);
    Slide(*current, hidden + current->offset, hideTime, charHideCurve, [self, onComplete = std::move(onComplete)] {
        if (DialogCharacterController* controller = self.Get()) {
            if (DialogCharacter* now = controller->Current()) now->obj.Get()->gameObject()->SetActive(false);
        }
        if (onComplete) onComplete();
    });
}

// Starts from the present local position, so a slide that interrupts another continues smoothly.
// Replacing moveTween takes the earlier slide out of later updates, and its finish action is then
// not run. The entry's instance must exist, which the callers check first.
void DialogCharacterController::Slide(DialogCharacter& entry, engine::Vector3 target, float time,
                                      const engine::AnimationCurve& curve, std::function<void()> finished) {
    engine::ObjectRef<Character> obj = entry.obj;
    entry.moveTween = std::make_shared<Nimbrel::Utilities::TweenProcess<engine::Vector3>>(
        obj.Get()->transform()->localPosition, target,
        [](const engine::Vector3& a, const engine::Vector3& b, float t) { return engine::Vector3::Lerp(a, b, t); }, time,
        [curve](float progress) { return curve.Evaluate(progress); }, nullptr,
        [obj](const engine::Vector3& position) {
            if (Character* c = obj.Get()) c->transform()->localPosition = position;
        },
        std::move(finished));
}

void DialogCharacterController::Release(const Character::Item& item) {
    auto it = _characters.find(item);
    if (it == _characters.end()) return;
    if (Character* character = it->second.obj.Get()) {
        bundle.Get()->ReleaseAsset(character->assetName);
        engine::Object::Destroy(character->gameObject());
    }
    if (_hasCurrent && _current == item) _hasCurrent = false;
    // Erasing comes last because item may be a reference to the key inside this very entry. The
    // slide goes with it.
    _characters.erase(it);
}

void DialogCharacterController::Update() {
    const float delta = static_cast<float>(engine::Time::deltaTime());
    // Finish actions can call Set, Release or Show and so change the map or replace a tween.
    // Collecting shared pointers first keeps the loop valid and each tween alive during its own
    // update; a slide started here gets its first update in the next frame.
    std::vector<std::shared_ptr<Nimbrel::Utilities::TweenProcess<engine::Vector3>>> running;
    for (auto& [item, entry] : _characters) {
        if (entry.moveTween) running.push_back(entry.moveTween);
    }
    for (auto& tween : running) tween->Update(delta); // a finished slide may start the next one
}

void DialogCharacterController::OnDestroy() {
    for (auto& [item, entry] : _characters) {
        if (Character* character = entry.obj.Get()) {
            // At the end of a scene the bundle controller may be destroyed before this one, so it
            // is tested here. The instances are destroyed explicitly, since shown ones hang under
            // a pivot and not directly under this object.
            if (AddressableBundlesController* assets = bundle.Get()) assets->ReleaseAsset(character->assetName);
            engine::Object::Destroy(character->gameObject());
        }
    }
    _characters.clear();
    _hasCurrent = false;
}

} // namespace Talewind::Game
