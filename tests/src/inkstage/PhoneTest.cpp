// The phone chat in its registered layout, set up by the book scene's container with the real items
// atlas, driven as the story commands drive it: opening a chat, lines, pictures, answers, taps, hiding.
#include "PhoneChapter.h"
#include "StageDoubles.h"

#include "app/GlobalSignals.h"
#include "ink/BookProfileHelper.h"
#include "ink/commands/Command.h"
#include "ui/Canvas.h"

namespace Quorvane::Talewind::stagetest {
namespace {

using Analytics::MAnalytics;
using Texts = std::vector<std::string>;

// Drives the phone directly, with no chapter runner. What the phone sends out is caught on the
// signal bus instead: shop and analytics signals go to signals, story commands to queued, where
// they are noted and not run.
class PhoneTest : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        DressPhoneBook(scene->book);
        // The wallet double is bound before PhoneChat makes the phone below, so that the phone's
        // purchases and its crystal counter use it.
        scene->container.Bind<IGoodsProvider>().FromInstance(static_cast<IGoodsProvider*>(&wallet));
        scene->container.DeclareSignal<ShowShopSignal>();
        scene->bus->Subscribe<ShowShopSignal>([this] { signals.push_back("ShowShop"); }).AddTo(subscriptions);
        scene->bus->Subscribe<MAnalytics::SendEventSignal>([this](const MAnalytics::SendEventSignal& s) {
            signals.push_back("Event" + std::to_string(static_cast<int>(s.type)));
        }).AddTo(subscriptions);
        scene->bus->Subscribe<BookController::AddCommandSignal>([this](const BookController::AddCommandSignal& s) {
            // The parameters are read through Command, hence the cast. The first one is added in
            // brackets, so an answer reads "ChooseAnswer(1)", while a command without parameters
            // is noted by its bare name.
            auto* command = dynamic_cast<Command*>(s.command.get());
            std::string text = s.command->Name();
            if (command && command->input().parameters) text += "(" + command->input().parameters->front() + ")";
            queued.push_back(text);
        }).AddTo(subscriptions);
        // Lines are filed under this number, while the analytics event of a refused purchase
        // reports it plus one, as "3".
        scene->profile.chapter = 2;
        phone = scene->PhoneChat();
        auto* canvas = engine::GameObject::Create("Canvas")->AddComponent<ui::Canvas>();
        phone->transform()->SetParent(canvas->transform(), false);
    }
    void TearDown() override {
        // The subscriptions capture this fixture and hang on the scene's bus, so they are dropped
        // before the base class tears the scene down.
        subscriptions.Clear();
        StageTest::TearDown();
    }

    /// Opens the chat and waits until it is shown.
    void Open(const std::string& character) {
        // Init returns while the phone is still hidden, since the opening waits for the items
        // atlas. Frames must pass before a test may say a line.
        phone->Init(character);
        ASSERT_TRUE(StepUntil([&] { return !phone->isHided(); }));
    }
    /// A story line from a speaker (its skeleton name; "" for none).
    void Say(const std::string& speaker, const std::string& words) { phone->ShowText("", speaker, words, 0, false); }
    void Seconds(double s) { Step(int(s * 60 + 0.5)); }
    Texts Messages() const { return PhoneMessages(*phone); }
    Texts Recorded(const std::string& name = "Leo") const { return ChatLines(scene->profile, name); }
    bool ContinueActive() const { return phone->continueBtn->gameObject()->activeInHierarchy(); }
    // The back of the list is the bubble used last. The phone has bubbles in it even before the
    // first message, so check that a line was said on this side before reading its text.
    UIMessage* Newest(bool inbox) const { return phone->Bubbles(inbox).back().Get(); }
    void AddAnswers(int count, int32_t price = 0) {
        // The loop index serves as both label and choice index, so pressing "Answer 1" queues
        // "ChooseAnswer(1)".
        for (int i = 0; i < count; ++i) phone->AddChoice("Answer " + std::to_string(i), i, price);
    }

