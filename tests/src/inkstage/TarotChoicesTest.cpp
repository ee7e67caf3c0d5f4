// The graphic choices from their registered layout, opened by the real graphic-choices command with
// the real items atlas, wallet double, signal bus and command factory of the book scene.
#include "StageContent.h"
#include "StageDoubles.h"

#include "app/GlobalSignals.h"
#include "inkstage/InkStageViews.h"
#include "inkstage/UITarotChoices.h"
#include "ui/Canvas.h"

namespace Quorvane::Talewind::stagetest {
namespace {

using Analytics::MAnalytics;
using Texts = std::vector<std::string>;

// A click travels from a widget to the screen, which may charge `wallet` and publish commands. The
// subscriber in SetUp records each command's name and runs it at once, so a test can read the
// outcome in `sent` and scene->runner without stepping a frame.
class TarotChoicesTest : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        scene->profile.chapter = 0;
        LibBook& book = scene->book;
        book.itemsAtlasName = "items";
        // An item's name and its icon are separate: card_back uses the letter picture, so a
        // face-down card shows the sprite "letter".
        for (auto [name, icon] : {std::pair{"ring", "ring"}, {"letter", "letter"}, {"card_back", "letter"}}) {
            LibItem item;
            item.name = name;
            item.icon = icon;
            book.items.push_back(item);
        }
        scene->container.DeclareSignal<ShowShopSignal>();
        scene->bus->Subscribe<ShowShopSignal>([this] { ++shops; }).AddTo(subscriptions);
        // What the screen hands to the runner, run against the runner double.
        scene->bus->Subscribe<BookController::AddCommandSignal>([this](const BookController::AddCommandSignal& s) {
            // The name is noted before Run, so the order in `sent` holds even if running the
            // command sends another.
            sent.push_back(s.command->Name());
            s.command->Run();
        }).AddTo(subscriptions);
        auto* canvas = engine::GameObject::Create("Canvas")->AddComponent<ui::Canvas>();
        engine::GameObject* root = InkStageViews::Build("UITarotChoices", canvas->transform());
        screen = root->GetComponent<UITarotChoices>();
        screen->Setup(wallet, *scene->bus, *scene->container.Resolve<CommandFactory::Contract>(), scene->profile);
        root->SetActive(true);
        scene->UseChoicesScreen(ChoicesFactory::ChoicesType::Tarot, screen);
    }
    void TearDown() override {
        // The subscriptions capture this fixture and hang on the scene's bus, so they are dropped
        // before StageTest::TearDown destroys the scene.
        subscriptions.Clear();
        StageTest::TearDown();
    }

    /// The graphic-choices command opens the cards; `cards` arrive at once, as the line's answers of a
    /// timed tag do (before the atlas is there). True once the cards are shown.
    bool Open(const std::vector<std::tuple<std::string, int32_t, int32_t>>& cards) {
        command = scene->Make("ShowGraphicChoices", {"card_back"});
        command->OnComplete().AddListener([this] { ++completed; });
        command->Run();
        // IChoices is resolved after Run because the command is what puts the tarot screen in the
        // place of the usual panel; once the command completes, the panel is resolved again.
        for (const auto& [item, idx, price] : cards) scene->container.Resolve<ChoicesFactory::IChoices>()->AddChoice(item, idx, price);
        return StepUntil([&] { return screen->view->activeSelf(); });
    }
    // `position` counts the cards made, not the choices: with choices 0, 1 and 2 where 1 names no
    // item, Card(1) carries idx 2.
    UITarotItem* Card(size_t position) const { return screen->cards().at(position).Get(); }
    // Calls the widget's own click handler directly, without looking at whether its object is
    // active, so hidden buttons get the call too. A widget that is neither button nor toggle is
    // ignored.
    static void Click(ui::Selectable* widget) {
        ui::PointerEventData e;
        if (auto* button = dynamic_cast<ui::Button*>(widget)) button->OnPointerClick(e);
        if (auto* toggle = dynamic_cast<ui::Toggle*>(widget)) toggle->OnPointerClick(e);
    }
    void Select(size_t position) { Click(Card(position)->Toggle()); }
    bool Active(const engine::ObjectRef<ui::Button>& button) const { return button->gameObject()->activeSelf(); }
    std::string SpriteName(const UITarotItem* card) const {
        const ui::SpritePtr& s = card->icon->sprite();
        return s ? s->name : "";
    }
    // The x scale is what shows the turn: the card narrows to its edge and widens again with the
    // other picture.
    float ScaleX(const UITarotItem* card) const { return card->iconRect->localScale.x; }

