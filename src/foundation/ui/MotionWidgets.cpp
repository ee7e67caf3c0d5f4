/*
 * Drives a toggle button, a loading ring, a scrolling sprite and several spinners. The spinners
 * and the ring's turning pass speed times deltaTime to RotateLocal, so their rate does not depend
 * on the frame rate. The ring's fill is left to a looping tween that lives from OnEnable to
 * OnDisable.
 */
#include "foundation/ui/MotionWidgets.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "tweenui/UiTweens.h"
#include "ui/SpriteRenderer.h"

void RotateLocal(engine::Transform& t, engine::Vector3 axis, float degrees) {
    // The axis is not normalised, so its length scales the turn: axis (0, 2, 0) with 10 degrees
    // adds 20 to y.
    t.localEulerAngles = engine::Vector3(t.localEulerAngles.x + axis.x * degrees, t.localEulerAngles.y + axis.y * degrees,
                                         t.localEulerAngles.z + axis.z * degrees);
}

void OnOffToggle::Awake() {
    if (ui::Button* b = btn.Get()) b->onClick.AddListener([this] { SetIsOn(!IsOn()); });
}

void OnOffToggle::SetIsOn(bool value) {
    // Stored before the callback runs, so a listener that asks IsOn() sees the new value.
    isOn = value;
    if (engine::GameObject* o = on.Get()) o->SetActive(value);
    if (engine::GameObject* o = off.Get()) o->SetActive(!value);
    if (OnChangeState) OnChangeState(value);
}

void FillTwister::OnEnable() {
    ui::Image* img = image.Get();
    if (!img) return;
    img->SetFillAmount(0);
    // The inverse of fillSpeed is the seconds per loop: 2 gives 0.5, and zero is not a valid
    // speed. It is read only here, so a change shows at the next enable. The -1 repeats until the
    // tween is killed.
    fillTween = tween::DOFillAmount(img, 1, 1 / fillSpeed).SetEase(tween::Ease::Linear).SetLoops(-1, loopType);
}

void FillTwister::OnDisable() { fillTween.Kill(); }

void FillTwister::Update() { RotateLocal(*transform(), rotateAxis, rotateSpeed * engine::Time::deltaTime()); }

void LoopSpriteFX::Awake() {
    if (auto* renderer = GetComponent<ui::SpriteRenderer>()) {
        _material = renderer->material(); // its own copy: sprites sharing the material do not scroll
        // Scrolling continues from the material's own offset, which replaces one set in the field.
        if (_material) offset = _material->mainTextureOffset;
    }
}

void LoopSpriteFX::Update() {
    offset.x += speed * engine::Time::deltaTime();
    if (_material) _material->mainTextureOffset = offset;
}

void Talewind::Utilities::Rotator::Update() { RotateLocal(*transform(), axis, speed * engine::Time::deltaTime()); }

void Quorvane::Talewind::Rotator::Update() { RotateLocal(*transform(), axis, speed * engine::Time::deltaTime()); }

void UISelfRotateSprite::Update() { RotateLocal(*transform(), {0, 0, 1}, _speed * engine::Time::deltaTime()); }

void RotateCube::Update() {
    RotateLocal(*transform(), {0, 1, 0}, static_cast<float>(Degree_per_second) * engine::Time::deltaTime());
}