    testing::WalletDouble wallet;
    UIPhone* phone = nullptr;
    Texts signals;
    Texts queued;
    rx::CompositeDisposable subscriptions;
};

TEST_F(PhoneTest, ALineIsRecordedWhenTheNextComesAndTheLastWhenThePhoneHides) {
    Open("Leo");
    Say("leo", "One");
    // The record trails the screen by one line: after "One" it is empty, after "Two" it holds
    // "One". The line that is still pending is written by the next line or by a hide.
    EXPECT_EQ(Recorded(), Texts{}) << "the first message records nothing";
    Say("mia", "Two");
    EXPECT_EQ(Recorded(), Texts{"<One"});
    Say("leo", "Three");
    EXPECT_EQ(Recorded(), (Texts{"<One", ">Two"}));
    phone->Hide();
    EXPECT_EQ(Recorded(), (Texts{"<One", ">Two", "<Three"})) << "a hide records the pending line";
    EXPECT_EQ(scene->profile.chatHistories.front().chapters.front().chapter, 2) << "filed under the current chapter";

    // Waits out the second after which a hide switches the view off, so that the next opening
    // starts from a phone that is fully gone.
    Seconds(1.2);
    Open("Leo");
    phone->Hide();
    EXPECT_EQ(Recorded(), (Texts{"<One", ">Two", "<Three"})) << "a hide with nothing shown since opening records nothing";
}

TEST_F(PhoneTest, OpeningAChatReplaysItsHistoryWithoutPopInAndNewLinesPopIn) {
    BookProfileHelper::AddChatHistory(scene->profile, "Leo", false, "Hi", "");
    BookProfileHelper::AddChatHistory(scene->profile, "Leo", true, "Hello", "");
    // The history now spans chapters 2 and 3. The replay must join them in order and leave out the
    // chat with Kim.
    scene->profile.chapter = 3;
    BookProfileHelper::AddChatHistory(scene->profile, "Leo", false, "Later", "");
    BookProfileHelper::AddChatHistory(scene->profile, "Kim", false, "Not this chat", "");
    // Init is called without the Open helper because the test looks at the phone before the atlas
    // has arrived.
    phone->Init("Leo");
    EXPECT_TRUE(phone->isHided()) << "the opening waits for the items atlas";
    ASSERT_TRUE(StepUntil([&] { return !phone->isHided(); }));
    EXPECT_EQ(Messages(), (Texts{"<Hi", ">Hello", "<Later"}));
    for (bool inbox : {true, false}) {
        EXPECT_FLOAT_EQ(Newest(inbox)->transform()->localScale.x, 1) << "replayed bubbles do not pop in";
    }
    EXPECT_EQ(phone->nameTxt->text(), "Leo");
    ASSERT_TRUE(phone->icon->sprite());
    EXPECT_EQ(phone->icon->sprite()->name, "ring");

    Say("mia", "New");
    EXPECT_EQ(Recorded(), (Texts{"<Hi", ">Hello", "<Later"})) << "the first line after the replay is pending";
    EXPECT_FLOAT_EQ(Newest(false)->transform()->localScale.x, 0);
    Seconds(0.25);
    // Halfway through the 0.5 s a steady growth would give a scale of 0.5. The bounds ask for more
    // than that but less than 1, so the pop-in runs ahead at first and slows towards its end.
    const float half = Newest(false)->transform()->localScale.x;
    EXPECT_GT(half, 0.5f);
    EXPECT_LT(half, 1);
    Seconds(0.3);
    EXPECT_FLOAT_EQ(Newest(false)->transform()->localScale.x, 1) << "new bubbles pop in over 0.5 s";
}