    testing::WalletDouble wallet;
    UITarotChoices* screen = nullptr;
    CommandFactory::CommandPtr command;
    int completed = 0;
    int shops = 0;
    Texts sent;
    rx::CompositeDisposable subscriptions;
};

TEST_F(TarotChoicesTest, CardsAddedBeforeTheAtlasAreMadeAtInitFaceDownWithoutAnyButton) {
    ExpectLogged("[UITarotChoices] Not found item 'nothing'");
    ASSERT_TRUE(Open({{"ring", 0, 0}, {"nothing", 1, 0}, {"letter", 2, 5}}));
    EXPECT_EQ(log.Count(engine::LogType::Error, "[UITarotChoices] Not found item 'nothing'"), 1u);
    ASSERT_EQ(screen->cards().size(), 2u) << "a choice naming no item has no card";
    EXPECT_EQ(Card(0)->idx, 0);
    EXPECT_EQ(Card(1)->idx, 2);
    EXPECT_EQ(Card(1)->price, 5);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(SpriteName(Card(i)), "letter") << "the back is card_back's icon";
        EXPECT_EQ(Card(i)->transform()->parent(), screen->cardsContainer.Get());
        EXPECT_FALSE(Card(i)->Toggle()->isOn());
    }
    EXPECT_EQ(Card(0)->cardForward->name, "ring");
    EXPECT_FALSE(Active(screen->selectBtn));
    EXPECT_FALSE(Active(screen->buyBtn));
    EXPECT_FALSE(Active(screen->continueBtn));
}

TEST_F(TarotChoicesTest, AFreeCardShowsSelectAPaidOneBuyWithItsPriceAndTappingItAgainKeepsIt) {
    ASSERT_TRUE(Open({{"ring", 0, 0}, {"letter", 1, 12}}));
    Select(1);
    EXPECT_TRUE(Active(screen->buyBtn));
    EXPECT_FALSE(Active(screen->selectBtn));
    EXPECT_EQ(screen->priceTxt->text(), "12");
    EXPECT_TRUE(Card(1)->select->activeSelf());
    // 15 frames are 0.25 s, just past the 0.2 s of the growth.
    Step(15);
    EXPECT_NEAR(ScaleX(Card(1)), UITarotItem::kSelectedScale, 1e-4) << "grown over 0.2 s";

    Select(0);
    EXPECT_TRUE(Active(screen->selectBtn));
    EXPECT_FALSE(Active(screen->buyBtn));
    EXPECT_FALSE(Card(1)->select->activeSelf());
    Select(0);
    EXPECT_TRUE(Card(0)->Toggle()->isOn()) << "one card always stays selected";
    Step(15);
    EXPECT_NEAR(ScaleX(Card(1)), 1, 1e-4);

    Click(screen->selectBtn.Get());
    // The wallet double notes id:price-discount, and the id is that of the back item, not of the
    // card chosen.
    EXPECT_EQ(wallet.bought, Texts{"card_back:0-0"}) << "a free card goes to the wallet at 0";
    EXPECT_EQ(sent, Texts{"ChooseAnswer"});
    EXPECT_EQ(scene->runner.chosen, std::vector<int32_t>{0});
}

struct Balance {
    int32_t crystals;
    bool buys;
};

class TarotBalanceTest : public TarotChoicesTest, public ::testing::WithParamInterface<Balance> {};

