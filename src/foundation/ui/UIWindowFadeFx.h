#pragma once
// Fades a window's canvas group in when it opens and out when it closes.
#include "engine/Component.h"
#include "engine/Object.h"
#include "tween/Tween.h"
#include "ui/CanvasGroup.h"

namespace Common::UI {

class UIBase;

class UIWindowFadeFx : public engine::Component {
public:
    /// Editor-set seconds; 0 switches at once.
    float fadeInDuration = 0;
    float fadeOutDuration = 0;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    bool receivesUpdates() const override { return false; }

private:
    void Opening();
    void Closing();

    engine::ObjectRef<UIBase> _popup;
    engine::ObjectRef<ui::CanvasGroup> _canvasGroup;
    tween::Tween _fadeTween;
    int _openId = 0;
    int _closeId = 0;
};

} // namespace Common::UI
