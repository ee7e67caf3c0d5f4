// The music, sound and vibration nodes over the real game scene: the music state saved before the
// track plays, the default cross-fade, a paused track resumed, a pause kept through a checkpoint,
// tracks and sounds that cannot load, and what the device is asked to vibrate.
#include "StagingScene.h"

#include "engine/Device.h"
#include "engine/Time.h"
#include "nodeplayer/SoundController.h"

#include <gtest/gtest.h>

namespace {

using namespace flownodes_test;
using namespace Talewind::Game;
using Audios::Audio;
using testsupport::StepUntil;

class MusicNodes : public StagingScene {
protected:
    MusicController* Music() { return game->music.Get(); }
    // The track in the controller's fade-in slot, or null while that slot is empty.
    Audio* Current() { return Music()->fadeIn() ? Music()->fadeIn()->Audio() : nullptr; }
    // A play node for the music `item`. `inputs` is placed inside the braces of the inputs object,
    // so it must not begin with a comma.
    static std::string Play(const std::string& id, const std::string& item, const std::string& inputs = "") {
        return NodeRecord(id, "PlayMusicFlowNode",
                          R"(, "settings": {"musicItem": {"id": ")" + item + R"("}}, "inputs": {)" + inputs + "}");
    }
    // What the node gives on its "Audio" output: the placed track or sound, or null when none was
    // loaded.
    static Audio* Placed(flow::Graph* graph, const std::string& id) {
        return Read<engine::ObjectRef<Audio>>(*graph->FindNode(id), "Audio").Get();
    }
};

TEST_F(MusicNodes, TheTrackIsSavedAsPlayingBeforeItPlaysAndTheFlowGoesOnOnceItIsPlaced) {
    // Set beforehand so that the false checked below can only come from the node clearing it.
    WorkingChapter().isMusicPaused = true;
    auto* graph = Nodes(Play("play", "a"));
    Probe* out = ProbeOn(graph, "play", "Out");
    Call(graph, "play");
    // Nothing has been stepped since the call, so the chapter was written within the call itself,
    // before the track had loaded.
    EXPECT_EQ(WorkingChapter().currentMusicItem, Audio::Item::Of("a"));
    EXPECT_FALSE(WorkingChapter().isMusicPaused);
    EXPECT_EQ(out->calls, 0) << "still loading";
    EXPECT_EQ(graph->FindNode("play")->status(), flow::Status::Running);
    ASSERT_TRUE(StepUntil([&] { return out->calls == 1; }));
    EXPECT_EQ(graph->FindNode("play")->status(), flow::Status::Resting);
    ASSERT_NE(Placed(graph, "play"), nullptr);
    // The node hands out the controller's own object, not a second copy of the track.
    EXPECT_EQ(Placed(graph, "play"), Current());
    EXPECT_EQ(Current()->item, Audio::Item::Of("a"));
    // Playback is checked one step after the flow went on.
    Step();
    EXPECT_TRUE(Current()->IsPlaying());
    EXPECT_TRUE(Current()->Loop());
}

TEST_F(MusicNodes, AnUnsetCrossfadeCrossFades) {
    struct Case {
        const char* crossfade;
        // Seconds from the moment the flow goes on. With a fade-out of 3 and a fade-in of 1, a
        // cross-fade starts the new track at 3 - 1 = 2, so that both fades end together at 3;
        // without it the new track waits for the whole fade-out and starts at 3.
        double fadeInStartsAfter;
        const char* from; // the track playing first
        const char* to;
    };
    // Each row starts from the track the row before ended with, as the music controller is shared
    // by all rows. The first row leaves the input out and must behave like the last, which sets it
    // to true.
    const Case cases[] = {
        {"", 2, "a", "b"}, {R"(, "Crossfade": false)", 3, "b", "c"}, {R"(, "Crossfade": true)", 2, "c", "a"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.crossfade);
        // Drops the graph of the row before; the music it started plays on in the controller.
        graphs.clear();
        auto* graph = Nodes(Play("a", c.from) + "," +
                            Play("b", c.to, std::string(R"("Fade Out Duration": 3, "Fade In Duration": 1)") + c.crossfade));
        Probe* a = ProbeOn(graph, "a", "Out");
        Probe* b = ProbeOn(graph, "b", "Out");
        Call(graph, "a");
        ASSERT_TRUE(StepUntil([&] { return a->calls == 1; }));
        Step();
        Call(graph, "b");
        ASSERT_TRUE(StepUntil([&] { return b->calls == 1; }));
        // Taken in the same step in which the flow went on, with no time passed since, which is
        // what allows the narrow tolerance.
        const double now = engine::Time::timeAsDouble();
        EXPECT_NEAR(Music()->fadeOut()->endTime - now, 3, 1e-6);
        EXPECT_NEAR(Music()->fadeIn()->startTime - now, c.fadeInStartsAfter, 1e-6);
        // The longest row needs 3 seconds of fade-out and then 1 of fade-in, so after 4 no fade
        // runs into the next row.
        StepSeconds(4);
    }
}

TEST_F(MusicNodes, PlayingThePausedTrackGoesOnAtOnceAndResumesIt) {
    auto* graph = Nodes(Play("play", "a") + "," +
                        NodeRecord("pause", "PauseMusicFlowNode", R"(, "inputs": {"Fade Out Duration": 0.5})"));
    Probe* played = ProbeOn(graph, "play", "Out");
    Probe* paused = ProbeOn(graph, "pause", "Out");
    Call(graph, "play");
    ASSERT_TRUE(StepUntil([&] { return played->calls == 1; }));
    Audio* a = Placed(graph, "play");
    // Lets the track move away from its beginning, so that going on and starting over can be told
    // apart by its position.
    StepSeconds(0.5);

    // The flow leaves the pause node within the call, while the fade-out of 0.5 seconds is still
    // to come; the track itself is paused only after that.
    Call(graph, "pause");
    EXPECT_EQ(paused->calls, 1) << "at once";
    EXPECT_TRUE(WorkingChapter().isMusicPaused);
    EXPECT_EQ(graph->FindNode("pause")->status(), flow::Status::Resting);
    // Longer than the fade-out of 0.5 seconds, so the track has come to its pause.
    StepSeconds(1);
    ASSERT_TRUE(a->IsPaused());
    const float pausedAt = a->audioSource.Get()->time();

    Call(graph, "play");
    // No step lies between the call and this check: a track that had to be loaded would keep the
    // node running, as it did the first time.
    EXPECT_EQ(played->calls, 2) << "the paused track is the one fading out: in the call";
    EXPECT_EQ(Placed(graph, "play"), a) << "not loaded again";
    EXPECT_FALSE(WorkingChapter().isMusicPaused);
    Step();
    EXPECT_TRUE(a->IsPlaying());
    // A track started over would be back near 0, below the position noted at the pause.
    EXPECT_GE(a->audioSource.Get()->time(), pausedAt) << "resumed where it stopped";
}

TEST_F(MusicNodes, APauseKeptThroughACheckpointAndARestoreStartsNoMusic) {
    ExpectLogged("Can't find assetName nb "); // the chapter shows no location
    auto* graph = Nodes(Play("play", "a") + "," + NodeRecord("pause", "PauseMusicFlowNode"));
    Probe* played = ProbeOn(graph, "play", "Out");
    Call(graph, "play");
    ASSERT_TRUE(StepUntil([&] { return played->calls == 1; }));
    Audio* a = Placed(graph, "play");
    Step();
    Call(graph, "pause");
    StepSeconds(0.5);
    ASSERT_TRUE(a->IsPaused());
    // The checkpoint keeps the item as well as the pause, so the restore knows a track it could
    // start and has to heed the flag.
    game->Save(nb, 2, "x");
    EXPECT_TRUE(StoredChapter().isMusicPaused);
    EXPECT_EQ(StoredChapter().currentMusicItem, Audio::Item::Of("a"));
    game->RestoreProgress(nb, 2);
    // Time in which a restore that ignored the flag would have the track playing again.
    StepSeconds(1);
    EXPECT_TRUE(a->IsPaused());
    EXPECT_FALSE(a->IsPlaying());
}

TEST_F(MusicNodes, ATrackOrSoundThatCannotLoadIsLoggedAndTheFlowGoesOnWithNone) {
    ExpectLogged("Can't find asset name nb nowhere");
    auto* graph = Nodes(Play("play", "nowhere") + "," +
                        NodeRecord("sound", "PlaySoundFlowNode", R"(, "settings": {"soundItem": {"id": "nowhere"}})"));
    Probe* played = ProbeOn(graph, "play", "Out");
    Probe* sounded = ProbeOn(graph, "sound", "Out");
    // Both nodes first wait for their load; a failed load must end that wait, or the rest of the
    // branch would never run.
    Call(graph, "play");
    Call(graph, "sound");
    ASSERT_TRUE(StepUntil([&] { return played->calls == 1 && sounded->calls == 1; }));
    EXPECT_EQ(Placed(graph, "play"), nullptr);
    EXPECT_EQ(Placed(graph, "sound"), nullptr);
    // The item is written before loading begins, and the failure does not take it back.
    EXPECT_EQ(WorkingChapter().currentMusicItem, Audio::Item::Of("nowhere")) << "a checkpoint stores it";
}

TEST_F(MusicNodes, ASoundPlaysOnceAndTheFlowGoesOnWhenItStarts) {
    // A copy, not a reference, so it keeps the state from before the sound.
    const SaveBookChapter before = WorkingChapter();
    auto* graph = Nodes(NodeRecord("sound", "PlaySoundFlowNode", R"(, "settings": {"soundItem": {"id": "knock"}})"));
    Probe* out = ProbeOn(graph, "sound", "Out");
    Call(graph, "sound");
    EXPECT_EQ(graph->FindNode("sound")->status(), flow::Status::Running);
    ASSERT_TRUE(StepUntil([&] { return out->calls == 1; }));
    Audio* knock = Placed(graph, "sound");
    ASSERT_NE(knock, nullptr);
    // The sound sits in the sound controller's own slot, apart from the music's fade slots.
    EXPECT_EQ(knock, game->sound.Get()->currentObj.Get());
    EXPECT_EQ(knock->item, Audio::Item::Of("knock"));
    EXPECT_TRUE(knock->IsPlaying());
    // Unlike a music track, which loops.
    EXPECT_FALSE(knock->Loop());
    EXPECT_EQ(graph->FindNode("sound")->status(), flow::Status::Resting);
    EXPECT_EQ(WorkingChapter().currentMusicItem, before.currentMusicItem) << "a sound writes nothing";
}

TEST_F(MusicNodes, AVibrationPassesTimeOnlyForTheTimeType) {
    using engine::Vibration;
    using engine::VibrationKind;
    struct Case {
        std::string inputs;
        // The whole request expected at the device, compared field by field as one value.
        Vibration asked;
    };
    // Type 0 passes Time on, so 300 asks for 300 and 0 for 0; with no inputs at all the request
    // equals that of the second row. Types 1 and 2 ask for a fixed 15 and 25 although Time says
    // 300, and type 3 sends a pattern with a time of 0.
    const Case cases[] = {
        {R"("Type": 0, "Time": 300)", {VibrationKind::Milliseconds, 300, {}, -1}},
        {R"("Type": 0, "Time": 0)", {VibrationKind::Milliseconds, 0, {}, -1}},
        {"", {VibrationKind::Milliseconds, 0, {}, -1}},
        {R"("Type": 1, "Time": 300)", {VibrationKind::Milliseconds, 15, {}, -1}},
        {R"("Type": 2, "Time": 300)", {VibrationKind::Milliseconds, 25, {}, -1}},
        {R"("Type": 3, "Time": 300)", {VibrationKind::Pattern, 0, {0, 40, 60, 40, 60, 40}, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inputs);
        graphs.clear();
        auto* graph = Nodes(NodeRecord("shake", "VibrateFlowNode", R"(, "inputs": {)" + c.inputs + "}"));
        Probe* out = ProbeOn(graph, "shake", "Out");
        // The list of requests keeps growing over the rows, so the count from before the call
        // shows that exactly one was added, even for a time of 0.
        const size_t before = engine::Handheld::vibrations().size();
        Call(graph, "shake");
        EXPECT_EQ(out->calls, 1);
        ASSERT_EQ(engine::Handheld::vibrations().size(), before + 1);
        EXPECT_EQ(engine::Handheld::vibrations().back(), c.asked);
    }
}

} // namespace
