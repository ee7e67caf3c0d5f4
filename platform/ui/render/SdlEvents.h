#pragma once
// Translation of SDL events into ui::Input.
union SDL_Event;

namespace ui {
/// Queues the event in ui::Input; `height` turns window rows into y-up screen points. False on quit.
bool TranslateSdlEvent(const SDL_Event& e, int height);
} // namespace ui
