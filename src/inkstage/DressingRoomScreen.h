#pragma once
// The dressing room's screen as the book scene lays it out on a 1080x1920 canvas: the tab bar on top,
// the bubble with the description, the arrows and the buy, choose, yes and no buttons at the bottom,
// the hide button, and a swipe area over the figure. The figure's container is a stage object (the
// figure is a stage character), placed where the figure stands.
//
//   auto* room = BuildDressingRoom(sceneRoot, "dressPrice", "dressPriceType");
//   container.Bind<DressingRoomController>().FromInstance(room);
#include "inkstage/DressingRoomController.h"

#include <string>

namespace Quorvane::Talewind {

/// Builds the screen under `parent` (hidden until an opening) and its component, wired and awake.
DressingRoomController* BuildDressingRoom(engine::Transform* parent, const std::string& dressPriceVariable = "dressPrice",
                                          const std::string& dressPriceTypeVariable = "dressPriceType");

} // namespace Quorvane::Talewind