TEST_F(PhoneTest, ALongChatOpensScrolledToItsNewestMessage) {
    for (int i = 1; i <= 30; ++i) BookProfileHelper::AddChatHistory(scene->profile, "Leo", i % 2 == 0, "Line " + std::to_string(i), "");
    Open("Leo");
    Step();
    EXPECT_FLOAT_EQ(phone->scroll->verticalNormalizedPosition(), 1);
    // Gives the lower and upper edge of a widget in world space. Taking the minimum and maximum
    // keeps the pair in that order whichever way the two corners run.
    auto bounds = [](engine::Component* widget) {
        const auto corners = dynamic_cast<ui::RectTransform*>(widget->transform())->GetWorldCorners();
        return std::pair{std::min(corners[0].y, corners[1].y), std::max(corners[0].y, corners[1].y)};
    };
    const auto view = bounds(phone->scroll.Get());
    const auto newest = bounds(Newest(false));
    // The scroll position alone does not tell what can be seen, so the edges are compared too: the
    // newest bubble must lie wholly inside the view and less than 100 units above its lower edge.
    EXPECT_GE(newest.first, view.first) << "the newest message is inside the list";
    EXPECT_LE(newest.second, view.second);
    EXPECT_LT(newest.first - view.first, 100) << "at its bottom";
    UIMessage* oldestShown = phone->Bubbles(true).front().Get();
    EXPECT_GT(bounds(oldestShown).first, newest.second) << "older messages stand higher";
}

TEST_F(PhoneTest, APictureGoesWithTheNextMessageAndComesBackInTheReplay) {
    Open("Leo");
    ASSERT_TRUE(Finish(phone->SendImage("letter")));
    EXPECT_EQ(phone->waitingImage(), "letter");
    Say("mia", "Look");
    EXPECT_EQ(phone->waitingImage(), "") << "the picture went with the message";
    ASSERT_TRUE(Newest(false)->image->sprite());
    EXPECT_EQ(Newest(false)->image->sprite()->name, "letter");
    // The dressed book has "letter" and "ring" but no "feather". The call still has to finish, and
    // the "Nice" that follows must come without a picture.
    ASSERT_TRUE(Finish(phone->SendImage("feather"))) << "no item of the book: silently nothing";
    Say("leo", "Nice");
    EXPECT_EQ(Messages(), (Texts{">Look+picture", "<Nice"}));
    phone->Hide();
    EXPECT_EQ(Recorded(), (Texts{">Look+letter", "<Nice"}));

    Seconds(1.2);
    Open("Leo");
    EXPECT_EQ(Messages(), (Texts{">Look+picture", "<Nice"}));
    // The replay has just shown a recorded picture. If that left a picture waiting, the next line,
    // "Plain", would wrongly carry it.
    EXPECT_EQ(phone->waitingImage(), "") << "after a replay no picture waits for the next message";
    Say("mia", "Plain");
    EXPECT_EQ(Messages().back(), ">Plain");
}

TEST_F(PhoneTest, TheEleventhMessageOfASideReusesItsOldestBubbleAtTheBottom) {
    Open("Leo");
    // Taken before any line is said: the front bubble is the next to be used. After ten lines on
    // this side it is at the front again, and the eleventh line takes it.
    UIMessage* oldest = phone->Bubbles(true).front().Get();
    // A line of the hero's goes first, to show that the limit of ten counts for each side alone:
    // with "In 1" to "In 10" eleven messages are on screen and none has been reused.
    Say("mia", "Mine");
    for (int i = 1; i <= 10; ++i) Say("leo", "In " + std::to_string(i));
    EXPECT_EQ(phone->Bubbles(true).front().Get(), oldest);
    Say("leo", "In 11");
    EXPECT_EQ(phone->Bubbles(true).back().Get(), oldest);
    EXPECT_EQ(oldest->message->text(), "In 11");
    engine::Transform* list = phone->messagesParent.Get();
    EXPECT_EQ(list->GetChild(list->childCount() - 1), oldest->transform()) << "moved to the bottom of the list";
    Texts expected{">Mine"};
    // "In 1" lost its bubble to "In 11", so the companion's lines run from 2 to 11. ">Mine" stays
    // on top because its row never moved.
    for (int i = 2; i <= 11; ++i) expected.push_back("<In " + std::to_string(i));
    EXPECT_EQ(Messages(), expected) << "the companion's first line is gone, the hero's stays";
}

