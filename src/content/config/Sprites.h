#pragma once
// Pictures named by the content configuration: a sprite reference is the path of a picture among the
// app's resources (without extension; ".png", ".jpg", ".jpeg" or ".bmp" is tried in that order).
#include "content/config/References.h"
#include "ui/Sprite.h"

namespace Talewind::Configs {

/// One sprite over the whole picture. nullptr for an unset reference; a picture that is missing or
/// does not decode logs a warning naming the reference and gives nullptr.
ui::SpritePtr LoadSprite(const SpriteReference& reference);

} // namespace Talewind::Configs
