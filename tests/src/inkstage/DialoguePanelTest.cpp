// The dialogue panel with its real bubbles, answer buttons and continue control on the 1080x1920
// canvas, driven through Step; the stage and the wallet are doubles.
#include "../ink/BookSceneDoubles.h"
#include "StageDoubles.h"

#include "app/GlobalSignals.h"
#include "inkstage/InkStageViews.h"
#include "inkstage/UIDialoguePanel.h"
#include "ink/commands/Command.h"
#include "ui/Camera.h"
#include "ui/Canvas.h"

#include <gtest/gtest.h>

namespace Quorvane::Talewind::testing {
namespace {

using Analytics::MAnalytics;

// Fixture for one panel under test. SetUp builds the panel and hands it the wallet and stage
// doubles, tests call ShowText, AddChoice and SetTimer on it directly, and time passes when frames
// are stepped. Results are read back from the recordings: queued commands, wallet purchases, stage
// calls and shop openings.
class DialoguePanelTest : public BookSceneTest {
protected:
    void SetUp() override {
        BookSceneTest::SetUp();
        scene->container.DeclareSignal<ShowShopSignal>();
        scene->bus->Subscribe<ShowShopSignal>([this] { ++shopOpened; }).AddTo(subscriptions);
        // Each command on the bus is flattened to its name followed by its parameters, such as
        // "ChooseAnswer 0", so tests compare plain strings in order. The handler records the
        // command and does not run it.
        scene->bus->Subscribe<BookController::AddCommandSignal>([this](const BookController::AddCommandSignal& s) {
            auto* command = dynamic_cast<Command*>(s.command.get());
            std::string line = s.command->Name();
            if (command && command->input().parameters) {
                for (const auto& p : *command->input().parameters) line += " " + p;
            }
            queued.push_back(line);
        }).AddTo(subscriptions);
        auto* cam = engine::GameObject::Create("Main Camera")->AddComponent<ui::Camera>();
        cam->transform()->localPosition = {0, 0, -10};
        canvas = engine::GameObject::Create("Canvas")->AddComponent<ui::Canvas>();
        stage = MakeStage();
        // Mia and Leo share the left tag, so a change between them happens within one bubble,
        // while Tom moves the talk to the other side.
        mia = stage->Add("Mia", "LeftActor");
        leo = stage->Add("Leo", "LeftActor");
        tom = stage->Add("Tom", "RightActor");
        engine::GameObject* root = InkStageViews::Build("UIDialoguePanel", canvas->transform());
        panel = root->GetComponent<UIDialoguePanel>();
        // The panel gets its collaborators before the explicit activation and the first frame, so
        // whatever those two trigger finds them set.
        panel->Setup(wallet, *scene->bus, *stage, *scene->container.Resolve<CommandFactory::Contract>(), scene->profile);
        root->SetActive(true);
        Step();
    }
    void TearDown() override {
        // The handlers capture this fixture and hang on the scene's bus, so they are released
        // before the base class tears down its part.
        subscriptions.Clear();
        BookSceneTest::TearDown();
    }

    void StepSeconds(double seconds) {
        // Counts 60 frames a second and rounds to the nearest: 0.43 s is 25.8, plus 0.5 gives
        // 26.3, cut to 26 frames. The short waits below depend on this count.
        const int frames = int(seconds * 60 + 0.5);
        Step(frames);
    }
    /// Shows a line and lets its bubble finish showing.
    void Line(const std::string& title, const std::string& character, const std::string& text, int choices = 0) {
        // The last argument asks for an emotion reset; the helper leaves it off, so tests of the
        // reset call ShowText themselves. Tests that look at the moments before a bubble has
        // settled also call it directly, since this helper steps a full second.
        panel->ShowText(title, character, text, choices, false);
        StepSeconds(1);
    }
    void Tap() {
        ui::PointerEventData e;
        // Calls the click handler itself, with no event system or hit test, so screen position and
        // overlap play no part.
        panel->continueBtn->OnPointerClick(e);
    }
    void Press(size_t answer) {
        ui::PointerEventData e;
        panel->responces().at(answer)->button()->OnPointerClick(e);
    }
    bool ContinueActive() const { return panel->continueBtn->gameObject()->activeSelf(); }

