// The eleven stage commands made by the real factory in the book scene's container, acting on the real
// stage with the sample content.
#include "StageContent.h"

#include "ink/commands/StageCommands.h"
#include "skeleton/SkeletonAnimatorRenderer.h"
#include "ui/SpriteRenderer.h"

namespace Quorvane::Talewind::stagetest {
namespace {

using Texts = std::vector<std::string>;

// Runs stage commands one at a time, without a chapter, and checks when each completes and what it
// leaves on the stage and in the profile. Run makes the command through the scene's factory and
// returns a flag that its completion sets. Commands that finish inside Run are checked at once
// through that flag; those that pan, zoom, darken or load need frames stepped first.
class StageCommandsTest : public StageTest {
protected:
    /// Runs a command made from the tag; the flag turns true when it completes.
    std::shared_ptr<bool> Run(const std::string& name, Texts parameters = {}) {
        // The flag is shared with the listener, so it stays valid if the command completes after
        // the caller has dropped its copy.
        auto done = std::make_shared<bool>(false);
        auto command = scene->Make(name, std::move(parameters));
        // Keeps the command alive after this method returns, as a pan goes on for many frames.
        running.push_back(command);
        // The listener is added before Run because many commands complete inside it, and the event
        // would be missed.
        command->OnComplete().AddListener([done] { *done = true; });
        command->Run();
        return done;
    }

