// The stage commands through the real chapter runner: a compiled chapter (tests/fixtures/inkstage)
// whose lines carry the stage tags, read line by line by the reader's taps.
#include "StageContent.h"

#include "skeleton/SkeletonAnimatorRenderer.h"
#include "ui/SpriteRenderer.h"

namespace Quorvane::Talewind::stagetest {
namespace {

using Texts = std::vector<std::string>;

// Reads one compiled chapter from start to end and checks, after each tap, what its tags did to
// the characters, the background and the profile. The state builds up from line to line: a side, a
// silhouette or a stored pan is the starting point of later checks, so a change to one line of the
// chapter can shift those that follow.
class StageChapterTest : public ChapterTest {
protected:
    StageChapterTest() : ChapterTest("stage") {}
};

TEST_F(StageChapterTest, TheStageTagsOfAChapterActOnTheStageAndTheProfile) {
    // The dialogue panel would have shown both already.
    engine::GameObject* mia = Load("mia");
    ASSERT_NE(Load("leo"), nullptr);
    BookProfileData& profile = scene->profile;

    runnerScene->Start();
    ASSERT_TRUE(StepUntil([&] { return LastText().find("Here we are") != std::string::npos; })) << LastText();
    Step(30);
    EXPECT_EQ(locations->CurrentLocationName(), "park");
    EXPECT_EQ(profile.location, "park");
    EXPECT_EQ(profile.locationPos, 0);
    // Kept as a baseline; the last line must push the number of saves above it.
    int saves = scene->saver.saves;
    EXPECT_GE(saves, 1);
    EXPECT_EQ(characters->needDirection, CharacterDirection::LEFT);

    Next(); // SetCharacterSide(mia, 0) SetRight
    EXPECT_EQ(mia->tag, "LeftActor");
    EXPECT_EQ(characters->needDirection, CharacterDirection::RIGHT);

    Next(); // SetCharacterSide(mia, -1) EnableSilhoutte( Mia ) twice
    EXPECT_EQ(mia->tag, "LeftActor");
    EXPECT_EQ(profile.silhoutteCharacters, Texts{"mia"});
    EXPECT_TRUE(HasSilhouette("mia"));

    Next(); // SetCharacterSide(mia, 1) BackgroundPan(50, 2)
    EXPECT_EQ(mia->tag, "RightActor");
    EXPECT_EQ(profile.locationPos, 50);
    // Positions run from 0 to 100 across the pan range, here from x = 2 to x = -2, so 50 lies at 0
    // and 100 at -2.
    EXPECT_NEAR(X(), 0, 1e-4);

    Next(); // DisableSilhoutte(Leo) BackgroundPan(0, 100, 3)
    EXPECT_FALSE(HasSilhouette("leo"));
    EXPECT_EQ(profile.silhoutteCharacters, Texts{"mia"});
    EXPECT_EQ(profile.locationPos, 100);
    EXPECT_NEAR(X(), -2, 1e-4);
    EXPECT_NE(LastText().find("And back"), std::string::npos) << "the line waited for its pan";

    Next(); // BackgroundZoomIn(1.5, 2, 0.3) BackgroundDark(1, 0.6)
    // The third parameter, 0.3, must not move the anchor: a shift needs a fourth one.
    EXPECT_NEAR(locations->anchor->localScale.x, 1.5f, 1e-4);
    EXPECT_EQ(locations->anchor->localPosition.x, 0);
    EXPECT_EQ(locations->anchor->localPosition.y, 0);
    EXPECT_FLOAT_EQ(profile.darken, 0.6f);
    EXPECT_NEAR(locations->dark->color.a, 0.6f, 1e-4);

    ExpectLogged("[CmdReleaseCharacter] Not found character Nobody");
    Next(); // BackgroundPanAbs(3, 1) ReleaseCharacter(Leo) ReleaseCharacter(Nobody)
    // The absolute pan goes to the negated value, outside the -2 to 2 range, and leaves the stored
    // 100 as it was.
    EXPECT_NEAR(X(), -3, 1e-4);
    EXPECT_EQ(profile.locationPos, 100);
    EXPECT_EQ(characters->FindLoaded("leo"), nullptr);
    EXPECT_EQ(log.Count(engine::LogType::Error, "[CmdReleaseCharacter] Not found character Nobody"), 1u);

    ExpectLogged("unable to load nowhere");
    Next(); // ChangeLocation(nowhere)
    EXPECT_EQ(locations->CurrentLocationName(), "park") << "the stage keeps the old location";
    // The profile takes the new name and a reset pan although the load failed, so here profile and
    // stage differ.
    EXPECT_EQ(profile.location, "nowhere");
    EXPECT_EQ(profile.locationPos, 0);
    EXPECT_GT(scene->saver.saves, saves);
    EXPECT_NE(LastText().find("Somewhere else"), std::string::npos);
}

} // namespace
} // namespace Quorvane::Talewind::stagetest
