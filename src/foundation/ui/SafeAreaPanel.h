#pragma once
// Panels that shrink to the screen's safe area. Anchors are fractions of the canvas's pixel rectangle
// (SafeAreaPanel) or of the screen (SafeArea); safe areas are pixels from the bottom left.
#include "engine/Component.h"
#include "engine/Device.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "ui/Canvas.h"
#include "ui/RectTransform.h"

#include <vector>

namespace Talewind::Utilities::UI {

/// Anchors of `safeArea` within an area of `width` x `height` pixels.
void ApplySafeAreaAnchors(ui::RectTransform& panel, const engine::Rect& safeArea, float width, float height);

class SafeAreaPanel : public engine::Component {
public:
    /// Editor-set: the canvas the panel lies on (a scene object).
    engine::ObjectRef<ui::Canvas> canvas;

    ui::RectTransform* RectTransform() const { return _rectTransform.Get(); }
    /// Applies `safeArea` in `orientation`; nothing is stored while the canvas has no pixel size.
    void ApplySafeArea(const engine::Rect& safeArea, engine::ScreenOrientation orientation);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    /// False where the panel is not to be adjusted.
    virtual bool AppliesHere() const { return true; }

    engine::ObjectRef<ui::RectTransform> _rectTransform;
    engine::Rect currentSafeArea;
    engine::ScreenOrientation screenOrientation = engine::ScreenOrientation::Portrait;
    bool _applied = false; // auto-rotation (no orientation) until the first application
};

/// A safe-area panel adjusted only on the listed platforms.
class SafeAreaSelectedPlatforms : public SafeAreaPanel {
public:
    std::vector<engine::RuntimePlatform> platforms;

protected:
    void Start() override;
    bool AppliesHere() const override;
};

} // namespace Talewind::Utilities::UI

/// Applies the screen's safe area once, when it starts.
class SafeArea : public engine::Component {
public:
    engine::ObjectRef<ui::RectTransform> panel;
    engine::Rect safeAreaRect;

protected:
    void Start() override;
    bool receivesUpdates() const override { return false; }
};

/// Shows the notched top bar on a notched iPhone screen, the flat one elsewhere.
class TopPanelSafeAreaController : public engine::Component {
public:
    engine::ObjectRef<engine::GameObject> earsTopPanel;
    engine::ObjectRef<engine::GameObject> flatTopPanel;

protected:
    void Awake() override;
    void Start() override;
    bool receivesUpdates() const override { return false; }
};
