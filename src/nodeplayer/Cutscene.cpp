#include "nodeplayer/Cutscene.h"

namespace Talewind::Game::Cutscenes {

void Cutscene::Complete() {
    // A copy: the clean-up destroys this object.
    const std::function<void()> complete = OnComplete;
    if (complete) complete();
}

void Cutscene::AddOnComplete(std::function<void()> action) {
    OnComplete = [before = std::move(OnComplete), action = std::move(action)] {
        if (before) before();
        if (action) action();
    };
}

} // namespace Talewind::Game::Cutscenes
