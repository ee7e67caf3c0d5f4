// The choice windows over the HUD's chapter packs from the local game server: which item each option
// gets and what it costs, the shop when crystals are short, purchases before the answer, and the
// indexes the window reports.
#include "GameServerScene.h"

#include "content/preferences/PlayerPreferences.h"

namespace nodescreenstest {
namespace {

using Talewind::Game::DialogControllerChoice;
using Talewind::Game::UI::UICharacterChoiceDialog;
using Talewind::Game::UI::UIChoiceDialog;
using Talewind::Game::UI::UIChoiceItem;

// With no packs the option is free. The ids need not be known to the server, which lets a test
// offer a pack the chapter lacks.
DialogControllerChoice Option(const std::string& text, std::vector<const char*> packs = {}, bool available = true) {
    DialogControllerChoice c;
    c.text = text;
    c.isAvailable = available;
    for (const char* p : packs) c.packItems.push_back(PackItem::Of(p));
    return c;
}

// Open has to run before Show, since it finds the window. Answers collect in chosen, so a question
// answered twice would leave two entries.
class ChoiceWindows : public GameServerScene {
protected:
    void Open(const std::vector<const char*>& boughtBefore = {}) {
        // Earlier purchases go to the server before the scene loads, because the HUD fetches its
        // bought list during the start. ClearSeen then drops the start's requests, so Requests and
        // Purchases tell only what the test itself caused.
        for (const char* p : boughtBefore) BuyOnServer(p);
        LoadAndWaitForPacks();
        window = Find<UIChoiceDialog>("GameCanvas/Dialogs/AuthorChoiceDialog");
        ASSERT_NE(window, nullptr);
        ClearSeen();
    }
    void Show(const std::vector<DialogControllerChoice>& options, const std::string& question = "Which way?") {
        window->Show(question, options, [this](int i) { chosen.push_back(i); });
        Step();
    }
    // The raw pointers hold only until the next Show, which destroys the current items; fetch them
    // again after it.
    std::vector<UIChoiceItem*> Items() {
        std::vector<UIChoiceItem*> out;
        for (const auto& item : window->ChoiceItems()) out.push_back(item.Get());
        return out;
    }
    /// Which template an item was made from, by its object's name.
    static std::string Template(UIChoiceItem* item) {
        std::string name = item->gameObject()->name;
        // "BuyChoiceItem (Clone)" gives "BuyChoiceItem"; a name without the suffix comes back
        // whole, as find then returns npos.
        return name.substr(0, name.find(" (Clone)"));
    }
    std::vector<std::string> Purchases() {
        std::vector<std::string> out;
        for (const auto& r : Requests()) {
            // Searching backwards from position 0 matches only at the start. The prefix is 16
            // characters long, so "POST user/packs/ch_nb_0_a" leaves "ch_nb_0_a".
            if (r.rfind("POST user/packs/", 0) == 0) out.push_back(r.substr(16));
        }
        return out;
    }

    // Tells whether the shop is loaded right now, whereas shopOpened counts openings and keeps its
    // value after the shop has closed.
    static bool ShopLoaded() {
        for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) {
            if (engine::SceneManager::GetSceneAt(i)->name() == "Shop") return true;
        }
        return false;
    }

