/*
 * Turns the offered dresses into layer slots and dress items, then keeps selection, fitting and
 * purchases in step. Show builds the items and wears one dress per layer; from then on ShowLayer
 * decides which items are active, and WearItem marks the worn one and sends the whole outfit to
 * the wardrobe controller. The scroll, layer and apply handlers all go through these two methods.
 * layerIndex and dressIndex are positions in the filtered active lists, so they have to be set
 * again whenever the lists change. Server answers arrive through callbacks that first check that
 * the screen still exists.
 */
#include "nodescreens/wardrobe/UIWardrobe.h"

#include "base/Format.h"
#include "content/config/Sprites.h"
#include "content/localisation/LocalizationManager.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "foundation/utilities/Assert.h"
#include "nodeplayer/PlayerController.h"
#include "nodescreens/UIGame.h"
#include "nodescreens/wardrobe/WardrobeController.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace Talewind::Game::UI {

namespace {

using Configs::CharacterData;
using Configs::ConfigData;
using LayerItem = Wardrobes::WardrobeLayer::Item;
using DressKey = Wardrobes::WardrobeDress::Item;

// Returns the first entry with this key, or null, which makes Show skip the offered dress.
const CharacterData::ConfigWardrobeDress* DressEntry(const CharacterData& character, const DressKey& dress) {
    for (const auto& entry : character.WardrobeDresses()) {
        if (entry.item == dress) return &entry;
    }
    return nullptr;
}

const ConfigData::ConfigWardrobeLayer* LayerEntry(const ConfigData& config, const LayerItem& layer) {
    for (const auto& entry : config.WardrobeLayers()) {
        if (entry.item == layer) return &entry;
    }
    return nullptr;
}

// K has to be named by the caller, since it appears only in the result; the type of the entries is
// deduced.
template <class K>
std::vector<K> KeysOf(const auto& entries) {
    std::vector<K> keys;
    for (const auto& entry : entries) keys.push_back(entry.item);
    return keys;
}

/// The index after (step 1) or before (step -1) `index` among `count`, wrapping at both ends.
int Wrapped(int index, int step, int count) {
    // With a count of 4, index 3 and step 1 give 4, which wraps to 0; index 0 and step -1 give 3.
    // An index of -1 (none) leads to the first entry going forward and to the last going back. The
    // result is a valid index only for a count above zero, so callers return early on an empty
    // list.
    const int next = index + step;
    if (next < 0) return count - 1;
    if (next >= count) return 0;
    return next;
}

} // namespace

void UIWardrobe::Awake() {
    const std::string& name = gameObject()->name;
    ASSERT_IS_SET(name, config, player, server, pack, wardrobe, game, waitPopup, repeatPopup, crystalsPanel, applyPanel,
                  buyPanel, buyCount, itemsPanel, layerLabel, scrollUpMark, scrollDownMark, layersPanel, dressItemPrefab);
    ASSERT_IS_SCENE_OBJECT(name, player, server, pack, wardrobe, game, waitPopup, repeatPopup, crystalsPanel, applyPanel,
                           buyPanel, buyCount, itemsPanel, layerLabel, scrollUpMark, scrollDownMark, layersPanel);
    // Show copies this template for each dress, so it is checked as a prefab and left out of the
    // scene object check.
    ASSERT_IS_PREFAB(name, dressItemPrefab);
    for (const auto& slot : wardrobeLayerItems) ASSERT_IS_SCENE_OBJECT(name, slot);
}

void UIWardrobe::Start() { crystalsPanel.Get()->SetHolder(player.Get()); }

void UIWardrobe::Update() {
    // The local copy keeps the tween alive during its own Update, even if wheelRotator is replaced
    // meanwhile.
    if (auto rotator = wheelRotator) rotator->Update(static_cast<float>(engine::Time::deltaTime()));
    UIWardrobeDressItem* worn = WornInView();
    // With no worn dress in view both panels keep their last state; otherwise exactly one of the
    // two is switched on.
    if (!worn) return;
    const bool available = worn->IsAvailable();
    if (ui::RectTransform* panel = buyPanel.Get()) panel->gameObject()->SetActive(!available);
    if (ui::Text* count = buyCount.Get()) count->SetText(base::Format("{0}", worn->CrystalPrice()));
    if (ui::RectTransform* panel = applyPanel.Get()) panel->gameObject()->SetActive(available);
}

