/*
 * Feeds SDL events into ui::Input's queues: pointer, wheel, key and typed text. Window rows count
 * down from the top, so each position is flipped with the window height. Key symbols first go
 * through a table, and unmapped ones are dropped. Only SDL_QUIT gives false; ignored events still
 * give true.
 */
#include "ui/render/SdlEvents.h"

#include "ui/Input.h"

#include <SDL.h>

namespace ui {

namespace {
// SDL's letter keycodes are the lowercase ASCII codes, and the cast relies on KeyCode giving a to
// z the same values.
KeyCode MapKey(SDL_Keycode k) {
    switch (k) {
    case SDLK_ESCAPE: case SDLK_AC_BACK: return KeyCode::Escape;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_RETURN: case SDLK_KP_ENTER: return KeyCode::Return;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_DELETE: return KeyCode::Delete;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_HOME: return KeyCode::Home;
    case SDLK_END: return KeyCode::End;
    default:
        if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(k);
        return KeyCode::None;
    }
}
} // namespace

bool TranslateSdlEvent(const SDL_Event& e, int height) {
    switch (e.type) {
    case SDL_QUIT:
        return false;
    case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT)
            Input::QueuePointer(PointerInput::Kind::Down, {float(e.button.x), float(height - e.button.y)});
        break;
    case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT)
            Input::QueuePointer(PointerInput::Kind::Up, {float(e.button.x), float(height - e.button.y)});
        break;
    case SDL_MOUSEMOTION:
        Input::QueuePointer(PointerInput::Kind::Move, {float(e.motion.x), float(height - e.motion.y)});
        break;
    case SDL_MOUSEWHEEL: {
        int x = 0, y = 0;
        // The position is asked from SDL here, since only the scroll amounts are taken from the
        // event.
        SDL_GetMouseState(&x, &y);
        Input::QueueScroll({float(x), float(height - y)}, {e.wheel.preciseX, e.wheel.preciseY});
        break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        KeyCode k = MapKey(e.key.keysym.sym);
        // Auto-repeated presses are queued as further key-downs, so holding Backspace keeps
        // deleting.
        if (k != KeyCode::None && !e.key.repeat) Input::QueueKey(k, e.type == SDL_KEYDOWN);
        else if (k != KeyCode::None && e.type == SDL_KEYDOWN) Input::QueueKey(k, true);
        break;
    }
    case SDL_TEXTINPUT:
        Input::QueueText(e.text.text);
        break;
    default:
        break;
    }
    return true;
}

} // namespace ui
