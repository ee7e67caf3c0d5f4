/*
 * Runs the wardrobe screen and dresses the hero to match. Opening points _equipment at an outfit
 * held by the book profile; Init then builds the item lists of one dress set, picks a starting
 * selection and shows the first page. Browsing redraws the figure, and choosing moves page by page
 * to a confirmation. The choice lives in the selected... fields until Done writes it to the
 * outfit, sets the price variables and raises OnDone. Setup has to come before opening. Outfit
 * changes made without the screen end in ApplyDressingFromEquipment.
 */
#include "inkstage/DressingRoomController.h"

#include "app/GlobalSignals.h"
#include "content/localisation/LocalizationPackage.h"
#include "ink/BookProfileHelper.h"
#include "ink/host/IBookProfileSaver.h"
#include "ink/host/IGoodsProvider.h"
#include "ink/library/LibraryManager.h"
#include "inkstage/CharacterStateController.h"
#include "inkstage/CharactersController.h"
#include "inkstage/SpineCharacterSetup.h"

#include "base/Strings.h"
#include "di/SignalBus.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "tween/TransformTweens.h"
#include "ui/Button.h"
#include "ui/EventSystem.h"
#include "ui/Image.h"
#include "ui/Text.h"
#include "ui/Toggle.h"

#include <algorithm>
#include <stdexcept>

namespace Quorvane::Talewind {

namespace {

using DressType = LibCharDress::DressType;
using Analytics::MAnalytics;

void SetShown(engine::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}

// Components are shown and hidden through the GameObject they sit on. A reference that is empty or
// whose target is gone is skipped, so a layout may leave out optional widgets.
template <class C>
void SetShown(const engine::ObjectRef<C>& ref, bool shown) {
    if (C* c = ref.Get()) SetShown(c->gameObject(), shown);
}

// A GameObject reference needs its own overload because the template asks its target for a
// gameObject(). Being a non-template, this one is preferred when both match.
void SetShown(const engine::ObjectRef<engine::GameObject>& ref, bool shown) { SetShown(ref.Get(), shown); }

bool Contains(const std::vector<int32_t>& list, int32_t id) { return std::find(list.begin(), list.end(), id) != list.end(); }

// An id that is not in the list gives 0, the same as a match on the first entry, so callers must
// rule out an empty list before indexing. With ids 11, 14 and 20, looking for 14 gives 1 and
// looking for 99 gives 0.
template <class T>
size_t IndexOf(const std::vector<const T*>& list, int32_t id) {
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i]->id == id) return i;
    }
    return 0;
}

/// The skin names of a dress's parts (wardrobe skins for the figure, game skins for the hero);
/// conditional parts go to `conditional`, the age-rate parts only when `withAgeRate`.
void AddParts(const LibCharDress* dress, bool wardrobe, bool withAgeRate, std::vector<std::string>& names,
              std::vector<SpritePart>& conditional) {
    if (!dress) return;
    for (const SpritePart& part : dress->arts) {
        // Whether such a part shows depends on the other items worn, which are not known here. It
        // is set aside until the caller has gathered the whole outfit and can run AddConditional.
        if (part.conditionHasWear >= 1) {
            conditional.push_back(part);
            continue;
        }
        if (part.ageRatePart && !withAgeRate) continue;
        names.push_back((wardrobe ? part.wardrobeSkin : part.gameSkin).value_or(""));
    }
}

// A null colour adds nothing, so callers can pass the result of SelectedHairColor() straight in.
void AddColorParts(const LibCharHair::Color* color, bool wardrobe, std::vector<std::string>& names) {
    if (!color) return;
    for (const SpritePart& part : color->spines) names.push_back((wardrobe ? part.wardrobeSkin : part.gameSkin).value_or(""));
}

// A conditional part is shown when its conditionHasWear equals one of the three worn item ids.
// With a condition of 12 and worn ids 3, 12 and 7 the part is added; with 3, 8 and 7 it is not.
// AddParts sets aside only conditions of 1 or more, so an id of 0 matches none of them.
void AddConditional(const std::vector<SpritePart>& conditional, bool wardrobe, int32_t a, int32_t b, int32_t c,
                    std::vector<std::string>& names) {
    for (const SpritePart& part : conditional) {
        if (part.conditionHasWear == a || part.conditionHasWear == b || part.conditionHasWear == c) {
            names.push_back((wardrobe ? part.wardrobeSkin : part.gameSkin).value_or(""));
        }
    }
}

} // namespace

// These strings are sent as the ItemType of a purchase event, so changing one changes the reported
// data and not just a label.
const char* DressingRoomController::PartTypeName(PartType type) {
    switch (type) {
    case PartType::Body: return "Body";
    case PartType::Hair: return "Hair";
    case PartType::HairColor: return "HairColor";
    case PartType::Wear: return "Wear";
    case PartType::Accessories: return "Accessories";
    }
    return "";
}

// Keeps references to the objects passed in, not copies, so they have to outlive their use by the
// controller. Until this has run _bookProfile is null, and that is what NotSetUp and several other
// methods test.
void DressingRoomController::Setup(CharactersController& nCharactersController, LibraryManager& lm,
                                   di::SignalBus& nSignalBus, BookProfileData& nBookProfile,
                                   IBookProfileSaver& nBookProfileSaver, IGoodsProvider& nGoodsProvider) {
    _charactersController = &nCharactersController;
    _libraryManager = &lm;
    _signalBus = &nSignalBus;
    _bookProfile = &nBookProfile;
    _bookProfileSaver = &nBookProfileSaver;
    _goodsProvider = &nGoodsProvider;
    // The thresholds are the library-wide wardrobe's, not the book character's.
    if (lm.IsLoaded() || lm.SharedData()) {
        premiumCount = lm.Dresses().premiumPrice;
        paidCount = lm.Dresses().paidPrice;
    }
}

void DressingRoomController::Awake() {
    // Listeners are added and never removed here, so a second run would make every click act
    // twice.
    if (_wired) return;
    _wired = true;
    auto bind = [this](const engine::ObjectRef<ui::Button>& button, void (DressingRoomController::*action)()) {
        if (ui::Button* b = button.Get()) {
            // The listener holds an object reference and checks it on each call, so a click that
            // arrives after the controller is gone does nothing.
            b->onClick.AddListener([self = engine::ObjectRef<DressingRoomController>(this), action] {
                if (auto* s = self.Get()) (s->*action)();
            });
        }
    };
    bind(prevBtn, &DressingRoomController::Prev);
    bind(nextBtn, &DressingRoomController::Next);
    // Both buttons lead to the same method. UpdateButtonState decides which of the two is visible,
    // while Choose works out for itself whether the item has to be paid for.
    bind(buyBtn, &DressingRoomController::Choose);
    bind(chooseBtn, &DressingRoomController::Choose);
    bind(hideBtn, &DressingRoomController::HideBubble);
    bind(yesBtn, &DressingRoomController::Done);
    bind(noBtn, &DressingRoomController::StartOver);
    auto tab = [this](const engine::ObjectRef<ui::Toggle>& toggle, PartType page) {
        if (ui::Toggle* t = toggle.Get()) {
            t->onValueChanged.AddListener([self = engine::ObjectRef<DressingRoomController>(this), page](bool isOn) {
                if (auto* s = self.Get()) s->OnTab(page, isOn);
            });
        }
    };
    tab(body, PartType::Body);
    tab(hair, PartType::Hair);
    tab(hairColor, PartType::HairColor);
    tab(wear, PartType::Wear);
    tab(accessory, PartType::Accessories);
}

