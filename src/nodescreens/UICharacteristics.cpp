/*
 * Builds the list once in Start: CurrentBook finds the configuration entry of the player's current
 * book, and AddLine instantiates a line per characteristic and hands it the panel, the player and
 * its two keys. After that each line polls its own number in Update and sends its taps to the
 * panel. Opening and closing go through the panel because it holds the close zone and the list of
 * lines, which a single line cannot reach for its siblings.
 */
#include "nodescreens/UICharacteristics.h"

#include "content/config/Sprites.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "foundation/utilities/Assert.h"

#include <string>

namespace Talewind::Game::UI {

namespace {

// Compares with the shown text first, so the call made every frame writes to the label only when
// the number has changed: 3 against "3" does nothing, 4 replaces it.
void SetCount(ui::Text* label, int32_t value) {
    std::string text = std::to_string(value);
    if (label && label->text() != text) label->SetText(std::move(text));
}

} // namespace

void UIBookCharacteristicPopup::Awake() {
    ASSERT_IS_SET(gameObject()->name, title, description);
}

void UIBookCharacteristicPopup::Show(const Configs::BookData::BookCharacteristic& characteristicData) {
    if (auto* t = title.Get()) t->ChangeKey(characteristicData.title);
    if (auto* d = description.Get()) d->ChangeKey(characteristicData.description);
    gameObject()->SetActive(true);
}

void UIBookCharacteristicPopup::Hide() { gameObject()->SetActive(false); }

// Checks only what the template brings. The owner and player are assigned by AddLine after
// Instantiate, so they are not asserted here, and UI_Select and Update return early while they are
// unset.
void UIBookCharacteristicItem::Awake() {
    ASSERT_IS_SET(gameObject()->name, image, count, characteristicPopup);
    ASSERT_IS_SCENE_OBJECT(gameObject()->name, image, count, characteristicPopup);
}

void UIBookCharacteristicItem::Fill(ui::SpritePtr sprite) {
    if (ui::Image* picture = image.Get()) picture->SetSprite(std::move(sprite));
}

void UIBookCharacteristicItem::Hide() {
    if (UIBookCharacteristicPopup* popup = characteristicPopup.Get()) popup->Hide();
}

void UIBookCharacteristicItem::UI_Select() {
    UICharacteristics* panel = owner.Get();
    if (!panel) return;
    UIBookCharacteristicPopup* popup = characteristicPopup.Get();
    // An open popup is closed through the panel rather than directly, because
    // HideAllCharacteristics also switches off the close zone.
    if (popup && popup->IsOpen()) {
        panel->HideAllCharacteristics();
    } else {
        panel->ShowPopup(characteristicItem, popup);
    }
}

void UIBookCharacteristicItem::Update() {
    PlayerController* facade = player.Get();
    if (!facade) return;
    const int32_t chapterIndex = facade->Books().GetBookInfo(bookItem).currentChapterIndex;
    SetCount(count.Get(), facade->ProgressBooks().Get(bookItem).Characteristics().Get(characteristicItem, chapterIndex, 0));
}

void UICharacteristics::Awake() {
    const std::string& name = gameObject()->name;
    ASSERT_IS_SET(name, config, player, characteristicItemPrefab, characteristicContainer, closeZone);
    ASSERT_IS_SCENE_OBJECT(name, player, characteristicContainer, closeZone);
    ASSERT_IS_PREFAB(name, characteristicItemPrefab);
}

// The first entry with a matching item decides. If that entry has no book data, the error is
// logged and the null is returned, so callers need to test only the result. The player and config
// must be set.
const Configs::BookData* UICharacteristics::CurrentBook() const {
    const Books::Book::Item& bookItem = player.Get()->Books().currentBookItem;
    for (const auto& entry : config->Books()) {
        if (entry.item != bookItem) continue;
        if (!entry.Book()) engine::Debug::LogError(bookItem.ToString() + " Book not set");
        return entry.Book();
    }
    engine::Debug::LogError("Can't find book " + bookItem.ToString());
    return nullptr;
}

void UICharacteristics::Start() {
    const Configs::BookData* book = CurrentBook();
    if (!book) return;
    const Books::Book::Item bookItem = player.Get()->Books().currentBookItem;
    for (const auto& characteristic : book->characteristics) AddLine(characteristic, bookItem);
}

void UICharacteristics::AddLine(const Configs::BookData::BookCharacteristic& characteristic,
                                const Books::Book::Item& bookItem) {
    UIBookCharacteristicItem* line =
        engine::Instantiate(characteristicItemPrefab.Get(), characteristicContainer.Get()->transform());
    line->owner = this;
    line->player = player;
    // The line keeps its own copy of the key, so it goes on reading the book that was current at
    // start.
    line->bookItem = bookItem;
    line->characteristicItem = characteristic.Item();
    characteristicItems.emplace_back(line);
    // A missing sprite costs only the picture: the line is already in the list and still shows its
    // number and popup.
    if (!characteristic.sprite.IsSet()) {
        engine::Debug::LogWarning("Can't find sprite for " + characteristic.item.ToString());
    } else {
        line->Fill(Configs::LoadSprite(characteristic.sprite));
    }
}

void UICharacteristics::HideAllCharacteristics() {
    if (engine::GameObject* zone = closeZone.Get()) zone->SetActive(false);
    for (const auto& line : characteristicItems) {
        if (UIBookCharacteristicItem* item = line.Get()) item->Hide();
    }
}

void UICharacteristics::ShowPopup(const Characteristics::Characteristic::Item& characteristicItem,
                                  UIBookCharacteristicPopup* popup) {
    // Closing comes first, so when the book or the characteristic is not found everything stays
    // closed. The zone is switched on only after a match.
    HideAllCharacteristics();
    const Configs::BookData* book = CurrentBook();
    if (!book) return;
    for (const auto& characteristic : book->characteristics) {
        if (characteristic.item != characteristicItem) continue;
        closeZone.Get()->SetActive(true);
        if (popup) popup->Show(characteristic);
        return;
    }
    engine::Debug::LogError("Can't find book characteristic " + characteristicItem.ToString());
}

} // namespace Talewind::Game::UI
