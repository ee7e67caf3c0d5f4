#include "nodeplayer/GameController.h"

namespace Talewind::Game {

using Cutscenes::Cutscene;

void GameController::SetCutscene(const Books::Book::Item& bookItem, const Cutscene::Item& value,
                                 std::function<void(Cutscene*)> onComplete, std::function<void()> onFinish) {
    // The story goes on past a cutscene that cannot be shown: logged, then none shown and finished.
    auto onError = [onComplete, onFinish](const std::string& error) {
        OnCutsceneLoadError(error);
        if (onComplete) onComplete(nullptr);
        if (onFinish) onFinish();
    };
    cutscene.Get()->Set(bookItem, value, std::move(onComplete), std::move(onFinish), std::move(onError));
}

} // namespace Talewind::Game
