#pragma once
// The app-flow dispatcher's ports: requests to go into a book and back to the menu.
#include "foundation/ui/DIContract.h"
#include "rx/ReactiveCommand.h"

namespace Quorvane::Talewind {

class CDispatcher : public Common::DIContract {
public:
    rx::ReactiveCommand<> GoToGame;
    rx::ReactiveCommand<> ReturnToMenu;
};

} // namespace Quorvane::Talewind
