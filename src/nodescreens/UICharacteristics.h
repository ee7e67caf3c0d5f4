#pragma once
// The HUD's list of the current book's characteristics: one line per characteristic with its picture
// and its value in the working copy at the stored current chapter, refreshed every frame; a tap on a
// line opens its popup with the localised title and description (one popup at a time, with the close
// zone behind it). The lines are made once, when the scene starts.
#include "content/config/ConfigData.h"
#include "content/localisation/TextLocalizer.h"
#include "engine/Component.h"
#include "nodeplayer/PlayerController.h"
#include "ui/Image.h"
#include "ui/Sprite.h"
#include "ui/Text.h"

#include <memory>
#include <vector>

namespace Talewind::Game::UI {

class UICharacteristics;

/// A line's popup: the characteristic's title and description.
class UIBookCharacteristicPopup : public engine::Component {
public:
    engine::ObjectRef<Localization::RichTextLocalizer> title;
    engine::ObjectRef<Localization::RichTextLocalizer> description;

    /// Switches both texts to the characteristic's keys and opens the popup.
    void Show(const Configs::BookData::BookCharacteristic& characteristicData);
    void Hide();
    bool IsOpen() const { return gameObject()->activeSelf(); }

protected:
    void Awake() override;
    bool receivesUpdates() const override { return false; }
};

/// One line of the panel. The first three references come with the template, the rest from the panel.
class UIBookCharacteristicItem : public engine::Component {
public:
    engine::ObjectRef<ui::Image> image;
    engine::ObjectRef<ui::Text> count;
    engine::ObjectRef<UIBookCharacteristicPopup> characteristicPopup;
    engine::ObjectRef<UICharacteristics> owner;
    engine::ObjectRef<PlayerController> player;
    Books::Book::Item bookItem;
    Characteristics::Characteristic::Item characteristicItem;

    void Fill(ui::SpritePtr sprite);
    /// Hides this line's popup (the popup's own close action).
    void Hide();
    void UI_Hide() { Hide(); }
    /// The line's tap: closes its open popup, else opens it through the panel.
    void UI_Select();

protected:
    void Awake() override;
    void Update() override;
};

class UICharacteristics : public engine::Component {
public:
    std::shared_ptr<const Configs::ConfigData> config;
    engine::ObjectRef<PlayerController> player;
    /// A template (never in a scene).
    engine::ObjectRef<UIBookCharacteristicItem> characteristicItemPrefab;
    engine::ObjectRef<engine::GameObject> characteristicContainer;
    engine::ObjectRef<engine::GameObject> closeZone;
    /// The lines made at start, in configuration order.
    std::vector<engine::ObjectRef<UIBookCharacteristicItem>> characteristicItems;

    /// Closes every popup, then opens `popup` with the characteristic's texts.
    void ShowPopup(const Characteristics::Characteristic::Item& characteristicItem, UIBookCharacteristicPopup* popup);
    /// Hides the close zone and every line's popup.
    void HideAllCharacteristics();
    void UI_HideAllCharacteristics() { HideAllCharacteristics(); }

protected:
    void Awake() override;
    void Start() override;
    bool receivesUpdates() const override { return false; }

private:
    /// The current book's data; logs the error and gives nullptr on a miss.
    const Configs::BookData* CurrentBook() const;
    void AddLine(const Configs::BookData::BookCharacteristic& characteristic, const Books::Book::Item& bookItem);
};

} // namespace Talewind::Game::UI
