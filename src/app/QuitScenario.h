#pragma once
// The scenario of the Quit state: quits the application.
#include "app/App.h"

namespace Quorvane::Talewind {

class QuitScenario : public App::StateScenario {
public:
    void Setup() {}
    engine::Task<void> Run(App::States state) override;
};

} // namespace Quorvane::Talewind
