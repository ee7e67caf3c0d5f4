#pragma once
// Input of the frame: pointer and key events from the display backend (or injected by tests).
//
// Events queue up between frames; at the start of the Input phase the queue becomes the frame's
// events: GetKeyDown and friends answer for that frame, and the event system reads the pointer
// events in order. Screen points are pixels with the origin at the bottom left.
#include "engine/Math.h"

#include <string>
#include <vector>

namespace ui {

enum class KeyCode : int32_t {
    None = 0, Backspace = 8, Tab = 9, Return = 13, Escape = 27, Space = 32, Delete = 127,
    LeftArrow = 276, RightArrow = 275, UpArrow = 273, DownArrow = 274, Home = 278, End = 279,
    A = 97, C = 99, V = 118, X = 120, Z = 122
};

struct PointerInput {
    enum class Kind : int32_t { Down, Up, Move, Scroll };
    Kind kind = Kind::Move;
    engine::Vector2 position;
    engine::Vector2 scrollDelta;
};

struct KeyInput {
    KeyCode key = KeyCode::None;
    bool down = true;
};

class Input {
public:
    /// Queues events for the next frame (backends and tests).
    static void QueuePointer(PointerInput::Kind kind, engine::Vector2 position);
    static void QueueScroll(engine::Vector2 position, engine::Vector2 delta);
    static void QueueKey(KeyCode key, bool down);
    static void QueueText(const std::string& utf8);

    /// Makes the queued events the current frame's (called once at the start of the Input phase).
    static void BeginFrame();
    static void Reset();

    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static engine::Vector2 mousePosition();
    /// Text typed this frame (UTF-8).
    static const std::string& inputString();
    static const std::vector<PointerInput>& pointerEvents();
    static const std::vector<KeyInput>& keyEvents();
};

} // namespace ui
