#pragma once
// Shows the item-received and item-shown popups for the item commands and reports their closing.
#include "di/DiContainer.h"
#include "engine/Event.h"
#include "foundation/ui/WindowContracts.h"
#include "rx/Disposable.h"

#include <cstdint>
#include <string>

namespace Quorvane::Talewind {

class ItemsController {
public:
    class IContract {
    public:
        virtual ~IContract() = default;
        /// Raised whenever the reader confirms either popup, also when no command waits for it.
        virtual engine::Event<>& OnClose() = 0;
        virtual void ShowItem(const std::string& title, const std::string& description, int32_t timeSec,
                              ui::SpritePtr sprite) = 0;
        virtual void GiveItem(const std::string& title, const std::string& description, ui::SpritePtr sprite) = 0;
    };

    class ItemsControllerImpl : public IContract, public di::IDisposable {
    public:
        using Interfaces = di::Types<IContract>;
        using Inject = di::Deps<CUIGiveItem, CUIShowItem>;
        /// Relays both popups' OkPressed as OnClose until disposed. A popup that is gone shows nothing.
        ItemsControllerImpl(CUIGiveItem& giveItemUI, CUIShowItem& showItemUI);

        engine::Event<>& OnClose() override { return _onClose; }
        void ShowItem(const std::string& title, const std::string& description, int32_t timeSec,
                      ui::SpritePtr sprite) override;
        void GiveItem(const std::string& title, const std::string& description, ui::SpritePtr sprite) override;
        void Dispose() override { _lifetimeDisposables.Clear(); }

    private:
        engine::Event<> _onClose;
        engine::ObjectRef<CUIGiveItem> _giveItemUI;
        engine::ObjectRef<CUIShowItem> _showItemUI;
        rx::CompositeDisposable _lifetimeDisposables;
    };
};

} // namespace Quorvane::Talewind
