#pragma once
// The component on the root of every cutscene template of a node book: the cutscene's key and the
// asset it was made from (both filled in by the cutscene controller when it places an instance), and
// the completion that the cutscene's own graph raises when it ends. The controller chains its clean-up
// to that completion.
#include "content/saves/Keys.h"
#include "engine/Component.h"

#include <functional>
#include <string>

namespace Talewind::Game::Cutscenes {

class Cutscene : public engine::Component {
public:
    using Item = CutsceneItem;

    Item item;
    std::string assetName;
    /// Raised by Complete; does nothing until the controller adds its clean-up.
    std::function<void()> OnComplete = [] {};

    /// Raises OnComplete; the cutscene's graph calls it when it ends.
    void Complete();
    /// Runs `action` after what OnComplete already does.
    void AddOnComplete(std::function<void()> action);

protected:
    bool receivesUpdates() const override { return false; }
};

} // namespace Talewind::Game::Cutscenes
