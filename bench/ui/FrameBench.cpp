// Render time of whole frames on the offscreen software renderer (540x960).
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "ui/Camera.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/LayoutGroup.h"
#include "ui/LayoutRebuilder.h"
#include "ui/MeshRenderer.h"
#include "ui/RectTransform.h"
#include "ui/SpriteRenderer.h"
#include "ui/Text.h"
#include "ui/render/Display.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

using namespace ui;
using engine::Color;
using engine::GameObject;

namespace {

void OpenDisplay() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    engine::Application::Reset();
    DisplayOptions o;
    o.mode = DisplayMode::Offscreen;
    Display::Open(o);
}

/// 300 widgets on a 1080x1920 canvas: 150 images and 150 labels in rows of a scrolling list.
void BuildWidgets(bool images = true, bool labels = true) {
    Canvas* canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
    for (int i = 0; i < 150; ++i) {
        GameObject* row = GameObject::Create("Row", canvas->transform());
        auto* img = row->AddComponent<Image>();
        img->color = Color{0.2f + 0.004f * float(i), 0.3f, 0.5f, 1};
        img->SetEnabled(images);
        RectTransform* rt = RectOf(row);
        rt->SetSizeDelta({500, 60});
        rt->SetAnchoredPosition({i % 2 == 0 ? -270.0f : 270.0f, 900.0f - 24.0f * float(i / 2)});
        if (!labels) continue;
        auto* label = GameObject::Create("Label", row->transform())->AddComponent<Text>();
        label->SetFontSize(28);
        label->SetText("Row " + std::to_string(i) + " <b>label</b> — Строка");
        RectTransform* lr = label->rectTransform();
        lr->SetAnchors({0, 0}, {1, 1});
        lr->SetSizeDelta({-20, 0});
    }
}

void BM_StaticUiFrame300Widgets(benchmark::State& state) {
    OpenDisplay();
    BuildWidgets();
    engine::Application::Step(1.0 / 60); // first frame rasterises the labels
    for (auto _ : state) Display::Render();
    state.counters["drawCalls"] = Display::lastDrawCalls();
    engine::Application::Reset();
    Display::Close();
}
BENCHMARK(BM_StaticUiFrame300Widgets)->Unit(benchmark::kMillisecond);

/// The same frame split: only the 150 images, or only the 150 labels.
void BM_StaticUiFrameImagesOnly(benchmark::State& state) {
    OpenDisplay();
    BuildWidgets(true, false);
    engine::Application::Step(1.0 / 60);
    for (auto _ : state) Display::Render();
    engine::Application::Reset();
    Display::Close();
}
BENCHMARK(BM_StaticUiFrameImagesOnly)->Unit(benchmark::kMillisecond);

void BM_StaticUiFrameLabelsOnly(benchmark::State& state) {
    OpenDisplay();
    BuildWidgets(false, true);
    engine::Application::Step(1.0 / 60);
    for (auto _ : state) Display::Render();
    engine::Application::Reset();
    Display::Close();
}
BENCHMARK(BM_StaticUiFrameLabelsOnly)->Unit(benchmark::kMillisecond);

/// A frame after something marked the layout dirty: 150 rows (image and wrapped label) in a
/// vertical group with a content-size fitter are laid out again, then drawn.
void BM_RelayoutFrame150Rows(benchmark::State& state) {
    OpenDisplay();
    Canvas* canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
    auto* group = GameObject::Create("List", canvas->transform())->AddComponent<VerticalLayoutGroup>();
    group->childForceExpandHeight = false;
    group->spacing = 4;
    group->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    RectOf(group->gameObject())->SetSizeDelta({1000, 0});
    for (int i = 0; i < 150; ++i) {
        auto* row = GameObject::Create("Row", group->transform())->AddComponent<VerticalLayoutGroup>();
        row->childForceExpandHeight = false;
        row->padding = {10, 10, 6, 6};
        row->gameObject()->AddComponent<Image>()->color = Color{0.2f, 0.3f, 0.5f, 1};
        auto* label = GameObject::Create("Label", row->transform())->AddComponent<Text>();
        label->SetFontSize(28);
        label->SetText("Row " + std::to_string(i) + " with a text long enough to wrap over two lines of the row");
    }
    engine::Application::Step(1.0 / 60);
    for (auto _ : state) {
        LayoutRebuilder::MarkLayoutForRebuild(nullptr);
        Display::Render();
    }
    engine::Application::Reset();
    Display::Close();
}
BENCHMARK(BM_RelayoutFrame150Rows)->Unit(benchmark::kMillisecond);

void BM_EmptyFrame(benchmark::State& state) {
    OpenDisplay();
    GameObject::Create("Canvas")->AddComponent<Canvas>();
    engine::Application::Step(1.0 / 60);
    for (auto _ : state) Display::Render();
    engine::Application::Reset();
    Display::Close();
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMillisecond);

void BM_StageFrame50Sprites10Meshes(benchmark::State& state) {
    OpenDisplay();
    const bool withSprites = state.range(0) & 1, withMeshes = state.range(0) & 2;
    GameObject* camObject = GameObject::Create("Camera");
    camObject->transform()->localPosition = {0, 0, -10};
    camObject->AddComponent<Camera>();
    auto texture = Texture::Solid(128, 128, {200, 120, 80, 255});
    auto sprite = Sprite::Create(texture);
    for (int i = 0; i < (withSprites ? 50 : 0); ++i) {
        GameObject* go = GameObject::Create("Sprite");
        go->transform()->localPosition = {-2.5f + 0.1f * float(i), -4.0f + 0.16f * float(i), 0};
        go->AddComponent<SpriteRenderer>()->sprite = sprite;
    }
    for (int m = 0; m < (withMeshes ? 10 : 0); ++m) {
        GameObject* go = GameObject::Create("Mesh");
        go->transform()->localPosition = {-2.0f + 0.4f * float(m), 0, 0};
        auto* mr = go->AddComponent<MeshRenderer>();
        mr->texture = texture;
        // A 6x10 grid of quads, as a skinned character's attachments give.
        for (int y = 0; y <= 10; ++y) {
            for (int x = 0; x <= 6; ++x) {
                mr->mesh->vertices.push_back({0.15f * float(x), 0.3f * float(y), 0});
                mr->mesh->uv.push_back({float(x) / 6, float(y) / 10});
            }
        }
        for (int y = 0; y < 10; ++y) {
            for (int x = 0; x < 6; ++x) {
                int a = y * 7 + x;
                mr->mesh->triangles.insert(mr->mesh->triangles.end(), {a, a + 1, a + 8, a, a + 8, a + 7});
            }
        }
    }
    engine::Application::Step(1.0 / 60);
    for (auto _ : state) Display::Render();
    state.counters["drawCalls"] = Display::lastDrawCalls();
    engine::Application::Reset();
    Display::Close();
}
// Argument: 3 both, 1 sprites only, 2 meshes only.
BENCHMARK(BM_StageFrame50Sprites10Meshes)->Arg(3)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
