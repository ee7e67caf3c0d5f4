// The phone commands: made by the real factory in a book scene whose Phone panel is the real phone,
// run alone for their timing, and through the chapter runner on a chapter that talks on the phone,
// closes it, is left in the middle of a chat and opened again.
#include "PhoneChapter.h"

#include "ink/BookProfileHelper.h"

namespace Quorvane::Talewind::stagetest {
namespace {

using Texts = std::vector<std::string>;

// Adds to the phone chapter a way to run a single command outside the story's queue, so that its
// completion can be placed between two frames.
class PhoneCommandsTest : public PhoneChapterTest {
protected:
    // Rounds to the nearest whole frame: 0.45 s gives 27 frames and 0.1 s gives 6.
    void Seconds(double s) { Step(int(s * 60 + 0.5)); }
    /// Runs a command outside the queue and counts its completions.
    int* Run(const CommandFactory::CommandPtr& command) {
        // The listener and the counts member share ownership of the counter, so the returned raw
        // pointer stays valid for the whole test, however late the command completes. The listener
        // is added before Run because a command may complete inside that call, as SendImageToChat
        // does.
        auto count = std::make_shared<int>(0);
        counts.push_back(count);
        command->OnComplete().AddListener([count] { ++*count; });
        command->Run();
        return count.get();
    }
    std::vector<std::shared_ptr<int>> counts;
};

TEST_F(PhoneCommandsTest, ShowPhoneOpensTheChatMakesThePhoneCurrentAndCompletesAfterHalfASecond) {
    auto command = scene->Make("ShowPhone", {"Leo"});
    int* completed = Run(command);
    EXPECT_EQ(runnerScene->panel.calls, Texts{"Hide"}) << "the panel of its creation hides";
    EXPECT_EQ(scene->container.Resolve<DialogueFactory::IDialoguePanel>(), static_cast<DialogueFactory::IDialoguePanel*>(phone));
    EXPECT_EQ(scene->container.Resolve<ChoicesFactory::IChoices>(), static_cast<ChoicesFactory::IChoices*>(phone));
    EXPECT_TRUE(scene->profile.isPhone);
    EXPECT_EQ(scene->profile.phoneCharacter, "Leo");
    // Frame 27 comes before the half second at frame 30, and the 6 frames further down lead to
    // frame 33, just past it. The completion is thus pinned to a window of a tenth of a second.
    Seconds(0.45);
    EXPECT_EQ(*completed, 0);
    EXPECT_FALSE(phone->isHided());
    EXPECT_EQ(phone->characterName(), "Leo");
    Seconds(0.1);
    EXPECT_EQ(*completed, 1);
}

TEST_F(PhoneCommandsTest, ShowPhoneInASceneWithoutThePhoneFailsBeforeItChangesAnything) {
    // With the binding gone the command cannot resolve the phone. The checks after the throw show
    // that the panel, the current dialogue panel and the profile are as they were, so the phone
    // has to be resolved before any of them is touched.
    scene->container.Unbind<UIPhone>();
    auto command = scene->Make("ShowPhone", {"Leo"});
    EXPECT_THROW(command->Run(), di::ResolveException);
    EXPECT_EQ(runnerScene->panel.calls, Texts{}) << "the story panel stays";
    EXPECT_EQ(scene->container.Resolve<DialogueFactory::IDialoguePanel>(),
              static_cast<DialogueFactory::IDialoguePanel*>(&runnerScene->panel));
    EXPECT_FALSE(scene->profile.isPhone);
}

TEST_F(PhoneCommandsTest, HidePhoneSavesAtOnceCompletesAfterAThirdOfASecondThenShowsThePanel) {
    Run(scene->Make("ShowPhone", {"Leo"}));
    Seconds(1);
    // Drops the "Hide" that ShowPhone left in the log, so that the lists compared below hold what
    // HidePhone does and nothing else.
    runnerScene->panel.calls.clear();
    auto command = scene->Make("HidePhone");
    EXPECT_EQ(command->OrderPriority(), -1);
    const int saves = scene->saver.saves;
    // Starts as true so that the check below also fails when the listener never runs.
    bool panelShownAtCompletion = true;
    command->OnComplete().AddListener([&] {
        const auto& calls = runnerScene->panel.calls;
        panelShownAtCompletion = std::find(calls.begin(), calls.end(), "Show") != calls.end();
    });
    int* completed = Run(command);
    EXPECT_EQ(scene->saver.saves, saves + 1) << "saved when it runs";
    EXPECT_TRUE(phone->isHided());
    EXPECT_FALSE(scene->profile.isPhone);
    EXPECT_EQ(scene->profile.phoneCharacter, "");
    EXPECT_EQ(scene->container.Resolve<DialogueFactory::IDialoguePanel>(),
              static_cast<DialogueFactory::IDialoguePanel*>(&runnerScene->panel));
    // 15 frames fall short of the 20 that make a third of a second; the 6 added below reach frame
    // 21.
    Seconds(0.25);
    EXPECT_EQ(*completed, 0);
    EXPECT_EQ(runnerScene->panel.calls, Texts{});
    Seconds(0.1);
    EXPECT_EQ(*completed, 1);
    EXPECT_FALSE(panelShownAtCompletion) << "completes first";
    EXPECT_EQ(runnerScene->panel.calls, Texts{"Show"}) << "then shows the story panel";
}

TEST_F(PhoneCommandsTest, SendImageToChatCompletesAtOnceAndThePictureGoesWithTheNextLine) {
    Run(scene->Make("ShowPhone", {"Leo"}));
    Seconds(1);
    int* completed = Run(scene->Make("SendImageToChat", {"letter"}));
    // No frame is stepped between the run and this check, so the completion must come within Run
    // itself.
    EXPECT_EQ(*completed, 1);
    Step();
    phone->ShowText("Mia", "mia", "Look", 0, false);
    EXPECT_EQ(Messages(), Texts{">Look+picture"});
}

TEST_F(PhoneCommandsTest, AChapterTalksOnThePhoneAndComesBackToTheStoryPanel) {
    ReachLeosQuestion();
    EXPECT_TRUE(scene->profile.isPhone);
    EXPECT_EQ(scene->profile.phoneCharacter, "Leo");
    ASSERT_TRUE(PressAnswer(*phone, 0));
    ASSERT_TRUE(WaitForMessage("In the attic."));
    EXPECT_EQ(Messages(), (Texts{"<Are you awake?", ">I am now.+picture", "<That seal! Where did you find it?", ">In the attic."}));
    ASSERT_TRUE(TapPhone(*phone));

    ASSERT_TRUE(StepUntil([&] { return LastText().find("I am coming over.") != std::string::npos; }));
    EXPECT_TRUE(phone->isHided());
    EXPECT_FALSE(scene->profile.isPhone);
    // No later message came to push "In the attic." into the record, so the hide had to do it. The
    // picture bubble of the earlier check appears here under its item's name, "letter".
    EXPECT_EQ(Recorded(), (Texts{"<Are you awake?", ">I am now.+letter", "<That seal! Where did you find it?", ">In the attic."}))
        << "the hide recorded the last line";
    Next();
    ASSERT_TRUE(StepUntil([&] { return LastText().find("He is on his way.") != std::string::npos; }));
    Next();

    // The chat opens again with what was said.
    ASSERT_TRUE(WaitForMessage("I am outside."));
    EXPECT_EQ(Messages(), (Texts{"<Are you awake?", ">I am now.+picture", "<That seal! Where did you find it?", ">In the attic.",
                                 "<I am outside."}));
}

TEST_F(PhoneCommandsTest, ABookLeftDuringAChatComesBackWithItsHistoryAndTheLineOnScreenRecordedOnce) {
    ReachLeosQuestion();
    // Three bubbles are on screen but two lines are recorded: a line enters the history when the
    // next one arrives. "That seal!" is therefore still pending when the book is left, and the
    // saved profile does not hold it.
    EXPECT_EQ(Recorded(), (Texts{"<Are you awake?", ">I am now.+letter"}));

    Reopen();
    ASSERT_TRUE(scene->profile.isPhone);
    runnerScene->Start();
    ASSERT_TRUE(WaitForMessage("That seal!"));
    // Two lines come from the replay and the third from the runner, which plays the pending line
    // again. Had that line been recorded when it was first shown, it would stand here twice.
    EXPECT_EQ(Messages(), (Texts{"<Are you awake?", ">I am now.+picture", "<That seal! Where did you find it?"}))
        << "the history, then the line the book was left on";
    EXPECT_EQ(phone->nameTxt->text(), "Leo");
    ASSERT_TRUE(PressAnswer(*phone, 1)) << "the answers came back with the line";
    ASSERT_TRUE(WaitForMessage("Come and see"));
    EXPECT_EQ(Recorded(), (Texts{"<Are you awake?", ">I am now.+letter", "<That seal! Where did you find it?"}))
        << "the line on screen is recorded once, when the next one comes";
}

// What the book remembered of its stage comes back before the chat opens: the location, each
// character's side, then the phone with its history and the line the book was left on.
TEST_F(PhoneCommandsTest, AChapterReopenedInAChatSetsItsStageAndSidesThenOpensTheChatWithItsHistory) {
    ReachLeosQuestion();
    // Set on the old scene's profile before Reopen, which copies that profile into the new scene.
    // Changes made to it afterwards would be lost with the old scene.
    scene->profile.location = "hall";
    scene->profile.charactersPos = {{"leo", CharacterDirection::RIGHT}, {"mia", CharacterDirection::LEFT}};

    Reopen();
    // Both characters are loaded before Start, so the tags checked below are those the restored
    // stage gives to these very objects.
    engine::GameObject* mia = Load("mia");
    engine::GameObject* leo = Load("leo");
    ASSERT_NE(mia, nullptr);
    ASSERT_NE(leo, nullptr);
    runnerScene->Start();
    ASSERT_TRUE(WaitForMessage("That seal!"));
    EXPECT_EQ(locations->CurrentLocationName(), "hall") << "the book's stage was set again";
    EXPECT_EQ(mia->tag, "LeftActor");
    EXPECT_EQ(leo->tag, "RightActor");
    EXPECT_EQ(Messages(), (Texts{"<Are you awake?", ">I am now.+picture", "<That seal! Where did you find it?"}));
    EXPECT_TRUE(scene->profile.isPhone);
}

} // namespace
} // namespace Quorvane::Talewind::stagetest
