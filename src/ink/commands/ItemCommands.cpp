/*
 * Gives or shows a book item in a popup and opens the card choices, putting the dialogue panel
 * away meanwhile. For items, Run finds the item, LoadAndOpen waits for the atlas and calls the
 * command's own OpenPopup, and ClosePopup ends the command, whether the popup closed or something
 * failed. The card choices take a similar path through Run, Open and Finish. Both endings set a
 * _completed flag first, so a failure and a close signal arriving together still complete the
 * command once.
 */
#include "ink/commands/ItemCommands.h"

#include "content/localisation/LocalizationPackage.h"
#include "engine/Debug.h"
#include "rx/FrameScheduler.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Quorvane::Talewind {

using ::Talewind::Localization::LocalizationPackage;

namespace {

std::string Localized(const OptionalText& key) { return LocalizationPackage::GetTranslation(key.value_or("")); }

// Turns a missing container into an exception, which the catch blocks of LoadAndOpen and Open log
// and turn into an ordinary ending, so the story is not left waiting.
CBookItemsCotainer& AliveItems(const engine::ObjectRef<CBookItemsCotainer>& ref) {
    CBookItemsCotainer* items = ref.Get();
    if (!items) throw std::runtime_error("[CmdGiveItem] The book's items container is gone");
    return *items;
}

} // namespace

// ---- The item popups ----------------------------------------------------------------------------

void ItemPopupCommand::Setup(di::Lazy<DialogueFactory::IDialoguePanel> panel,
                             ItemsController::IContract& itemsController, LibBook& libBook,
                             CBookItemsCotainer& bookItems) {
    _panel = panel;
    _itemsController = &itemsController;
    _libBook = &libBook;
    _bookItems = &bookItems;
}

// The result points into the book's own list and is kept in _item across the atlas wait, so that
// list must not be rebuilt while a command is running.
const LibItem* ItemPopupCommand::FindItem(const std::string& name) const {
    const auto& items = _libBook->items;
    auto found = std::find_if(items.begin(), items.end(), [&](const LibItem& item) { return item.name == name; });
    if (found != items.end()) return &*found;
    engine::Debug::LogError(fmt::format("[CmdGiveItem] Not found memory item '{0}'", name));
    return nullptr;
}

ui::SpritePtr ItemPopupCommand::IconOf(const LibItem& item) const {
    CBookItemsCotainer* container = _bookItems.Get();
    // Null both when the container is gone and when no atlas is loaded; CmdGiveItem opens its
    // popup even so, while CmdShowItem checks for the atlas first.
    Nimbrel::Utilities::SpriteCollection* atlas = container ? container->Items.Value().Get() : nullptr;
    return atlas ? atlas->GetSprite(item.icon.value_or("")) : nullptr;
}

void ItemPopupCommand::HidePanel() {
    _panel->Hide();
    // Remembered so that ClosePopup brings back only a panel this command has hidden; CmdShowItem
    // can end before hiding it.
    _panelHidden = true;
}

void ItemPopupCommand::ListenForClose() {
    std::weak_ptr<ItemPopupCommand> weak = std::static_pointer_cast<ItemPopupCommand>(shared_from_this());
    // The controller outlasts a single popup, so the listener holds the command weakly and its id
    // is kept for removal; -1 stands for not listening, and 0 counts as a real id.
    _onClose = _itemsController->OnClose().AddListener([weak] {
        if (auto command = weak.lock()) command->ClosePopup();
    });
}

// Static with the pointer taken by value, so the coroutine itself owns the command during the
// wait, when nothing else may hold it. OpenPopup is called inside the try, so its exceptions also
// end in ClosePopup.
engine::Task<void> ItemPopupCommand::LoadAndOpen(std::shared_ptr<ItemPopupCommand> self) {
    try {
        co_await AliveItems(self->_bookItems).Load(self->_libBook->itemsAtlasName.value_or(""));
        self->OpenPopup();
    } catch (const std::exception& e) {
        engine::Debug::LogException(e);
        self->ClosePopup();
    }
}

void ItemPopupCommand::ClosePopup() {
    if (_completed) return;
    // Set before the calls below, so a close signal raised from within one of them returns at
    // once.
    _completed = true;
    // Removed before Complete, or the close of a later popup on the same controller would still
    // reach this command.
    if (_onClose >= 0) _itemsController->OnClose().RemoveListener(_onClose);
    _onClose = -1;
    if (_panelHidden) _panel->Show();
    Complete();
}

// ---- GiveItem -----------------------------------------------------------------------------------

void CmdGiveItem::Setup(di::Lazy<DialogueFactory::IDialoguePanel> panel, ItemsController::IContract& itemsController,
                        IMemoryItemsSaver& memoryItems, LibBook& libBook, CBookItemsCotainer& bookItems) {
    ItemPopupCommand::Setup(panel, itemsController, libBook, bookItems);
    _memoryItems = &memoryItems;
}

