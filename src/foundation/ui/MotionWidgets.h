#pragma once
// Small screen decorations: a two-state toggle button, a filling and turning loading ring, a scrolling
// sprite, and spinners. Rotations are degrees per second about the object's local axes.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "tween/Tween.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Material.h"

#include <functional>

/// Turns `t` about its local `axis` by `degrees`.
void RotateLocal(engine::Transform& t, engine::Vector3 axis, float degrees);

class OnOffToggle : public engine::Component {
public:
    engine::ObjectRef<ui::Button> btn;
    engine::ObjectRef<engine::GameObject> on;
    engine::ObjectRef<engine::GameObject> off;
    std::function<void(bool)> OnChangeState;

    bool IsOn() const { return isOn; }
    /// Shows the matching state object and calls OnChangeState, on every assignment.
    void SetIsOn(bool value);

protected:
    void Awake() override;
    bool receivesUpdates() const override { return false; }

private:
    bool isOn = false;
};

class FillTwister : public engine::Component {
public:
    float fillSpeed = 1;   ///< fills per second (stored data may name it "speed")
    float rotateSpeed = 0; ///< degrees per second
    engine::Vector3 rotateAxis{0, 0, 1};
    engine::ObjectRef<ui::Image> image;
    tween::LoopType loopType = tween::LoopType::Restart;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    tween::Tween fillTween;
};

class LoopSpriteFX : public engine::Component {
public:
    float speed = 1; ///< texture widths per second
    engine::Vector2 offset;

protected:
    void Awake() override;
    void Update() override;

private:
    ui::MaterialPtr _material;
};

namespace Talewind::Utilities {
class Rotator : public engine::Component {
public:
    float speed = 0; ///< degrees per second
    engine::Vector3 axis{0, 1, 0};

protected:
    void Update() override;
};
} // namespace Talewind::Utilities

namespace Quorvane::Talewind {
class Rotator : public engine::Component {
public:
    float speed = 0; ///< degrees per second
    engine::Vector3 axis{0, 1, 0};

protected:
    void Update() override;
};
} // namespace Quorvane::Talewind

class UISelfRotateSprite : public engine::Component {
public:
    float _speed = 0; ///< degrees per second about the forward axis

protected:
    void Update() override;
};

class RotateCube : public engine::Component {
public:
    int Degree_per_second = 0; ///< whole degrees per second about the up axis

protected:
    void Update() override;
};
