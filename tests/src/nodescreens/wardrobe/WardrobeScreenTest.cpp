// The wardrobe screen on the game scene's own wardrobe against the local game server: its slots and
// dress items, the wheel, scrolling, the apply walk, purchases and the shop, and its logged misses.
#include "WardrobeScene.h"

#include "engine/Transform.h"
#include "nodeplayer/GameController.h"
#include "ui/render/Display.h"

#include <atomic>
#include <cmath>
#include <filesystem>

namespace nodescreenstest {
namespace {

using Talewind::Configs::CharacterData;
using Talewind::Configs::ConfigData;

// The tests open the wardrobe on a chosen list of dresses, drive the screen mainly through its own
// handlers and read back slots, worn dresses, purchases and logs. OpenOn keeps the needed order:
// load the scene, open the visit, then wait for the pack lists, on which prices and ownership
// depend. Changes to the configuration go in before OpenOn, so that the visit is built from them.
// The order of the offered dresses matters throughout, as it decides the order of the layers and
// which dress each one starts with.
class WardrobeScreen : public WardrobeScene {
protected:
    /// The girl's configuration entry.
    CharacterData& Girl() {
        const Talewind::Configs::CharacterData* data = nullptr;
        EXPECT_TRUE(config->TryGetBookCharacter(nb, Talewind::Game::Characters::CharacterItem::Of("girl"), data));
        // The lookup gives a const entry; the cast lets a test add dresses to the live
        // configuration rather than to a copy.
        return *const_cast<CharacterData*>(data);
    }
    /// Opens the girl's wardrobe on `items` and waits for the pack lists and the first fittings.
    void OpenOn(std::vector<WardrobeDress> items) {
        Open();
        ASSERT_TRUE(Visit(std::move(items)));
        ASSERT_TRUE(Settle());
    }
    // Items exist for every layer at once, but only those of the selected layer are active, so
    // this is the list the player sees.
    std::vector<std::string> ActiveItems() {
        std::vector<std::string> ids;
        for (auto* item : DressItems()) {
            if (item->gameObject()->activeSelf()) ids.push_back(item->wardrobeItem.id);
        }
        return ids;
    }
    // Slots without a layer stay in the list as inactive objects and are skipped here.
    std::vector<std::string> ActiveSlots() {
        std::vector<std::string> ids;
        for (const auto& slot : screen->wardrobeLayerItems) {
            if (slot.Get()->gameObject()->activeSelf()) ids.push_back(slot.Get()->layerItem.id);
        }
        return ids;
    }
    float WheelAngle() { return screen->layersPanel.Get()->localEulerAngles.z; }

