/*
 * Keeps a strip of named book parameters, each with an icon and a number, and a popup that shows
 * how much a number changed. AddCharacteristic creates the item for a name and
 * ChangeCharacteristic updates it; the name is the key of three maps that hold the icon, the last
 * value and the item. An icon absent from the panel's own collection is fetched from the book's
 * items atlas afterwards and put into the item that already stands.
 */
#include "inkstage/UICharacteristicPanel.h"

#include "tweenui/UiTweens.h"

#include <cstdlib>

namespace Quorvane::Talewind {

namespace {
constexpr float kStripFade = 0.3f;
constexpr float kPopupFade = 0.5f;
constexpr float kPopupStay = 2.0f;
} // namespace

void UiBookParameter::Init(ui::SpritePtr nIcon, int32_t nCount) {
    if (ui::Image* image = icon.Get()) image->SetSprite(std::move(nIcon));
    Refresh(nCount);
}

void UiBookParameter::Refresh(int32_t nCount) {
    if (ui::Text* label = count.Get()) label->SetText(std::to_string(nCount));
}

void UICharacteristicPopup::Show(ui::SpritePtr sprite, int32_t count) {
    if (ui::Image* image = icon.Get()) image->SetSprite(std::move(sprite));
    if (ui::Text* label = text.Get()) {
        // The sign is written separately and the number without it, so -3 gives "-" and "3".
        // Widening to 64 bits comes first because the smallest int32_t has no positive counterpart
        // in 32 bits.
        label->SetText(std::string(count > 0 ? "+" : "-") + std::to_string(std::abs(int64_t(count))));
    }
    gameObject()->SetActive(true);
    ui::CanvasGroup* group = panel.Get();
    if (!group) return;
    group->alpha = 0;
    engine::ObjectRef<ui::CanvasGroup> ref(group);
    // Half a second in, two seconds at full strength, half a second out: about three seconds in
    // all. The callbacks hold an ObjectRef and stop if the group has gone by then.
    tween::DOFade(group, 1, kPopupFade).SetEase(tween::Ease::OutQuad).OnComplete([ref] {
        ui::CanvasGroup* g = ref.Get();
        if (!g) return;
        tween::DOFade(g, 0, kPopupFade).SetDelay(kPopupStay).SetEase(tween::Ease::OutQuad).OnComplete([ref] {
            if (ui::CanvasGroup* faded = ref.Get()) faded->gameObject()->SetActive(false);
        });
    });
}

void UICharacteristicPanel::InjectDependencies(di::DiContainer& container) { container.Inject(this); }

void UICharacteristicPanel::Setup(di::SignalBus& signalBus, CBookItemsCotainer& bookItems, LibBook& libBook) {
    UIBase::Setup(signalBus);
    _bookItems = &bookItems;
    _itemsAtlasName = libBook.itemsAtlasName.value_or("");
}

void UICharacteristicPanel::OnEnable() {
    AddCharacteristic.Subscribe([this](const std::tuple<std::string, std::string>& p) {
        OnAddCharacteristic(std::get<0>(p), std::get<1>(p));
    }).AddTo(_lifetimeDisposables);
    ChangeCharacteristic.Subscribe([this](const std::tuple<std::string, int, bool>& p) {
        OnChangeCharacteristic(std::get<0>(p), std::get<1>(p), std::get<2>(p));
    }).AddTo(_lifetimeDisposables);
    Hide.Subscribe([this] { FadeTo(0); }).AddTo(_lifetimeDisposables);
    Show.Subscribe([this] { FadeTo(1); }).AddTo(_lifetimeDisposables);
}

void UICharacteristicPanel::OnAddCharacteristic(const std::string& iconName, const std::string& name) {
    Nimbrel::Utilities::SpriteCollection* collection = icons.Get();
    ui::SpritePtr sprite = collection ? collection->GetSprite(iconName) : nullptr;
    // Stored even when null: a null entry is how TakeIconFromBookItems knows that the icon is
    // still wanted.
    iconByName[name] = sprite;
    if (UiBookParameter* held = Item(name)) { // a name added again keeps its item and takes the new icon
        if (ui::Image* image = held->icon.Get()) image->SetSprite(sprite);
    } else if (UiBookParameter* item = engine::Instantiate(parameterPrefab.Get(), parametersContainer.Get())) {
        item->Init(sprite, 0);
        // Starting from 0 makes the first popup show the whole value: a change to 5 appears as
        // "+5".
        parameters[name] = 0;
        bookParameters[name] = item;
    }
    if (!sprite && !iconName.empty() && _bookItems.Get()) StartCoroutine(TakeIconFromBookItems(iconName, name));
}

// The strings are taken by value because the coroutine runs on after the caller's references have
// ended.
engine::Task<void> UICharacteristicPanel::TakeIconFromBookItems(std::string iconName, std::string name) {
    co_await _bookItems.Get()->Load(_itemsAtlasName);
    // Read again after the wait, as the container may have gone while the atlas was loading.
    CBookItemsCotainer* bookItems = _bookItems.Get();
    Nimbrel::Utilities::SpriteCollection* atlas = bookItems ? bookItems->Items.Value().Get() : nullptr;
    ui::SpritePtr sprite = atlas ? atlas->GetSprite(iconName) : nullptr;
    if (!sprite || iconByName[name]) co_return; // none there, or the name was given an icon meanwhile
    // Added to the panel's collection so that the next request for this icon finds it without a
    // load. The collection is asked once more because another request may have added it during the
    // wait. Sprites and hashes grow together, one entry each.
    if (Nimbrel::Utilities::SpriteCollection* collection = icons.Get(); collection && !collection->GetSprite(iconName)) {
        collection->sprites.push_back(sprite);
        collection->hashes.push_back(Nimbrel::Utilities::SpriteCollection::HashOf(iconName));
    }
    iconByName[name] = sprite;
    if (UiBookParameter* item = Item(name)) {
        if (ui::Image* image = item->icon.Get()) image->SetSprite(sprite);
    }
}

void UICharacteristicPanel::OnChangeCharacteristic(const std::string& name, int32_t value, bool withPopup) {
    UiBookParameter* item = Item(name);
    // A name that was not added before is ignored: nothing is stored and no popup appears.
    if (!item) return;
    item->Refresh(value);
    int32_t& stored = parameters[name];
    // Read before the overwrite because the popup shows the difference: from 5 to 3 it gets -2.
    // The new value is stored without a popup too, so the next difference counts from it.
    const int32_t old = stored;
    stored = value;
    if (!withPopup) return;
    if (UICharacteristicPopup* shown = popup.Get()) shown->Show(iconByName[name], value - old);
}

void UICharacteristicPanel::FadeTo(float alpha) {
    // Only the opacity changes; the strip's object stays active, and its items go on taking new
    // values while it is faded out.
    if (ui::CanvasGroup* group = canvasGroup.Get()) tween::DOFade(group, alpha, kStripFade).SetEase(tween::Ease::OutQuad);
}

UiBookParameter* UICharacteristicPanel::Item(const std::string& name) const {
    auto found = bookParameters.find(name);
    // Null both for an unknown name and for an item whose object is gone, so callers need a single
    // test.
    return found == bookParameters.end() ? nullptr : found->second.Get();
}

} // namespace Quorvane::Talewind