void UIWardrobe::Show(const std::vector<DressKey>& items) {
    const CharacterData* character = nullptr;
    // Without a character entry the screen is not opened and the previous items stay untouched.
    if (!config->TryGetBookCharacter(bookItem, characterItem, character) || !character) return;
    gameObject()->SetActive(true);
    for (const auto& item : wardrobeDressItems) {
        if (UIWardrobeDressItem* i = item.Get()) engine::Object::Destroy(i->gameObject());
    }
    wardrobeDressItems.clear();
    // Slots are reused between openings. Switching all of them off first means that only those
    // filled below count as active.
    for (const auto& slot : wardrobeLayerItems) {
        if (UIWardrobeLayerItem* s = slot.Get()) s->gameObject()->SetActive(false);
    }
    // The requests only fill the pack lists, so the items below are built without waiting for the
    // answers.
    LoadDressPacks();

    std::vector<LayerItem> offeredLayers;
    for (const auto& dress : items) {
        const auto* entry = DressEntry(*character, dress);
        // Each layer is listed once, in the order its first dress is offered: dresses of layers A,
        // B, A give A, B.
        if (entry && std::find(offeredLayers.begin(), offeredLayers.end(), entry->wardrobeLayerItem) == offeredLayers.end()) {
            offeredLayers.push_back(entry->wardrobeLayerItem);
        }
    }
    std::vector<const ConfigData::ConfigWardrobeLayer*> layers;
    for (const auto& layer : offeredLayers) {
        if (const auto* entry = LayerEntry(*config, layer)) layers.push_back(entry);
    }
    std::vector<UIWardrobeLayerItem*> filled;
    // Layers beyond the number of slots get none, and a missing slot object uses up its layer
    // instead of passing it to the next slot.
    for (size_t i = 0; i < layers.size() && i < wardrobeLayerItems.size(); ++i) {
        UIWardrobeLayerItem* slot = wardrobeLayerItems[i].Get();
        if (!slot) continue;
        slot->layerItem = layers[i]->item;
        slot->owner = this;
        slot->layerTitle = layers[i]->title;
        slot->isSelected = false;
        // UI_Apply insists on a visit to each active layer, so the mark must not survive from an
        // earlier opening.
        slot->isViewed = false;
        slot->Fill(Configs::LoadSprite(layers[i]->sprite));
        slot->gameObject()->SetActive(true);
        filled.push_back(slot);
    }
    for (const auto& dress : items) {
        const auto* entry = DressEntry(*character, dress);
        if (!entry) continue;
        UIWardrobeDressItem* item = engine::Instantiate(dressItemPrefab.Get(), itemsPanel.Get());
        item->layerItem = entry->wardrobeLayerItem;
        item->wardrobeItem = entry->item;
        item->player = player;
        item->owner = this;
        item->isWearing = false;
        item->Fill(Configs::LoadSprite(entry->sprite),
                   KeysOf<Characters::CharacterRace::Item>(entry->races),
                   KeysOf<Characters::CharacterDressItem>(entry->dresses), KeysOf<PackItem>(entry->packs));
        wardrobeDressItems.emplace_back(item);
    }
    // The first offered dress of each filled layer is put on, so the outfit starts with one per
    // layer. Each call fits what is worn so far: the first fitting has one dress, the second has
    // two.
    for (UIWardrobeLayerItem* slot : filled) {
        for (const auto& ref : wardrobeDressItems) {
            UIWardrobeDressItem* item = ref.Get();
            if (item && item->layerItem == slot->layerItem) {
                WearItem(item->wardrobeItem);
                break;
            }
        }
    }
    // Has to come last: it narrows the active items to the first layer and wears that layer's
    // dress again, which sets dressIndex anew within the layer.
    if (!filled.empty()) ShowLayer(filled.front()->layerItem);
}

void UIWardrobe::Hide() { gameObject()->SetActive(false); }

void UIWardrobe::SetWait(bool shown) {
    if (ui::RectTransform* popup = waitPopup.Get()) popup->gameObject()->SetActive(shown);
}

void UIWardrobe::Failed(const ServerController::RequestError& error, std::function<void()> retry) {
    engine::Debug::LogWarning(error.ToString());
    SetWait(false);
    // The give-up action holds its own reference to the game, so it does not depend on this screen
    // still existing.
    engine::ObjectRef<UIGame> hud = game;
    repeatPopup.Get()->Show(std::move(retry), [hud] {
        if (UIGame* h = hud.Get()) h->SaveAndExit();
    });
}