TEST_F(PhoneTest, ALineLetsTheReaderContinueOnceTheListHasScrolledToIt) {
    Open("Leo");
    Say("leo", "Hi");
    EXPECT_FALSE(ContinueActive());
    // 21 frames are enough for the list to scroll to the new line; until then the continue control
    // stays off, as checked just above.
    Seconds(0.35);
    EXPECT_TRUE(ContinueActive());
    ASSERT_TRUE(TapPhone(*phone));
    EXPECT_EQ(queued, Texts{"Continue"});
    // The tap switches the control off again, so one line can be continued once.
    EXPECT_FALSE(ContinueActive());
}

// One state in which a continue must be ignored: make brings the phone into it, and why is printed
// if the check fails.
struct Ignored {
    const char* why;
    std::function<void(UIPhone&)> make;
};

class PhoneContinueTest : public PhoneTest, public ::testing::WithParamInterface<Ignored> {};

TEST_P(PhoneContinueTest, ContinueDoesNothing) {
    Open("Leo");
    Say("leo", "Hi");
    // By now the control would be active, as the test before shows at 0.35 s. What blocks the
    // continue is then the state set by make and not an unfinished scroll.
    Seconds(0.5);
    GetParam().make(*phone);
    // Called directly, since a tap through TapPhone would wait for a control that some of these
    // states switch off.
    phone->Continue();
    EXPECT_EQ(queued, Texts{}) << GetParam().why;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PhoneContinueTest,
    ::testing::Values(Ignored{"while the list is dragged", [](UIPhone& p) { p.OnBeginScroll(nullptr); }},
                      Ignored{"while hidden", [](UIPhone& p) { p.Hide(); }},
                      Ignored{"while an answer is due", [](UIPhone& p) { p.AddChoice("Yes", 0, 0); }}));

TEST_F(PhoneTest, AnAnswerIsQueuedAtOnceAndTheAnswersHideLastFirstThenClear) {
    Open("Leo");
    Say("leo", "Which?");
    AddAnswers(3);
    EXPECT_TRUE(phone->needChoose);
    int hidden = 0;
    // The phone is not hidden in this test, so the single call counted below tells that the
    // answers are gone, not the phone.
    phone->OnHide().AddListener([&] { ++hidden; });
    // The pointers are collected before the press, because the phone empties its own list while
    // the fades are still being watched.
    std::vector<ResponceButton*> buttons;
    for (auto& ref : phone->responses()) buttons.push_back(ref.Get());
    ASSERT_TRUE(PressAnswer(*phone, 1));
    EXPECT_EQ(queued, (Texts{"ChooseAnswer(1)", "Continue"})) << "both at once";
    EXPECT_EQ(wallet.bought, Texts{"Answer 1:0-0"}) << "a free answer still goes through the wallet";

    // When each button starts to fade: the last added at 0.3 s, each earlier one 0.1 s later.
    std::vector<double> fadeStart(3, -1);
    // Here and in fadeStart, -1 stands for "not seen yet", so that the first frame on which
    // something happens is kept and later ones do not overwrite it.
    double cleared = -1;
    // 48 frames are 0.8 s, which leaves room after the clearing expected at 0.6 s.
    for (int frame = 1; frame <= 48; ++frame) {
        Step();
        const double t = frame / 60.0;
        for (size_t i = 0; i < buttons.size(); ++i) {
            // The reference is tested before the alpha is read, because a button may be destroyed
            // during the loop and its raw pointer must not be used after that.
            if (fadeStart[i] < 0 && engine::ObjectRef<ResponceButton>(buttons[i]) &&
                buttons[i]->GetComponent<ui::CanvasGroup>()->alpha < 0.9999f) {
                fadeStart[i] = t;
            }
        }
        if (cleared < 0 && phone->responses().empty()) cleared = t;
    }
    // The tolerance of 0.02 s is a little more than one frame (0.0167 s). Button i of three starts
    // at 0.3 + 0.1 * (2 - i), so button 0 starts at 0.5 s and the list is cleared a tenth later.
    EXPECT_NEAR(fadeStart[2], 0.3, 0.02);
    EXPECT_NEAR(fadeStart[1], 0.4, 0.02);
    EXPECT_NEAR(fadeStart[0], 0.5, 0.02);
    EXPECT_NEAR(cleared, 0.6, 0.02);
    EXPECT_EQ(hidden, 1);
    EXPECT_TRUE(ContinueActive());
    EXPECT_FLOAT_EQ(phone->responceContainer->spacing, 16) << "the container's spacing is as it was";
}

