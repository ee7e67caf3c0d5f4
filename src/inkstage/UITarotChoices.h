#pragma once
// The graphic choices: the story's choices as face-down cards, one per choice, each naming one of the
// book's items whose picture its front shows. The reader selects a card (free ones show the select
// button, paid ones the buy button and the price), takes it, watches it turn and goes on with the
// continue button. It is the Tarot choice screen.
//
// Cards that arrive before Init (the atlas may still be loading) are held and made at Init. A taken
// card is charged once: both buttons go and nothing more can be taken until the next graphic choice.
#include "di/DiContainer.h"
#include "di/SignalBus.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "foundation/utilities/SpriteCollection.h"
#include "ink/BookProfileData.h"
#include "ink/ChoicesFactory.h"
#include "ink/CommandFactory.h"
#include "ink/host/IGoodsProvider.h"
#include "inkstage/UITarotItem.h"
#include "ui/Button.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"
#include "ui/Toggle.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Quorvane::Talewind {

class UITarotChoices : public engine::Component,
                       public ChoicesFactory::IChoices,
                       public di::Injectable<UITarotChoices> {
public:
    /// The card screen; active while shown.
    engine::ObjectRef<engine::GameObject> view;
    /// One card (an object template).
    engine::ObjectRef<UITarotItem> prefab;
    /// Keeps the template alive as long as the screen.
    std::vector<std::shared_ptr<engine::GameObject>> templates;
    /// The cards' parent, with a toggle group.
    engine::ObjectRef<ui::RectTransform> cardsContainer;
    engine::ObjectRef<ui::Button> selectBtn;
    engine::ObjectRef<ui::Button> buyBtn;
    engine::ObjectRef<ui::Button> continueBtn;
    engine::ObjectRef<ui::Text> priceTxt;

    static constexpr const char* kShopPlace = "GraphicChoices";

    void Setup(IGoodsProvider& nGoodsProvider, di::SignalBus& nSignalBus, CommandFactory::Contract& nCommandFactory,
               BookProfileData& nBookProfile);

    // The choice screen.
    engine::Event<>& OnHide() override { return _onHide; }
    /// No button, the view active.
    void Show() override;
    /// The book, its items atlas and the name of the item whose icon is the cards' back; no card needs
    /// to be selected yet. Cards held until now are made.
    void Init(const LibBook* nBook, Nimbrel::Utilities::SpriteCollection* nIcons, const std::string& spriteBackName) override;
    ChoicesFactory::ChoicesType GetChoicesType() const override { return ChoicesFactory::ChoicesType::Tarot; }
    /// The card of choice `idx` showing the item named `itemName`, at `nPrice` crystals.
    void AddChoice(const std::string& itemName, int32_t idx, int32_t nPrice) override;

    /// The select and buy buttons: takes the selected card, or opens the shop when crystals are short.
    void TryBuy();

    const std::vector<engine::ObjectRef<UITarotItem>>& cards() const { return _uITarotItems; }
    int32_t selectedIdx() const { return _selectedIdx; }
    int32_t selectedPrice() const { return _selectedPrice; }

protected:
    void Awake() override;
    bool receivesUpdates() const override { return false; }

private:
    struct HeldCard {
        std::string itemName;
        int32_t idx;
        int32_t price;
    };

    void MakeCard(const std::string& itemName, int32_t idx, int32_t nPrice);
    void OnCardSelected(int32_t index, int32_t price);
    void OnCardOpened();
    void Continue();
    UITarotItem* CardOf(int32_t idx) const;
    void SetCardsInteractable(bool value);
    void QueueCommand(CommandFactory::CommandCreateInput input);
    static void SetActive(const engine::ObjectRef<ui::Button>& button, bool value);

    engine::Event<> _onHide;
    engine::ObjectRef<ui::ToggleGroup> _toggleGroup;
    std::vector<engine::ObjectRef<UITarotItem>> _uITarotItems;
    std::vector<HeldCard> _held;
    bool _initialized = false;
    /// A card was taken: nothing more is charged until the next graphic choice.
    bool _bought = false;
    int32_t _selectedIdx = -1;
    int32_t _selectedPrice = 0;
    IGoodsProvider* _goodsProvider = nullptr;
    di::SignalBus* _signalBus = nullptr;
    CommandFactory::Contract* _commandFactory = nullptr;
    BookProfileData* _bookProfile = nullptr;
    const LibBook* _book = nullptr;
    engine::ObjectRef<Nimbrel::Utilities::SpriteCollection> _icons;
    ui::SpritePtr _spriteBack;
    std::string _spriteBackName;
};

} // namespace Quorvane::Talewind