void UIWardrobe::LoadDressPacks() {
    // The callbacks capture an object reference instead of this and do nothing once it no longer
    // resolves.
    engine::ObjectRef<UIWardrobe> self(this);
    SetWait(true);
    server.Get()->AvailableWardrobePacks(
        player.Get()->UserToken(), bookItem,
        [self](const std::vector<PackInfo>& packs) {
            UIWardrobe* screen = self.Get();
            if (!screen) return;
            screen->SetWait(false);
            screen->availablePacks = packs;
            // The owned packs are requested only after this answer, so the two requests run one
            // after the other.
            screen->LoadDressBought();
        },
        [self](const ServerController::RequestError& error) {
            if (UIWardrobe* screen = self.Get()) {
                screen->Failed(error, [self] { if (UIWardrobe* s = self.Get()) s->LoadDressPacks(); });
            }
        });
}

void UIWardrobe::LoadDressBought() {
    engine::ObjectRef<UIWardrobe> self(this);
    SetWait(true);
    server.Get()->WardrobeBoughtPacks(
        player.Get()->UserToken(), bookItem,
        [self](const std::vector<PackItem>& packs) {
            UIWardrobe* screen = self.Get();
            if (!screen) return;
            screen->SetWait(false);
            screen->boughtPacks = packs;
        },
        [self](const ServerController::RequestError& error) {
            if (UIWardrobe* screen = self.Get()) {
                // Retrying here repeats only the second request; the packs on sale already
                // received are kept.
                screen->Failed(error, [self] { if (UIWardrobe* s = self.Get()) s->LoadDressBought(); });
            }
        });
}

// Keeps the order of wardrobeLayerItems but closes the gaps, so a position here can differ from
// the slot's position on the wheel.
std::vector<UIWardrobeLayerItem*> UIWardrobe::ActiveSlots() const {
    std::vector<UIWardrobeLayerItem*> active;
    for (const auto& ref : wardrobeLayerItems) {
        UIWardrobeLayerItem* slot = ref.Get();
        if (slot && slot->gameObject()->activeSelf()) active.push_back(slot);
    }
    return active;
}

std::vector<UIWardrobeDressItem*> UIWardrobe::ActiveDressItems() const {
    std::vector<UIWardrobeDressItem*> active;
    for (const auto& ref : wardrobeDressItems) {
        UIWardrobeDressItem* item = ref.Get();
        if (item && item->gameObject()->activeSelf()) active.push_back(item);
    }
    return active;
}

UIWardrobeDressItem* UIWardrobe::WornInView() const {
    // After ShowLayer only one layer's items are active, and WearItem leaves one worn dress per
    // layer, so the first match is the layer's choice.
    for (UIWardrobeDressItem* item : ActiveDressItems()) {
        if (item->isWearing) return item;
    }
    return nullptr;
}

void UIWardrobe::TurnWheel(float target) {
    engine::ObjectRef<ui::RectTransform> wheel = layersPanel;
    // Brings the angle into the range from 0 to below 360: -20 becomes 340. As the turn is linear,
    // going from 340 to 0 runs back through 340 degrees instead of 20 forward. A new turn replaces
    // a running one and starts from the angle reached so far.
    float current = std::fmod(wheel.Get()->localEulerAngles.z, 360.0f);
    if (current < 0) current += 360.0f;
    // Linear in the angle, not along the shorter arc.
    wheelRotator = std::make_shared<Nimbrel::Utilities::TweenProcess<float>>(
        current, target, [](const float& a, const float& b, float t) { return a + (b - a) * t; }, wheelRotationTime,
        [](float progress) { return progress; }, nullptr,
        [wheel](const float& angle) {
            if (ui::RectTransform* w = wheel.Get()) w->localEulerAngles.z = angle;
        });
}

void UIWardrobe::ShowLayer(const LayerItem& layer) {
    const auto slotOf = [&](const std::vector<UIWardrobeLayerItem*>& slots) {
        auto it = std::find_if(slots.begin(), slots.end(), [&](UIWardrobeLayerItem* s) { return s->layerItem == layer; });
        return it == slots.end() ? -1 : static_cast<int>(it - slots.begin());
    };
    std::vector<UIWardrobeLayerItem*> all;
    for (const auto& ref : wardrobeLayerItems) {
        if (UIWardrobeLayerItem* slot = ref.Get()) all.push_back(slot);
    }
    // Wheel positions count all slots, empty ones included, because the angle divides the full
    // circle: with 18 slots each is 20 degrees wide, so index 3 turns the wheel to 60.
    const int slot = slotOf(all);
    // A layer without a slot leaves the wheel where it is.
    if (!all.empty() && slot >= 0) TurnWheel(360.0f / static_cast<float>(all.size()) * static_cast<float>(slot));
    // The left and right handlers step through active slots only, hence a second lookup in the
    // shorter list.
    layerIndex = slotOf(ActiveSlots());
    // Runs before the check for a missing slot, so an unknown layer deselects every slot, while
    // the label and the listed dresses stay as they were.
    for (UIWardrobeLayerItem* s : all) s->isSelected = s->layerItem == layer;
    if (slot < 0) {
        engine::Debug::LogError(fmt::format("Can't find layer item {0}", layer.ToString()));
        return;
    }
    all[slot]->isViewed = true;
    if (ui::Text* label = layerLabel.Get()) label->SetText(Localization::LocalizationManager::Localize(all[slot]->layerTitle));
    // This switch defines what ActiveDressItems returns, so it must precede the WornInView call
    // below.
    for (const auto& ref : wardrobeDressItems) {
        if (UIWardrobeDressItem* item = ref.Get()) item->gameObject()->SetActive(item->layerItem == layer);
    }
    // Wearing the same dress again looks wasteful but recomputes dressIndex for the newly listed
    // layer; it also starts another fitting.
    if (UIWardrobeDressItem* worn = WornInView()) WearItem(worn->wardrobeItem);
}

