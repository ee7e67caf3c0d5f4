/*
 * Drives the game controller through Load, Save and RestoreProgress and compares two copies of the
 * book saves: the stored one, which Save writes and Load reads, and the working one, which changes
 * during play. The tests write straight into one copy, call the controller and then read the
 * other, so a shared object would show up as a leaked change. The restoring tests fill a chapter
 * of the working copy themselves, so they need no Load first. Fades and framing are checked after
 * a single frame, while location and music are loaded and have to be waited for.
 */
#include "nodeplayer/GameController.h"

#include "base/DateTime.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

#include "GameControllerFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace Talewind::Game;
using Audios::Audio;
using Locations::Location;
using Talewind::Game::Books::Book;
using testsupport::StepUntil;

bool Same(engine::Color a, engine::Color b) {
    return std::abs(a.r - b.r) < 1e-5f && std::abs(a.g - b.g) < 1e-5f && std::abs(a.b - b.b) < 1e-5f &&
           std::abs(a.a - b.a) < 1e-5f;
}

class Checkpoints : public testsupport::GameControllerTest {
protected:
    MusicController* Music() { return game->music.Get(); }
    // Null while no track is fading in or playing, which lets a test poll it inside StepUntil.
    Audio* CurrentTrack() { return Music()->fadeIn() ? Music()->fadeIn()->Audio() : nullptr; }
    float InVolume() { return GetVolume(Music()->mixer, Music()->inMusicVolume); }
    engine::Transform* Pivot() { return game->location.Get()->pivot.Get(); }
    // Counts the handles held under this name; the comparison adds 1 for a match and 0 otherwise,
    // so 0 means that no load is held.
    int Loads(const std::string& name) {
        int n = 0;
        for (const auto& h : Find<Talewind::AddressableBundlesController>("Bundles")->assetHandles()) n += h.name == name;
        return n;
    }
};

TEST_F(Checkpoints, LoadTakesADeepCopyOfTheStoredSave) {
    Stored().Get(nb).variables.SetString("mood", 0, "calm");
    // Put there so that a merge would be noticed: Load has to replace the whole entry, which
    // empties this id again.
    WorkingChapter(0).currentSaveId = "left over";
    game->Load(nb);
    EXPECT_EQ(Working().Get(nb).variables.GetString("mood", 0, ""), "calm");
    EXPECT_EQ(WorkingChapter(0).currentSaveId, "") << "the earlier working entry is replaced";
    Working().Get(nb).variables.SetString("mood", 0, "angry");
    EXPECT_EQ(Stored().Get(nb).variables.GetString("mood", 0, ""), "calm");
}

TEST_F(Checkpoints, LoadingANewBookGivesAnEmptyWorkingSaveAndLeavesAnEmptyStoredOne) {
    const Book::Item fresh = Book::Item::Of("fresh");
    // Without this check the test could pass on an entry that existed before Load.
    ASSERT_FALSE(Stored().books.contains(fresh));
    game->Load(fresh);
    ASSERT_TRUE(Stored().books.contains(fresh));
    ASSERT_TRUE(Working().books.contains(fresh));
    EXPECT_TRUE(Working().Get(fresh).chapters.chapters.empty());
    EXPECT_TRUE(Stored().Get(fresh).chapters.chapters.empty());
}

TEST_F(Checkpoints, SaveStoresADeepCopyWithTheCheckpointAndStampsModify) {
    Working().Get(nb).variables.SetString("mood", 0, "calm");
    // The two clock readings bracket the call, so the stamp can be checked without a fixed clock.
    // Equal times are allowed because the clock may not advance between them.
    const base::DateTime before = base::DateTime::UtcNow();
    game->Save(nb, 0, "b1");
    const base::DateTime after = base::DateTime::UtcNow();
    EXPECT_EQ(WorkingChapter(0).currentSaveId, "b1");
    EXPECT_EQ(Stored().Get(nb).chapters.Get(0).currentSaveId, "b1");
    EXPECT_EQ(Stored().Get(nb).variables.GetString("mood", 0, ""), "calm");
    const SaveBookInfo& info = Stored().GetBookInfo(nb);
    EXPECT_GE(info.modify.value, before);
    EXPECT_LE(info.modify.value, after);
    EXPECT_TRUE(info.NeedsUpload());

    Working().Get(nb).variables.SetString("mood", 0, "angry");
    // This chapter record exists in the working copy alone, so finding key 2 in the stored book
    // would mean the two share their chapters.
    WorkingChapter(2).currentSaveId = "later";
    EXPECT_EQ(Stored().Get(nb).variables.GetString("mood", 0, ""), "calm") << "a later working change does not leak";
    EXPECT_FALSE(Stored().Get(nb).chapters.chapters.contains(2));

    // Save copies the whole book and not just the chapter it is given: the mood changed before
    // this call is stored along with chapter 1.
    game->Save(nb, 1, "c1");
    EXPECT_EQ(Stored().Get(nb).variables.GetString("mood", 0, ""), "angry") << "the next checkpoint replaces it";
    EXPECT_EQ(Stored().Get(nb).chapters.Get(1).currentSaveId, "c1");
}

