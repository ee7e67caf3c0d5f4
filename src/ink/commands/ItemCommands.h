#pragma once
// The commands that give and show the book's items in their popups and open the graphic (card)
// choices. Each finds its item in the book by name, waits for the book's items atlas and hides the
// dialogue panel (the one current when it runs) until its screen closes.
#include "di/DiContainer.h"
#include "foundation/ui/ServiceContracts.h"
#include "ink/ChoicesFactory.h"
#include "ink/DialogueFactory.h"
#include "ink/ItemsController.h"
#include "ink/commands/Command.h"
#include "ink/host/IMemoryItemsSaver.h"
#include "ink/library/LibBook.h"

#include "engine/Object.h"
#include "engine/Task.h"

#include <memory>
#include <string>

namespace Quorvane::Talewind {

/// Base of the two item popups' commands: the item's lookup, the atlas and the popup's closing.
class ItemPopupCommand : public Command {
public:
    using Command::Command;
    void Setup(di::Lazy<DialogueFactory::IDialoguePanel> panel, ItemsController::IContract& itemsController,
               LibBook& libBook, CBookItemsCotainer& bookItems);

protected:
    /// The book's first item of that name; logs "[CmdGiveItem] Not found memory item '<name>'" and
    /// gives null when there is none.
    const LibItem* FindItem(const std::string& name) const;
    /// The sprite of the item's icon in the loaded atlas; null without an atlas.
    ui::SpritePtr IconOf(const LibItem& item) const;
    void HidePanel();
    /// Listens to the popups' OnClose.
    void ListenForClose();
    /// Waits for the atlas, then opens the popup; a failure is logged and completes the command.
    static engine::Task<void> LoadAndOpen(std::shared_ptr<ItemPopupCommand> self);
    virtual void OpenPopup() = 0;

    /// The popup's OnClose (and a failure): a hidden panel comes back, the command stops listening
    /// and completes, once.
    void ClosePopup();

    di::Lazy<DialogueFactory::IDialoguePanel> _panel;
    ItemsController::IContract* _itemsController = nullptr;
    LibBook* _libBook = nullptr;
    engine::ObjectRef<CBookItemsCotainer> _bookItems;
    const LibItem* _item = nullptr;

private:
    int _onClose = -1;
    bool _panelHidden = false;
    bool _completed = false;
};

/// "GiveItem": p0 the item's name; the reader receives it (added to the host's memory items, also when
/// held already) and sees it in the item-received popup.
class CmdGiveItem : public ItemPopupCommand {
public:
    using ItemPopupCommand::ItemPopupCommand;
    void Setup(di::Lazy<DialogueFactory::IDialoguePanel> panel, ItemsController::IContract& itemsController,
               IMemoryItemsSaver& memoryItems, LibBook& libBook, CBookItemsCotainer& bookItems);
    void Run() override;
    /// The popup's OnClose.
    void CompleteGiveItems() { ClosePopup(); }

private:
    void OpenPopup() override;
    IMemoryItemsSaver* _memoryItems = nullptr;
};

/// "ShowItem": p0 the item's name, p1 (optional, whole) the seconds before the popup closes by itself
/// (0: it waits for OK). The item is only shown, not given.
class CmdShowItem : public ItemPopupCommand {
public:
    using ItemPopupCommand::ItemPopupCommand;
    void Run() override;
    /// The popup's OnClose.
    void CompleteShowItem() { ClosePopup(); }

private:
    void OpenPopup() override;
    int32_t _seconds = 0;
};

/// "ShowGraphicChoices": p0 the book item whose icon is the cards' back. Makes the graphic choices the
/// choice screen (so the line's "AddChoices" fills them), hides the panel, initialises them with the
/// atlas and shows them 0.3 s later; when they hide, the panel and the ordinary choices come back and
/// the command completes. The line's "AddChoices" reaches the cards only when this tag carries a time.
class CmdShowGraphicChoices : public Command {
public:
    using Command::Command;
    void Setup(di::Lazy<DialogueFactory::IDialoguePanel> panel, LibBook& libBook,
               ChoicesFactory::Contract& choicesFactory, CBookItemsCotainer& bookItems);
    void Run() override;
    /// The graphic choices' OnHide.
    void CompleteGraphicChoice();

    static constexpr float kShowDelay = 0.3f;

private:
    static engine::Task<void> Open(std::shared_ptr<CmdShowGraphicChoices> self, std::string spriteBack);
    /// The panel and the ordinary choices come back and the command completes, once.
    void Finish();

    di::Lazy<DialogueFactory::IDialoguePanel> _panel;
    LibBook* _libBook = nullptr;
    ChoicesFactory::Contract* _choicesFactory = nullptr;
    engine::ObjectRef<CBookItemsCotainer> _bookItems;
    ChoicesFactory::IChoices* _graphicChoices = nullptr;
    int _onHide = -1;
    bool _completed = false;
};

} // namespace Quorvane::Talewind
