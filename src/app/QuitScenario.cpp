/*
 * Asks the engine to quit, then completes without executing a termination.
 */
#include "app/QuitScenario.h"

#include "engine/Application.h"

namespace Quorvane::Talewind {

engine::Task<void> QuitScenario::Run(App::States) {
    engine::Application::Quit();
    co_return;
}

} // namespace Quorvane::Talewind
