/*
 * Turns branches of the graph into audio and vibration calls on the game controller. The two play
 * nodes wait: OnIn sets the status to Running and hands over a completion, and OnPlaced later
 * keeps the object and sends the same flow on. Pausing and vibrating have no completion to wait
 * for and go through ActAtOnce. Only the music nodes write to the chapter save.
 */
#include "flownodes/MusicNodes.h"

#include "flow/NodeSettings.h"
#include "flownodes/FlowValues.h"
#include "flownodes/GraphExtension.h"

namespace Talewind::NodeEditor::FlowNodes {

using Game::GameController;

void AudioStoryNode::OnPlaced(flow::Flow flow, Game::Audios::Audio* placed) {
    if (!CheckOutput(output)) return;
    SetStatus(flow::Status::Resting);
    // Stored before the output is called, so that nodes on that branch already read the new object
    // from "Audio".
    audio = placed;
    output->Call(flow);
}

void PlayMusicFlowNode::ReadSettings(const flow::NodeSettings& settings) { settings.Read("musicItem", musicItem); }

void PlayMusicFlowNode::RegisterPorts() {
    BindBookParameters();
    AddFlowInput("In", [this](flow::Flow flow) { OnIn(flow); });
    AddValueOutput<engine::ObjectRef<Game::Audios::Audio>>("Audio", [this] { return audio; });
    fadeOutDuration = AddValueInput<float>("Fade Out Duration");
    fadeInDuration = AddValueInput<float>("Fade In Duration");
    crossfade = AddValueInput<bool>("Crossfade", CrossfadeDefaultValue);
    output = AddFlowOutput("Out");
}

void PlayMusicFlowNode::OnIn(flow::Flow flow) {
    GameController* game = FindGameOrFail();
    if (!game) return;
    SetStatus(flow::Status::Running);
    Game::SaveBookChapter& chapter = WorkingChapter(*game);
    // Both fields change together: without clearing isMusicPaused, a track started after
    // PauseMusicFlowNode would still be saved as paused.
    chapter.currentMusicItem = musicItem;
    chapter.isMusicPaused = false;
    game->PlayMusic(BookItem(), musicItem, flow::ValueOf(fadeOutDuration), flow::ValueOf(fadeInDuration),
                    flow::ValueOf(crossfade, CrossfadeDefaultValue), true,
                    Guard([this, flow](Game::Audios::Audio* placed) { OnPlaced(flow, placed); }));
}

void PauseMusicFlowNode::RegisterPorts() {
    BindBookParameters();
    AddFlowInput("In", [this](flow::Flow flow) {
        ActAtOnce(output, flow, [this](GameController& game) {
            // Only the flag changes. currentMusicItem keeps its value, so the save still tells
            // which track was paused.
            WorkingChapter(game).isMusicPaused = true;
            game.PauseMusic(flow::ValueOf(fadeOutDuration));
        });
    });
    fadeOutDuration = AddValueInput<float>("Fade Out Duration");
    output = AddFlowOutput("Out");
}

void PlaySoundFlowNode::ReadSettings(const flow::NodeSettings& settings) { settings.Read("soundItem", soundItem); }

void PlaySoundFlowNode::RegisterPorts() {
    // Binds the book alone, since nothing here needs the chapter; a graph without the variable
    // gets "BookId" with a null text.
    Utilities::GraphExtension::ConnectBBParameter<flow::Text>(graph(), bookId, "BookId", std::nullopt);
    AddFlowInput("In", [this](flow::Flow flow) { OnIn(flow); });
    AddValueOutput<engine::ObjectRef<Game::Audios::Audio>>("Audio", [this] { return audio; });
    output = AddFlowOutput("Out");
}

void PlaySoundFlowNode::OnIn(flow::Flow flow) {
    GameController* game = FindGameOrFail();
    if (!game) return;
    SetStatus(flow::Status::Running);
    game->PlaySound(BookItem(), soundItem, Guard([this, flow](Game::Audios::Audio* placed) { OnPlaced(flow, placed); }));
}

void VibrateFlowNode::RegisterPorts() {
    type = AddValueInput<GameController::VibrationType>("Type", GameController::VibrationType::Time);
    time = AddValueInput<int32_t>("Time");
    AddFlowInput("In", [this](flow::Flow flow) {
        ActAtOnce(output, flow, [this](GameController& game) {
            // Both ports are read when the branch arrives, so connected values may differ from one
            // call to the next.
            game.Vibrate(flow::ValueOf(type, GameController::VibrationType::Time), flow::ValueOf(time));
        });
    });
    output = AddFlowOutput("Out");
}

} // namespace Talewind::NodeEditor::FlowNodes