    std::atomic<bool> armed{false};
};

TEST_F(WardrobeScreen, TwentyLayersFillEighteenSlotsAndDressesWithoutAnEntryGetNoItem) {
    std::vector<WardrobeDress> offered;
    // One dress for each of 20 layers, two more layers than the wheel has slots, so l18 and l19
    // are left over.
    for (int i = 0; i < 20; ++i) {
        const std::string layer = "l" + std::to_string(i);
        config->wardrobeLayers.push_back({WardrobeLayer::Of(layer), "wardrobe/" + layer, {}});
        CharacterData::ConfigWardrobeDress dress;
        dress.wardrobeLayerItem = WardrobeLayer::Of(layer);
        dress.item = WardrobeDress::Of("d" + std::to_string(i));
        Girl().wardrobeDresses.push_back(dress);
        offered.push_back(dress.item);
    }
    offered.push_back(WardrobeDress::Of("unknown"));
    OpenOn(offered);
    EXPECT_EQ(ActiveSlots().size(), 18u);
    EXPECT_EQ(ActiveSlots().front(), "l0");
    // 21 dresses are offered and 20 have an entry. d18 and d19 do get items, but without a slot
    // for their layer they are neither worn nor shown.
    EXPECT_EQ(DressItems().size(), 20u) << "no item for the dress without an entry";
    EXPECT_EQ(Worn().size(), 18u) << "each slot's layer wears its first dress";
    EXPECT_FALSE(DressItem("d18")->isWearing);
    EXPECT_FALSE(DressItem("d19")->gameObject()->activeSelf());
    EXPECT_EQ(ActiveItems(), (std::vector<std::string>{"d0"})) << "the first layer is selected";
    EXPECT_EQ(screen->LayerIndex(), 0);
}

TEST_F(WardrobeScreen, EachLayerStartsOnItsFirstDressAndAFreeOneIsWornAndKept) {
    // Six dresses make three layers, because w_glasses shares the hats layer with w_hat. w_blue
    // comes before w_red and is therefore worn first, although it has to be bought.
    OpenOn(Items({"w_blue", "w_red", "w_long", "w_bob", "w_hat", "w_glasses"}));
    EXPECT_EQ(ActiveSlots(), (std::vector<std::string>{"clothes", "hair", "hats"}));
    EXPECT_EQ(Worn(), (std::vector<std::string>{"w_blue", "w_long", "w_hat"}));
    EXPECT_EQ(ActiveItems(), (std::vector<std::string>{"w_blue", "w_red"}));
    EXPECT_EQ(screen->layerLabel.Get()->text(), "Одежда") << "the title in the reader's language";
    EXPECT_TRUE(screen->wardrobeLayerItems[0].Get()->isSelected);
    EXPECT_TRUE(screen->wardrobeLayerItems[0].Get()->isViewed);
    EXPECT_FALSE(screen->wardrobeLayerItems[1].Get()->isViewed);

    screen->UI_ScrollDown(); // the free red dress
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(DressItem("w_red")->IsAvailable());
    EXPECT_EQ(DressItem("w_red")->CrystalPrice(), 0);
    // The remembered item is the character's own dress and layer, "red" on "wear", not the
    // wardrobe id "w_red".
    EXPECT_EQ(wardrobe->currentDressItems.front(), Dress("red", "wear")) << "worn and remembered";
    Step();
    EXPECT_TRUE(screen->applyPanel.Get()->gameObject()->activeSelf());
    EXPECT_FALSE(screen->buyPanel.Get()->gameObject()->activeSelf());
}

TEST_F(WardrobeScreen, TheWheelTurnsToTheSelectedSlotOverAThirdOfASecond) {
    OpenOn(Items({"w_red", "w_long", "w_hat"}));
    Step(30);
    EXPECT_FLOAT_EQ(WheelAngle(), 0);
    screen->ShowLayer(WardrobeLayer::Of("hats"));
    // Nine frames are 0.15 s, by which the wheel should have made about 20 of its 40 degrees; the
    // twelve after them bring it to 0.35 s and to rest.
    Step(9, 0.0166667); // half way
    EXPECT_NEAR(WheelAngle(), 20, 1.5);
    Step(12);
    // A slot spans 20 degrees and hats has index 2, hence 40.
    EXPECT_FLOAT_EQ(WheelAngle(), 40) << "360 / 18 slots x the third slot";
    screen->ShowLayer(WardrobeLayer::Of("clothes"));
    Step(20);
    EXPECT_FLOAT_EQ(WheelAngle(), 0);
}

TEST_F(WardrobeScreen, ScrollingWrapsAroundDressesAndLayers) {
    OpenOn(Items({"w_red", "w_blue", "w_bob", "w_long", "w_glasses"}));
    // The clothes layer holds two dresses, so going up from index 0 wraps to index 1. The clothes
    // are offered first, which makes front() of the worn list the clothes dress.
    screen->UI_ScrollUp();
    EXPECT_EQ(Worn().front(), "w_blue") << "up from the first dress wears the last";
    EXPECT_EQ(screen->DressIndex(), 1);
    screen->UI_ScrollDown();
    EXPECT_EQ(Worn().front(), "w_red") << "down from the last wears the first";
    // The glasses bring in a third layer, so going left from index 0 wraps to 2.
    screen->UI_LayersLeft();
    EXPECT_EQ(screen->LayerIndex(), 2) << "left from the first layer selects the last";
    screen->UI_LayersRight();
    EXPECT_EQ(screen->LayerIndex(), 0);
    EXPECT_EQ(ActiveItems(), (std::vector<std::string>{"w_red", "w_blue"}));
}

TEST_F(WardrobeScreen, ApplyWalksEveryLayerBeforeHandingOverButFirstShowsAnUnownedDress) {
    OpenOn(Items({"w_red", "w_bob", "w_glasses"}));
    // With three layers the first two calls only move on to layers not yet viewed; the third one
    // hands over.
    screen->UI_Apply();
    EXPECT_EQ(screen->LayerIndex(), 1);
    screen->UI_Apply();
    EXPECT_EQ(screen->LayerIndex(), 2);
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(applied.empty());
    screen->UI_Apply();
    ASSERT_EQ(applied.size(), 1u);
    EXPECT_FALSE(screen->gameObject()->activeSelf());
    EXPECT_EQ(applied[0].race, RaceItem::Of("tan")) << "the bob comes with its race";
    // The glasses are worn on "face" although the wardrobe offers them under hats: wardrobe layers
    // and dress layers are separate things.
    EXPECT_EQ(applied[0].dresses, (std::vector<CharacterDressItem>{Dress("red", "wear"), Dress("bob_brown", "hair"),
                                                                     Dress("glasses", "face")}));

    // A second visit in the same scene. The hat now comes before the bob, so its layer has index
    // 1.
    ASSERT_TRUE(Visit(Items({"w_red", "w_hat", "w_bob"})));
    ASSERT_TRUE(Settle());
    screen->UI_Apply();
    EXPECT_EQ(screen->LayerIndex(), 1) << "the worn hat is not owned: its layer comes first";
    screen->UI_Apply();
    // The hair layer at index 2 has not been viewed either, but the unowned hat holds the walk
    // back, and the count of handovers stays at the one from the first visit.
    EXPECT_EQ(screen->LayerIndex(), 1) << "and stays until it is bought or changed";
    EXPECT_EQ(applied.size(), 1u);
}

TEST_F(WardrobeScreen, ADressSoldInTwoPacksBuysBothInOrderAndIsThenWornAsOwned) {
    OpenOn(Items({"w_hat"}));
    // Both packs are needed for the hat, so the price is their sum, 15 + 10.
    EXPECT_EQ(DressItem("w_hat")->CrystalPrice(), 25);
    Step();
    EXPECT_TRUE(screen->buyPanel.Get()->gameObject()->activeSelf());
    EXPECT_EQ(screen->buyCount.Get()->text(), "25");
    // Only the player's stored balance is set here. The server still counts from 100, which is why
    // it ends at 75 and not at 0.
    Player()->SetCrystals(25); // exactly the price
    screen->UI_Buy();
    screen->UI_Buy(); // ignored while the purchase runs
    EXPECT_TRUE(screen->IsBuying());
    ASSERT_TRUE(testsupport::StepUntil([&] { return !screen->IsBuying() && !Waiting(); }));
    EXPECT_EQ(Purchases(), (std::vector<std::string>{"wd_b", "wd_c"}));
    EXPECT_TRUE(DressItem("w_hat")->IsAvailable());
    EXPECT_EQ(wardrobe->currentDressItems.front(), Dress("hat", "head")) << "the refit found it owned";
    EXPECT_EQ(ServerCrystals(), 75);
    Step();
    EXPECT_TRUE(screen->applyPanel.Get()->gameObject()->activeSelf());
    screen->UI_Buy();
    EXPECT_EQ(log.Count(engine::LogType::Error, "w_hat already available"), 1u);
    ExpectLogged("already available");
}

TEST_F(WardrobeScreen, AFailedSecondPurchaseRetriedBuysOnlyTheSecond) {
    OpenOn(Items({"w_hat"}));
    onRequest = [this](const servers::ObservedRequest& r) {
        // The fault must hit the second purchase only. This request follows the first one, so its
        // arrival is the moment to set a single failure; exchange returns the old value, so later
        // matches do not set it again.
        if (r.target.find("/user/actions") != std::string::npos && !armed.exchange(true)) {
            server->faults().set("BuyPack", servers::Fault{.status = 500, .statusText = "down", .times = 1});
        }
    };
    screen->UI_Buy();
    ASSERT_TRUE(testsupport::StepUntil([&] { return RepeatShown(); }));
    // The pack bought before the failure is remembered, and the retry goes on from there.
    EXPECT_EQ(screen->BoughtPacks(), (std::vector<PackItem>{PackItem::Of("wd_b")}));
    EXPECT_EQ(log.Count(engine::LogType::Warning, "down"), 1u) << "the client's error text";
    Repeat()->UI_Reconnect();
    ASSERT_TRUE(testsupport::StepUntil([&] { return !screen->IsBuying() && !Waiting(); }));
    // wd_c appears twice because the failed request was seen by the server too; wd_b is not paid
    // for again.
    EXPECT_EQ(Purchases(), (std::vector<std::string>{"wd_b", "wd_c", "wd_c"}));
    EXPECT_EQ(screen->BoughtPacks(), (std::vector<PackItem>{PackItem::Of("wd_b"), PackItem::Of("wd_c")}));
}

TEST_F(WardrobeScreen, TooFewCrystalsOpenTheShopAndSendNothing) {
    OpenOn(Items({"w_hat"}));
    // One below the price of 25, just under the balance that is enough in the two-pack test above.
    Player()->SetCrystals(24);
    screen->UI_Buy();
    Step(3);
    EXPECT_EQ(shopOpened, 1);
    EXPECT_TRUE(Purchases().empty());
    EXPECT_FALSE(screen->IsBuying());
}

TEST_F(WardrobeScreen, MissesAreLoggedAndChangeNothingElse) {
    ExpectLogged("Can't find");
    // A visit with no dresses still opens; with nothing worn, there is nothing to buy.
    OpenOn({});
    screen->UI_Buy();
    EXPECT_EQ(log.Count(engine::LogType::Error, "Can't find wear wardrobe item"), 1u);
    ASSERT_TRUE(Visit(Items({"w_red"})));
    ASSERT_TRUE(Settle());
    screen->ShowLayer(WardrobeLayer::Of("hats"));
    EXPECT_EQ(log.Count(engine::LogType::Error, "Can't find layer item hats"), 1u);
    // A layer that is not part of the visit leaves no layer selected, while the dresses on show
    // stay those of the layer before.
    EXPECT_EQ(screen->LayerIndex(), -1);
    EXPECT_EQ(ActiveItems(), (std::vector<std::string>{"w_red"})) << "the list is not changed";
    screen->WearItem(WardrobeDress::Of("w_blue"));
    EXPECT_EQ(log.Count(engine::LogType::Error, "Can't find wardrobe item w_blue"), 1u);
    // In the same way the dress index becomes -1, yet w_red stays on.
    EXPECT_EQ(screen->DressIndex(), -1);
    EXPECT_EQ(Worn(), (std::vector<std::string>{"w_red"}));
}

/// The scene at the phone's full size, for a look at the wardrobe.
class WardrobePicture : public WardrobeScreen {
protected:
    // The display is closed and opened anew after the base set-up and before the test loads the
    // scene, so that the scene is laid out and drawn at 1080 x 1920.
    void SetUp() override {
        WardrobeScreen::SetUp();
        ui::Display::Close();
        ui::DisplayOptions o;
        o.width = 1080;
        o.height = 1920;
        o.mode = ui::DisplayMode::Offscreen;
        ASSERT_TRUE(ui::Display::Open(o));
    }
};

TEST_F(WardrobePicture, TheWardrobeDrawsAtFullSize) {
    Open();
    auto* game = Find<Talewind::Game::GameController>("Game");
    // This goes through the game controller rather than Visit, so the fixture's callbacks are not
    // involved and no outcome of the visit is recorded.
    game->ShowWardrobe(nb, 2, Talewind::Game::Characters::CharacterItem::Of("girl"),
                       Items({"w_red", "w_blue", "w_long", "w_bob", "w_hat", "w_glasses"}), [] {}, nullptr);
    ASSERT_TRUE(testsupport::StepUntil([&] { return screen->gameObject()->activeSelf(); }));
    ASSERT_TRUE(Settle());
    screen->UI_ScrollDown();
    // A second's worth of frames lets the change of dress finish before the picture is taken.
    Step(60);
    const auto dir = std::filesystem::path(HOUSE_BINARY_DIR) / "screens";
    std::filesystem::create_directories(dir);
    // The picture is for looking at; it is compared with nothing, and the test only asks that
    // saving it succeeds.
    ASSERT_TRUE(ui::Display::SaveFrame((dir / "game-wardrobe.png").string()));
}

} // namespace
} // namespace nodescreenstest
