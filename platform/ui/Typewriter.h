#pragma once
// Reveals a label's characters at a given number of characters per second (game time). Rich-text
// tags are never split: characters are counted without their tags.
#include "engine/Component.h"
#include "engine/Object.h"

#include <functional>

namespace ui {

class Text;

class Typewriter : public engine::Component {
public:
    Typewriter() = default;
    Typewriter(const Typewriter&) = default;

    /// Starts revealing the label on this object from its first character; onComplete (may be empty)
    /// runs once the whole text shows. A speed of 0 or less shows everything at once.
    void Play(float charactersPerSecond, std::function<void()> onComplete = {});
    /// Sets the label's text, then plays it.
    void Play(const std::string& text, float charactersPerSecond, std::function<void()> onComplete = {});
    /// Shows the whole text now and runs the completion.
    void Skip();
    bool isPlaying() const { return _playing; }
    float speed() const { return _speed; }

protected:
    void Update() override;
    void OnDisable() override;

private:
    Text* Label() const;
    void Finish();
    float _speed = 0;
    double _elapsed = 0;
    bool _playing = false;
    std::function<void()> _onComplete;
};

} // namespace ui