void CmdGiveItem::Run() {
    std::string name;
    if (!ReadText(0, name)) return;
    _item = FindItem(name);
    if (!_item) return Complete();
    // Stored before the popup is tried, so the reader keeps the item even if the atlas fails to
    // load.
    _memoryItems->MemoryItems().push_back(_item->name.value_or(""));
    HidePanel();
    LoadAndOpen(std::static_pointer_cast<ItemPopupCommand>(shared_from_this()));
}

void CmdGiveItem::OpenPopup() {
    // Without an atlas the item is still given: its popup shows no picture.
    ListenForClose();
    _itemsController->GiveItem(Localized(_item->title), Localized(_item->description), IconOf(*_item));
}

// ---- ShowItem -----------------------------------------------------------------------------------

void CmdShowItem::Run() {
    std::string name;
    if (!ReadText(0, name)) return;
    // An absent second parameter leaves _seconds at 0, while one that cannot be read ends Run
    // before the lookup.
    if (ParameterCount() >= 2 && !ReadInt(1, _seconds)) return;
    _item = FindItem(name);
    if (!_item) return Complete();
    LoadAndOpen(std::static_pointer_cast<ItemPopupCommand>(shared_from_this()));
}

// Unlike CmdGiveItem, this hides the panel only once the atlas is known to be there, so the panel
// stays visible during the load and a missing atlas ends the command without touching it.
void CmdShowItem::OpenPopup() {
    CBookItemsCotainer* container = _bookItems.Get();
    if (!container || !container->Items.Value()) {
        engine::Debug::LogError(fmt::format("[CmdGiveItem] Not found atlas for memory item '{0}'", _item->name.value_or("")));
        return ClosePopup();
    }
    HidePanel();
    // Listening comes before the popup opens, so a close raised during ShowItem is not missed.
    ListenForClose();
    _itemsController->ShowItem(Localized(_item->title), Localized(_item->description), _seconds, IconOf(*_item));
}

// ---- ShowGraphicChoices -------------------------------------------------------------------------

void CmdShowGraphicChoices::Setup(di::Lazy<DialogueFactory::IDialoguePanel> panel, LibBook& libBook,
                                  ChoicesFactory::Contract& choicesFactory, CBookItemsCotainer& bookItems) {
    _panel = panel;
    _libBook = &libBook;
    _choicesFactory = &choicesFactory;
    _bookItems = &bookItems;
}

void CmdShowGraphicChoices::Run() {
    std::string spriteBack;
    if (!ReadText(0, spriteBack)) return;
    // The card screen is created before any wait, so it is in place by the time Run returns. If
    // there is none, the command completes with the panel untouched.
    _graphicChoices = _choicesFactory->Create(ChoicesFactory::ChoicesType::Tarot);
    if (!_graphicChoices) return Complete();
    _panel->Hide();
    Open(std::static_pointer_cast<CmdShowGraphicChoices>(shared_from_this()), std::move(spriteBack));
}

engine::Task<void> CmdShowGraphicChoices::Open(std::shared_ptr<CmdShowGraphicChoices> self, std::string spriteBack) {
    try {
        CBookItemsCotainer& items = AliveItems(self->_bookItems);
        co_await items.Load(self->_libBook->itemsAtlasName.value_or(""));
        // The container is looked up again because it may have gone during the load, which would
        // leave the items reference dangling.
        self->_graphicChoices->Init(self->_libBook, AliveItems(self->_bookItems).Items.Value().Get(), spriteBack);
        co_await engine::Delay(kShowDelay);
        // Leaves without Finish, so neither the panel nor the choices factory is touched and the
        // command does not complete.
        if (!self->_bookItems) co_return; // the book scene is gone
        std::weak_ptr<CmdShowGraphicChoices> weak = self;
        self->_onHide = self->_graphicChoices->OnHide().AddListener([weak] {
            if (auto command = weak.lock()) command->CompleteGraphicChoice();
        });
        self->_graphicChoices->Show();
    } catch (const std::exception& e) {
        engine::Debug::LogException(e);
        self->Finish();
    }
}

void CmdShowGraphicChoices::CompleteGraphicChoice() { Finish(); }

void CmdShowGraphicChoices::Finish() {
    if (_completed) return;
    _completed = true;
    // After a failure before the cards were listened to, _onHide is still -1 and there is nothing
    // to remove.
    if (_onHide >= 0) _graphicChoices->OnHide().RemoveListener(_onHide);
    _onHide = -1;
    _panel->Show();
    // The ordinary choices are back before Complete, so the commands that follow do not fill the
    // cards.
    _choicesFactory->Create(ChoicesFactory::ChoicesType::Simple);
    Complete();
}

} // namespace Quorvane::Talewind
