#pragma once
// The ink book scene's cheat-menu toggle and the quit key. Debug builds only.
#ifndef NDEBUG
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "ink/BookController.h"
#include "ui/Button.h"
#include "ui/Input.h"

namespace Quorvane::Talewind {

/// Both buttons flip the cheat panel's active state.
class CheatMenu : public engine::Component {
public:
    engine::ObjectRef<ui::Button> cheatBtn;
    engine::ObjectRef<ui::Button> showResume;
    engine::ObjectRef<engine::GameObject> cheatPanel;

    /// Keeps the scene's book controller (given by the scene's container; nothing is called on it).
    void Setup(BookController& controller) { bookController = &controller; }
    void ShowHide();

protected:
    void Awake() override;
    void OnDestroy() override;
    bool receivesUpdates() const override { return false; }

private:
    engine::ObjectRef<BookController> bookController;
    int _cheatListener = -1;
    int _resumeListener = -1;
};

/// Quits the app when `key` goes down.
class QuitGameOnKeypress : public engine::Component {
public:
    ui::KeyCode key = ui::KeyCode::Escape;

protected:
    void Update() override;
};

} // namespace Quorvane::Talewind
#endif