void DressingRoomController::OnTab(PartType page, bool isOn) {
    // ChooseType sets currentPartType before it switches a toggle on, so a change event caused by
    // ChooseType finds the page already current and does not start the page again.
    if (isOn && currentPartType != page) ChooseType(page);
    const engine::ObjectRef<engine::GameObject>* graphic = nullptr;
    switch (page) {
    case PartType::Body: graphic = &bodyGraphic; break;
    case PartType::Hair: graphic = &hairGraphic; break;
    case PartType::HairColor: graphic = &hairColorGraphic; break;
    case PartType::Wear: graphic = &wearGraphic; break;
    case PartType::Accessories: graphic = &accessoriesGraphic; break;
    }
    // The graphic is the inverse of the toggle: visible while its tab is off, hidden while it is
    // on.
    SetShown(*graphic, !isOn);
}

// ---- Opening ----

bool DressingRoomController::NotSetUp() {
    if (_bookProfile) return false;
    engine::Debug::LogError("[" + gameObject()->name + "] : opened before its Setup");
    // OnDone is raised even though nothing opened, so whoever waits for the screen to close is not
    // left waiting.
    OnDone.Invoke();
    return true;
}

void DressingRoomController::OpenForCurrentEquipment(int32_t setID) {
    if (NotSetUp()) return;
    isCurrentEquipment = true;
    // _equipment must point at an outfit inside the profile, because Done writes through it. A
    // profile without one gets an empty outfit first, and Init then falls back on the wardrobe's
    // defaults for whatever the set does not supply.
    if (!_bookProfile->equipment) _bookProfile->equipment = Equipment();
    _equipment = &*_bookProfile->equipment;
    // An empty name marks that no saved outfit is being edited; Done looks an outfit up by name
    // only when there is one.
    _savedName.clear();
    Init(setID);
}

void DressingRoomController::OpenForSavedEquipment(int32_t setID, std::string equipmentName) {
    if (NotSetUp()) return;
    std::string name = base::Trim(equipmentName);
    isCurrentEquipment = false;
    // An unknown name starts as a copy of the current outfit, so the reader edits what is worn now
    // and not a blank figure. A known name is edited in place.
    if (!BookProfileHelper::GetEquipmentByName(*_bookProfile, name)) {
        Equipment copy = Equipment::CopyOf(_bookProfile->equipment);
        copy.name = name;
        BookProfileHelper::AddEquipment(*_bookProfile, std::move(copy));
    }
    _savedName = name;
    // The pointer is fetched after the possible insertion, so it refers to the entry stored in the
    // profile and not to the local copy that was moved away.
    _equipment = BookProfileHelper::GetEquipmentByName(*_bookProfile, name);
    Init(setID);
}

// Goes from the profile's book to that book's wardrobe character on each call, without touching
// the cached wearableChar. The result is null before Setup, for an unknown book and for an unknown
// character.
const LibChar* DressingRoomController::FindWearableChar() const {
    if (!_libraryManager || !_bookProfile) return nullptr;
    const LibBook* book = _libraryManager->GetBookByID(_bookProfile->bookID);
    return book ? _libraryManager->GetCharByID(book->dressesCharacterId) : nullptr;
}

void DressingRoomController::LookUpWearableChar() {
    // Keeps a character that was already found. Init does not rely on this and looks the character
    // up afresh, since its cached pointer may belong to a replaced library.
    if (wearableChar) return;
    wearableChar = FindWearableChar();
    if (wearableChar) {
        idleAnim = wearableChar->freeAnimation;
        paidAnim = wearableChar->paidAnimation;
    }
}

