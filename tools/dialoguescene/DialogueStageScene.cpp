/*
 * Builds the ink stage without its own dialogue and lays a dialogue panel over it, showing one
 * line with three choices. The signal bus is installed and the command signal declared before the
 * panel's Setup receives the bus. The panel also gets the stage's characters and the wallet,
 * commands and profile held in `out`, so `out` should outlive its use.
 */
#include "DialogueStageScene.h"

#include "inkstage/CharactersController.h"
#include "inkstage/InkStageViews.h"
#include "ui/Camera.h"
#include "ui/Canvas.h"

namespace dialoguescene {

using Quorvane::Talewind::UIDialogueBubble;

namespace {

// All parts start at 0 and last 20 seconds, so they run side by side. The typewriter takes a
// speed, not a duration, hence the reciprocal: 1 / 20 = 0.05.
void SlowDown(UIDialogueBubble& bubble) {
    bubble.showDuration = kSlowShowSeconds;
    bubble.fadeInStartTime = 0;
    bubble.fadeInDuration = kSlowShowSeconds;
    bubble.unfoldStartTime = 0;
    bubble.unfoldDuration = kSlowShowSeconds;
    bubble.unfoldWidthDuration = kSlowShowSeconds;
    bubble.typewriteStartTime = 0;
    bubble.typewriterSpeed = 1.0f / kSlowShowSeconds;
}

} // namespace

bool BuildDialogueStage(const std::string& charactersDir, const std::string& workDir, DialogueStage& out,
                        bool slowShow, std::string& error) {
    inkstagescene::Options options;
    options.charactersDir = charactersDir;
    options.workDir = workDir;
    // Keeps BuildInkStage from adding its own dialogue where the panel goes.
    options.dialogue = false;
    if (!inkstagescene::BuildInkStage(options, out.stage, error)) return false;
    // The followers carry the speaker with the stage camera.
    if (auto* camera = engine::FindObjectOfType<ui::Camera>()) camera->gameObject()->tag = "MainCamera";

    di::SignalBus& bus = out.container.InstallSignalBus();
    out.container.DeclareSignal<Quorvane::Talewind::BookController::AddCommandSignal>();
    auto* canvas = engine::GameObject::Create("Canvas")->AddComponent<ui::Canvas>();
    engine::GameObject* root = Quorvane::Talewind::InkStageViews::Build("UIDialoguePanel", canvas->transform());
    out.panel = root->GetComponent<Quorvane::Talewind::UIDialoguePanel>();
    out.panel->Setup(out.wallet, bus, *out.stage.characters, out.commands, out.profile);
    // Done before ShowText, so the slow timings are in place when the line appears.
    if (slowShow) SlowDown(*out.panel->left());
    root->SetActive(true);

    out.panel->ShowText("Mia", "hero_girl",
                        "I never thought I would see this house again. The window is <color=#c0392b>still "
                        "cracked</color> where we threw the ball. Do you remember?",
                        3, false);
    out.panel->AddChoice("Of course I remember.", 0, 0);
    out.panel->AddChoice("<i>Say nothing</i>", 1, 0);
    // The wallet holds 25, so the price of 12 is within reach.
    out.panel->AddChoice("It was <b>your</b> ball!", 2, 12);
    return true;
}

} // namespace dialoguescene
