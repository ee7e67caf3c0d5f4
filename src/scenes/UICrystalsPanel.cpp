/*
 * Keeps a label equal to the holder's crystal balance and opens the shop; SetHolder and the frame
 * update share Refresh, which does nothing while the holder or the label is absent.
 */
#include "scenes/UICrystalsPanel.h"

#include "engine/Scene.h"

namespace Talewind::Common::UI {

void UICrystalsPanel::SetHolder(IShopable* holder) {
    _holder = holder;
    Refresh();
}

void UICrystalsPanel::Refresh() {
    IShopable* holder = _holder.Get();
    ui::Text* label = crystals.Get();
    if (!holder || !label) return;
    std::string value = std::to_string(holder->Crystals());
    if (label->text() != value) label->SetText(std::move(value));
}

void UICrystalsPanel::Update() { Refresh(); }

void UICrystalsPanel::UI_Shop() {
    // Stored before the loop, whose early return would otherwise skip it when the shop is already
    // loaded.
    if (IShopable* holder = _holder.Get()) holder->SetShopOpenReason(ShopOpenReasonType::BuyItemsFromMainMenu);
    for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) {
        if (engine::SceneManager::GetSceneAt(i)->path() == shopScenePath) return;
    }
    (void)engine::SceneManager::LoadSceneAsync(shopScenePath, engine::LoadSceneMode::Additive);
}

} // namespace Talewind::Common::UI
