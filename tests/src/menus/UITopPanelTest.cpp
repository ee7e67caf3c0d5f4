// The ink book scene's top bar and the info-panel markers.
#include "menus/UIInfoPanelMarkers.h"
#include "menus/UITopPanel.h"

#include "engine/GameObject.h"
#include "support/EngineTest.h"

namespace Quorvane::Talewind {
namespace {

class UITopPanelTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject* root = engine::GameObject::Create("top panel");
        // Inactive while the fields are filled, since the panel connects to its buttons when it
        // wakes and would find none if it woke on being added.
        root->SetActive(false);
        panel = root->AddComponent<UITopPanel>();
        panel->crystalTxt = engine::GameObject::Create("crystals", root->transform())->AddComponent<ui::Text>();
        settings = engine::GameObject::Create("settings", root->transform())->AddComponent<ui::Button>();
        shop = engine::GameObject::Create("shop", root->transform())->AddComponent<ui::Button>();
        panel->settingButton = settings;
        panel->shopButton = shop;
        root->SetActive(true); // wakes with its buttons set
    }

    UITopPanel* panel = nullptr;
    ui::Button* settings = nullptr;
    ui::Button* shop = nullptr;
};

TEST_F(UITopPanelTest, ShowsTheCrystalCountAsDecimalText) {
    // No thousands separator is put in, and below zero the number is shown as it is, not raised to
    // 0.
    panel->SetCrystalsCount(1250);
    EXPECT_EQ(panel->crystalTxt->text(), "1250");
    panel->SetCrystalsCount(-3);
    EXPECT_EQ(panel->crystalTxt->text(), "-3");
}

TEST_F(UITopPanelTest, EachButtonInvokesItsActionAndNothingWhileTheActionIsEmpty) {
    // These two clicks come before any listener exists. They must do no harm, and they must not be
    // made up for later, as the counts of exactly 1 below show.
    settings->onClick.Invoke();
    shop->onClick.Invoke();
    int settingClicks = 0;
    int shopClicks = 0;
    panel->OnClickSetting.AddListener([&] { ++settingClicks; });
    panel->OnClickShop.AddListener([&] { ++shopClicks; });
    settings->onClick.Invoke();
    EXPECT_EQ(settingClicks, 1);
    // The shop count is read between the two clicks, so two buttons wired to one action, or
    // swapped, would be noticed.
    EXPECT_EQ(shopClicks, 0);
    shop->onClick.Invoke();
    EXPECT_EQ(shopClicks, 1);
}

TEST_F(UITopPanelTest, AGoneBarNoLongerAnswersItsButtons) {
    int clicks = 0;
    panel->OnClickShop.AddListener([&] { ++clicks; });
    // Only the panel component is destroyed; the shop button lives on its own child object and can
    // still be clicked. The panel therefore has to take its listener off the button when it goes.
    engine::Object::DestroyImmediate(panel);
    shop->onClick.Invoke();
    EXPECT_EQ(clicks, 0);
}

TEST_F(UITopPanelTest, InfoPanelMarkersGiveTheWidgetOnTheirOwnObjectOnly) {
    // The marker is put on the very object that holds the text, so it finds that text and returns
    // the same component.
    auto* counter = panel->crystalTxt->gameObject()->AddComponent<UIInfoPanelCrystalsCount>();
    EXPECT_EQ(counter->Text(), panel->crystalTxt.Get());
    auto* button = shop->gameObject()->AddComponent<UIInfoPanelShopButton>();
    EXPECT_EQ(button->Button(), shop);
    // The root carries the panel but no button or text of its own, only children that do. A search
    // that went down into the children would return one of them here and fail both checks.
    auto* onRoot = panel->gameObject()->AddComponent<UIInfoPanelShopButton>();
    EXPECT_EQ(onRoot->Button(), nullptr) << "a child's button is not the marker's";
    EXPECT_EQ(panel->gameObject()->AddComponent<UIInfoPanelCrystalsCount>()->Text(), nullptr);
}

} // namespace
} // namespace Quorvane::Talewind