engine::Task<void> DressingRoomController::Init(int32_t setID) {
    // The method is suspended while the figure loads, and the controller may be destroyed in that
    // time. This reference is what can still be tested afterwards, before any member is used.
    engine::ObjectRef<DressingRoomController> self(this);
    isConfirmation = false;
    wearableChar = FindWearableChar();
    const LibCharDressSet* set = wearableChar ? wearableChar->GetDressSetByID(setID) : nullptr;
    if (!set) {
        // Nothing to offer: the story goes on as if the reader had left at once.
        if (!wearableChar) {
            engine::Debug::LogError("[" + gameObject()->name + "] : no wardrobe character for book " +
                                    std::to_string(_bookProfile->bookID) + ", dress set " + std::to_string(setID) +
                                    " cannot be opened");
        } else {
            engine::Debug::LogError("[" + gameObject()->name + "] : no dress set with id " + std::to_string(setID));
        }
        OnDone.Invoke();
        co_return;
    }
    idleAnim = wearableChar->freeAnimation;
    paidAnim = wearableChar->paidAnimation;
    // A figure that fails to load is only logged. The screen still opens, because Dress does
    // nothing when there is no skin setup to work on.
    try {
        if (auto* characters = _charactersController.Get()) {
            co_await characters->SetCurrentCharacterByName(wearableChar->dresses.wardrobePrefab);
        }
    } catch (const std::exception& e) {
        engine::Debug::LogException(e);
    }
    if (!self) co_return;
    // The library may have been replaced while the figure loaded.
    wearableChar = FindWearableChar();
    // The set belongs to the character, so it has to be fetched again together with it; the
    // pointer from before the wait may no longer be valid.
    set = wearableChar ? wearableChar->GetDressSetByID(setID) : nullptr;
    if (!set || !_equipment) {
        OnDone.Invoke();
        co_return;
    }
    const LibChar& wardrobe = *wearableChar;
    Equipment& outfit = *_equipment;

    // The same controller is opened repeatedly, also by StartOver, so lists, flags and selections
    // from the last opening are cleared before the new set is read. In the selections 0 means that
    // nothing is picked yet.
    hasBody = hasWear = hasHairs = hasAccessories = false;
    selectedBody = selectedWear = selectedAccessory = selectedHair = selectedHairColor = 0;
    bodies.clear();
    hairs.clear();
    wears.clear();
    accessories.clear();

    // Works on a copy of the set, because bought offers are added to its lists below and must not
    // end up in the library's own data.
    currentSet = LibCharDressSet(setID);
    currentSet.dresses = set->dresses;
    currentSet.hairs = set->hairs;
    currentSet.name = set->name;

    // The first accessory in the set decides the layer that bought accessories must share to be
    // offered with it.
    for (int32_t id : currentSet.dresses) {
        const LibCharDress* d = wardrobe.GetDressByID(id);
        if (d && d->type == DressType::Accessory) {
            accessoryLayer = d->layer;
            break;
        }
    }
    auto setHasType = [&](DressType type) {
        return std::any_of(currentSet.dresses.begin(), currentSet.dresses.end(), [&](int32_t id) {
            const LibCharDress* d = wardrobe.GetDressByID(id);
            return d && d->type == type;
        });
    };
    // Adds offers the reader already owns, but only where they fit the set. If the set holds a
    // Wear item and an accessory on layer 2, an owned offer of type Wear joins, as does an
    // accessory on layer 2; an accessory on layer 3 or a Body item stays out. The Contains test
    // also keeps an id listed twice from joining twice.
    for (int32_t id : _bookProfile->purchasedDresses) {
        if (Contains(currentSet.dresses, id)) continue;
        const LibCharDress* d = wardrobe.GetDressByID(id);
        if (!d || !d->isOffer) continue;
        bool joins = d->type == DressType::Accessory ? (d->layer == accessoryLayer || accessoryLayer < 0) : setHasType(d->type);
        if (joins) currentSet.dresses.push_back(id);
    }

    SetShown(view, true);
    SetShown(wardrobeCharContainer, true);

    // First pass: sorts the items into pages and selects those the outfit already wears. Underwear
    // and Wear share one page. Ids the wardrobe does not know are skipped, so the lists hold no
    // null pointers.
    for (int32_t id : currentSet.dresses) {
        const LibCharDress* d = wardrobe.GetDressByID(id);
        if (!d) continue;
        switch (d->type) {
        case DressType::Body:
            bodies.push_back(d);
            hasBody = true;
            if (id == outfit.bodyID) selectedBody = id;
            break;
        case DressType::Underwear:
        case DressType::Wear:
            wears.push_back(d);
            hasWear = true;
            if (id == outfit.wearID) selectedWear = id;
            break;
        case DressType::Accessory:
            accessories.push_back(d);
            hasAccessories = true;
            if (Contains(outfit.accessoryIDs, id)) selectedAccessory = id;
            break;
        }
    }

    // A set without hairs stays without them: owned offers extend a hair page but do not create
    // one.
    if (!currentSet.hairs.empty()) {
        for (int32_t id : _bookProfile->purchasedHairs) {
            if (Contains(currentSet.hairs, id)) continue;
            const LibCharHair* h = wardrobe.GetHairByID(id);
            if (h && h->isOffer) currentSet.hairs.push_back(id);
        }
    }
    for (int32_t id : currentSet.hairs) {
        const LibCharHair* h = wardrobe.GetHairByID(id);
        if (!h) continue;
        hasHairs = true;
        hairs.push_back(h);
        if (id == outfit.hairID) selectedHair = id;
    }
    // When the worn hair is not in the set, the first offer in the list is preselected, ahead of
    // the free hairs tried further down.
    if (selectedHair <= 0) {
        auto offer = std::find_if(hairs.begin(), hairs.end(), [](const LibCharHair* h) { return h->isOffer; });
        if (offer != hairs.end()) {
            selectedHair = (*offer)->id;
            selectedHairColor = 0;
        }
    }
    // Second pass: a page without a worn item selects its first one. If the set holds wears 21 and
    // 25 and the outfit wears 40, selectedWear becomes 21. This needs the first pass to be
    // complete, or a worn item later in the list would lose to an earlier one.
    for (int32_t id : currentSet.dresses) {
        const LibCharDress* d = wardrobe.GetDressByID(id);
        if (!d) continue;
        if (d->type == DressType::Body && selectedBody <= 0) selectedBody = id;
        if ((d->type == DressType::Underwear || d->type == DressType::Wear) && selectedWear <= 0) selectedWear = id;
        if (d->type == DressType::Accessory && selectedAccessory <= 0) selectedAccessory = id;
    }
    // Reached when the hair is neither worn nor on offer. The last hair priced 0 is taken. With no
    // hair page at all the outfit's own hair and colour are kept, or the wardrobe's defaults if
    // the outfit has none.
    if (selectedHair <= 0) {
        if (!hairs.empty()) {
            for (const LibCharHair* h : hairs) {
                if (h->price == 0) selectedHair = h->id;
            }
        } else if (outfit.hairID >= 1) {
            selectedHair = outfit.hairID;
            selectedHairColor = outfit.hairColor;
        } else {
            selectedHair = wardrobe.defaultHairID;
            selectedHairColor = wardrobe.defaultHairColorIdx;
        }
    }
    // Whatever is still 0 has no item in this set. Body and wear then come from the outfit and,
    // failing that, from the defaults, so that the figure is complete and Done does not write an
    // empty id over a worn item.
    if (selectedBody <= 0) selectedBody = outfit.bodyID >= 1 ? outfit.bodyID : wardrobe.defaultBodyID;
    if (selectedWear <= 0) selectedWear = outfit.wearID >= 1 ? outfit.wearID : wardrobe.defaultDressID;
    if (selectedAccessory <= 0) selectedAccessory = wardrobe.defaultAccessoryID;

    SetShown(togglesPanel, true);
    SetShown(body, hasBody);
    SetShown(wear, hasWear);
    SetShown(hair, hasHairs);
    SetShown(accessory, hasAccessories);
    SetShown(hairColor, hasHairs);
    // Dresses the figure in the full starting selection, before a page redraws it for its own
    // item.
    SetCurrentWear();
    auto first = [&](PartType page, const engine::ObjectRef<ui::Toggle>& tab) {
        ChooseType(page);
        if (ui::Toggle* t = tab.Get()) t->SetIsOn(true);
    };
    // The pages open in the order Body, Wear, Accessories, Hair, the same order NextPageAfter
    // follows, so starting at the first available one skips nothing.
    if (hasBody) first(PartType::Body, body);
    else if (hasWear) first(PartType::Wear, wear);
    else if (hasAccessories) first(PartType::Accessories, accessory);
    else if (hasHairs) first(PartType::Hair, hair);
    // Prices from an earlier visit, or from before a restart, must not count towards the sum Done
    // reports.
    countPay.clear();
    Show();
    SetShown(yesBtn, false);
    SetShown(noBtn, false);
    SetShown(confirmationText, false);
    SetShown(text, true);
    SetShown(prevBtn, true);
    SetShown(nextBtn, true);
}

// ---- Choosing and buying ----

void DressingRoomController::Count(int32_t itemPrice, bool isOffer, bool countsOffer) {
    // Offers are left out of the sum except where the caller asks for them, which is the case on
    // the Wear page.
    if (isOffer && !countsOffer) return;
    // One price is kept per page, so choosing again replaces it: 30 and then 50 on the Wear page
    // leaves 50, not 80. The key is currentPartType, so this has to run before ChooseType moves to
    // another page.
    countPay[currentPartType] = itemPrice;
}

