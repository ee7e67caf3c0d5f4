#pragma once
// Positions on a canvas from world, viewport and screen points, for the dialogue screens: the
// foundation's conversions under the dialogue screens' namespace.
#include "foundation/ui/CanvasPositioning.h"

namespace Quorvane::Talewind::UI {

using CanvasPositioningExtensions = ::Talewind::Utilities::UI::CanvasPositioningExtensions;

} // namespace Quorvane::Talewind::UI
