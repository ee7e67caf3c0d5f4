#pragma once
// The wardrobe screen of the game scene: a wheel of layer slots (one per wardrobe layer among the
// offered dresses), the dresses of the selected layer, a buy panel with the price of the worn dress or
// an apply panel, and the crystal panel. Every pick is fitted at once on the try-on character through
// the wardrobe controller: an owned dress is worn and remembered, another one only tried on. A dress
// sold in packs is bought for crystals, pack by pack; with too few crystals the shop opens instead.
// Apply walks the player through the layers and finally hands the outfit to the controller.
//
// The book's wardrobe packs on sale and owned are fetched at each opening, without holding up the
// screen; ownership, price and panels are read again every frame. A failed request logs the error's
// text form (the token masked) and offers to retry that step or to save and exit. The wait popup is
// shared: each request or fitting shows it when it starts and hides it when it ends (failed or not).
#include "content/config/ConfigData.h"
#include "content/saves/Keys.h"
#include "engine/Component.h"
#include "foundation/ui/ScenePopups.h"
#include "foundation/utilities/TweenProcess.h"
#include "nodescreens/wardrobe/UIWardrobeItems.h"
#include "profile/PackController.h"
#include "profile/ServerController.h"
#include "scenes/UICrystalsPanel.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

#include <memory>
#include <string>
#include <vector>

namespace Talewind::Game {
class PlayerController;
class WardrobeController;
} // namespace Talewind::Game

namespace Talewind::Game::UI {

class UIGame;

class UIWardrobe : public engine::Component {
public:
    using PackItem = Packs::Pack::Item;
    using PackInfo = ServerController::AvailableWardrobePackInfo;
    /// Slots of the wheel the scene builds.
    static constexpr int kDefaultSlots = 18;

    std::string shopScenePath;
    std::shared_ptr<const Configs::ConfigData> config;
    engine::ObjectRef<PlayerController> player;
    engine::ObjectRef<ServerController> server;
    engine::ObjectRef<PackController> pack;
    engine::ObjectRef<WardrobeController> wardrobe;
    /// Its SaveAndExit gives up after a failed request.
    engine::ObjectRef<UIGame> game;
    engine::ObjectRef<ui::RectTransform> waitPopup;
    engine::ObjectRef<Common::UI::UIReconnectPopup> repeatPopup;
    engine::ObjectRef<Common::UI::UICrystalsPanel> crystalsPanel;
    engine::ObjectRef<ui::RectTransform> applyPanel;
    engine::ObjectRef<ui::RectTransform> buyPanel;
    engine::ObjectRef<ui::Text> buyCount;
    engine::ObjectRef<ui::RectTransform> itemsPanel;
    engine::ObjectRef<ui::Text> layerLabel;
    engine::ObjectRef<ui::RectTransform> scrollUpMark;
    engine::ObjectRef<ui::RectTransform> scrollDownMark;
    /// The wheel, turned about its z axis.
    engine::ObjectRef<ui::RectTransform> layersPanel;
    std::vector<engine::ObjectRef<UIWardrobeLayerItem>> wardrobeLayerItems;
    /// A template.
    engine::ObjectRef<UIWardrobeDressItem> dressItemPrefab;
    /// Seconds of one wheel turn.
    float wheelRotationTime = 0.3f;
    /// Set by the wardrobe controller before Show.
    Books::Book::Item bookItem;
    Characters::CharacterItem characterItem;

    const std::vector<PackItem>& BoughtPacks() const { return boughtPacks; }
    const std::vector<PackInfo>& AvailablePacks() const { return availablePacks; }
    /// The dress items of the current opening, in offered order.
    const std::vector<engine::ObjectRef<UIWardrobeDressItem>>& WardrobeDressItems() const { return wardrobeDressItems; }
    /// Index of the selected layer's slot among the active slots (-1 for none).
    int LayerIndex() const { return layerIndex; }
    /// Index of the dress last worn among the active dress items (-1 for none).
    int DressIndex() const { return dressIndex; }
    /// Whether a purchase is on its way (UI_Buy does nothing meanwhile).
    bool IsBuying() const { return buying; }

    /// Opens the screen on the offered dresses (bookItem and characterItem set first).
    void Show(const std::vector<Wardrobes::WardrobeDress::Item>& items);
    /// Selects a layer: turns the wheel to its slot and lists its dresses.
    void ShowLayer(const Wardrobes::WardrobeLayer::Item& layer);
    /// Wears a dress over the others of its layer and fits the outfit.
    void WearItem(const Wardrobes::WardrobeDress::Item& dress);
    void Hide();

    void UI_ScrollUp();
    void UI_ScrollDown();
    void UI_LayersLeft();
    void UI_LayersRight();
    void UI_Buy();
    void UI_Clear();
    void UI_Apply();
    void UI_Hide() {}

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void LoadDressPacks();
    void LoadDressBought();
    void BuyNext(std::vector<PackItem> packs);
    void SetWait(bool shown);
    /// Logs the error and offers retry or save-and-exit.
    void Failed(const ServerController::RequestError& error, std::function<void()> retry);
    /// The error callback of a fitting: logged, and the wait popup hidden.
    std::function<void(const std::string&)> FittingFailed();
    std::vector<UIWardrobeLayerItem*> ActiveSlots() const;
    std::vector<UIWardrobeDressItem*> ActiveDressItems() const;
    /// The first active dress item that is worn.
    UIWardrobeDressItem* WornInView() const;
    void TurnWheel(float target);

    std::vector<engine::ObjectRef<UIWardrobeDressItem>> wardrobeDressItems;
    std::vector<PackItem> boughtPacks;
    std::vector<PackInfo> availablePacks;
    std::shared_ptr<Nimbrel::Utilities::TweenProcess<float>> wheelRotator;
    int layerIndex = 0;
    int dressIndex = 0;
    bool buying = false;
};

} // namespace Talewind::Game::UI