TEST_F(PhoneTest, TheNextQuestionsAnswersStayWhenThePreviousOnesAreCleared) {
    Open("Leo");
    Say("leo", "First?");
    AddAnswers(2);
    ASSERT_TRUE(PressAnswer(*phone, 0));
    // Six frames after the press the old answers are still fading; for three of them the test
    // above measures 0.6 s. The second question thus arrives in the middle of that, and its answer
    // must survive the clearing of the old ones.
    Seconds(0.1);
    Say("leo", "Second?");
    phone->AddChoice("Again", 0, 0);
    Seconds(1);
    ASSERT_EQ(phone->responses().size(), 1u);
    EXPECT_EQ(phone->responses()[0]->text->text(), "Again");
    EXPECT_TRUE(phone->needChoose);
    EXPECT_FALSE(ContinueActive());
    ASSERT_TRUE(PressAnswer(*phone, 0));
    // Both questions use index 0, so the two pairs look alike. The second pair proves that the new
    // answer can still be pressed after the clearing.
    EXPECT_EQ(queued, (Texts{"ChooseAnswer(0)", "Continue", "ChooseAnswer(0)", "Continue"}));
}

// A balance, a price, and whether that balance is expected to buy the answer.
struct Purchase {
    int32_t balance;
    int32_t price;
    bool bought;
};

class PhonePurchaseTest : public PhoneTest, public ::testing::WithParamInterface<Purchase> {};

TEST_P(PhonePurchaseTest, AnAnswerIsBoughtWhenTheBalanceCoversItElseTheShopOpens) {
    wallet.crystals = GetParam().balance;
    Open("Leo");
    Say("leo", "Pay?");
    phone->AddChoice("Sure", 0, GetParam().price);
    ASSERT_TRUE(PressAnswer(*phone, 0));
    if (GetParam().bought) {
        EXPECT_EQ(wallet.bought, Texts{"Sure:" + std::to_string(GetParam().price) + "-0"});
        EXPECT_EQ(queued, (Texts{"ChooseAnswer(0)", "Continue"}));
        return;
    }
    EXPECT_EQ(wallet.bought, Texts{});
    // An empty queue means that the story does not move on: neither the choice nor the continue is
    // sent when the crystals fall short.
    EXPECT_EQ(queued, Texts{});
    EXPECT_EQ(signals, (Texts{"ShowShop", "Event2"}));
    ASSERT_EQ(scene->events.size(), 1u);
    // The chapter is reported as the profile's 2 plus one.
    EXPECT_EQ(*scene->events[0].parameters,
              (std::vector<std::pair<std::string, std::string>>{{"Book", "5"}, {"Chapter", "3"}, {"Place", "Game"}}));
    EXPECT_EQ(phone->responses().size(), 1u) << "the answers stay for another choice";
    EXPECT_TRUE(phone->needChoose);
}

