/*
 * Connects the UI to the engine's frame phases and brings canvases and layout up to date before
 * drawing. Hooks are added once per process and look up the display on each run, so it may be
 * closed and opened again without reinstalling them.
 */
#include "ui/UISystem.h"

#include "engine/Application.h"
#include "ui/Canvas.h"
#include "ui/EventSystem.h"
#include "ui/Input.h"
#include "ui/LayoutRebuilder.h"
#include "ui/Screen.h"
#include "ui/render/Display.h"

namespace ui {

namespace {
bool installed = false;
int lastW = 0, lastH = 0;
} // namespace

void UISystem::EnsureInstalled() {
    if (installed) return;
    installed = true;
    engine::Application::AddPhaseHook(engine::FramePhase::Input, [] {
        // Window events come first, so a close request or input that arrived since the last frame
        // is handled in this one.
        Display::PollEvents();
        if (Display::closeRequested() && !engine::Application::isQuitting()) engine::Application::Quit(0);
        Input::BeginFrame();
        EventSystem::ProcessFrame();
    });
    // A fresh run starts without the last run's queued input and with its layout to do.
    engine::Application::resetting().AddListener([] {
        Input::Reset();
        LayoutRebuilder::MarkLayoutForRebuild(nullptr);
    });
    engine::Application::AddPhaseHook(engine::FramePhase::Render, [] {
        if (Display::isOpen()) {
            Display::Render();
        } else {
            // Display::Render calls PrepareFrame itself; this branch keeps layout current while no
            // display is open.
            PrepareFrame();
        }
    });
}

void UISystem::PrepareFrame() {
    // Canvases are updated before the layout rebuild, which then works with their new sizes.
    Canvas::UpdateAllRoots();
    int w = Screen::width(), h = Screen::height();
    if (w != lastW || h != lastH) {
        lastW = w;
        lastH = h;
        LayoutRebuilder::MarkLayoutForRebuild(nullptr);
    }
    LayoutRebuilder::RebuildDirty();
}

} // namespace ui
