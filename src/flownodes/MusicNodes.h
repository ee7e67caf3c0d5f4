#pragma once
// What the player hears and feels. PlayMusicFlowNode starts one of the book's tracks (looping, by
// default cross-faded) and PauseMusicFlowNode fades the music out; both write the music state into
// the chapter save first, so that a restore starts the same track, or keeps silence. PlaySoundFlowNode
// plays one of the book's sounds once; VibrateFlowNode makes the device vibrate.
#include "flownodes/StoryNode.h"

#include "engine/Object.h"

namespace Talewind::NodeEditor::FlowNodes {

/// A node that plays an audio object and goes on once it is placed, keeping it as "Audio".
class AudioStoryNode : public BookStoryNode {
public:
    /// The object of the last call; none when it could not be loaded.
    engine::ObjectRef<Game::Audios::Audio> audio;

protected:
    /// The completion of a play: the object kept, the status Resting, "Out" called.
    void OnPlaced(flow::Flow flow, Game::Audios::Audio* placed);

    flow::FlowOutput* output = nullptr;
};

/// Goes on once the track is placed (at once for the current or the paused one).
class PlayMusicFlowNode : public AudioStoryNode {
public:
    static constexpr bool CrossfadeDefaultValue = true;

protected:
    void ReadSettings(const flow::NodeSettings& settings) override;
    void RegisterPorts() override;

    Game::Audios::Audio::Item musicItem;
    flow::ValueInput<float>* fadeOutDuration = nullptr;
    flow::ValueInput<float>* fadeInDuration = nullptr;
    flow::ValueInput<bool>* crossfade = nullptr;

private:
    void OnIn(flow::Flow flow);
};

class PauseMusicFlowNode : public BookStoryNode {
protected:
    void RegisterPorts() override;

    flow::ValueInput<float>* fadeOutDuration = nullptr;
    flow::FlowOutput* output = nullptr;
};

/// Goes on once the sound is placed, without waiting for its end; reads the book only.
class PlaySoundFlowNode : public AudioStoryNode {
protected:
    void ReadSettings(const flow::NodeSettings& settings) override;
    void RegisterPorts() override;

    Game::Audios::Audio::Item soundItem;

private:
    void OnIn(flow::Flow flow);
};

class VibrateFlowNode : public StoryNode {
protected:
    void RegisterPorts() override;

    flow::ValueInput<Game::GameController::VibrationType>* type = nullptr;
    flow::ValueInput<int32_t>* time = nullptr;
    flow::FlowOutput* output = nullptr;
};

} // namespace Talewind::NodeEditor::FlowNodes