std::vector<std::pair<std::string, std::string>> DressingRoomController::BookAndChapter() const {
    return {{"Book", std::to_string(_bookProfile->bookID)}, {"Chapter", std::to_string(_bookProfile->chapter + 1)}};
}

void DressingRoomController::SendPurchase(int32_t id, int32_t itemPrice) {
    // The item type comes from currentPartType, so the event names whichever page is current at
    // the moment of the call.
    auto parameters = BookAndChapter();
    parameters.emplace_back("ItemType", PartTypeName(currentPartType));
    parameters.emplace_back("ItemID", std::to_string(id));
    parameters.emplace_back("Cost value", std::to_string(itemPrice));
    _goodsProvider->SendAnalyticsEvent(MAnalytics::EventType::PayedCloth, parameters);
}

void DressingRoomController::ShortBalance() {
    // Only opens the shop and reports it. The page, the browsed item and the selection stay as
    // they are, so the reader can choose the same item again afterwards.
    _goodsProvider->ShowShop();
    auto parameters = BookAndChapter();
    parameters.emplace_back("Place", "Wardbrode");
    _goodsProvider->SendAnalyticsEvent(MAnalytics::EventType::EnterShop, parameters);
}

// Takes the first later page that has items and ends at the confirmation. After Body in a set with
// only bodies and hairs it goes straight to Hair; after Accessories in a set without hairs it
// confirms.
void DressingRoomController::NextPageAfter(PartType page) {
    bool pastWear = page == PartType::Body;
    bool pastAccessories = pastWear || page == PartType::Wear;
    if (pastWear && hasWear) ChooseType(PartType::Wear);
    else if (pastAccessories && hasAccessories) ChooseType(PartType::Accessories);
    else if (hasHairs) ChooseType(PartType::Hair);
    else Confirmation();
}

void DressingRoomController::Choose() {
    if (!_bookProfile || !_goodsProvider) return;
    // Hair colour is the last page and no price is asked here: the index is stored and the reader
    // goes on to confirm.
    if (currentPartType == PartType::HairColor) {
        selectedHairColor = currentSelectIdx;
        Confirmation();
        return;
    }
    if (currentPartType == PartType::Hair) {
        if (hairs.empty()) return Confirmation();
        if (currentSelectIdx < 0 || size_t(currentSelectIdx) >= hairs.size()) return;
        const LibCharHair& h = *hairs[currentSelectIdx];
        // An owned or free hair is taken without asking for the balance. Every hair that is taken
        // leads to its colours.
        if (Contains(_bookProfile->purchasedHairs, h.id) || h.price <= 0) {
            Count(h.price, h.isOffer, false);
            selectedHair = h.id;
            ChooseType(PartType::HairColor);
        } else if (_goodsProvider->CrystalsCount() >= h.price) {
            _goodsProvider->OnPlayerBoughtItem(h, 0);
            _bookProfile->purchasedHairs.push_back(h.id);
            selectedHair = h.id;
            Count(h.price, h.isOffer, false);
            ChooseType(PartType::HairColor);
            _bookProfileSaver->Save();
            SendPurchase(h.id, h.price);
        } else {
            ShortBalance();
        }
        return;
    }
    if (currentSelectIdx < 0 || size_t(currentSelectIdx) >= currentParts.size()) return;
    // The reference is to the library's item, not to the entry in currentParts, so it stays valid
    // when NextPageAfter refills that list.
    const LibCharDress& d = *currentParts[currentSelectIdx];
    // The page is remembered because NextPageAfter changes currentPartType.
    PartType page = currentPartType;
    auto select = [&] {
        if (page == PartType::Body) selectedBody = d.id;
        else if (page == PartType::Wear) selectedWear = d.id;
        else selectedAccessory = d.id;
    };
    bool countsOffer = page == PartType::Wear;
    // Prices are whole numbers, so below 1 means free. An item bought earlier is chosen again
    // without paying, but its price still counts towards the outfit's sum.
    if (Contains(_bookProfile->purchasedDresses, d.id) || d.price < 1) {
        Count(d.price, d.isOffer, countsOffer);
        select();
        NextPageAfter(page);
    } else if (_goodsProvider->CrystalsCount() >= d.price) {
        _goodsProvider->OnPlayerBoughtItem(d, 0);
        _bookProfile->purchasedDresses.push_back(d.id);
        // Sent before NextPageAfter, while currentPartType still names the page the item was
        // bought on.
        SendPurchase(d.id, d.price);
        select();
        Count(d.price, d.isOffer, countsOffer);
        NextPageAfter(page);
        _bookProfileSaver->Save();
    } else {
        ShortBalance();
    }
}

// Takes the browsed item into the selection without leaving the page, as long as it is free or
// owned. An unpaid item is only shown on the figure: the selection keeps the last item the reader
// may wear, so Done cannot hand out something that was not bought.
void DressingRoomController::HidedChoose() {
    if (!_bookProfile) return;
    if (currentPartType == PartType::HairColor) {
        selectedHairColor = currentSelectIdx;
        return;
    }
    if (currentPartType == PartType::Hair) {
        if (currentSelectIdx < 0 || size_t(currentSelectIdx) >= hairs.size()) return;
        const LibCharHair& h = *hairs[currentSelectIdx];
        if (Contains(_bookProfile->purchasedHairs, h.id) || h.price <= 0) {
            Count(h.price, h.isOffer, false);
            selectedHair = h.id;
        }
        return;
    }
    if (currentSelectIdx < 0 || size_t(currentSelectIdx) >= currentParts.size()) return;
    const LibCharDress& d = *currentParts[currentSelectIdx];
    if (!Contains(_bookProfile->purchasedDresses, d.id) && d.price >= 1) return;
    Count(d.price, d.isOffer, currentPartType == PartType::Wear);
    if (currentPartType == PartType::Body) selectedBody = d.id;
    else if (currentPartType == PartType::Wear) selectedWear = d.id;
    else selectedAccessory = d.id;
}

// ---- Confirming and starting over ----

void DressingRoomController::SetVariable(const std::string& variable, int32_t value) {
    // Without a signal bus, that is before Setup, the value is dropped.
    if (_signalBus) _signalBus->TryFire(SetBookVariableSignal{variable, value});
}