    WalletDouble wallet;
    StageDouble* stage = nullptr;
    ui::Canvas* canvas = nullptr;
    UIDialoguePanel* panel = nullptr;
    engine::GameObject* mia = nullptr;
    engine::GameObject* leo = nullptr;
    engine::GameObject* tom = nullptr;
    std::vector<std::string> queued;
    int shopOpened = 0;
    rx::CompositeDisposable subscriptions;
};

TEST_F(DialoguePanelTest, NarrationGoesToTheCentreBubbleWithoutLiftOrSpeaker) {
    // Five answers would lift a speaker's bubble by two button heights. With no character the
    // bubble stays on its anchor and the stage is never called.
    panel->ShowText("", "", "The rain did not stop.", 5, false);
    StepSeconds(1);
    UIDialogueBubble* center = panel->center();
    EXPECT_EQ(panel->currentBubble(), center);
    EXPECT_TRUE(center->IsVisible());
    EXPECT_EQ(center->Text(), "The rain did not stop.");
    EXPECT_FLOAT_EQ(center->rect->anchoredPosition().y, center->showedAnchor->anchoredPosition().y);
    EXPECT_TRUE(stage->calls.empty());
    EXPECT_TRUE(ContinueActive());
}

TEST_F(DialoguePanelTest, ASpeakerShowsOnTheSideOfItsTagWithItsCharacter) {
    Line("Tom", "Tom", "Over here!");
    EXPECT_EQ(panel->currentBubble(), panel->right());
    EXPECT_EQ(panel->right()->Title(), "Tom");
    EXPECT_EQ(tom->transform()->parent(), panel->rightBubbleFollower->transform());
    EXPECT_TRUE(tom->activeSelf());
    // Mia speaks on the other side, yet Tom is still handed back to the stage and deactivated: a
    // change of side releases the former speaker too.
    Line("Mia", "Mia", "Coming.");
    EXPECT_EQ(panel->currentBubble(), panel->left());
    EXPECT_EQ(mia->transform()->parent(), panel->leftBubbleFollower->transform());
    EXPECT_EQ(stage->calls.back(), "BackCharacter(Tom)");
    EXPECT_FALSE(tom->activeSelf());
}

TEST_F(DialoguePanelTest, TheSameSpeakerAgainUpdatesTheTextInPlaceAndMayContinueAtOnce) {
    Line("Mia", "Mia", "One.");
    Tap();
    panel->ShowText("Mia", "Mia", "Two, and a longer second line that wraps over the bubble's width once at least.", 0, false);
    // Checked with no frame stepped since ShowText, so the control, the text and the visibility
    // all have to be right within that call.
    EXPECT_TRUE(ContinueActive());
    EXPECT_EQ(panel->left()->Text(), "Two, and a longer second line that wraps over the bubble's width once at least.");
    EXPECT_TRUE(panel->left()->IsVisible());
    // The text changes at once but the bubble's height is animated, so the height read here is
    // still the old one and has grown half a second later.
    const float before = panel->left()->bubbleRect->sizeDelta().y;
    StepSeconds(0.5);
    EXPECT_GT(panel->left()->bubbleRect->sizeDelta().y, before);
}

TEST_F(DialoguePanelTest, AnotherSpeakerOnThatSideHidesTheOldBubbleAndHandsItsCharacterBackFirst) {
    Line("Mia", "Mia", "Mine.");
    // ShowText without the helper's one-second wait, to catch the exchange half done: after one
    // frame the old text is still there, after 21 more the new speaker has taken over the
    // follower.
    panel->ShowText("Leo", "Leo", "No, mine.", 0, false);
    Step();
    EXPECT_EQ(panel->left()->Text(), "Mine.") << "the new line waits for the old bubble to slide out";
    EXPECT_EQ(mia->transform()->parent(), panel->leftBubbleFollower->transform());
    StepSeconds(0.35);
    EXPECT_EQ(stage->calls.back(), "BackCharacter(Mia)");
    EXPECT_FALSE(mia->activeSelf());
    EXPECT_EQ(panel->left()->Text(), "No, mine.");
    EXPECT_EQ(leo->transform()->parent(), panel->leftBubbleFollower->transform());
    StepSeconds(1);
    EXPECT_TRUE(panel->left()->IsVisible());
    EXPECT_EQ(panel->left()->Title(), "Leo");
}

TEST_F(DialoguePanelTest, FiveAnswersLiftTheBubbleByTwiceTheButtonsHeight) {
    const float height = ui::RectOf(panel->responceBtnPrefab->gameObject())->rect().height;
    // With a height of 0 the expected lift for five answers would also be 0 and the comparison
    // would prove nothing.
    ASSERT_GT(height, 0);
    struct Case { int choices; float lift; };
    for (Case c : {Case{5, 2 * height}, Case{3, 0}, Case{0, 0}}) {
        // Tom takes the five answers and Mia the other two cases, so the unlifted heights are read
        // from a different bubble. The case of 0 follows Mia's own line and therefore goes through
        // the in-place update.
        Line(c.choices == 5 ? "Tom" : "Mia", c.choices == 5 ? "Tom" : "Mia", "Well?", c.choices);
        UIDialogueBubble* bubble = panel->currentBubble();
        EXPECT_FLOAT_EQ(bubble->rect->anchoredPosition().y, bubble->showedAnchor->anchoredPosition().y + c.lift)
            << c.choices << " answers";
    }
}

TEST_F(DialoguePanelTest, EachAnswerAppearsAfterTheSetsDelayAndLogsIt) {
    Line("Mia", "Mia", "Tea or coffee?", 3);
    for (int k = 0; k < 3; ++k) panel->AddChoice("Answer " + std::to_string(k), k, 0);
    ASSERT_EQ(panel->responces().size(), 3u);
    for (int k = 0; k < 3; ++k) {
        ResponceButton* button = panel->responces()[size_t(k)].Get();
        // Answers come in 0.05 s apart: with three of them the last starts 0.1 s after the first.
        EXPECT_FLOAT_EQ(button->tweener->BaseDelay, panel->addResponceDelay + 0.05f * float(k));
        EXPECT_EQ(button->transform()->parent(), panel->left()->ResponceContainer());
        EXPECT_TRUE(log.Contains("[UIDialoguePanel] add choice Answer " + std::to_string(k)));
        EXPECT_FALSE(button->button()->interactable()) << "not pressable before its in animation ended";
    }
    // The last button's full delay, then 0.3 s for its own in animation, after which every button
    // must be pressable.
    StepSeconds(panel->addResponceDelay + 0.1 + 0.3);
    for (auto& ref : panel->responces()) EXPECT_TRUE(ref->button()->interactable());
}

TEST_F(DialoguePanelTest, AnAnswerHidesTheButtonsLastFirstThenQueuesTheAnswerAndContinue) {
    Line("Mia", "Mia", "Pick one.", 3);
    for (int k = 0; k < 3; ++k) panel->AddChoice("Answer " + std::to_string(k), k, 0);
    StepSeconds(1);
    Tap();
    EXPECT_TRUE(queued.empty()) << "taps wait for an answer";
    Press(0);
    std::vector<float> delays;
    for (auto& ref : panel->responces()) {
        delays.push_back(ref->tweener->BaseDelay);
        EXPECT_FALSE(ref->button()->interactable());
    }
    // The order turns round on the way out: the last of three starts at once and the first waits
    // 0.1 s.
    EXPECT_EQ(delays, (std::vector<float>{0.1f, 0.05f, 0.0f}));
    // The purchase is made within the press, while the commands wait for the buttons to leave.
    // They are still absent 26 frames after the press and present after 29.
    EXPECT_EQ(wallet.bought, (std::vector<std::string>{"Answer 0:0-0"}));
    StepSeconds(0.43);
    EXPECT_TRUE(queued.empty());
    StepSeconds(0.05);
    EXPECT_EQ(queued, (std::vector<std::string>{"ChooseAnswer 0", "Continue"}));
    Step();
    EXPECT_TRUE(panel->responces().empty());
}

TEST_F(DialoguePanelTest, ATapWithoutAnswersQueuesOnlyContinue) {
    Line("", "", "Morning came.");
    Tap();
    Step();
    EXPECT_EQ(queued, (std::vector<std::string>{"Continue"}));
    EXPECT_FALSE(ContinueActive());
}

TEST_F(DialoguePanelTest, TheTimerCountsDownAndPicksItsAnswerWithoutCharging) {
    Line("Mia", "Mia", "Quick!", 2);
    panel->AddChoice("Run", 0, 10);
    panel->AddChoice("Hide", 1, 0);
    // The timer counts answers from 1, so 2 picks the one added with index 1 and queues
    // "ChooseAnswer 1". A 0 picks none, as the next test shows.
    panel->SetTimer(5, 2);
    UIDialogueBubble* bubble = panel->currentBubble();
    EXPECT_EQ(bubble->timerText->text(), "5");
    EXPECT_TRUE(bubble->timer->activeSelf());
    // The first count comes within 7 frames, not after a whole second.
    StepSeconds(0.12);
    EXPECT_EQ(bubble->timerText->text(), "4");
    StepSeconds(6.4);
    EXPECT_EQ(queued, (std::vector<std::string>{"ChooseAnswer 1", "Continue"}));
    // A free answer that is pressed still reaches the wallet at price 0, so an empty list shows
    // that the timer's choice goes round it.
    EXPECT_TRUE(wallet.bought.empty());
    EXPECT_FALSE(bubble->timer->activeSelf());
}

TEST_F(DialoguePanelTest, ATimerForAnswerZeroQueuesOnlyContinue) {
    Line("Mia", "Mia", "Wait.", 1);
    panel->AddChoice("Go", 0, 0);
    panel->SetTimer(1, 0);
    StepSeconds(1.6);
    EXPECT_EQ(queued, (std::vector<std::string>{"Continue"}));
    EXPECT_TRUE(wallet.bought.empty());
}

TEST_F(DialoguePanelTest, ATapWithinASecondOfShowIsIgnored) {
    Line("", "", "Later.");
    panel->Hide();
    Tap();
    panel->Show();
    // 54 frames after Show the tap is dropped; the later one comes 67 frames after it, just past
    // the second, and counts.
    StepSeconds(0.9);
    Tap();
    Step();
    EXPECT_TRUE(queued.empty());
    StepSeconds(0.2);
    Tap();
    Step();
    EXPECT_EQ(queued, (std::vector<std::string>{"Continue"}));
}

TEST_F(DialoguePanelTest, APriceAboveTheBalanceOpensTheShopAndKeepsTheAnswers) {
    scene->profile.bookID = 7;
    scene->profile.chapter = 2;
    // One crystal short of the price of 15. Further down the balance equals the price, and that is
    // enough.
    wallet.crystals = 14;
    Line("Mia", "Mia", "Dinner?", 2);
    panel->AddChoice("The fancy place", 0, 15);
    panel->AddChoice("Home", 1, 0);
    StepSeconds(1);
    Press(0);
    EXPECT_EQ(shopOpened, 1);
    ASSERT_EQ(scene->events.size(), 1u);
    EXPECT_EQ(scene->events[0].type, MAnalytics::EventType::EnterShop);
    // The profile's chapter 2 is reported as 3: the event counts chapters from 1.
    EXPECT_EQ(*scene->events[0].parameters,
              (std::vector<std::pair<std::string, std::string>>{{"Book", "7"}, {"Chapter", "3"}, {"Place", "Game"}}));
    EXPECT_TRUE(wallet.bought.empty());
    // The refused purchase leaves the choice open and the buttons in place, so the same answer can
    // be pressed again after a visit to the shop.
    EXPECT_TRUE(panel->needChoose());
    EXPECT_TRUE(panel->responces()[1]->button()->interactable());
    wallet.crystals = 15;
    Press(0);
    EXPECT_EQ(wallet.bought, (std::vector<std::string>{"The fancy place:15-0"}));
    StepSeconds(0.5);
    EXPECT_EQ(queued, (std::vector<std::string>{"ChooseAnswer 0", "Continue"}));
}

TEST_F(DialoguePanelTest, AFreeAnswerGoesToTheWalletAtPriceZeroEvenWithNoCrystals) {
    Line("Mia", "Mia", "Well?", 1);
    panel->AddChoice("Fine", 0, 0);
    StepSeconds(1);
    Press(0);
    EXPECT_EQ(wallet.bought, (std::vector<std::string>{"Fine:0-0"}));
}

TEST_F(DialoguePanelTest, AnswersAndTimersThatComeWhileTheSpeakerLoadsGoToItsBubble) {
    Line("Tom", "Tom", "First.");
    // The load is held so that answers and timer arrive before Mia has a bubble. They must wait
    // through two stages, her loading and then Tom's slide out, and may not land on Tom's bubble.
    stage->holdLoads = true;
    panel->ShowText("Mia", "Mia", "Second?", 2, false);
    panel->AddChoice("Yes", 0, 0);
    panel->AddChoice("No", 1, 0);
    panel->SetTimer(3, 1);
    Step();
    EXPECT_TRUE(panel->responces().empty()) << "held until the line has its bubble";
    stage->Release();
    Step();
    EXPECT_TRUE(panel->responces().empty()) << "and until Tom's bubble has slid out";
    StepSeconds(0.4);
    ASSERT_EQ(panel->responces().size(), 2u);
    EXPECT_EQ(panel->responces()[0]->text->text(), "Yes");
    EXPECT_EQ(panel->responces()[1]->text->text(), "No");
    for (auto& ref : panel->responces()) EXPECT_EQ(ref->transform()->parent(), panel->left()->ResponceContainer());
    // A timer running since SetTimer would have left 3 by now, as it drops its first count within
    // a few frames. It starts with the bubble it belongs to.
    EXPECT_EQ(panel->left()->timerText->text(), "3");
    EXPECT_FALSE(panel->right()->timer->activeSelf());
}

TEST_F(DialoguePanelTest, ASpeakerThatCannotBeMadeCurrentIsLoggedAndShownInTheCentre) {
    ExpectLogged("no character Ghost");
    // Makes the load fail. The line is still shown, in the centre, so the text is not lost with
    // the speaker.
    stage->failNext = true;
    Line("Ghost", "Ghost", "Boo.");
    EXPECT_EQ(panel->currentBubble(), panel->center());
    EXPECT_EQ(panel->center()->Text(), "Boo.");
    EXPECT_TRUE(log.Contains("no character Ghost"));
}

TEST_F(DialoguePanelTest, TheSpeakersEmotionIsSetBeforeItsBubbleShowsAndWaitsForTheSlideIn) {
    auto* state = mia->GetComponent<CharacterStateController>();
    int pauses = 0, plays = 0;
    state->OnPause.AddListener([&pauses] { ++pauses; });
    state->OnChangeState.AddListener([&plays] { ++plays; });
    // Set before there is a line: the emotion is held and given to the next speaker within
    // ShowText, with no frame between.
    panel->SetEmotion("Angry");
    panel->ShowText("Mia", "Mia", "Stop.", 0, false);
    EXPECT_EQ(state->newState, "Angry");
    EXPECT_TRUE(state->isPaused());
    EXPECT_EQ(pauses, 1);
    StepSeconds(1);
    EXPECT_EQ(plays, 1) << "the character plays again once the bubble has slid in";
    panel->ShowText("Mia", "Mia", "Please.", 0, true);
    EXPECT_EQ(state->newState, "Normal") << "an emotion reset gives the default emotion";
}

TEST_F(DialoguePanelTest, HideFadesTheBubblesOutAndShowBringsThemBack) {
    Line("Mia", "Mia", "Bye.");
    int hides = 0;
    panel->OnHide().AddListener([&hides] { ++hides; });
    panel->Hide();
    // The event fires inside Hide, before the fade has run; the alpha reaches 0 later.
    EXPECT_EQ(hides, 1);
    EXPECT_TRUE(panel->isHided());
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(panel->dialogsContainer->alpha, 0);
    EXPECT_FALSE(mia->activeSelf());
    panel->Show();
    EXPECT_TRUE(mia->activeSelf());
    StepSeconds(0.7);
    EXPECT_FLOAT_EQ(panel->dialogsContainer->alpha, 1);
}

TEST_F(DialoguePanelTest, AnAlertFadesInStaysAndGoes) {
    panel->ShowAlert("Door, open");
    EXPECT_EQ(panel->alertText->text(), "Door, open");
    EXPECT_TRUE(panel->alertPanel->gameObject()->activeSelf());
    // After one second the alert is fully visible, and after 3.2 s in all its object is inactive
    // again.
    StepSeconds(1);
    EXPECT_FLOAT_EQ(panel->alertPanel->alpha, 1);
    StepSeconds(2.2);
    EXPECT_FALSE(panel->alertPanel->gameObject()->activeSelf());
}

} // namespace
} // namespace Quorvane::Talewind::testing
