/*
 * Fits UI panels to the screen's safe area by turning its pixels into anchor fractions.
 * SafeAreaPanel measures against its canvas and compares area and orientation on each update,
 * anchoring again when they change; SafeAreaSelectedPlatforms limits this to listed platforms
 * through AppliesHere. SafeArea anchors once, at start, against the whole screen.
 * TopPanelSafeAreaController moves nothing and instead chooses between two top panels.
 */
#include "foundation/ui/SafeAreaPanel.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "foundation/utilities/Assert.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace Talewind::Utilities::UI {

namespace {
// The tolerance is relative for large values but never below 1e-6, so comparing with 0 still
// works.
bool Approximately(float a, float b) {
    return std::fabs(a - b) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f);
}
bool SameRect(const engine::Rect& a, const engine::Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
} // namespace

void ApplySafeAreaAnchors(ui::RectTransform& panel, const engine::Rect& safeArea, float width, float height) {
    // A safe area at (0, 100), 1000 wide and 1800 high, on 1000 by 2000 gives anchors (0, 0.05) to
    // (1, 0.95). Both extents must be nonzero. The panel's offsets are not touched, so they act as
    // margins from the safe area's edges.
    panel.SetAnchors({safeArea.x / width, safeArea.y / height},
                     {(safeArea.x + safeArea.width) / width, (safeArea.y + safeArea.height) / height});
}

void SafeAreaPanel::Awake() {
    _rectTransform = ui::RectOf(gameObject());
    ASSERT_IS_SET(gameObject()->name, canvas);
    ASSERT_IS_SCENE_OBJECT(gameObject()->name, canvas);
}

void SafeAreaPanel::Start() { ApplySafeArea(engine::Screen::safeArea(), engine::Screen::orientation()); }

void SafeAreaPanel::Update() {
    engine::Rect area = engine::Screen::safeArea();
    engine::ScreenOrientation orientation = engine::Screen::orientation();
    // _applied stays false until an attempt succeeds, so a panel that could not be fitted at Start
    // is tried again on each update.
    if (!_applied || !SameRect(area, currentSafeArea) || orientation != screenOrientation) {
        ApplySafeArea(area, orientation);
    }
}

void SafeAreaPanel::ApplySafeArea(const engine::Rect& safeArea, engine::ScreenOrientation orientation) {
    if (!AppliesHere()) return;
    ui::Canvas* c = canvas.Get();
    ui::RectTransform* rt = _rectTransform.Get();
    if (!c || !rt) return;
    engine::Rect pixels = c->pixelRect();
    // Guards the division by the canvas size. Returning before the state below is stored leaves
    // the panel due for another try.
    if (Approximately(pixels.width, 0) || Approximately(pixels.height, 0)) return;
    ApplySafeAreaAnchors(*rt, safeArea, pixels.width, pixels.height);
    currentSafeArea = safeArea;
    screenOrientation = orientation;
    _applied = true;
}

void SafeAreaSelectedPlatforms::Start() {
    // An empty list matches no platform, so the panel would keep its authored anchors; the warning
    // makes that visible.
    if (platforms.empty()) engine::Debug::LogWarning("No platform specified for " + gameObject()->name);
    SafeAreaPanel::Start();
}

bool SafeAreaSelectedPlatforms::AppliesHere() const {
    return std::find(platforms.begin(), platforms.end(), engine::AppInfo::platform()) != platforms.end();
}

} // namespace Talewind::Utilities::UI

void SafeArea::Start() {
    panel = ui::RectOf(gameObject());
    ui::RectTransform* rt = panel.Get();
    if (!rt) {
        engine::Debug::LogError("Cannot apply safe area - no RectTransform found on " + gameObject()->name);
        // The whole object goes, not just this component.
        engine::Object::Destroy(gameObject());
        return;
    }
    safeAreaRect = engine::Screen::safeArea();
    float w = static_cast<float>(engine::Screen::width());
    float h = static_cast<float>(engine::Screen::height());
    Talewind::Utilities::UI::ApplySafeAreaAnchors(*rt, safeAreaRect, w, h);
    engine::Debug::Log(fmt::format("New safe area applied to {0}: x={1}, y={2}, w={3}, h={4} on full extents w={5}, h={6}",
                                   gameObject()->name, safeAreaRect.x, safeAreaRect.y, safeAreaRect.width,
                                   safeAreaRect.height, engine::Screen::width(), engine::Screen::height()));
}

void TopPanelSafeAreaController::Awake() {
    ASSERT_IS_SET(gameObject()->name, earsTopPanel, flatTopPanel);
    ASSERT_IS_SCENE_OBJECT(gameObject()->name, earsTopPanel, flatTopPanel);
}

void TopPanelSafeAreaController::Start() {
    float height = static_cast<float>(engine::Screen::height());
    // On an iPhone, a safe area whose height differs from the screen's counts as notched. The
    // tolerance grows with the height, about 0.002 pixels at 2000, so it absorbs only rounding;
    // insets at the sides alone do not count.
    bool notched = engine::AppInfo::platform() == engine::RuntimePlatform::IPhonePlayer &&
                   std::fabs(engine::Screen::safeArea().height - height) >= 1e-6f * std::max(height, 1.0f);
    if (auto* ears = earsTopPanel.Get()) ears->SetActive(notched);
    if (auto* flat = flatTopPanel.Get()) flat->SetActive(!notched);
}