void DressingRoomController::Done() {
    // Looks the saved outfit up again by name, so the writes below do not depend on a pointer
    // taken when the screen opened.
    if (!isCurrentEquipment && !_savedName.empty()) _equipment = BookProfileHelper::GetEquipmentByName(*_bookProfile, _savedName);
    if (!_equipment || !wearableChar) return;
    Equipment& outfit = *_equipment;
    outfit.bodyID = selectedBody;
    outfit.hairID = selectedHair;
    outfit.wearID = selectedWear;
    if (selectedAccessory >= 1) {
        const LibCharDress* chosen = wearableChar->GetDressByID(selectedAccessory);
        if (chosen) {
            // Only one accessory per layer is worn. If 7 is worn on layer 1 and 9 on layer 2,
            // choosing 12 on layer 1 leaves 9 and 12. The chosen id shares its own layer, so it is
            // removed too when already worn and does not appear twice after the push.
            std::erase_if(outfit.accessoryIDs, [&](int32_t id) {
                const LibCharDress* d = wearableChar->GetDressByID(id);
                return d && d->layer == chosen->layer;
            });
        }
        outfit.accessoryIDs.push_back(selectedAccessory);
    }
    outfit.hairColor = selectedHairColor;

    if (engine::Transform* t = prevBtn ? prevBtn->transform() : nullptr) SlideOut(t, {-500, 0, 0});
    if (engine::Transform* t = nextBtn ? nextBtn->transform() : nullptr) SlideOut(t, {500, 0, 0});
    if (engine::Transform* t = bubble ? bubble->transform() : nullptr) SlideOut(t, {0, -800, 0});
    SetShown(view, false);

    int32_t sum = 0;
    for (const auto& [page, value] : countPay) sum += value;
    SetVariable(dressPriceVariable, sum);
    // Both limits are exclusive. With thresholds of 50 and 20, a sum of 51 gives 2, sums of 50 and
    // 21 give 1, and 20 gives 0.
    SetVariable(dressPriceTypeVariable, sum > premiumCount ? 2 : sum > paidCount ? 1 : 0);
    if (outfit.bodyID >= 1) SetVariable("bodyId", outfit.bodyID);
    // Only the current outfit is put on the hero; an edited saved one waits for ApplyEquipment.
    // This has to follow the variables above, because it raises the price type to 2 when the wear
    // is an offer, and that must have the last word.
    if (isCurrentEquipment) ApplyDressingFromEquipment(outfit);

    SetShown(view, false);
    SetShown(wardrobeCharContainer, false);
    // Raised last, so that listeners find the outfit, the variables and the hero already up to
    // date.
    OnDone.Invoke();
}

// Opens the same set again. The outfit is untouched until Done, so Init restores the selection the
// reader came in with; items bought meanwhile are in the profile and stay owned.
void DressingRoomController::StartOver() {
    if (isCurrentEquipment) {
        OpenForCurrentEquipment(currentSet.id);
    } else if (_equipment) {
        OpenForSavedEquipment(currentSet.id, _savedName);
    }
}

// ---- The screen ----

void DressingRoomController::SetPrefab(WardrobeCharacterInfoComponent* character) {
    if (!character) return;
    // The character is looked up without being cached, because a figure can arrive while Init is
    // still waiting for it.
    if (const LibChar* wardrobe = FindWearableChar()) {
        idleAnim = wardrobe->freeAnimation;
        paidAnim = wardrobe->paidAnimation;
    }
    engine::GameObject* figure = character->gameObject();
    if (engine::Transform* container = wardrobeCharContainer.Get()) figure->transform()->SetParent(container, false);
    figure->SetActive(true);
    // These two references are what Dress works through; until they are set, changes to the
    // selection are not drawn.
    charAnimator = figure->GetComponent<CharacterStateController>();
    skinsSetup = figure->GetComponent<SpineCharacterSetup>();
}

void DressingRoomController::SlideIn(engine::Transform* t, engine::Vector3 offset) {
    // Steps back by the offset and then moves forward by it, so the widget ends where it was laid
    // out. From x = 100 with an offset of 500 it jumps to -400 and slides to 100.
    t->localPosition = t->localPosition - offset;
    tween::DOLocalMove(t, offset, kSlideTime).SetRelative().SetEase(tween::Ease::OutQuad);
}

void DressingRoomController::SlideOut(engine::Transform* t, engine::Vector3 offset) {
    engine::ObjectRef<engine::Transform> ref(t);
    tween::DOLocalMove(t, offset, kSlideTime).SetRelative().SetEase(tween::Ease::OutQuad).OnComplete([ref, offset] {
        // Once out of sight the widget is put back at its starting place. SlideIn counts from the
        // current position, so without this each opening would start further away.
        if (engine::Transform* moved = ref.Get()) moved->localPosition = moved->localPosition - offset;
    });
}

void DressingRoomController::Show() {
    // The offsets mirror those in Done: each widget comes in from the side it later leaves by.
    if (engine::Transform* t = prevBtn ? prevBtn->transform() : nullptr) SlideIn(t, {500, 0, 0});
    if (engine::Transform* t = nextBtn ? nextBtn->transform() : nullptr) SlideIn(t, {-500, 0, 0});
    if (engine::Transform* t = bubble ? bubble->transform() : nullptr) SlideIn(t, {0, 800, 0});
}

void DressingRoomController::HideBubble() {
    isHideBubble = !isHideBubble;
    if (ui::Image* image = hideBtnImage.Get()) image->SetSprite(isHideBubble ? showSprite : hideSprite);
    if (engine::Transform* t = bubble ? bubble->transform() : nullptr) {
        // The moves are relative and cancel out: 500 down when hiding, 500 up when showing. They
        // rely on isHideBubble being flipped once for each move.
        tween::DOLocalMove(t, {0, isHideBubble ? -500.0f : 500.0f, 0}, kSlideTime).SetRelative().SetEase(tween::Ease::OutQuad);
    }
}

void DressingRoomController::Confirmation() {
    // Drag tests this flag, so swiping cannot change the selection while the reader is asked to
    // confirm. Init clears it when the screen is opened again.
    isConfirmation = true;
    SetShown(togglesPanel, false);
    SetShown(confirmationText, true);
    SetShown(text, false);
    SetShown(buyBtn, false);
    SetShown(chooseBtn, false);
    SetShown(yesBtn, true);
    SetShown(noBtn, true);
    SetShown(prevBtn, false);
    SetShown(nextBtn, false);
}

void DressingRoomController::SetArrows(size_t count) {
    SetShown(prevBtn, count > 1);
    SetShown(nextBtn, count > 1);
}

// The key is passed on even when it is empty, so an item without a description replaces the text
// of the item shown before.
void DressingRoomController::SetDescription(const std::string& key) {
    if (ui::Text* label = text.Get()) label->SetText(::Talewind::Localization::LocalizationPackage::GetTranslation(key));
}

void DressingRoomController::SetDescription(const std::optional<std::string>& key) { SetDescription(key.value_or("")); }

const LibCharHair::Color* DressingRoomController::SelectedHairColor() {
    const LibCharHair* h = wearableChar ? wearableChar->GetHairByID(selectedHair) : nullptr;
    if (!h || h->colors.empty()) return nullptr;
    // The index may come from another hair. If 4 was chosen on a hair with five colours and the
    // new hair has three, it falls back to 0. The field itself is corrected, so Done stores the
    // colour that is shown.
    if (selectedHairColor < 0 || size_t(selectedHairColor) >= h->colors.size()) selectedHairColor = 0;
    return &h->colors[selectedHairColor];
}