TEST_P(TarotBalanceTest, APaidCardIsBoughtWithEnoughCrystalsElseTheShopOpens) {
    wallet.crystals = GetParam().crystals;
    ASSERT_TRUE(Open({{"ring", 0, 0}, {"letter", 1, 5}}));
    Select(1);
    Click(screen->buyBtn.Get());
    if (GetParam().buys) {
        EXPECT_EQ(wallet.bought, Texts{"card_back:5-0"});
        EXPECT_EQ(sent, Texts{"ChooseAnswer"});
        EXPECT_EQ(shops, 0);
    } else {
        EXPECT_TRUE(wallet.bought.empty());
        EXPECT_TRUE(sent.empty());
        EXPECT_EQ(shops, 1);
        ASSERT_EQ(scene->events.size(), 1u);
        EXPECT_EQ(scene->events[0].type, MAnalytics::EventType::EnterShop);
        // profile.chapter is 0, an index, while the event carries the chapter counted from 1.
        EXPECT_EQ(scene->events[0].parameters,
                  (std::vector<std::pair<std::string, std::string>>{{"Book", "5"}, {"Chapter", "1"}, {"Place", "GraphicChoices"}}));
        EXPECT_TRUE(Active(screen->buyBtn)) << "the card stays selected: another try or another card";
        // With 4 or 0 crystals the free card still goes through, its price being 0.
        Select(0);
        Click(screen->selectBtn.Get());
        EXPECT_EQ(wallet.bought, Texts{"card_back:0-0"});
    }
}

// With a price of 5 these are the exact amount, one short, and nothing at all.
INSTANTIATE_TEST_SUITE_P(Crystals, TarotBalanceTest, ::testing::Values(Balance{5, true}, Balance{4, false}, Balance{0, false}));

TEST_F(TarotChoicesTest, ATakenCardTurnsInTwoStepsAndOnlyContinueRemainsChargedOnce) {
    ExpectLogged("Not found item 'nothing'");
    // 50 crystals would pay for ten such cards, so the single charge below cannot be put down to
    // an empty wallet.
    wallet.crystals = 50;
    ASSERT_TRUE(Open({{"letter", 0, 0}, {"nothing", 1, 0}, {"ring", 2, 5}}));
    UITarotItem* card = Card(1); // the card of choice 2
    Select(1);
    Step(15);
    Click(screen->buyBtn.Get());
    // No frame passes between the presses, so the block on a second charge must take effect inside
    // the first click, not when the turn ends.
    Click(screen->buyBtn.Get());
    Click(screen->selectBtn.Get());
    EXPECT_EQ(wallet.bought, Texts{"card_back:5-0"}) << "a second press charges nothing";
    EXPECT_EQ(sent, Texts{"ChooseAnswer"}) << "queued at once";
    EXPECT_EQ(scene->runner.chosen, std::vector<int32_t>{2}) << "the card's choice index, not its position";
    EXPECT_FALSE(Active(screen->buyBtn));
    EXPECT_FALSE(Active(screen->selectBtn));
    EXPECT_TRUE(card->particles->activeSelf());
    EXPECT_FALSE(Card(0)->particles->activeSelf());
    EXPECT_NEAR(ScaleX(card), UITarotItem::kSelectedScale, 1e-4) << "the selection's growth was completed";
    Select(0);
    EXPECT_TRUE(card->Toggle()->isOn()) << "no other card can be taken while it turns";

    // To its edge showing the back, then the front growing past its size: 0.3 s each.
    float least = 10;
    // Stays true as long as the front is not seen before the narrowest point. `least` is updated
    // first in each frame, so a swap in the very frame that reaches the edge still counts as
    // right.
    bool frontOnlyAfterTheEdge = true;
    int frames = 0;
    // The cap of 120 frames, 2 s, ends the loop when the continue button never appears.
    while (!Active(screen->continueBtn) && frames < 120) {
        Step();
        ++frames;
        least = std::min(least, ScaleX(card));
        if (SpriteName(card) == "ring" && least > UITarotItem::kTurnedEdge + 1e-3f) frontOnlyAfterTheEdge = false;
    }
    EXPECT_NEAR(least, UITarotItem::kTurnedEdge, 1e-4);
    EXPECT_TRUE(frontOnlyAfterTheEdge);
    // Two steps of 0.3 s make 0.6 s; the tolerance allows about three frames either way.
    EXPECT_NEAR(frames / 60.0, 0.6, 0.05);
    EXPECT_NEAR(ScaleX(card), UITarotItem::kTurnedScale, 1e-4);
    EXPECT_EQ(SpriteName(card), "ring");
    EXPECT_TRUE(Active(screen->continueBtn));
    EXPECT_FALSE(Card(0)->Toggle()->interactable());
    EXPECT_EQ(sent, Texts{"ChooseAnswer"}) << "Continue only on the continue button";
    EXPECT_EQ(completed, 0);

    Click(screen->continueBtn.Get());
    EXPECT_EQ(sent, (Texts{"ChooseAnswer", "Continue"}));
    EXPECT_EQ(completed, 1) << "the command completes when the cards hide";
    EXPECT_FALSE(screen->view->activeSelf());
    EXPECT_TRUE(screen->cards().empty());
    // The list is emptied at once, but the objects leave the container only after a frame has run.
    Step();
    EXPECT_EQ(screen->cardsContainer->childCount(), 0) << "the cards are destroyed";
    EXPECT_EQ(scene->container.Resolve<ChoicesFactory::IChoices>(), &scene->panel);
}

