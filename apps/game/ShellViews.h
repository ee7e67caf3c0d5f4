#pragma once
// The layouts of the shell's windows and notices, built in code: each builder adds its component to
// `parent`'s new child and fills the component's view references.
#include "engine/Math.h"

#include <string>

namespace engine {
class GameObject;
class Transform;
}
namespace ui {
class Button;
}
namespace Quorvane::Talewind {
class UIPopup;
class UILoading;
class UIPopupTechError;
class UIPopupTechWarning;
class UIPopupSkipChapterWarning;
}

namespace game {

/// The colours of the game's own screens.
namespace palette {
inline const engine::Color Screen{0.08f, 0.09f, 0.13f, 1};
inline const engine::Color Panel{0.16f, 0.18f, 0.26f, 1};
inline const engine::Color Card{0.13f, 0.14f, 0.2f, 1};
inline const engine::Color Backdrop{0, 0, 0, 0.6f};
inline const engine::Color Text{0.93f, 0.94f, 0.98f, 1};
} // namespace palette

/// A full-screen view root (inactive) holding a dimmed backdrop and a centred card; returns the card.
engine::GameObject* ModalView(engine::GameObject* owner, const std::string& name, engine::GameObject** viewRoot);
/// A button filling `anchorMin`..`anchorMax` of `parent`.
ui::Button* AddButton(engine::Transform* parent, const std::string& caption, engine::Vector2 anchorMin,
                      engine::Vector2 anchorMax);

Quorvane::Talewind::UIPopup* BuildPopup(engine::Transform* parent);
Quorvane::Talewind::UILoading* BuildLoading(engine::Transform* parent);
Quorvane::Talewind::UIPopupTechError* BuildTechError(engine::Transform* parent);
Quorvane::Talewind::UIPopupTechWarning* BuildTechWarning(engine::Transform* parent);
Quorvane::Talewind::UIPopupSkipChapterWarning* BuildSkipChapterWarning(engine::Transform* parent);

} // namespace game
