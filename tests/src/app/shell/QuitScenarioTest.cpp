/*
 * Runs the quit scenario and checks that the application's quitting flag, still false beforehand,
 * is then set.
 */
#include "app/QuitScenario.h"

#include "engine/Application.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

namespace {

class QuitScenarioTest : public testsupport::EngineTest {};

TEST_F(QuitScenarioTest, RunQuitsTheApplication) {
    Quorvane::Talewind::QuitScenario quit;
    EXPECT_FALSE(engine::Application::isQuitting());
    (void)quit.Run(Quorvane::Talewind::App::States::Quit);
    EXPECT_TRUE(engine::Application::isQuitting());
}

} // namespace
