#pragma once
// Automatic play, a tool for testing: a project object that reads the book by itself. Every
// `interval` seconds of game time it meets the first waiting screen with its free default: the first
// launch's notice, the chapter loading screen's tap to continue, the chapter title card, the name
// entry (the proposed name), the dressing room (the outfit worn, confirmed), the item popups' OK, the
// graphic choices (the first free card, taken, then continue), the phone's first free answer or its
// continue, the cutscene dialogue's continue, the dialogue panel's first answer that costs nothing or,
// without answers, its continue; in the node-book game scene the windows of NodeBookAutoplay.h. It
// stops at the chapter-end summary (or the node book's chapter-finish screen). When the book's
// developer options register it switches their AutoContinue on.
//
// The game turns it on with --autoplay (Autoplay::Begin) in debug builds; tests add it themselves.
#include "engine/Component.h"

#include <string>

namespace game {

class Autoplay : public engine::Component {
public:
    /// Seconds between two actions: the screens' own animations finish in between.
    float interval = 0.35f;
    /// What the last action pressed ("" before the first), for logs and tests.
    const std::string& lastAction() const { return _lastAction; }
    /// True once the chapter-end summary is open.
    bool atChapterEnd() const { return _atChapterEnd; }

    /// Adds the driver to a new object kept across scene loads.
    static Autoplay* Begin();

protected:
    void Awake() override;
    void Update() override;

private:
    bool Act();
    void Did(const std::string& action);

    float _wait = 0;
    bool _atChapterEnd = false;
    std::string _lastAction;
};

} // namespace game
