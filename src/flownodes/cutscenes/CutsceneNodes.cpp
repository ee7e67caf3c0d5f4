/*
 * Connects graph flow to cutscene work such as showing, animating, dressing and branching. Ports
 * are registered with closures over the node, and targets such as the game, an animator or a
 * dialog controller are looked up when flow arrives, not at registration. Nodes that wait capture
 * the arriving flow and send that same flow on from their callback. Settings have to be read
 * before ports are registered, because the race node builds its outputs from them.
 */
#include "flownodes/cutscenes/CutsceneNodes.h"

#include "content/preferences/PlayerPreferences.h"
#include "engine/Debug.h"
#include "flow/NodeSettings.h"
#include "flownodes/FlowValues.h"
#include "flownodes/GraphExtension.h"
#include "skeleton/Skeleton.h"

#include <algorithm>

#include <fmt/format.h>

namespace Talewind::NodeEditor::FlowNodes {

using Game::Cutscenes::Cutscene;

void CutsceneFlowNode::ReadSettings(const flow::NodeSettings& settings) { settings.Read("cutsceneItem", cutsceneItem); }

void CutsceneFlowNode::RegisterPorts() {
    // The book only: a cutscene is the book's, whatever the chapter.
    Utilities::GraphExtension::ConnectBBParameter<flow::Text>(graph(), bookId, "BookId", std::nullopt);
    AddFlowInput("In", [this](flow::Flow flow) { OnIn(flow); });
    // The closure reads the field on request, so a reader gets what the latest showing stored, and
    // an unset reference before the first one.
    AddValueOutput<engine::ObjectRef<Cutscene>>("Cutscene", [this] { return cutscene; });
    output = AddFlowOutput("Out");
    finishOutput = AddFlowOutput("Finish");
}

void CutsceneFlowNode::OnIn(flow::Flow flow) {
    Game::GameController* game = FindGameOrFail();
    if (!game) return;
    SetStatus(flow::Status::Running);
    // The node stays Running from here, past "Out", until the second callback reports the end.
    game->SetCutscene(
        BookItem(), cutsceneItem,
        Guard([this, flow](Cutscene* shown) {
            if (!CheckOutput(output)) return;
            // Stored before the call, so nodes reached through "Out" already find it on the
            // "Cutscene" port.
            cutscene = shown;
            output->Call(flow);
        }),
        Guard([this, flow] {
            if (!finishOutput) {
                Fail(" don't have finish output");
                return;
            }
            // Set before the call: if the flow loops back into this node, the new Running status
            // is not overwritten afterwards.
            SetStatus(flow::Status::Resting);
            finishOutput->Call(flow);
        }));
}

void CutsceneHideDialogFlowNode::RegisterPorts() {
    AddFlowInput("In", [this](flow::Flow flow) { OnIn(flow); });
    dialogController = AddValueInput<engine::ObjectRef<::Talewind::Cutscenes::CutsceneDialogController>>("Dialog Controller");
    output = AddFlowOutput("Out");
}

void CutsceneHideDialogFlowNode::OnIn(flow::Flow flow) {
    ::Talewind::Cutscenes::CutsceneDialogController* dialog = flow::ValueOf(dialogController).Get();
    // Checked before the status becomes Running, since without a controller no callback would come
    // to end the wait.
    if (!dialog) {
        Fail(": Dialog controller not found");
        return;
    }
    SetStatus(flow::Status::Running);
    dialog->HideAllDialogs(Guard([this, flow] {
        if (!CheckOutput(output)) return;
        SetStatus(flow::Status::Resting);
        output->Call(flow);
    }));
}

} // namespace Talewind::NodeEditor::FlowNodes