void DressingRoomController::ChooseType(PartType type) {
    // Set before anything else: the toggle switched on at the end may call OnTab, which compares
    // its page with this field.
    currentPartType = type;
    const engine::ObjectRef<ui::Toggle>* tab = nullptr;
    switch (type) {
    case PartType::Body: {
        if (bodies.empty()) return Confirmation();
        currentSelectIdx = int32_t(IndexOf(bodies, selectedBody));
        // When the selected id is not in the list IndexOf gives 0, and writing the id back keeps
        // the selection equal to the body on show. With bodies 11 and 14 and a selection of 30 it
        // becomes 11.
        selectedBody = bodies[currentSelectIdx]->id;
        currentParts = bodies;
        SetDescription(bodies[currentSelectIdx]->description);
        SetArrows(bodies.size());
        SetCurrentDress(*bodies[currentSelectIdx]);
        tab = &body;
        break;
    }
    case PartType::Hair: {
        if (hairs.empty()) return Confirmation();
        currentSelectIdx = int32_t(IndexOf(hairs, selectedHair));
        selectedHair = hairs[currentSelectIdx]->id;
        SetDescription(hairs[currentSelectIdx]->description);
        SetArrows(hairs.size());
        // SetCurrentHair sets the text, the price and the button. The call after it redraws the
        // whole selected outfit, so that the pose depends on all its items and not on the hair
        // alone.
        SetCurrentHair(*hairs[currentSelectIdx]);
        SetCurrentWear();
        tab = &hair;
        break;
    }
    case PartType::HairColor: {
        const LibCharHair* h = wearableChar ? wearableChar->GetHairByID(selectedHair) : nullptr;
        size_t colors = h ? h->colors.size() : 0;
        // An index outside this hair's colours starts at 0, and so does a hair that has none, in
        // which case no colour is drawn below.
        currentSelectIdx = selectedHairColor >= 0 && size_t(selectedHairColor) < colors ? selectedHairColor : 0;
        if (h) SetDescription(h->description);
        SetArrows(colors);
        if (h && colors > 0) SetCurrentHairColor(h->colors[currentSelectIdx]);
        SetCurrentWear();
        tab = &hairColor;
        break;
    }
    case PartType::Wear:
    case PartType::Accessories: {
        const auto& list = type == PartType::Wear ? wears : accessories;
        if (list.empty()) return Confirmation();
        currentSelectIdx = int32_t(IndexOf(list, type == PartType::Wear ? selectedWear : selectedAccessory));
        currentParts = list;
        SetDescription(list[currentSelectIdx]->description);
        SetArrows(list.size());
        SetCurrentDress(*list[currentSelectIdx]);
        SetCurrentWear();
        tab = type == PartType::Wear ? &wear : &accessory;
        break;
    }
    }
    // Every case that gets this far has set tab; empty pages have already returned through
    // Confirmation.
    if (ui::Toggle* t = tab->Get()) t->SetIsOn(true);
}

void DressingRoomController::Next() { Browse(+1); }

void DressingRoomController::Prev() { Browse(-1); }

void DressingRoomController::Browse(int32_t step) {
    auto move = [this, step](size_t count) {
        if (count == 0) return false;
        // Adding count first keeps a step back from going below zero. With four items, going back
        // from 0 gives (0 + 4 - 1) % 4 = 3, and going on from 3 gives (3 + 4 + 1) % 4 = 0.
        currentSelectIdx = int32_t((size_t(std::max(currentSelectIdx, 0)) + count + step) % count);
        return true;
    };
    if (currentPartType == PartType::HairColor) {
        const LibCharHair* h = wearableChar ? wearableChar->GetHairByID(selectedHair) : nullptr;
        if (!h || !move(h->colors.size())) return;
        SetCurrentHairColor(h->colors[currentSelectIdx]);
    } else if (currentPartType == PartType::Hair) {
        if (!move(hairs.size())) return;
        SetCurrentHair(*hairs[currentSelectIdx]);
    } else {
        if (!move(currentParts.size())) return;
        SetCurrentDress(*currentParts[currentSelectIdx]);
    }
    // Has to follow the move, as it reads the new currentSelectIdx.
    HidedChoose();
}

void DressingRoomController::Drag(const ui::PointerEventData& eventData) {
    if (isHideBubble || isConfirmation) return;
    // Positive when the pointer has moved left since the press, which brings the next item.
    // Movements up to DRAG_LEN either way are ignored.
    float d = eventData.pressPosition.x - eventData.position.x;
    if (d > DRAG_LEN) Next();
    else if (d < -DRAG_LEN) Prev();
}

void DressingRoomController::UpdateButtonState(const LibCharDress& dress, int32_t) {
    SetShown(chooseBtn, false);
    SetShown(buyBtn, false);
    // The price is shown only for an item that costs something and is not owned yet. Once it is
    // bought, the same item shows the choose button instead.
    if (dress.price > 0 && _bookProfile && !Contains(_bookProfile->purchasedDresses, dress.id)) {
        SetShown(buyBtn, true);
        if (ui::Text* label = price.Get()) label->SetText(std::to_string(dress.price));
    } else {
        SetShown(chooseBtn, true);
    }
}

void DressingRoomController::UpdateButtonState(const LibCharHair& h, int32_t) {
    SetShown(chooseBtn, false);
    SetShown(buyBtn, false);
    if (h.price > 0 && _bookProfile && !Contains(_bookProfile->purchasedHairs, h.id)) {
        SetShown(buyBtn, true);
        if (ui::Text* label = price.Get()) label->SetText(std::to_string(h.price));
    } else {
        SetShown(chooseBtn, true);
    }
}

void DressingRoomController::UpdateButtonState(const LibCharHair::Color&, int32_t) {
    // Colours are offered without a price, in line with Choose, which takes a colour without
    // looking at the balance.
    SetShown(buyBtn, false);
    SetShown(chooseBtn, true);
}

void DressingRoomController::Dress(std::vector<std::string>& names, const std::vector<SpritePart>& conditional,
                                   int32_t bodyId, int32_t wearId, int32_t accessoryId, bool paid) {
    SpineCharacterSetup* setup = skinsSetup.Get();
    if (!setup) return;
    // The conditional parts join last, when the ids of all worn items are known, because the skins
    // are handed over as one complete list.
    AddConditional(conditional, true, bodyId, wearId, accessoryId, names);
    setup->ProcessSkinBySpriteParts(names);
    if (CharacterStateController* animator = charAnimator.Get()) {
        // The paid pose stands for an outfit with something costly in it. The state is set after
        // the skins have been processed, and then refreshed.
        animator->SetState(paid ? paidAnim : idleAnim);
        animator->Refresh();
    }
}

