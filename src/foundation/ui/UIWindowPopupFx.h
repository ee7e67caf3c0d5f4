#pragma once
// Pops a window's elements in when it opens (each a little longer than the one before) and squashes
// the first element when it closes.
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "tween/Tween.h"

#include <vector>

namespace Common::UI {

class UIBase;

class UIWindowPopupFx : public engine::Component {
public:
    float animationTime = 0.5f;        ///< seconds of the first element's pop-in
    float delayBetweenElements = 0.2f; ///< each further element lasts this x sequenceDecayCoeff longer
    float sequenceDecayCoeff = 0.9f;
    float startScale = 0.3f;           ///< factor an element's scale starts from
    /// Editor-set: the parts that pop in, in order (at least one).
    std::vector<engine::ObjectRef<engine::Transform>> elements;
    float exitTime = 0.2f;             ///< seconds of the squash on closing
    float exitScale = 0;               ///< vertical scale the squash goes to
    /// Raised once per element that finished popping in.
    engine::Event<> EffectEnded;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    bool receivesUpdates() const override { return false; }

private:
    void StartAction();
    void CancelAction();
    void FinishScaleTweens();

    engine::ObjectRef<UIBase> _popup;
    float _time = 0;
    float _currDelay = 0;
    std::vector<tween::Tween> _scaleTweens;
    int _openId = 0;
    int _closeId = 0;
};

} // namespace Common::UI