std::function<void(const std::string&)> UIWardrobe::FittingFailed() {
    engine::ObjectRef<UIWardrobe> self(this);
    return [self](const std::string& reason) {
        engine::Debug::LogError(reason);
        if (UIWardrobe* screen = self.Get()) screen->SetWait(false);
    };
}

void UIWardrobe::WearItem(const DressKey& dress) {
    const std::vector<UIWardrobeDressItem*> active = ActiveDressItems();
    auto shown = std::find_if(active.begin(), active.end(), [&](UIWardrobeDressItem* i) { return i->wardrobeItem == dress; });
    // The index counts active items only and becomes -1 when the dress belongs to a layer not on
    // display.
    dressIndex = shown == active.end() ? -1 : static_cast<int>(shown - active.begin());
    UIWardrobeDressItem* chosen = nullptr;
    // The search covers all items, not just active ones, so a dress can be worn whether or not its
    // layer is on display.
    for (const auto& ref : wardrobeDressItems) {
        UIWardrobeDressItem* item = ref.Get();
        if (item && item->wardrobeItem == dress) {
            chosen = item;
            break;
        }
    }
    if (!chosen) {
        engine::Debug::LogError(fmt::format("Can't find wardrobe item {0}", dress.ToString()));
        return;
    }
    // Clearing the layer before marking the chosen dress keeps at most one worn item per layer;
    // other layers keep theirs.
    for (const auto& ref : wardrobeDressItems) {
        if (UIWardrobeDressItem* item = ref.Get(); item && item->layerItem == chosen->layerItem) item->isWearing = false;
    }
    chosen->isWearing = true;
    // The controller gets the outfit as a whole, so the parts of each worn item are collected
    // across all layers, in item order and with duplicates kept.
    std::vector<Characters::CharacterRace::Item> races;
    std::vector<Characters::CharacterDressItem> dresses;
    for (const auto& ref : wardrobeDressItems) {
        UIWardrobeDressItem* item = ref.Get();
        if (!item || !item->isWearing) continue;
        races.insert(races.end(), item->RaceItems().begin(), item->RaceItems().end());
        dresses.insert(dresses.end(), item->DressItems().begin(), item->DressItems().end());
    }
    SetWait(true);
    engine::ObjectRef<UIWardrobe> self(this);
    auto fitted = [self] {
        if (UIWardrobe* screen = self.Get()) screen->SetWait(false);
    };
    // Only the dress just chosen decides which call is made; both receive the same full lists.
    if (chosen->IsAvailable()) {
        wardrobe.Get()->WearItems(races, dresses, fitted, FittingFailed());
    } else {
        wardrobe.Get()->TryItems(races, dresses, fitted, FittingFailed());
    }
}

void UIWardrobe::UI_ScrollUp() {
    const std::vector<UIWardrobeDressItem*> active = ActiveDressItems();
    if (active.empty()) return;
    // Goes to the previous dress of the layer, from the first to the last; WearItem then stores
    // the new dressIndex.
    WearItem(active[Wrapped(dressIndex, -1, static_cast<int>(active.size()))]->wardrobeItem);
}

void UIWardrobe::UI_ScrollDown() {
    const std::vector<UIWardrobeDressItem*> active = ActiveDressItems();
    if (active.empty()) return;
    WearItem(active[Wrapped(dressIndex, 1, static_cast<int>(active.size()))]->wardrobeItem);
}

