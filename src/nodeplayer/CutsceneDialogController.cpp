/*
 * Puts the lines of a cutscene into its bubbles and keeps each bubble's body on the transform it
 * belongs to. A line request picks a bubble, starts hiding the others, ties the body in _followers
 * and shows the text without waiting for the hiding to end. Separately, one frame hook shared by
 * the enabled controllers calls Follow, which turns the pairs in _followers into anchors. Hiding
 * runs as a chain of callbacks, so it can still be under way when the next line arrives.
 */
#include "nodeplayer/CutsceneDialogController.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "foundation/utilities/Assert.h"

#include <algorithm>

#include <fmt/format.h>

namespace Talewind::Cutscenes {

namespace {

/// The enabled controllers; one frame hook anchors their bubbles after the animators moved the figures.
std::vector<engine::ObjectRef<CutsceneDialogController>>& Following() {
    static std::vector<engine::ObjectRef<CutsceneDialogController>> controllers;
    // Being static, this is initialised on the first call only, so the hook is added once, when
    // the first controller is enabled, however many come later. With an empty list it does
    // nothing.
    static const int hook = engine::Application::AddPhaseHook(engine::FramePhase::Tweens, [] {
        // A copy: a bubble's move may not change the list, but a destroyed controller is skipped.
        const auto live = controllers;
        for (const auto& controller : live) {
            if (CutsceneDialogController* c = controller.Get()) c->Follow();
        }
    });
    (void)hook;
    return controllers;
}

} // namespace

void CutsceneDialogController::Awake() {
    const std::string& name = gameObject()->name;
    ASSERT_IS_SET(name, cutsceneCamera, canvas, leftDialog, rightDialog, authorDialog, leftThoughtDialog, rightThoughtDialog);
    ASSERT_IS_SCENE_OBJECT(name, cutsceneCamera, canvas, leftDialog, rightDialog, authorDialog, leftThoughtDialog,
                           rightThoughtDialog);
}

void CutsceneDialogController::OnEnable() { Following().emplace_back(this); }

void CutsceneDialogController::OnDisable() {
    // References to controllers that no longer exist go out together with this one, so dead
    // entries do not pile up.
    std::erase_if(Following(), [this](const engine::ObjectRef<CutsceneDialogController>& c) {
        return !c.Get() || c.Get() == this;
    });
}

void CutsceneDialogController::Follow() {
    const ui::Camera* camera = cutsceneCamera.Get();
    if (!camera) return;
    for (const auto& [body, follower] : _followers) {
        ui::RectTransform* rect = body.Get();
        const engine::Transform* target = follower.Get();
        // A pair that lost its body or its target is passed over but not removed; a body without a
        // target keeps its last anchors.
        if (!rect || !target) continue;
        const engine::Vector3 point = camera->WorldToViewportPoint(target->position());
        // Both anchors get the same point, so the body is pinned to one spot: a viewport point of
        // (0.25, 0.6) gives (0.25, 0.6) twice. The depth in z is not used.
        rect->SetAnchors({point.x, point.y}, {point.x, point.y});
    }
}

std::array<Game::IDialogWindow*, 5> CutsceneDialogController::HideOrder() const {
    return {authorDialog.Get(), leftDialog.Get(), rightDialog.Get(), leftThoughtDialog.Get(), rightThoughtDialog.Get()};
}

void CutsceneDialogController::HideAllDialogs(std::function<void()> onComplete) {
    HideAllExcept(nullptr, std::move(onComplete));
}

void CutsceneDialogController::HideAllExcept(const Game::IDialogWindow* dialog, std::function<void()> onComplete) {
    HideFrom(0, dialog, std::move(onComplete));
}

// Hides one bubble per call and continues from its completion. With the left bubble as the
// exception, index 0 hides the author's, the call with 1 passes over the left and hides the right
// at 2, then come 3 and 4, and the call with 5 runs onComplete. If the controller is destroyed in
// between, the chain ends there and onComplete does not run.
void CutsceneDialogController::HideFrom(size_t index, const Game::IDialogWindow* except, std::function<void()> onComplete) {
    const auto bubbles = HideOrder();
    for (; index < bubbles.size(); ++index) {
        Game::IDialogWindow* bubble = bubbles[index];
        if (!bubble || bubble == except) continue;
        engine::ObjectRef<CutsceneDialogController> self(this);
        bubble->Hide([self, index, except, onComplete = std::move(onComplete)]() mutable {
            if (CutsceneDialogController* controller = self.Get()) controller->HideFrom(index + 1, except, std::move(onComplete));
        });
        // The callback carries on from here. Going on with the loop would hide the bubbles
        // together and use an onComplete that has been moved away.
        return;
    }
    if (onComplete) onComplete();
}

void CutsceneDialogController::SetFollower(ui::RectTransform* dialog, engine::Transform* follower) {
    if (!dialog || !follower) return;
    // The body is the key, so each body has at most one pair and a new line only swaps its target.
    auto tied = std::find_if(_followers.begin(), _followers.end(), [dialog](const auto& entry) { return entry.first.Get() == dialog; });
    if (tied != _followers.end()) {
        tied->second = follower;
    } else {
        _followers.emplace_back(dialog, follower);
    }
}

void CutsceneDialogController::ShowSpeaker(ICutsceneCharacterDialog* left, ICutsceneCharacterDialog* right,
                                           engine::Transform* follower, CharacterSide side, const std::string& characterName,
                                           const std::string& dialogText, std::function<void()> onComplete,
                                           const ErrorCallback& onError) {
    // An empty text completes before anything is touched, so a bubble already on screen stays
    // there.
    if (dialogText.empty()) {
        if (onComplete) onComplete();
        return;
    }
    ICutsceneCharacterDialog* bubble = side == CharacterSide::Right ? right : side == CharacterSide::Left ? left : nullptr;
    if (!bubble) {
        if (onError) onError(fmt::format("{0} not implemented", Game::CharacterSideName(side)));
        return;
    }
    // Nothing waits for this chain, hence the empty completion; the new bubble appears while the
    // others are still closing.
    HideAllExcept(bubble, [] {});
    // With no follower this changes nothing, and the body stays tied to the transform of its
    // earlier line.
    SetFollower(bubble->Body(), follower);
    bubble->Show(characterName, dialogText, std::move(onComplete));
}

void CutsceneDialogController::ShowCharacterDialog(engine::Transform* follower, CharacterSide side,
                                                   const std::string& characterName, const std::string& dialogText,
                                                   std::function<void()> onComplete, ErrorCallback onError) {
    ShowSpeaker(leftDialog.Get(), rightDialog.Get(), follower, side, characterName, dialogText, std::move(onComplete), onError);
}

void CutsceneDialogController::ShowThoughtCharacterDialog(engine::Transform* follower, CharacterSide side,
                                                          const std::string& characterName, const std::string& dialogText,
                                                          std::function<void()> onComplete, ErrorCallback onError) {
    ShowSpeaker(leftThoughtDialog.Get(), rightThoughtDialog.Get(), follower, side, characterName, dialogText,
                std::move(onComplete), onError);
}

void CutsceneDialogController::ShowAuthorDialog(engine::Transform* follower, const std::string& dialogText,
                                                std::function<void()> onComplete) {
    if (dialogText.empty()) {
        if (onComplete) onComplete();
        return;
    }
    // The author's bubble is used without a null test, so it has to be set, as Awake asserts.
    ICutsceneTextDialog* bubble = authorDialog.Get();
    HideAllExcept(bubble, [] {});
    SetFollower(bubble->Body(), follower);
    bubble->Show(dialogText, std::move(onComplete));
}

} // namespace Talewind::Cutscenes