TEST_F(Checkpoints, RestoringPutsTheSavedSceneBackAfterOneFrameWithoutATween) {
    SaveBookChapter& saved = WorkingChapter(0);
    saved.currentLocationItem = Location::Item::Of("park");
    saved.locationPosition = {1, 2, 3};
    saved.locationScale = {2, 2, 9};
    saved.locationsFade = {1, 0, 0, 0.5f};
    saved.charactersFade = {0, 0, 1, 0.25f};
    saved.uiFade = {1, 1, 1, 0.3f};
    saved.currentMusicItem = Audio::Item::Of("a");
    // The depth of 5 differs from the saved 3 on purpose. Restoring takes x and y from the save
    // and leaves the pivot's own z, so the expected position is 1, 2, 5.
    Pivot()->localPosition = {-4, -4, 5};

    game->RestoreProgress(nb, 0);
    // One frame only: a tween would still be on its way here, so exact values prove that they were
    // set directly.
    Step();
    EXPECT_FLOAT_EQ(Pivot()->localPosition.x, 1);
    EXPECT_FLOAT_EQ(Pivot()->localPosition.y, 2);
    EXPECT_FLOAT_EQ(Pivot()->localPosition.z, 5);
    EXPECT_FLOAT_EQ(Pivot()->localScale.x, 2);
    EXPECT_FLOAT_EQ(Pivot()->localScale.y, 2);
    FX::FadeController* fades = game->fade.Get();
    EXPECT_TRUE(Same(fades->locationsFader.Get()->Color(), {1, 0, 0, 0.5f}));
    EXPECT_TRUE(Same(fades->charactersFader.Get()->Color(), {0, 0, 1, 0.25f}));
    EXPECT_FLOAT_EQ(fades->uiFader.Get()->alpha, 0.3f);

    // Location and track are loaded, which takes an unknown number of frames, so the test waits
    // until both are there.
    ASSERT_TRUE(StepUntil([&] { return game->location.Get()->currentObj.Get() && CurrentTrack(); }));
    EXPECT_EQ(game->location.Get()->currentObj.Get()->item, Location::Item::Of("park"));
    Step();
    EXPECT_TRUE(CurrentTrack()->IsPlaying());
    EXPECT_EQ(CurrentTrack()->item, Audio::Item::Of("a"));
    EXPECT_NEAR(InVolume(), 1, 1e-5f) << "at full volume without a fade";
    EXPECT_TRUE(CurrentTrack()->Loop());
}

TEST_F(Checkpoints, MusicMarkedPausedStartsNothingAndPlayingMusicKeepsPlaying) {
    ExpectLogged("Can't find assetName nb "); // the chapter has no location
    Audio* playing = nullptr;
    game->PlayMusic(nb, Audio::Item::Of("a"), 0, 0, false, true, [&](Audio* a) { playing = a; });
    ASSERT_TRUE(StepUntil([&] { return playing != nullptr; }));
    Step();
    ASSERT_TRUE(playing->IsPlaying());

    WorkingChapter(0).isMusicPaused = true;
    WorkingChapter(0).currentMusicItem = Audio::Item::Of("b");
    game->RestoreProgress(nb, 0);
    // An absence cannot be waited for, so ten frames give a wrongly started load of "b" time to
    // appear in the handles.
    Step(10);
    EXPECT_EQ(CurrentTrack(), playing);
    EXPECT_TRUE(playing->IsPlaying());
    EXPECT_EQ(Loads("nb-music-b"), 0);
}

TEST_F(Checkpoints, AChapterWithoutMusicOrLocationLogsBothLookupsAndRestoresTheRest) {
    // The two texts differ by a space: "assetName" comes from the location lookup, as in the test
    // above, and "asset name" from the music. Both end after the book because the chapter's item
    // ids are empty.
    ExpectLogged("Can't find asset name nb ");
    ExpectLogged("Can't find assetName nb ");
    // Only the fade is set in this record. Its scale stays at 0 and is applied as it stands, which
    // is why the pivot ends up with a scale of 0.
    WorkingChapter(4).uiFade = {0, 0, 0, 0.5f};
    game->RestoreProgress(nb, 4);
    Step();
    EXPECT_EQ(log.Count(engine::LogType::Error, "Can't find asset name nb "), 1u);
    EXPECT_EQ(log.Count(engine::LogType::Error, "Can't find assetName nb "), 1u);
    EXPECT_FLOAT_EQ(game->fade.Get()->uiFader.Get()->alpha, 0.5f);
    EXPECT_FLOAT_EQ(Pivot()->localScale.x, 0) << "a new chapter record's framing";
}

} // namespace