void DressingRoomController::SetCurrentWear() {
    if (!wearableChar) return;
    const LibCharDress* b = wearableChar->GetDressByID(selectedBody);
    const LibCharDress* w = wearableChar->GetDressByID(selectedWear);
    const LibCharDress* a = wearableChar->GetDressByID(selectedAccessory);
    const LibCharHair* h = wearableChar->GetHairByID(selectedHair);
    std::vector<std::string> names;
    std::vector<SpritePart> conditional;
    AddParts(b, true, false, names, conditional);
    AddParts(w, true, false, names, conditional);
    AddParts(a, true, false, names, conditional);
    AddColorParts(SelectedHairColor(), true, names);
    // One priced item is enough for the paid pose, whether or not it is owned. SetCurrentDress
    // differs here and looks only at the item being browsed.
    bool paid = (b && b->price > 0) || (w && w->price > 0) || (a && a->price > 0) || (h && h->price > 0);
    Dress(names, conditional, selectedBody, selectedWear, selectedAccessory, paid);
}

// Draws the selection with the browsed item in place of the selected one of its type, without
// changing the selected... fields. Whether the item is also selected is left to HidedChoose and
// Choose.
void DressingRoomController::SetCurrentDress(const LibCharDress& d) {
    if (!wearableChar) return;
    SetDescription(d.description);
    UpdateButtonState(d, d.id);
    const LibCharDress* b = wearableChar->GetDressByID(selectedBody);
    const LibCharDress* w = wearableChar->GetDressByID(selectedWear);
    const LibCharDress* a = wearableChar->GetDressByID(selectedAccessory);
    std::vector<std::string> names;
    std::vector<SpritePart> conditional;
    bool paid = d.price >= 1;
    switch (d.type) {
    case DressType::Body:
        AddColorParts(SelectedHairColor(), true, names);
        // The age-rate parts of a body are shown on this screen only when no wear covers it.
        AddParts(&d, true, w == nullptr, names, conditional);
        AddParts(w, true, false, names, conditional);
        AddParts(a, true, false, names, conditional);
        return Dress(names, conditional, d.id, selectedWear, selectedAccessory, paid);
    case DressType::Wear:
        AddParts(b, true, false, names, conditional);
        AddParts(a, true, false, names, conditional);
        AddColorParts(SelectedHairColor(), true, names);
        AddParts(&d, true, false, names, conditional);
        return Dress(names, conditional, selectedBody, d.id, selectedAccessory, paid);
    case DressType::Accessory:
        AddParts(b, true, false, names, conditional);
        AddParts(w, true, false, names, conditional);
        AddColorParts(SelectedHairColor(), true, names);
        AddParts(&d, true, false, names, conditional);
        return Dress(names, conditional, selectedBody, selectedWear, d.id, paid);
    case DressType::Underwear:
        return Dress(names, conditional, 0, 0, 0, paid);
    }
}

// Covers body, wear and accessory but not hair, which the two callers add themselves. Callers must
// have checked wearableChar, as it is used here without a test.
std::vector<std::string> DressingRoomController::SelectionNames() const {
    std::vector<std::string> names;
    std::vector<SpritePart> conditional;
    AddParts(wearableChar->GetDressByID(selectedBody), true, false, names, conditional);
    AddParts(wearableChar->GetDressByID(selectedWear), true, false, names, conditional);
    AddParts(wearableChar->GetDressByID(selectedAccessory), true, false, names, conditional);
    AddConditional(conditional, true, selectedBody, selectedWear, selectedAccessory, names);
    return names;
}

void DressingRoomController::SetCurrentHair(const LibCharHair& h) {
    if (!wearableChar) return;
    SetDescription(h.description);
    UpdateButtonState(h, h.id);
    std::vector<std::string> names = SelectionNames();
    if (!h.colors.empty()) {
        if (selectedHairColor < 0 || size_t(selectedHairColor) >= h.colors.size()) selectedHairColor = 0;
        AddColorParts(&h.colors[selectedHairColor], true, names);
    }
    // SelectionNames has already resolved the conditional parts, so the list is empty here and the
    // three zero ids have nothing to match.
    Dress(names, {}, 0, 0, 0, h.price >= 1);
}

void DressingRoomController::SetCurrentHairColor(const LibCharHair::Color& c) {
    if (!wearableChar) return;
    SetDescription(c.description);
    UpdateButtonState(c, 0);
    std::vector<std::string> names = SelectionNames();
    AddColorParts(&c, true, names);
    Dress(names, {}, 0, 0, 0, c.price >= 1);
}

// ---- The hero on stage ----

Equipment* DressingRoomController::CurrentEquipment() const {
    // Returns a pointer into the profile, so changes made through it are changes to the stored
    // outfit. It is null before Setup and while the profile has no outfit.
    return _bookProfile && _bookProfile->equipment ? &*_bookProfile->equipment : nullptr;
}

void DressingRoomController::ApplyDressingFromEquipment(Equipment& newEquipment) {
    // Keeps the address of the outfit, so the argument must live on after the call; the callers
    // here pass outfits held by the profile.
    _equipment = &newEquipment;
    LookUpWearableChar();
    SpineCharacterSetup* hero = _charactersController ? _charactersController->MainCharacter.Get() : nullptr;
    engine::GameObject* heroObject = hero ? hero->gameObject() : nullptr;
    // A hidden hero is switched on while the skins are processed and off again afterwards, so that
    // dressing does not make it appear on stage.
    bool activated = heroObject && !heroObject->activeSelf();
    if (activated) heroObject->SetActive(true);
    // Runs before the outfit is read, so that ids the wardrobe does not know are replaced by
    // defaults and the skins below match what the profile then holds.
    CheckEquipmentOnExistence();
    const Equipment& outfit = *_equipment;
    std::vector<std::string> names;
    std::vector<SpritePart> conditional;
    if (wearableChar) {
        const LibChar& wardrobe = *wearableChar;
        if (outfit.bodyID >= 1) AddParts(wardrobe.GetDressByID(outfit.bodyID), false, true, names, conditional);
        if (outfit.wearID >= 1) {
            if (const LibCharDress* w = wardrobe.GetDressByID(outfit.wearID)) {
                // An offer counts as the highest price type whatever its price, overriding what
                // Done worked out from the sum.
                if (w->isOffer) SetVariable(dressPriceTypeVariable, 2);
                AddParts(w, false, true, names, conditional);
            }
        }
        for (int32_t id : outfit.accessoryIDs) AddParts(wardrobe.GetDressByID(id), false, true, names, conditional);
        if (outfit.hairID >= 1) {
            const LibCharHair* h = wardrobe.GetHairByID(outfit.hairID);
            const LibCharHair::Color* color = nullptr;
            // Falls back to the default hair's default colour when the index does not fit. If that
            // does not fit either, color stays null and no hair parts are added.
            if (h && outfit.hairColor >= 0 && size_t(outfit.hairColor) < h->colors.size()) {
                color = &h->colors[outfit.hairColor];
            } else if (const LibCharHair* d = wardrobe.GetHairByID(wardrobe.defaultHairID);
                       d && wardrobe.defaultHairColorIdx >= 0 && size_t(wardrobe.defaultHairColorIdx) < d->colors.size()) {
                color = &d->colors[wardrobe.defaultHairColorIdx];
            }
            AddColorParts(color, false, names);
        }
        AddConditional(conditional, false, outfit.bodyID, outfit.wearID, outfit.accessoryID, names);
    }
    if (hero) {
        hero->ProcessSkinBySpriteParts(names);
        if (activated) heroObject->SetActive(false);
    }
}