    std::vector<CommandFactory::CommandPtr> running;
};

TEST_F(StageCommandsTest, SetCharacterSideBelowOneIsLeftElseRight) {
    engine::GameObject* mia = Load("mia");
    // The text is read as a number and compared with 1, so -1 counts as left and 7 as right.
    for (auto [side, tag] : {std::pair{"0", "LeftActor"}, {"1", "RightActor"}, {"-1", "LeftActor"}, {"7", "RightActor"}}) {
        EXPECT_TRUE(*Run("SetCharacterSide", {"mia", side}));
        EXPECT_EQ(mia->tag, tag) << side;
    }
    // This command changes only the tag. The profile gets a side when a character becomes the
    // current one, as the next test shows.
    EXPECT_TRUE(scene->profile.charactersPos.empty());
    // A word is no number: the command warns, completes, and leaves the tag from the case of 7.
    EXPECT_TRUE(*Run("SetCharacterSide", {"mia", "left"}));
    EXPECT_EQ(log.Count(engine::LogType::Warning, "[CmdSetCharacterSide] Bad parameter 'left'"), 1u);
    EXPECT_EQ(mia->tag, "RightActor");
}

TEST_F(StageCommandsTest, SetLeftAndSetRightWaitForTheNextSpeaker) {
    EXPECT_TRUE(*Run("SetLeft"));
    EXPECT_EQ(characters->needDirection, CharacterDirection::LEFT);
    EXPECT_TRUE(*Run("SetRight"));
    EXPECT_EQ(characters->needDirection, CharacterDirection::RIGHT);
    // Both commands only set the wanted direction. The last one, right, is used and stored when
    // leo becomes the speaker.
    ASSERT_TRUE(Finish(characters->SetCurrentCharacterByName("leo")));
    EXPECT_EQ(scene->profile.charactersPos[std::string("leo")], CharacterDirection::RIGHT);
}

TEST_F(StageCommandsTest, EnableSilhoutteTrimsTheNameKeepsOneEntryAndActsAFrameLater) {
    EXPECT_TRUE(*Run("EnableSilhoutte", {" Mia "}));
    // The trimmed, lower-case name is what gets stored, so " Mia " and "Mia" make one entry.
    EXPECT_TRUE(*Run("EnableSilhoutte", {"Mia"}));
    EXPECT_EQ(scene->profile.silhoutteCharacters, Texts{"mia"});
    EXPECT_TRUE(characters->characters().empty()) << "nothing happens before the next frame";
    ASSERT_TRUE(StepUntil([&] { return HasSilhouette("mia"); }));

    // An unknown name completes as well, but must not enter the list or disturb it.
    EXPECT_TRUE(*Run("EnableSilhoutte", {"Nobody"}));
    EXPECT_TRUE(*Run("DisableSilhoutte", {"Nobody"}));
    EXPECT_EQ(scene->profile.silhoutteCharacters, Texts{"mia"});

    EXPECT_TRUE(*Run("DisableSilhoutte", {" Mia"}));
    EXPECT_TRUE(scene->profile.silhoutteCharacters.empty());
    Step(2);
    EXPECT_FALSE(HasSilhouette("mia"));
    // The two commands differ in order priority, 1 for switching off and 0 for switching on.
    EXPECT_EQ(scene->Make("DisableSilhoutte", {"Mia"})->OrderPriority(), 1);
    EXPECT_EQ(scene->Make("EnableSilhoutte", {"Mia"})->OrderPriority(), 0);
}

TEST_F(StageCommandsTest, DisableSilhoutteOfACharacterWithoutOneStillSwitchesItOff) {
    EXPECT_TRUE(*Run("DisableSilhoutte", {"Leo"}));
    ASSERT_TRUE(StepUntil([&] { return characters->FindLoaded("leo") != nullptr; }))
        << "the controller was asked: it loaded leo to switch the silhouette off";
    EXPECT_FALSE(HasSilhouette("leo"));
}

TEST_F(StageCommandsTest, ReleaseCharacterCompletesAtOnceAndReleasesAfterAThirdOfASecond) {
    Load("mia");
    EXPECT_TRUE(*Run("ReleaseCharacter", {"Mia"}));
    // 15 steps of 0.01 s make 0.15 s, too early for the release; 20 more make 0.35 s, just past a
    // third of a second.
    Step(15, 0.01);
    EXPECT_NE(characters->FindLoaded("mia"), nullptr);
    Step(20, 0.01);
    EXPECT_EQ(characters->FindLoaded("mia"), nullptr);

    ExpectLogged("Not found character");
    EXPECT_TRUE(*Run("ReleaseCharacter", {"Nobody"}));
    EXPECT_EQ(log.Count(engine::LogType::Error, "[CmdReleaseCharacter] Not found character Nobody"), 1u);
    EXPECT_TRUE(*Run("ReleaseCharacter", {" Mia"})) << "the name is not trimmed";
    // The two spaces are intended: one belongs to the message, the other to the untrimmed name.
    EXPECT_EQ(log.Count(engine::LogType::Error, "[CmdReleaseCharacter] Not found character  Mia"), 1u);
    EXPECT_TRUE(*Run("ReleaseCharacter", {""}));
}

TEST_F(StageCommandsTest, ReleaseAfterTheStageWentDoesNothing) {
    Load("mia");
    EXPECT_TRUE(*Run("ReleaseCharacter", {"Mia"}));
    // The stage goes while the release is still pending. Stepping 0.6 s takes the test past the
    // delay, and it passes if nothing breaks.
    engine::Object::Destroy(characters->gameObject());
    Step(30, 0.02);
}

TEST_F(StageCommandsTest, ChangeLocationStoresTheNameResetsThePanAndSavesAlsoWhenTheLoadFails) {
    scene->profile.locationPos = 40;
    auto done = Run("ChangeLocation", {"park"});
    EXPECT_FALSE(*done);
    ASSERT_TRUE(StepUntil([&] { return *done; }));
    EXPECT_EQ(locations->CurrentLocationName(), "park");
    EXPECT_EQ(scene->profile.location, "park");
    EXPECT_EQ(scene->profile.locationPos, 0);
    EXPECT_EQ(scene->saver.saves, 1);

    ExpectLogged("unable to load nowhere");
    scene->profile.locationPos = 20;
    // A failed load still completes the command; otherwise the chapter would wait on it for ever.
    // The name, the pan reset and the save are the same as after a good load.
    done = Run("ChangeLocation", {"nowhere"});
    ASSERT_TRUE(StepUntil([&] { return *done; }));
    EXPECT_EQ(locations->CurrentLocationName(), "park");
    EXPECT_EQ(scene->profile.location, "nowhere");
    EXPECT_EQ(scene->profile.locationPos, 0);
    EXPECT_EQ(scene->saver.saves, 2);
}

TEST_F(StageCommandsTest, BackgroundPanStoresItsTargetAndCompletesAfterItsTime) {
    ASSERT_TRUE(Finish(locations->ChangeLocation("park")));
    // Puts the background at position 0, x = 2, so that the pan below has a known start.
    locations->BackgroundPan(0, 0);
    Step(2);
    auto done = Run("BackgroundPan", {"50", "2"});
    // The target is stored at once, before the pan has moved, and not when it ends.
    EXPECT_EQ(scene->profile.locationPos, 50);
    Step(60);
    EXPECT_FALSE(*done);
    EXPECT_NEAR(X(), 1, 0.05) << "a quarter of the way from maxX to minX";
    Step(62);
    EXPECT_TRUE(*done);
    EXPECT_NEAR(X(), 0, 1e-4);

    // With three parameters the pan has its own start: it jumps from 50 back to 0 and then takes 3
    // s, or 180 frames, to reach 100.
    done = Run("BackgroundPan", {"0", "100", "3"});
    EXPECT_EQ(scene->profile.locationPos, 100);
    Step(1);
    EXPECT_NEAR(X(), 2, 0.05);
    Step(182);
    EXPECT_TRUE(*done);
    EXPECT_NEAR(X(), -2, 1e-4);
}

TEST_F(StageCommandsTest, BackgroundPanAbsMovesToTheNegatedPositionsAndStoresNothing) {
    ASSERT_TRUE(Finish(locations->ChangeLocation("park")));
    scene->profile.locationPos = 30;
    auto done = Run("BackgroundPanAbs", {"3", "0.5"});
    Step(32);
    EXPECT_TRUE(*done);
    EXPECT_NEAR(X(), -3, 1e-4);
    done = Run("BackgroundPanAbs", {"1", "2", "0.5"});
    // The start position applies inside Run, before a frame is stepped.
    EXPECT_NEAR(X(), -1, 1e-4);
    Step(32);
    EXPECT_NEAR(X(), -2, 1e-4);
    EXPECT_EQ(scene->profile.locationPos, 30);
}

TEST_F(StageCommandsTest, BackgroundZoomInTakesItsAnchorsOnlyFromFourParameters) {
    ASSERT_TRUE(Finish(locations->ChangeLocation("park")));
    auto done = Run("BackgroundZoomIn", {"1.5", "2", "0.3"});
    Step(122);
    EXPECT_TRUE(*done);
    EXPECT_NEAR(locations->anchor->localScale.x, 1.5f, 1e-4);
    EXPECT_EQ(locations->anchor->localPosition.x, 0);
    EXPECT_EQ(locations->anchor->localPosition.y, 0);
    // The order is scale, time, anchor x, anchor y. With three parameters, as above, the last
    // value is ignored.
    Run("BackgroundZoomIn", {"2", "1", "0.5", "-0.25"});
    Step(62);
    EXPECT_NEAR(locations->anchor->localScale.y, 2, 1e-4);
    EXPECT_NEAR(locations->anchor->localPosition.x, 0.5f, 1e-4);
    EXPECT_NEAR(locations->anchor->localPosition.y, -0.25f, 1e-4);
}

TEST_F(StageCommandsTest, BackgroundDarkTakesItsTimeFirstAndStoresTheDarkness) {
    auto done = Run("BackgroundDark", {"1", "0.6"});
    EXPECT_FLOAT_EQ(scene->profile.darken, 0.6f);
    // 55 frames are about 0.92 s, short of the 1 s given first; 7 more pass it.
    Step(55);
    EXPECT_FALSE(*done);
    Step(7);
    EXPECT_TRUE(*done);
    EXPECT_NEAR(locations->dark->color.a, 0.6f, 1e-4);
}

TEST_F(StageCommandsTest, MalformedParametersWarnAndCompleteWithoutActing) {
    struct Case {
        std::string name;
        Texts parameters;
        std::string warning;
    };
    // A value other than zero, so that both a stored pan and a reset would show up at the end.
    scene->profile.locationPos = 10;
    for (const Case& c : {Case{"BackgroundPan", {"half", "2"}, "[CmdBackgroundPan] Bad parameter 'half'"},
                          Case{"BackgroundPan", {"50"}, "[CmdBackgroundPan] Bad parameter ''"},
                          Case{"BackgroundDark", {"1"}, "[CmdBackgroundDark] Bad parameter ''"},
                          Case{"BackgroundZoomIn", {"2", "1", "x", "0"}, "[CmdZoomIn] Bad parameter 'x'"},
                          Case{"ChangeLocation", {}, "[CmdChangeLocation] Bad parameter ''"},
                          Case{"SetCharacterSide", {"mia"}, "[CmdSetCharacterSide] Bad parameter ''"}}) {
        // Clearing the log lets the count of 1 apply to this case alone, since two cases share a
        // command. A missing parameter is reported as an empty one.
        log.Clear();
        EXPECT_TRUE(*Run(c.name, c.parameters)) << c.name;
        EXPECT_EQ(log.Count(engine::LogType::Warning, c.warning), 1u) << c.name;
    }
    // A rejected ChangeLocation must neither reset the pan nor save.
    EXPECT_EQ(scene->profile.locationPos, 10);
    EXPECT_EQ(scene->saver.saves, 0);
}

} // namespace
} // namespace Quorvane::Talewind::stagetest
