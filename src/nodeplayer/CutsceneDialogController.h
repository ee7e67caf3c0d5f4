#pragma once
// The bubbles of a cutscene: a left and a right speech bubble, a left and a right thought bubble and
// the author's bubble on a canvas of the cutscene, seen through its camera. For each line it starts
// hiding the other bubbles (in the order author, left, right, left thought, right thought), ties the
// chosen bubble's body to a transform of the cutscene and shows the ready-made text. After the
// frame's animation has moved the figures, every body is anchored at the viewport point of the
// transform it follows, so a bubble stays with its figure; a body keeps following its last transform,
// also while hidden.
//
// The game scene's bubble windows (src/nodescreens) implement the two interfaces below.
#include "content/saves/CharacterSide.h"
#include "engine/Component.h"
#include "engine/Transform.h"
#include "nodeplayer/DialogWindows.h"
#include "ui/Camera.h"
#include "ui/Canvas.h"
#include "ui/RectTransform.h"

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Talewind::Cutscenes {

/// A speaker's bubble whose body a cutscene moves.
class ICutsceneCharacterDialog : public virtual Game::ICharacterDialogWindow {
public:
    virtual ui::RectTransform* Body() const = 0;
};

/// The author's bubble whose body a cutscene moves.
class ICutsceneTextDialog : public virtual Game::ITextDialogWindow {
public:
    virtual ui::RectTransform* Body() const = 0;
};

class CutsceneDialogController : public engine::Component {
public:
    using CharacterSide = Game::CharacterSide;
    using ErrorCallback = std::function<void(const std::string&)>;

    engine::ObjectRef<ui::Camera> cutsceneCamera;
    engine::ObjectRef<ui::Canvas> canvas;
    engine::ObjectRef<ICutsceneCharacterDialog> leftDialog;
    engine::ObjectRef<ICutsceneCharacterDialog> rightDialog;
    engine::ObjectRef<ICutsceneCharacterDialog> leftThoughtDialog;
    engine::ObjectRef<ICutsceneCharacterDialog> rightThoughtDialog;
    engine::ObjectRef<ICutsceneTextDialog> authorDialog;

    /// A speech line at `follower`; onComplete on the tap (at once for an empty text), onError with
    /// "{0} not implemented" for a side other than Left and Right.
    void ShowCharacterDialog(engine::Transform* follower, CharacterSide side, const std::string& characterName,
                             const std::string& dialogText, std::function<void()> onComplete, ErrorCallback onError);
    /// As ShowCharacterDialog, in a thought bubble.
    void ShowThoughtCharacterDialog(engine::Transform* follower, CharacterSide side, const std::string& characterName,
                                    const std::string& dialogText, std::function<void()> onComplete, ErrorCallback onError);
    /// The author's line at `follower`; onComplete on the tap (at once for an empty text).
    void ShowAuthorDialog(engine::Transform* follower, const std::string& dialogText, std::function<void()> onComplete);
    /// Hides the five bubbles one after another, then onComplete.
    void HideAllDialogs(std::function<void()> onComplete);
    /// Hides every bubble but `dialog` one after another, then onComplete.
    void HideAllExcept(const Game::IDialogWindow* dialog, std::function<void()> onComplete);
    /// Makes `dialog` (a bubble's body) follow `follower`, replacing its earlier follower; nothing when
    /// either is missing.
    void SetFollower(ui::RectTransform* dialog, engine::Transform* follower);

    /// The bodies and the transforms they follow, in the order first tied.
    const std::vector<std::pair<engine::ObjectRef<ui::RectTransform>, engine::ObjectRef<engine::Transform>>>&
    followers() const {
        return _followers;
    }
    /// Anchors every body at its follower's viewport point (the frame does it after the animation).
    void Follow();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    bool receivesUpdates() const override { return false; }

private:
    /// The bubbles in their hiding order.
    std::array<Game::IDialogWindow*, 5> HideOrder() const;
    void HideFrom(size_t index, const Game::IDialogWindow* except, std::function<void()> onComplete);
    void ShowSpeaker(ICutsceneCharacterDialog* left, ICutsceneCharacterDialog* right, engine::Transform* follower,
                     CharacterSide side, const std::string& characterName, const std::string& dialogText,
                     std::function<void()> onComplete, const ErrorCallback& onError);

    std::vector<std::pair<engine::ObjectRef<ui::RectTransform>, engine::ObjectRef<engine::Transform>>> _followers;
};

} // namespace Talewind::Cutscenes
