#pragma once
// A fresh engine with an offscreen display of 540x960 pixels (a 1080x1920 canvas at half scale).
#include "support/EngineTest.h"

#include "engine/GameObject.h"
#include "ui/Camera.h"
#include "ui/Canvas.h"
#include "ui/Input.h"
#include "ui/RectTransform.h"
#include "ui/render/Display.h"

namespace uitest {

class UITest : public testsupport::EngineTest {
public:
    void SetUp() override {
        EngineTest::SetUp();
        ui::Input::Reset();
        ui::DisplayOptions o;
        o.mode = ui::DisplayMode::Offscreen;
        ASSERT_TRUE(ui::Display::Open(o));
    }
    void TearDown() override {
        EngineTest::TearDown();
        ui::Display::Close();
        ui::Input::Reset();
    }

    /// The main camera at (0, 0, -10) on a black background: 100 pixels per world unit on the
    /// 960-pixel screen.
    ui::Camera* MakeMainCamera() {
        engine::GameObject* go = engine::GameObject::Create("Main Camera");
        go->tag = "MainCamera";
        go->transform()->localPosition = {0, 0, -10};
        ui::Camera* camera = go->AddComponent<ui::Camera>();
        camera->orthographicSize = 4.8f;
        camera->backgroundColor = engine::Color::black();
        return camera;
    }
    /// A root canvas; its world space is screen pixels.
    ui::Canvas* MakeCanvas(const char* name = "Canvas") {
        return engine::GameObject::Create(name)->AddComponent<ui::Canvas>();
    }
    /// A child with a rect transform at a fixed size, centred on `anchoredPosition` (canvas units
    /// from the parent's centre).
    template <class T>
    T* MakeWidget(engine::Transform* parent, engine::Vector2 anchoredPosition, engine::Vector2 size, const char* name = "W") {
        engine::GameObject* go = engine::GameObject::Create(name, parent);
        T* t = go->AddComponent<T>();
        ui::RectTransform* rt = ui::RectOf(go);
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(anchoredPosition);
        return t;
    }
    /// Draws a frame and reads a pixel (y from the bottom).
    engine::Color32 Pixel(int x, int y) { return ui::Display::ReadPixel(x, y); }
    void Tap(engine::Vector2 p) {
        ui::Input::QueuePointer(ui::PointerInput::Kind::Down, p);
        ui::Input::QueuePointer(ui::PointerInput::Kind::Up, p);
        Step();
    }
};

inline bool Near(engine::Color32 a, engine::Color32 b, int tolerance = 6) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

} // namespace uitest
