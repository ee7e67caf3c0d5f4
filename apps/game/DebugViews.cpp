/*
 * Builds one panel widget in code and stacks its read-outs inside it, each a component whose text
 * field is pointed at a label made here. With NDEBUG defined the builder is an empty function, so
 * callers need no condition of their own.
 */
#include "DebugViews.h"

#ifndef NDEBUG
#include "ShellViews.h"

#include "app/debug/DebugOverlay.h"
#include "app/debug/PanelWidgets.h"
#include "engine/GameObject.h"
#include "sdk/SdkUi.h"
#include "ui/CanvasGroup.h"
#include "ui/Text.h"

namespace game {

using sdk::SdkUi;
using namespace Quorvane::Talewind;

namespace {
constexpr int kOverlaySize = 26;

// Makes a row of the parent and returns its label, empty at first. Heights are fractions counted
// from the bottom, so top must be the larger: 1.0 to 0.62 takes 38 % of the widget.
ui::Text* Line(engine::Transform* parent, const char* name, float top, float bottom) {
    engine::GameObject* area = SdkUi::Area(parent, name, {0.04f, bottom}, {0.96f, top});
    return SdkUi::Label(area, "", kOverlaySize, engine::Color::white());
}
} // namespace

void BuildDebugOverlay() {
    engine::GameObject* canvas = SdkUi::OverlayCanvas("DebugOverlay", 300);
    engine::GameObject* widget = SdkUi::Area(canvas->transform(), "PanelWidget", {0.62f, 0.86f}, {0.98f, 0.985f});
    SdkUi::Fill(widget, {0, 0, 0, 0.55f});
    widget->AddComponent<PanelWidget>()->_widgetType = WidgetType::Base;

    // Each row begins where the one above it ends (0.62, 0.42, 0.22), so moving one bound means
    // moving its neighbour's too.
    widget->AddComponent<ProjectVersion>()->_version = Line(widget->transform(), "Version", 1.0f, 0.62f);
    widget->AddComponent<UsedMemory>()->_currentUsedMemory = Line(widget->transform(), "Memory", 0.62f, 0.42f);
    widget->AddComponent<FPSCounter>()->_text = Line(widget->transform(), "FPS", 0.42f, 0.22f);

    auto* log = widget->AddComponent<LogNotification>();
    log->_warning = Line(widget->transform(), "Warnings", 0.22f, 0.0f);
    // The error count shares the bottom row with the warnings, from the middle rightwards.
    engine::GameObject* errors = SdkUi::Area(widget->transform(), "Errors", {0.5f, 0.0f}, {0.96f, 0.22f});
    log->_error = SdkUi::Label(errors, "", kOverlaySize, {1, 0.45f, 0.4f, 1});
    engine::GameObject* sign = SdkUi::Area(widget->transform(), "ErrorSign", {0.0f, 0.0f}, {0.04f, 1.0f});
    SdkUi::Fill(sign, {1, 0.2f, 0.2f, 1});
    log->_errorSign = sign->AddComponent<ui::CanvasGroup>();
    sign->SetActive(false);
}

} // namespace game
#else
namespace game {
void BuildDebugOverlay() {}
} // namespace game
#endif
