/*
 * Holds input in two buffers inside one shared state object: the Queue calls append to the queued
 * half, and the getters answer from the frame half. BeginFrame moves queued input across and
 * updates the held keys, button and mouse position, so an event stays invisible to the getters
 * until the next BeginFrame.
 */
#include "ui/Input.h"

#include <algorithm>
#include <set>

namespace ui {

namespace {
struct State {
    std::vector<PointerInput> queuedPointer, framePointer;
    std::vector<KeyInput> queuedKeys, frameKeys;
    std::string queuedText, frameText;
    std::set<KeyCode> held;
    bool buttonHeld = false;
    bool buttonDown = false;
    bool buttonUp = false;
    engine::Vector2 mouse;
};
State& S() {
    static State s;
    return s;
}
} // namespace

void Input::QueuePointer(PointerInput::Kind kind, engine::Vector2 position) {
    S().queuedPointer.push_back({kind, position, {}});
}
void Input::QueueScroll(engine::Vector2 position, engine::Vector2 delta) {
    S().queuedPointer.push_back({PointerInput::Kind::Scroll, position, delta});
}
void Input::QueueKey(KeyCode key, bool down) { S().queuedKeys.push_back({key, down}); }
void Input::QueueText(const std::string& utf8) { S().queuedText += utf8; }

// Swapping and then clearing drops the previous frame's events and keeps the vectors' storage for
// reuse. References from pointerEvents, keyEvents and inputString see new contents after this
// call.
void Input::BeginFrame() {
    State& s = S();
    s.framePointer.swap(s.queuedPointer);
    s.queuedPointer.clear();
    s.frameKeys.swap(s.queuedKeys);
    s.queuedKeys.clear();
    s.frameText.swap(s.queuedText);
    s.queuedText.clear();
    // Down and up last one frame, while buttonHeld carries over. A press and release in one batch
    // sets both flags and leaves buttonHeld false.
    s.buttonDown = s.buttonUp = false;
    for (auto& p : s.framePointer) {
        if (p.kind == PointerInput::Kind::Scroll) continue;
        s.mouse = p.position;
        if (p.kind == PointerInput::Kind::Down) {
            s.buttonDown = true;
            s.buttonHeld = true;
        } else if (p.kind == PointerInput::Kind::Up) {
            s.buttonUp = true;
            s.buttonHeld = false;
        }
    }
    // Events apply in order, so the last one for a key decides whether it stays held; repeated
    // downs change nothing in the set.
    for (auto& k : s.frameKeys) {
        if (k.down) s.held.insert(k.key); else s.held.erase(k.key);
    }
}

void Input::Reset() { S() = State{}; }

bool Input::GetKeyDown(KeyCode key) {
    auto& k = S().frameKeys;
    return std::any_of(k.begin(), k.end(), [key](const KeyInput& e) { return e.key == key && e.down; });
}
bool Input::GetKeyUp(KeyCode key) {
    auto& k = S().frameKeys;
    return std::any_of(k.begin(), k.end(), [key](const KeyInput& e) { return e.key == key && !e.down; });
}
bool Input::GetKey(KeyCode key) { return S().held.count(key) > 0; }
bool Input::GetMouseButton(int button) { return button == 0 && S().buttonHeld; }
bool Input::GetMouseButtonDown(int button) { return button == 0 && S().buttonDown; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && S().buttonUp; }
engine::Vector2 Input::mousePosition() { return S().mouse; }
const std::string& Input::inputString() { return S().frameText; }
const std::vector<PointerInput>& Input::pointerEvents() { return S().framePointer; }
const std::vector<KeyInput>& Input::keyEvents() { return S().frameKeys; }

} // namespace ui