    UIChoiceDialog* window = nullptr;
    std::vector<int> chosen;
};

struct Priced {
    const char* name;
    std::vector<const char*> boughtBefore;
    std::vector<const char*> packs;
    const char* templateName;
    const char* price;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the struct's namespace;
// without it a failure would print the struct's raw bytes.
void PrintTo(const Priced& c, std::ostream* os) { *os << c.name; }

class ChoicePrice : public ChoiceWindows, public ::testing::WithParamInterface<Priced> {};

TEST_P(ChoicePrice, TheTemplateAndPriceFollowTheOfferedAndBoughtPacks) {
    Open(GetParam().boughtBefore);
    Show({Option("Pay", GetParam().packs)});
    ASSERT_EQ(Items().size(), 1u);
    EXPECT_EQ(Template(Items()[0]), GetParam().templateName);
    EXPECT_EQ(Items()[0]->crystals.Get()->text(), GetParam().price);
    EXPECT_EQ(Items()[0]->text.Get()->text(), "Pay");
}

// The price sums the offered packs not yet bought: with A owned, A and B cost 20. When all are
// owned the item changes to the bought template and shows the full 30 + 20 = 50. The name given to
// each case becomes part of the test name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Packs, ChoicePrice,
    ::testing::Values(Priced{"FirstOfTwoBought", {kPackA}, {kPackA, kPackB}, "BuyChoiceItem", "20"},
                      Priced{"AllBought", {kPackA, kPackB}, {kPackA, kPackB}, "BoughtChoiceItem", "50"},
                      Priced{"NoPacks", {}, {}, "ChoiceItem", "0"},
                      Priced{"NoneBought", {}, {kPackA, kPackB}, "BuyChoiceItem", "50"},
                      // A pack the chapter does not offer costs nothing and is never bought.
                      Priced{"NotOffered", {}, {"ch_nb_9_x", kPackC}, "BuyChoiceItem", "10"}),
    [](const auto& info) { return std::string(info.param.name); });

/// The stored balance against the price of an option: enough buys, short opens the shop.
struct Balance {
    const char* name;
    int crystals;
    bool buys;
};

void PrintTo(const Balance& c, std::ostream* os) { *os << c.name; }

class ChoiceBalance : public ChoiceWindows, public ::testing::WithParamInterface<Balance> {};

TEST_P(ChoiceBalance, ExactlyThePriceBuysAndOneFewerOpensTheShop) {
    Open();
    Player()->SetCrystals(GetParam().crystals);
    // Starts from another reason, so the check after the tap proves that the window set its own.
    Player()->SetShopOpenReason(Talewind::ShopOpenReasonType::BuyItemsFromInkBook);
    // The paid option costs 30 + 20 = 50 and sits at index 1, so the reported index cannot be
    // mistaken for a default 0.
    Show({Option("Free"), Option("Pay", {kPackA, kPackB})});
    Tap(Items()[1]);
    if (GetParam().buys) {
        ASSERT_TRUE(testsupport::StepUntil([&] { return !chosen.empty(); }));
        EXPECT_EQ(chosen, (std::vector<int>{1}));
        EXPECT_EQ(Purchases(), (std::vector<std::string>{kPackA, kPackB}));
        EXPECT_EQ(shopOpened, 0);
        EXPECT_FALSE(window->CanvasGroup()->interactable) << "answered";
    } else {
        Step();
        EXPECT_TRUE(ShopLoaded());
        EXPECT_EQ(shopOpened, 1);
        EXPECT_EQ(Player()->ShopOpenReason(), Talewind::ShopOpenReasonType::BuyItemsFromMainMenu);
        EXPECT_TRUE(chosen.empty());
        EXPECT_TRUE(Purchases().empty());
        EXPECT_TRUE(window->CanvasGroup()->interactable) << "the player can tap again after the shop";
        // The wait comes last: it lets the shop unload itself, so the test does not end with a
        // second scene still loaded.
        ASSERT_TRUE(testsupport::StepUntil([&] { return !ShopLoaded(); })) << "the stand-in shop closes";
    }
}

INSTANTIATE_TEST_SUITE_P(Crystals, ChoiceBalance,
                         ::testing::Values(Balance{"ExactlyThePrice", 50, true}, Balance{"OneShort", 49, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChoiceWindows, AnOptionWhosePacksAreAllBoughtCompletesWithoutAPurchase) {
    Open({kPackC});
    Show({Option("Owned", {kPackC})});
    Tap(Items()[0]);
    EXPECT_EQ(chosen, (std::vector<int>{0}));
    // A few more frames give a stray purchase the chance to show up before the request list is
    // checked.
    Step(5);
    EXPECT_TRUE(Requests().empty());
    EXPECT_FALSE(Waiting());
}

TEST_F(ChoiceWindows, AnUnavailableOptionGetsNoItemAndTheOthersKeepTheirIndexes) {
    Open();
    Show({Option("Left"), Option("Middle", {}, false), Option("Right")});
    ASSERT_EQ(Items().size(), 2u);
    // The index is the place in the caller's list, not among the shown items: "Right" is the
    // second item but reports 2.
    EXPECT_EQ(Items()[0]->index, 0);
    EXPECT_EQ(Items()[1]->index, 2);
    EXPECT_EQ(Items()[1]->text.Get()->text(), "Right");
    Tap(Items()[1]);
    EXPECT_EQ(chosen, (std::vector<int>{2}));
}

TEST_F(ChoiceWindows, WithNoAvailableOptionEveryOptionIsOfferedAndTheErrorLogged) {
    Open();
    ExpectLogged("No available choice for Stuck?");
    // Skipping both options would leave a question that cannot be answered, so here availability
    // is ignored and the indexes stay 0 and 1.
    Show({Option("A", {}, false), Option("B", {}, false)}, "Stuck?");
    EXPECT_EQ(log.Count(engine::LogType::Error, "No available choice for Stuck?"), 1u);
    ASSERT_EQ(Items().size(), 2u);
    EXPECT_EQ(Items()[1]->index, 1);
    Tap(Items()[1]);
    EXPECT_EQ(chosen, (std::vector<int>{1}));
}

TEST_F(ChoiceWindows, AWrongIndexOrAnItemWithoutOwnerOnlyLogs) {
    Open();
    ExpectLogged("Wrong index");
    ExpectLogged("Owner not set");
    Show({Option("A"), Option("B")}, "Q?");
    // With two options the valid indexes are 0 and 1, so -1 and 2 are the nearest wrong ones on
    // either side. Neither may use up the question, which is why the window must still be
    // interactable at the end.
    window->MakeChoice(-1);
    window->MakeChoice(2);
    EXPECT_EQ(log.Count(engine::LogType::Error, "Wrong index -1 for Q?"), 1u);
    EXPECT_EQ(log.Count(engine::LogType::Error, "Wrong index 2 for Q?"), 1u);
    Items()[0]->owner = nullptr;
    Items()[0]->UI_Choice();
    EXPECT_EQ(log.Count(engine::LogType::Error, "Owner not set"), 1u);
    EXPECT_TRUE(chosen.empty());
    EXPECT_TRUE(window->CanvasGroup()->interactable);
}

TEST_F(ChoiceWindows, ASecondShowDestroysTheFirstShowsItems) {
    Open();
    Show({Option("A"), Option("B")});
    // Object references read null once their object is destroyed; raw pointers from Items() would
    // dangle here.
    std::vector<engine::ObjectRef<UIChoiceItem>> first(window->ChoiceItems());
    Show({Option("C")});
    Step();
    for (const auto& item : first) EXPECT_EQ(item.Get(), nullptr);
    ASSERT_EQ(Items().size(), 1u);
    EXPECT_EQ(Items()[0]->text.Get()->text(), "C");
    EXPECT_EQ(window->choicesPanel.Get()->transform()->childCount(), 1);
}

TEST_F(ChoiceWindows, TapsDuringAPurchaseAreIgnoredAndThePackIsBoughtOnce) {
    Open();
    Show({Option("Free"), Option("Pay", {kPackA})});
    Tap(Items()[1]);
    // Neither a second tap on the paid option nor one on the free option may count while the
    // purchase runs. The balance shows a single charge: 100 - 30 = 70.
    Tap(Items()[1]);
    Tap(Items()[0]);
    ASSERT_TRUE(testsupport::StepUntil([&] { return !chosen.empty(); }));
    Step(5);
    EXPECT_EQ(chosen, (std::vector<int>{1}));
    EXPECT_EQ(Purchases(), (std::vector<std::string>{kPackA}));
    EXPECT_EQ(Player()->Crystals(), 70);
    EXPECT_EQ(hud->BoughtPacks(), (std::vector<PackItem>{PackItem::Of(kPackA)}));
}

TEST_F(ChoiceWindows, AFailedPurchaseRetriedGoesOnWithTheSameOption) {
    Open();
    // Refuses one purchase only, so the retry gets through.
    SetFault("BuyPack", servers::Fault{.status = 500, .times = 1});
    Show({Option("Free"), Option("Pay", {kPackA})});
    Tap(Items()[1]);
    ASSERT_TRUE(testsupport::StepUntil([&] { return RepeatShown(); }));
    // With the repeat popup up, the free option must not answer in place of the option being paid
    // for; otherwise chosen would hold 0.
    Tap(Items()[0]); // the window waits for the purchase
    Repeat()->UI_Reconnect();
    ASSERT_TRUE(testsupport::StepUntil([&] { return !chosen.empty(); }));
    EXPECT_EQ(chosen, (std::vector<int>{1}));
}

TEST_F(ChoiceWindows, TheCharacterWindowShowsTheSpeakerAndHidesAfterItsTime) {
    Open();
    auto* character = Find<UICharacterChoiceDialog>("GameCanvas/Dialogs/CharacterChoiceDialog");
    character->Show("Mira", "Stay?", {Option("Yes"), Option("No")}, [&](int i) { chosen.push_back(i); });
    Step();
    EXPECT_EQ(character->characterName.Get()->text(), "Mira");
    EXPECT_EQ(character->text.Get()->text(), "Stay?");
    ExpectLogged("complete action not set with Stay?");
    int hidden = 0;
    character->Hide([&] { ++hidden; });
    // Hide has already dropped the answer callback, so this choice only logs the expected error,
    // although the window has not finished hiding.
    character->MakeChoice(0);
    EXPECT_TRUE(chosen.empty()) << "a hidden question takes no answer";
    Step(70);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(character->gameObject()->activeSelf());
}

} // namespace
} // namespace nodescreenstest

namespace nodescreenstest {
namespace {

/// The game scene at the phone's full size, for a look at the HUD and a choice window.
class ChoiceWindowsPicture : public ChoiceWindows {
protected:
    void SetUp() override {
        // The base SetUp runs first, and the display is then reopened at the larger size before
        // Open loads the scene into it.
        ChoiceWindows::SetUp();
        OpenPhoneSizeDisplay();
    }
};

TEST_F(ChoiceWindowsPicture, TheHudAndAPaidChoiceDrawAtFullSize) {
    // Owning this pack makes the picture hold a free, a priced and a bought item; the fourth
    // option is unavailable, hence three items. The saved image is not compared with anything.
    Open({kPackB});
    Show({Option("Walk home"), Option("Take the boat", {kPackA}), Option("Buy the coat", {kPackB}),
          Option("Hidden", {}, false)},
         "The ferry leaves in five minutes.");
    Step(120);
    ASSERT_EQ(Items().size(), 3u);
    SaveScreen("game-hud-choice.png");
}

} // namespace
} // namespace nodescreenstest