// One screen serves two commands here, so the selection, the buttons and the locked toggles of the
// first must be back in their starting state at the second opening.
TEST_F(TarotChoicesTest, ASecondGraphicChoiceShowsOnlyItsOwnCards) {
    ASSERT_TRUE(Open({{"ring", 0, 0}, {"letter", 1, 0}}));
    Select(0);
    Click(screen->selectBtn.Get());
    // 40 frames are about 0.67 s, longer than the 0.6 s turn that has to end before continue is
    // shown.
    Step(40);
    Click(screen->continueBtn.Get());
    ASSERT_TRUE(Open({{"letter", 0, 3}}));
    ASSERT_EQ(screen->cards().size(), 1u);
    EXPECT_EQ(Card(0)->cardForward->name, "letter");
    EXPECT_EQ(screen->selectedIdx(), -1);
    EXPECT_FALSE(Active(screen->selectBtn));
    EXPECT_FALSE(Card(0)->Toggle()->isOn());
    EXPECT_TRUE(Card(0)->Toggle()->interactable());
    Select(0);
    EXPECT_TRUE(Active(screen->buyBtn));
}

// `atlas` is only tested for null: the test loads "items" in both cases and passes either that
// atlas or none to Init.
struct BackCase {
    const char* atlas;
    const char* back;
    const char* warning;
};

class TarotBackTest : public TarotChoicesTest, public ::testing::WithParamInterface<BackCase> {};

TEST_P(TarotBackTest, WithoutAnAtlasOrABackItemTheCardsHaveNoBackButStillTurn) {
    ExpectLogged(GetParam().warning);
    ASSERT_TRUE(Finish(scene->bookItems->Load("items")));
    // Init, AddChoice and Show are called directly, without the command, so that the atlas can be
    // withheld. The card is added after Init here, the reverse of the order in Open.
    screen->Init(&scene->book, GetParam().atlas ? scene->bookItems->Items.Value().Get() : nullptr, GetParam().back);
    EXPECT_EQ(log.Count(engine::LogType::Warning, GetParam().warning), 1u);
    screen->AddChoice("ring", 0, 0);
    screen->Show();
    ASSERT_EQ(screen->cards().size(), 1u);
    EXPECT_EQ(SpriteName(Card(0)), "");
    Select(0);
    Click(screen->selectBtn.Get());
    Step(40);
    EXPECT_TRUE(Active(screen->continueBtn));
}

// "Card_back" differs from the item "card_back" only in its capital, so the second case also pins
// down that the lookup minds case.
INSTANTIATE_TEST_SUITE_P(Backs, TarotBackTest,
                         ::testing::Values(BackCase{nullptr, "card_back", "[UITarotChoices] No items atlas: the cards have no back picture"},
                                           BackCase{"items", "Card_back", "[UITarotChoices] Not found card back 'Card_back'"}));

} // namespace
} // namespace Quorvane::Talewind::stagetest