// The edge lies at equality: 15 crystals buy an answer priced 15 and 14 do not, while a price of 0
// needs no crystals at all.
INSTANTIATE_TEST_SUITE_P(Balances, PhonePurchaseTest,
                         ::testing::Values(Purchase{0, 0, true}, Purchase{15, 15, true}, Purchase{14, 15, false}));

TEST_F(PhoneTest, TheShopAndMenuButtonsAskTheHostAndReportThePlace) {
    Open("Leo");
    ui::PointerEventData e;
    phone->shopButton->Button()->OnPointerClick(e);
    // Here the event comes before the shop signal, the reverse of a refused purchase, where
    // "ShowShop" comes first.
    EXPECT_EQ(signals, (Texts{"Event2", "ShowShop"}));
    phone->menuButton->OnPointerClick(e);
    EXPECT_EQ(scene->settingMenu.opened, 1);
    EXPECT_EQ(signals, (Texts{"Event2", "ShowShop", "Event13"}));
    for (const auto& event : scene->events) {
        EXPECT_EQ(*event.parameters, (std::vector<std::pair<std::string, std::string>>{{"Place", "Game"}}));
    }
}

TEST_F(PhoneTest, ThePhonesCounterShowsTheBalanceEveryFrame) {
    wallet.crystals = 7;
    Open("Leo");
    EXPECT_EQ(phone->crystalCountItem->Text()->text(), "7");
    wallet.crystals = 12;
    // The balance is changed without any signal, so one frame must be enough for the counter to
    // read it anew.
    Step();
    EXPECT_EQ(phone->crystalCountItem->Text()->text(), "12");
}

TEST_F(PhoneTest, ShowAndHideSwitchTheTopBarAndTheViewGoesASecondAfterAHide) {
    Open("Leo");
    EXPECT_EQ(scene->infoPanel.calls, Texts{"SetPhoneLayout"});
    EXPECT_TRUE(phone->viewRoot->activeSelf());
    phone->Hide();
    EXPECT_EQ(scene->infoPanel.calls, (Texts{"SetPhoneLayout", "SetGameLayout"}));
    // 57 frames lie just before the second at frame 60, and the 6 added below end at frame 63,
    // just after it.
    Seconds(0.95);
    EXPECT_TRUE(phone->viewRoot->activeSelf()) << "the hide animation still plays";
    Seconds(0.1);
    EXPECT_FALSE(phone->viewRoot->activeSelf());
}

TEST_F(PhoneTest, AnOpenWithinASecondOfAHideKeepsThePhoneShown) {
    Open("Leo");
    phone->Hide();
    // The hide is due to switch the view off half a second from here. The second waited after the
    // new opening runs past that moment, so a switch-off left over from the hide would show.
    Seconds(0.5);
    Open("Leo");
    Seconds(1);
    EXPECT_TRUE(phone->viewRoot->activeSelf());
    EXPECT_FALSE(phone->isHided());
}

