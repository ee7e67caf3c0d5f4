/*
 * Runs one round of a card choice, from dealing the cards to cleaning up for the next round. Cards
 * asked for before Init wait in `_held` and become real cards once the book and atlas are known. A
 * card's OnSelect event stores its index and price, TryBuy charges for that selection and starts
 * the turn, and the card's OnOpen event brings up the continue button. The story hears of this
 * through commands fired on the signal bus, ChooseAnswer at the purchase and Continue at the end.
 * Setup must have supplied the services first, since TryBuy and QueueCommand do nothing without
 * them.
 */
#include "inkstage/UITarotChoices.h"

#include "app/GlobalSignals.h"
#include "engine/Debug.h"
#include "ink/BookController.h"
#include "ink/DialogueResponseItem.h"
#include "ink/library/LibBook.h"
#include "menus/MAnalytics.h"

#include <fmt/format.h>

#include <algorithm>

namespace Quorvane::Talewind {

namespace {

// Returns a pointer into `book->items`, so it is good only while that vector stays unchanged. With
// duplicate names the first item wins; a null book or an unknown name gives nullptr.
const LibItem* FindItem(const LibBook* book, const std::string& name) {
    if (!book) return nullptr;
    auto found = std::find_if(book->items.begin(), book->items.end(), [&](const LibItem& item) { return item.name == name; });
    return found == book->items.end() ? nullptr : &*found;
}

} // namespace

void UITarotChoices::Setup(IGoodsProvider& nGoodsProvider, di::SignalBus& nSignalBus,
                           CommandFactory::Contract& nCommandFactory, BookProfileData& nBookProfile) {
    _goodsProvider = &nGoodsProvider;
    _signalBus = &nSignalBus;
    _commandFactory = &nCommandFactory;
    _bookProfile = &nBookProfile;
}

void UITarotChoices::Awake() {
    if (ui::RectTransform* container = cardsContainer.Get()) _toggleGroup = container->gameObject()->GetComponent<ui::ToggleGroup>();
    if (ui::Button* b = continueBtn.Get()) b->onClick.AddListener(*this, [this] { Continue(); });
    // Both buttons lead to TryBuy. A free card takes the same path with a price of 0 or less, so
    // the two differ only in which one is visible.
    if (ui::Button* b = selectBtn.Get()) b->onClick.AddListener(*this, [this] { TryBuy(); });
    if (ui::Button* b = buyBtn.Get()) b->onClick.AddListener(*this, [this] { TryBuy(); });
}

void UITarotChoices::SetActive(const engine::ObjectRef<ui::Button>& button, bool value) {
    if (ui::Button* b = button.Get()) b->gameObject()->SetActive(value);
}

void UITarotChoices::Show() {
    SetActive(buyBtn, false);
    SetActive(selectBtn, false);
    SetActive(continueBtn, false);
    if (engine::GameObject* v = view.Get()) v->SetActive(true);
}

void UITarotChoices::Init(const LibBook* nBook, Nimbrel::Utilities::SpriteCollection* nIcons,
                          const std::string& spriteBackName) {
    _book = nBook;
    _icons = nIcons;
    _spriteBackName = spriteBackName;
    // Cleared first so that a back picture from an earlier Init cannot stay when the atlas or the
    // item is missing.
    _spriteBack = nullptr;
    const LibItem* back = FindItem(_book, spriteBackName);
    if (!nIcons) {
        engine::Debug::LogWarning("[UITarotChoices] No items atlas: the cards have no back picture");
    } else if (!back) {
        engine::Debug::LogWarning(fmt::format("[UITarotChoices] Not found card back '{0}': the cards have no back picture",
                                              spriteBackName));
    } else {
        _spriteBack = nIcons->GetSprite(back->icon.value_or(""));
    }
    // No card is selected at the start, so the group has to accept having none on. OnCardSelected
    // takes this permission away again.
    if (ui::ToggleGroup* group = _toggleGroup.Get()) group->allowSwitchOff = true;
    _initialized = true;
    // The waiting cards are moved to a local list and `_held` is emptied before any card is made,
    // so a further Init does not make them twice. They keep the order in which they were added.
    std::vector<HeldCard> held = std::move(_held);
    _held.clear();
    for (const HeldCard& card : held) MakeCard(card.itemName, card.idx, card.price);
}

void UITarotChoices::AddChoice(const std::string& itemName, int32_t idx, int32_t nPrice) {
    if (!_initialized) {
        _held.push_back({itemName, idx, nPrice});
        return;
    }
    MakeCard(itemName, idx, nPrice);
}

void UITarotChoices::MakeCard(const std::string& itemName, int32_t idx, int32_t nPrice) {
    const LibItem* item = FindItem(_book, itemName);
    // An unknown item costs only its own card; the remaining choices are still dealt.
    if (!item) {
        engine::Debug::LogError(fmt::format("[UITarotChoices] Not found item '{0}'", itemName));
        return;
    }
    ui::RectTransform* container = cardsContainer.Get();
    UITarotItem* card = engine::Instantiate(prefab.Get(), container ? static_cast<engine::Transform*>(container) : transform());
    if (!card) return;
    Nimbrel::Utilities::SpriteCollection* icons = _icons.Get();
    // Without an atlas the front is a null sprite, but the card is still made and can be selected.
    card->Init(_spriteBack, icons ? icons->GetSprite(item->icon.value_or("")) : nullptr, idx, nPrice);
    // Sharing one group makes the cards exclusive: selecting one switches the previous one off.
    if (ui::Toggle* toggle = card->Toggle()) toggle->SetGroup(_toggleGroup.Get());
    card->OnSelect.AddListener(*this, [this](int32_t index, int32_t price) { OnCardSelected(index, price); });
    card->OnOpen.AddListener(*this, [this] { OnCardOpened(); });
    _uITarotItems.emplace_back(card);
}

void UITarotChoices::OnCardSelected(int32_t index, int32_t price) {
    if (_bought) return;
    // From the first selection on, a tap on the selected card can no longer leave the group empty,
    // so the stored index and price keep matching a marked card.
    if (ui::ToggleGroup* group = _toggleGroup.Get()) group->allowSwitchOff = false;
    _selectedIdx = index;
    _selectedPrice = price;
    // A price of 0 shows the select button, while a price of 15 shows the buy button and the label
    // "15".
    if (price <= 0) {
        SetActive(selectBtn, true);
        SetActive(buyBtn, false);
    } else {
        SetActive(selectBtn, false);
        SetActive(buyBtn, true);
        if (ui::Text* label = priceTxt.Get()) label->SetText(std::to_string(price));
    }
}

// Searches by choice index, not by position. If choice 1 had no item, the list holds choices 0 and
// 2, and CardOf(2) finds its card at position 1.
UITarotItem* UITarotChoices::CardOf(int32_t idx) const {
    for (const auto& ref : _uITarotItems) {
        if (UITarotItem* card = ref.Get(); card && card->idx == idx) return card;
    }
    return nullptr;
}

void UITarotChoices::TryBuy() {
    // `_selectedIdx` is -1 until a card is selected, so a press before that takes nothing.
    if (_bought || _selectedIdx < 0 || !_goodsProvider || !_signalBus || !_bookProfile) return;
    // Having exactly the price is enough: 30 crystals buy a card at 30, while 29 open the shop.
    // The selection is kept on that path, so the reader can press buy again after returning.
    if (_goodsProvider->CrystalsCount() < _selectedPrice) {
        _signalBus->Fire(ShowShopSignal{});
        _signalBus->Fire(Analytics::MAnalytics::SendEventSignal{
            Analytics::MAnalytics::EventType::EnterShop,
            std::vector<std::pair<std::string, std::string>>{{"Book", std::to_string(_bookProfile->bookID)},
                                                             {"Chapter", std::to_string(_bookProfile->chapter + 1)},
                                                             {"Place", kShopPlace}}});
        return;
    }
    const int32_t chosen = _selectedIdx;
    UITarotItem* card = CardOf(chosen);
    // Looked up before anything is charged or locked, so a card that no longer exists costs no
    // crystals.
    if (!card) return;
    // Taken: neither button nor another card can charge again.
    _bought = true;
    SetActive(selectBtn, false);
    SetActive(buyBtn, false);
    SetCardsInteractable(false);
    _goodsProvider->OnPlayerBoughtItem(DialogueResponseItem(_selectedPrice, _spriteBackName), 0);
    card->Open();
    // Fired without waiting for the turn to finish. The continue button appears only through
    // OnCardOpened, so ChooseAnswer is fired ahead of Continue.
    QueueCommand(CommandFactory::CommandCreateInput("ChooseAnswer", {std::to_string(chosen)}));
}

void UITarotChoices::SetCardsInteractable(bool value) {
    for (const auto& ref : _uITarotItems) {
        if (UITarotItem* card = ref.Get()) {
            if (ui::Toggle* toggle = card->Toggle()) toggle->SetInteractable(value);
        }
    }
}

// The one place that shows the continue button, so the reader cannot go on before the card reports
// that it has turned.
void UITarotChoices::OnCardOpened() {
    SetCardsInteractable(false);
    SetActive(buyBtn, false);
    SetActive(selectBtn, false);
    SetActive(continueBtn, true);
}

void UITarotChoices::Continue() {
    QueueCommand(CommandFactory::CommandCreateInput("Continue"));
    // Listeners run while the view is still active and the cards and selection still exist; the
    // clean-up follows.
    _onHide.Invoke();
    if (engine::GameObject* v = view.Get()) v->SetActive(false);
    for (const auto& ref : _uITarotItems) {
        if (UITarotItem* card = ref.Get()) {
            // Each toggle leaves the group before its card is destroyed, so the group, which is
            // used again next time, keeps no link to it.
            if (ui::Toggle* toggle = card->Toggle()) toggle->SetGroup(nullptr);
            engine::Object::Destroy(card->gameObject());
        }
    }
    _uITarotItems.clear();
    _held.clear();
    // Back to the state before Init: cards added for the next choice are held until Init runs
    // again, with the purchase lock and selection reset.
    _initialized = false;
    _bought = false;
    _selectedIdx = -1;
    _selectedPrice = 0;
}

void UITarotChoices::QueueCommand(CommandFactory::CommandCreateInput input) {
    if (!_commandFactory || !_signalBus) return;
    _signalBus->Fire(BookController::AddCommandSignal{_commandFactory->Create(std::move(input))});
}

} // namespace Quorvane::Talewind