void UIWardrobe::UI_LayersLeft() {
    const std::vector<UIWardrobeLayerItem*> slots = ActiveSlots();
    if (slots.empty()) return;
    // Steps over unused slots, and ShowLayer updates layerIndex for the next press.
    ShowLayer(slots[Wrapped(layerIndex, -1, static_cast<int>(slots.size()))]->layerItem);
}

void UIWardrobe::UI_LayersRight() {
    const std::vector<UIWardrobeLayerItem*> slots = ActiveSlots();
    if (slots.empty()) return;
    ShowLayer(slots[Wrapped(layerIndex, 1, static_cast<int>(slots.size()))]->layerItem);
}

void UIWardrobe::UI_Buy() {
    // The flag stays set through failed requests and their retries, until BuyNext is called with
    // no pack left.
    if (buying) return;
    UIWardrobeDressItem* worn = WornInView();
    if (!worn) {
        engine::Debug::LogError("Can't find wear wardrobe item");
        return;
    }
    if (worn->IsAvailable()) {
        engine::Debug::LogError(fmt::format("{0} already available", worn->wardrobeItem.ToString()));
        return;
    }
    // An exact balance is enough: with a price of 30, 30 crystals start the purchase and 29 open
    // the shop. The shop scene is loaded additively, so this one stays loaded beneath it.
    if (player.Get()->Crystals() < worn->CrystalPrice()) {
        engine::SceneManager::LoadScene(shopScenePath, engine::LoadSceneMode::Additive);
        return;
    }
    buying = true;
    BuyNext(worn->PackItems());
}

// Buys the first pack and calls itself with the rest after each success: A, B becomes B, then an
// empty list, which ends the purchase. The list is passed by value, so each pending callback owns
// the packs still to buy.
void UIWardrobe::BuyNext(std::vector<PackItem> packs) {
    if (packs.empty()) {
        buying = false;
        return;
    }
    const PackItem next = packs.front();
    SetWait(true);
    engine::ObjectRef<UIWardrobe> self(this);
    pack.Get()->BuyPack(
        *player.Get(), next,
        [self, packs, next]() mutable {
            UIWardrobe* screen = self.Get();
            if (!screen) return;
            screen->SetWait(false);
            // The pack is recorded before WearItem asks the dress whether it is available.
            screen->boughtPacks.push_back(next);
            packs.erase(packs.begin());
            const std::vector<UIWardrobeDressItem*> active = screen->ActiveDressItems();
            // The selection can change while the request runs, so the index is checked against the
            // current list, and the dress it now points to is fitted again.
            if (screen->dressIndex >= 0 && screen->dressIndex < static_cast<int>(active.size())) {
                screen->WearItem(active[screen->dressIndex]->wardrobeItem);
            }
            screen->BuyNext(std::move(packs));
        },
        [self, packs](const ServerController::RequestError& error) {
            if (UIWardrobe* screen = self.Get()) {
                // The captured list still starts with the failed pack, so a retry resumes there
                // and does not buy earlier packs twice.
                screen->Failed(error, [self, packs] { if (UIWardrobe* s = self.Get()) s->BuyNext(packs); });
            }
        });
}

void UIWardrobe::UI_Clear() {
    SetWait(true);
    engine::ObjectRef<UIWardrobe> self(this);
    wardrobe.Get()->Clear(
        [self] {
            if (UIWardrobe* screen = self.Get()) screen->SetWait(false);
        },
        FittingFailed());
}

void UIWardrobe::UI_Apply() {
    // A worn dress that is not available, in whatever layer, comes first: its layer is shown,
    // where Update offers the buy panel, and nothing is applied.
    for (const auto& ref : wardrobeDressItems) {
        UIWardrobeDressItem* item = ref.Get();
        if (item && item->isWearing && !item->IsAvailable()) {
            ShowLayer(item->layerItem);
            return;
        }
    }
    const std::vector<UIWardrobeLayerItem*> slots = ActiveSlots();
    // Next come layers not visited yet, in slot order; each press opens one, and ShowLayer marks
    // it as viewed.
    for (UIWardrobeLayerItem* slot : slots) {
        if (!slot->isViewed) {
            ShowLayer(slot->layerItem);
            return;
        }
    }
    // Applies from the last active slot or when none is selected: with 4 slots, index 3 applies
    // while index 1 moves on to 2. The size is cast to int before the subtraction, so an empty
    // list gives -1 and applies too, instead of wrapping to a huge unsigned value.
    if (layerIndex < 0 || layerIndex >= static_cast<int>(slots.size()) - 1) {
        wardrobe.Get()->Apply();
        Hide();
        return;
    }
    ShowLayer(slots[layerIndex + 1]->layerItem);
}

} // namespace Talewind::Game::UI