// Repairs the outfit in place. A body or wear that is unknown or of the wrong type becomes the
// default, and accessories that fail the test are dropped, with the default used only if none is
// left.
void DressingRoomController::CheckEquipmentOnExistence() {
    if (!_equipment || !wearableChar) return;
    Equipment& outfit = *_equipment;
    const LibChar& wardrobe = *wearableChar;
    auto isType = [&](int32_t id, DressType type) {
        const LibCharDress* d = wardrobe.GetDressByID(id);
        return d && d->type == type;
    };
    if (!isType(outfit.bodyID, DressType::Body)) outfit.bodyID = GetDefaultPartID(DressType::Body).front();
    if (!isType(outfit.wearID, DressType::Wear)) outfit.wearID = GetDefaultPartID(DressType::Wear).front();
    std::erase_if(outfit.accessoryIDs, [&](int32_t id) { return !isType(id, DressType::Accessory); });
    if (outfit.accessoryIDs.empty()) outfit.accessoryIDs = GetDefaultPartID(DressType::Accessory);
    const LibCharHair* h = wardrobe.GetHairByID(outfit.hairID);
    if (!h) {
        outfit.hairID = wardrobe.defaultHairID;
        h = wardrobe.GetHairByID(outfit.hairID);
    }
    size_t colors = h ? h->colors.size() : 0;
    // Checked after the hair may have been replaced, against the colours of the hair now worn. A
    // hair with three colours accepts 0 to 2; an index of 3 becomes the default.
    if (outfit.hairColor < 0 || size_t(outfit.hairColor) >= colors) outfit.hairColor = wardrobe.defaultHairColorIdx;
}

std::vector<int32_t> DressingRoomController::GetDefaultPartID(LibCharDress::DressType dressType) const {
    // The braces build a list with this id as its single element, so callers can rely on front().
    // Without a wardrobe character the element is -1.
    return {wearableChar ? wearableChar->GetDefaultWearByType(dressType) : -1};
}

Equipment& DressingRoomController::RestoreDefaultEquipment() {
    // The method returns a reference, so with no profile there is no outfit to return and it
    // throws where the other methods just return.
    if (!_bookProfile) throw std::logic_error("[" + gameObject()->name + "] : used before its Setup");
    if (!wearableChar) wearableChar = FindWearableChar();
    Equipment outfit;
    outfit.bodyID = GetDefaultPartID(DressType::Body).front();
    outfit.wearID = GetDefaultPartID(DressType::Wear).front();
    outfit.hairID = wearableChar ? wearableChar->defaultHairID : -1;
    outfit.accessoryIDs = GetDefaultPartID(DressType::Accessory);
    outfit.hairColor = wearableChar ? wearableChar->defaultHairColorIdx : 0;
    // The outfit is moved into the profile before it is applied, because _equipment would
    // otherwise be left pointing at a local variable.
    _bookProfile->equipment = std::move(outfit);
    ApplyDressingFromEquipment(*_bookProfile->equipment);
    return *_bookProfile->equipment;
}

void DressingRoomController::ApplyEquipment(const std::string& fromSavedEquipment) {
    if (!_bookProfile) return;
    std::string name = base::Trim(fromSavedEquipment);
    const Equipment* saved = BookProfileHelper::GetEquipmentByName(*_bookProfile, name);
    if (!saved) {
        engine::Debug::LogError("$[" + gameObject()->name + "] : no equipment with name $" + name + " was saved");
        return;
    }
    Equipment* current = CurrentEquipment();
    if (!current) {
        engine::Debug::LogError("$[" + gameObject()->name + "] : no current equipment set");
        return;
    }
    // Copied field by field so that the current outfit does not take over the saved one's name.
    current->wearID = saved->wearID;
    current->accessoryIDs = saved->accessoryIDs;
    current->bodyID = saved->bodyID;
    current->hairID = saved->hairID;
    current->hairColor = saved->hairColor;
    ApplyDressingFromEquipment(*current);
}

void DressingRoomController::SetDress(const std::string& name) {
    Equipment* current = CurrentEquipment();
    if (!current) return;
    LookUpWearableChar();
    const LibCharDress* d = wearableChar ? wearableChar->GetDressByName(name) : nullptr;
    if (!d) return;
    // Body and wear replace what was worn, while an accessory joins those already there. Underwear
    // leaves the outfit as it is.
    switch (d->type) {
    case DressType::Body: current->bodyID = d->id; break;
    case DressType::Wear: current->wearID = d->id; break;
    case DressType::Accessory: current->accessoryIDs.push_back(d->id); break;
    case DressType::Underwear: break;
    }
    ApplyDressingFromEquipment(*current);
}

void DressingRoomController::SetHair(const std::string& name, LibCharHair::HairColor color) {
    Equipment* current = CurrentEquipment();
    if (!current) return;
    LookUpWearableChar();
    const LibCharHair* h = wearableChar ? wearableChar->GetHairByName(name) : nullptr;
    if (!h) return;
    current->hairID = h->id;
    // Stays at -1 when the hair does not come in the requested colour. CheckEquipmentOnExistence
    // then turns it into the wardrobe's default colour index.
    current->hairColor = -1;
    for (size_t i = 0; i < h->colors.size(); ++i) {
        if (h->colors[i].color == color) {
            current->hairColor = int32_t(i);
            break;
        }
    }
    ApplyDressingFromEquipment(*current);
}

void DressingRoomController::GiveDress(const std::string& name) {
    const LibChar* wardrobe = FindWearableChar();
    const LibCharDress* d = wardrobe ? wardrobe->GetDressByName(name) : nullptr;
    // A dress is found only when a profile is set, since FindWearableChar gives null without one.
    // That is why _bookProfile can be used below without its own test.
    if (!d) return;
    // Only makes the dress owned; the hero's clothes do not change. From then on it can be chosen
    // without paying, and if it is an offer it can join sets that have room for its type or layer.
    _bookProfile->purchasedDresses.push_back(d->id);
    if (_bookProfileSaver) _bookProfileSaver->Save();
}

void DressingRoomController::InjectDependencies(di::DiContainer& container) { container.Inject(this); }

} // namespace Quorvane::Talewind
