#pragma once
// Small builders for the stand-ins' own screens (the shown ad, the notification banner, the
// developer options panel): an overlay canvas and stretched rectangles with an image, a label or a
// button. Positions are canvas units; anchors are fractions of the parent.
#include "engine/Math.h"

#include <string>

namespace engine {
class GameObject;
class Transform;
}
namespace ui {
class Button;
class Image;
class Text;
}

namespace sdk {

struct SdkUi {
    /// A root overlay canvas drawn above the game in `sortingOrder`, kept across scene loads.
    static engine::GameObject* OverlayCanvas(const std::string& name, int sortingOrder);
    /// A child spanning `anchorMin`..`anchorMax` of its parent, inset by `inset` canvas units.
    static engine::GameObject* Area(engine::Transform* parent, const std::string& name, engine::Vector2 anchorMin,
                                    engine::Vector2 anchorMax, float inset = 0);
    static ui::Image* Fill(engine::GameObject* area, engine::Color color);
    static ui::Text* Label(engine::GameObject* area, const std::string& text, int fontSize, engine::Color color);
    /// A button with a background and a centred label.
    static ui::Button* TextButton(engine::GameObject* area, const std::string& text, int fontSize);
};

} // namespace sdk