TEST_F(PhoneTest, ThePhoneComesInScaledMovedFadedAndBlurredAndGoesTheSameWay) {
    UIPhoneTweens* tweens = phone->tweensComponent.Get();
    // Read before the first opening, because the animation changes the scale and the resting value
    // could not be read from it later.
    const engine::Vector3 resting = tweens->phoneTransform->localScale;
    Open("Leo");
    // The tolerances allow for the opening having moved on a little by the time Open sees the
    // phone shown.
    EXPECT_NEAR(tweens->phoneTransform->localScale.x, tweens->startScale, 0.05f) << "starts out small";
    EXPECT_NEAR(tweens->phoneCanvasGroup->alpha, 0, 0.1f);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(tweens->phoneTransform->localScale.x, resting.x);
    EXPECT_FLOAT_EQ(tweens->phoneTransform->anchoredPosition().y, 0);
    EXPECT_FLOAT_EQ(tweens->phoneCanvasGroup->alpha, 1);
    EXPECT_FLOAT_EQ(tweens->backMaterial()->GetFloat("_Radius"), tweens->targetBlurAmount);
    EXPECT_NE(tweens->backMaterial(), nullptr);
    EXPECT_EQ(tweens->back->GetComponent<ui::Image>()->material, tweens->backMaterial()) << "the backdrop blurs its own copy";

    phone->Hide();
    Seconds(0.5);
    EXPECT_FLOAT_EQ(tweens->phoneTransform->localScale.x, tweens->startScale);
    EXPECT_FLOAT_EQ(tweens->phoneCanvasGroup->alpha, 0);
    EXPECT_FLOAT_EQ(tweens->backMaterial()->GetFloat("_Radius"), 0);
    // Together with the half second above this passes the second after which the view is switched
    // off, so the next opening starts from the small, faded state and not from a running
    // animation.
    Seconds(1);
    Open("Leo");
    Seconds(0.5);
    EXPECT_FLOAT_EQ(tweens->phoneTransform->localScale.x, resting.x) << "the resting scale is kept across openings";
}

TEST_F(PhoneTest, AnAlertFadesInStaysAndGoes) {
    Open("Leo");
    phone->ShowAlert("Leo is typing");
    EXPECT_EQ(phone->alertText->text(), "Leo is typing");
    EXPECT_TRUE(phone->alertPanel->gameObject()->activeSelf());
    Seconds(0.5);
    EXPECT_FLOAT_EQ(phone->alertPanel->alpha, 1);
    // 3.1 s after the call the alert has gone through fading in, staying and fading out, and its
    // panel is switched off.
    Seconds(2.6);
    EXPECT_FALSE(phone->alertPanel->gameObject()->activeSelf());
}

TEST_F(PhoneTest, WithoutTheItemsAtlasTheChatStillOpensAndReplaysWithoutPictures) {
    // The name must change before Open, since the atlas is loaded while the chat opens.
    scene->book.itemsAtlasName = "no_such_atlas";
    ExpectLogged("Can't load no_such_atlas");
    ExpectLogged("[UIPhone] Not found atlas for memory items");
    // The history names a picture, so the replay has to cope with an item whose sprite cannot be
    // found and still show the words.
    BookProfileHelper::AddChatHistory(scene->profile, "Leo", false, "Hi", "letter");
    Open("Leo");
    EXPECT_EQ(Messages(), Texts{"<Hi"}) << "replayed, without its picture";
    EXPECT_EQ(phone->nameTxt->text(), "Leo");
    EXPECT_FALSE(phone->icon->sprite()) << "no portrait";
    EXPECT_GE(log.Count(engine::LogType::Error, "[UIPhone] Not found atlas for memory items"), 2u);
    ASSERT_TRUE(Finish(phone->SendImage("letter")));
    Say("mia", "Look");
    EXPECT_EQ(Messages().back(), ">Look") << "shown without a picture";
    // The picture that could not be loaded must not stay waiting, or it would go with a later
    // line.
    EXPECT_EQ(phone->waitingImage(), "");
}

TEST_F(PhoneTest, AnUnknownCompanionsChatIsKeptUnderItsNameAndReplayed) {
    // No character of the book has this name, so name and portrait stay empty. The history is
    // still filed under the name given to Init, which is how the second opening finds it.
    Open("Stranger");
    EXPECT_EQ(phone->nameTxt->text(), "");
    EXPECT_FALSE(phone->icon->sprite());
    Say("", "Who is this?");
    Say("mia", "Mia.");
    phone->Hide();
    EXPECT_EQ(Recorded("Stranger"), (Texts{"<Who is this?", ">Mia."})) << "a line without a speaker is the companion's";
    Seconds(1.2);
    Open("Stranger");
    EXPECT_EQ(Messages(), (Texts{"<Who is this?", ">Mia."}));
}

} // namespace
} // namespace Quorvane::Talewind::stagetest
