/*
 * Turns elapsed game time into a visible character count on the Text of the same object. Play
 * resets the clock and hides the text, and Update reveals it until Finish shows everything and
 * runs the callback. Disabling the component, or losing the label, ends the run without the
 * callback.
 */
#include "ui/Typewriter.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "ui/Text.h"

#include <cmath>

namespace ui {

Text* Typewriter::Label() const { return GetComponent<Text>(); }

void Typewriter::Play(const std::string& text, float cps, std::function<void()> onComplete) {
    if (Text* t = Label()) t->SetText(text);
    Play(cps, std::move(onComplete));
}

// Playing again during a run replaces the earlier callback without running it. With nothing to
// reveal, the new callback runs before Play returns.
void Typewriter::Play(float cps, std::function<void()> onComplete) {
    _speed = cps;
    _elapsed = 0;
    _onComplete = std::move(onComplete);
    _playing = true;
    Text* t = Label();
    if (!t || cps <= 0 || t->characterCount() == 0) {
        Finish();
        return;
    }
    t->SetVisibleCharacters(0);
}

void Typewriter::Update() {
    if (!_playing) return;
    Text* t = Label();
    if (!t) {
        _playing = false;
        return;
    }
    _elapsed += engine::Time::deltaTime();
    // At 10 characters per second, 0.5 s shows 5. The small addend keeps a product such as
    // 4.9999999 from flooring to 4.
    auto shown = static_cast<int>(std::floor(_elapsed * _speed + 1e-6));
    if (shown >= t->characterCount()) {
        Finish();
        return;
    }
    t->SetVisibleCharacters(shown);
}

void Typewriter::Skip() {
    if (!_playing) {
        if (Text* t = Label()) t->SetVisibleCharacters(-1);
        return;
    }
    Finish();
}

void Typewriter::Finish() {
    _playing = false;
    if (Text* t = Label()) t->SetVisibleCharacters(-1);
    // Moved out and cleared before the call, so a callback that starts another Play does not lose
    // its new state.
    auto done = std::move(_onComplete);
    _onComplete = nullptr;
    if (done) done();
}

void Typewriter::OnDisable() {
    // A label whose typing was interrupted shows its whole text.
    if (_playing) {
        _playing = false;
        _onComplete = nullptr;
        if (Text* t = Label()) t->SetVisibleCharacters(-1);
    }
}

} // namespace ui