namespace Talewind::NodeEditor::FlowNodes::Cutscenes {

void OnCutsceneStartFlowNode::RegisterPorts() { output = AddFlowOutput("Default"); }

// No flow arrives at an entry node, so it makes one itself, and only while the graph is running.
void OnCutsceneStartFlowNode::OnGraphStarted() {
    if (!graph().isRunning()) return;
    if (!CheckOutput(output)) return;
    output->Call(flow::Flow::Fresh());
}

// Handles that fired stay in the list until the next arrival on "In", so its size is no answer:
// three handles of which one has fired give 2.
size_t CutscenePlayFlowNode::pendingTimers() const {
    return static_cast<size_t>(std::count_if(timers.begin(), timers.end(), [](const flow::TimerHandle& t) { return t.isPending(); }));
}

void CutscenePlayFlowNode::ReadSettings(const flow::NodeSettings& settings) {
    settings.Read("animator", animator);
    settings.Read("animation", animation);
}

void CutscenePlayFlowNode::RegisterPorts() {
    AddFlowInput("In", [this](flow::Flow flow) { OnIn(flow); });
    time = AddValueInput<float>("Time", 0.0f);
    complete = AddFlowOutput("Complete");
    output = AddFlowOutput("Out");
}

void CutscenePlayFlowNode::OnIn(flow::Flow flow) {
    anim::Animator* played = Animator();
    if (!played) {
        Fail(" don't have animator");
        return;
    }
    const anim::AnimatorStateInfo state = played->GetCurrentAnimatorStateInfo(0);
    if (state.IsName(animation) && state.length > state.normalizedTime) {
        // Restoring the speed alone lets the state go on from where a freeze left it, instead of
        // from its start.
        played->speed = 1;
    } else {
        played->Play(animation, -1, 0.0f);
    }
    // Drops spent handles so that repeated arrivals do not grow the list; timers still pending are
    // kept.
    std::erase_if(timers, [](const flow::TimerHandle& t) { return !t.isPending(); });
    // The timer is the graph run's: it never fires once the graph stopped with its cutscene, and it
    // lapses when the animator's object is gone.
    timers.push_back(StartTimer(flow::ValueOf(time, 0.0f), [this, flow, frozen = engine::ObjectRef<anim::Animator>(played)] {
        anim::Animator* a = frozen.Get();
        if (!a) return;
        a->speed = 0;
        // The freeze comes first, so the animator stops even when there is no port to report it
        // on.
        if (!complete) {
            Fail(" don't have stop output");
            return;
        }
        complete->Call(flow);
    }));
    // Optional here, unlike "Complete": without this port the timer still runs and no failure is
    // raised.
    if (output) output->Call(flow);
}

void CutsceneSetSpineSkinFlowNode::ReadSettings(const flow::NodeSettings& settings) {
    settings.Read("skeleton", skeleton);
    settings.Read("skin", skin);
}

void CutsceneSetSpineSkinFlowNode::RegisterPorts() {
    AddFlowInput("In", [this](flow::Flow flow) { OnIn(flow); });
    output = AddFlowOutput("Out");
}

void CutsceneSetSpineSkinFlowNode::OnIn(flow::Flow flow) {
    SetStatus(flow::Status::Running);
    if (!CheckOutput(output)) return;
    ::skeleton::SkeletonAnimatorRenderer* renderer = Skeleton();
    if (!renderer) {
        Fail(" don't have skeleton");
        return;
    }
    SetStatus(flow::Status::Resting);
    ::skeleton::Skeleton* figure = renderer->skeleton();
    if (figure && figure->TrySetSkin(skin)) {
        // Slots keep the attachments of the former skin until they are reset, so the reset follows
        // the skin change. The zero-length update then refreshes the renderer without advancing
        // time.
        figure->SetSlotsToSetupPose();
        renderer->Update(0);
    } else {
        // The figure keeps the skin it has.
        engine::Debug::LogError(fmt::format("{0}: skin {1} not found", name(), skin));
    }
    // Reached with or without the skin, so a wrong skin name costs the look of a figure but does
    // not stall the cutscene.
    output->Call(flow);
}

void CutsceneChoiceRaceFlowNode::ReadSettings(const flow::NodeSettings& settings) {
    settings.Read("characterItem", characterItem);
    settings.Read("races", races);
}

void CutsceneChoiceRaceFlowNode::RegisterPorts() {
    BindBookParameters();
    AddFlowInput("In", [this](flow::Flow flow) { OnIn(flow); });
    // The pairs point at ports of the previous registration, so they are dropped before new ones
    // are added.
    outputs.clear();
    for (const Game::Characters::CharacterRace::Item& race : races) {
        // A race listed twice gets one port: races A, B, A give the outputs A, B and "Default".
        const bool known = std::any_of(outputs.begin(), outputs.end(), [&race](const auto& o) { return o.first == race; });
        if (!known) outputs.emplace_back(race, AddFlowOutput(race.ToString()));
    }
    defaultOutput = AddFlowOutput("Default");
}

// Both sources are the same kind of object, so the lookup below is shared and only the choice of
// saves differs.
void CutsceneChoiceRaceFlowNode::OnIn(flow::Flow flow) {
    Game::SaveBooks* books = nullptr;
    if (Game::GameController* game = FindGame()) {
        books = &game->Player()->ProgressBooks();
    } else {
        engine::Debug::LogWarning(name() + ": Game not found");
        books = &PlayerPreferences::Books.Get();
    }
    // Kept in the field before branching, so it can be read even when no port matches.
    characterRace = books->Get(BookItem()).Characters().Get(characterItem).Race().Get(ChapterIndex());
    for (const auto& [race, port] : outputs) {
        if (race == characterRace) {
            port->Call(flow);
            return;
        }
    }
    // Reached when the race found has no port of its own, for instance one missing from the
    // setting.
    if (!CheckOutput(defaultOutput)) return;
    defaultOutput->Call(flow);
}

void CutsceneFinishFlowNode::RegisterPorts() {
    cutscene = AddValueInput<engine::ObjectRef<Game::Cutscenes::Cutscene>>("Cutscene");
    // The flow ends here, as there is no output; the cutscene is read from its port on arrival.
    AddFlowInput("In", [this](flow::Flow) {
        if (Game::Cutscenes::Cutscene* ending = flow::ValueOf(cutscene).Get()) ending->Complete();
    });
}

} // namespace Talewind::NodeEditor::FlowNodes::Cutscenes
