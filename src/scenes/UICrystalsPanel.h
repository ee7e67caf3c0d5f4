#pragma once
// The crystal balance with its shop button. The owning screen gives the holder (balance and the shop's
// open reason); the label follows the holder's balance every frame. The button stores the reason
// BuyItemsFromMainMenu and loads the shop scene over the current one unless it is already loaded.
#include "engine/Component.h"
#include "scenes/IShopable.h"
#include "ui/Text.h"

#include <string>

namespace Talewind::Common::UI {

class UICrystalsPanel : public engine::Component {
public:
    std::string shopScenePath;
    engine::ObjectRef<ui::Text> crystals;

    void SetHolder(IShopable* holder);
    IShopable* Holder() const { return _holder.Get(); }
    void UI_Shop();

protected:
    void Update() override;

private:
    void Refresh();

    engine::ObjectRef<IShopable> _holder;
};

} // namespace Talewind::Common::UI
