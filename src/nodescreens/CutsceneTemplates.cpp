/*
 * Builds a cutscene's object tree from its JSON description and registers that builder for
 * templates. BuildCutscene sets up the root with its animator and story graph, then adds the
 * optional backdrop, the figures, and a camera with the canvas of speech bubbles, loading assets
 * that lie beside the description through the source. Keys read with `at` are required and throw
 * when absent, while the others fall back to defaults. The root is switched off first and its
 * graph does not start on enable.
 */
#include "nodescreens/CutsceneTemplates.h"

#include "anim/Animator.h"
#include "anim/AnimatorController.h"
#include "assets/TemplateBuilders.h"
#include "engine/GameObject.h"
#include "flow/GraphAsset.h"
#include "flow/GraphOwner.h"
#include "flownodes/FlowNodeClasses.h"
#include "flownodes/StoryGraphs.h"
#include "foundation/ui/TextBubbleUnfoldAnimation.h"
#include "nodeplayer/Cutscene.h"
#include "nodeplayer/CutsceneDialogController.h"
#include "nodescreens/GameScene.h"
#include "nodescreens/SceneParts.h"
#include "nodescreens/UITextBubble.h"
#include "skeleton/SkeletonAnimatorRenderer.h"
#include "skeleton/SkeletonData.h"
#include "ui/Button.h"
#include "ui/Camera.h"
#include "ui/Canvas.h"
#include "ui/CanvasGroup.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Sprite.h"
#include "ui/SpriteRenderer.h"
#include "ui/Text.h"
#include "ui/Typewriter.h"
#include "ui/render/Texture.h"

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <type_traits>

namespace Talewind::Game::UI {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using nlohmann::json;

using SceneParts::kInk;
using SceneParts::kLight;
using SceneParts::kSpeech;
using SceneParts::kThought;
// The bubble's body in canvas units; its lower edge at the followed point, reaching away from its side.
constexpr Vector2 kBodySize{760, 240};

// Only an absent key gives the fallback. A present one must be an array of at least two numbers,
// such as [1.5, -2], or the JSON library throws.
Vector2 VectorOf(const json& data, const char* key, Vector2 fallback) {
    if (!data.contains(key)) return fallback;
    const json& v = data.at(key);
    return {v.at(0).get<float>(), v.at(1).get<float>()};
}

ui::RectTransform* Stretch(GameObject* go, Vector2 anchorMin, Vector2 anchorMax) {
    ui::RectTransform* rect = ui::EnsureRect(go);
    rect->SetAnchors(anchorMin, anchorMax);
    // With both offsets at zero the rect is exactly its anchor box, so anchors beyond 1 place it
    // outside the parent.
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
    return rect;
}

ui::Text* AddLabel(Transform* parent, const char* name, Vector2 anchorMin, Vector2 anchorMax, int fontSize) {
    GameObject* go = GameObject::Create(name, parent);
    Stretch(go, anchorMin, anchorMax);
    auto* label = go->AddComponent<ui::Text>();
    label->SetFontSize(fontSize);
    label->color = kInk;
    return label;
}

/// A cutscene bubble: an inactive full-canvas window (its tap anywhere) whose body is a box anchored at
/// a point, drawn from that point up.
template <class B>
B* MakeBubble(Transform* canvas, const char* name, Color color, float pivotX) {
    const auto& controller = SceneParts::WindowController();
    GameObject* go = GameObject::Create(name, canvas);
    Stretch(go, {0, 0}, {1, 1});
    // The bubble has its own inactive state besides the root's, so it stays hidden when the
    // cutscene is shown.
    go->SetActive(false);
    go->AddComponent<ui::CanvasGroup>();
    // Nearly clear, so that it takes the tap without dimming the cutscene.
    go->AddComponent<ui::Image>()->color = {0, 0, 0, 0.01f};
    auto* button = go->AddComponent<ui::Button>();
    // Added before the bubble's animator field is filled, because that field is looked up on this
    // same object.
    go->AddComponent<anim::Animator>()->SetController(controller);
    B* bubble = go->AddComponent<B>();
    bubble->animator = go->GetComponent<anim::Animator>();

    GameObject* body = GameObject::Create("Body", go->transform());
    ui::RectTransform* bodyRect = ui::EnsureRect(body);
    bodyRect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    // The pivot decides how the box lies about its point. At 760 wide, 0.15 puts 114 units to the
    // left and 646 to the right, 0.85 mirrors that and 0.5 gives 380 each way; the zero keeps the
    // lower edge on the point.
    bodyRect->SetPivot({pivotX, 0});
    bodyRect->SetSizeDelta(kBodySize);
    body->AddComponent<ui::Image>()->color = color;
    // These anchors leave a margin of 5% on each side, so the text has 684 by 216 units of the 760
    // by 240 body.
    ui::Text* text = AddLabel(body->transform(), "Text", {0.05f, 0.05f}, {0.95f, 0.95f}, 40);
    auto* unfold = go->AddComponent<Utilities::UI::TextBubbleUnfoldAnimation>();
    unfold->backRect = bodyRect;
    unfold->text = text;
    unfold->typewriter = text->gameObject()->AddComponent<ui::Typewriter>();
    bubble->text = text;
    bubble->bubbleUnfold = unfold;
    bubble->body = bodyRect;
    // Decided at compile time, so a bubble type without a characterName field can use this
    // template too.
    if constexpr (std::is_same_v<B, UICharacterDialog>) {
        // Anchors from 1.0 to 1.3 set the name on top of the body, in a strip 72 units high,
        // outside the box that holds the text.
        bubble->characterName = AddLabel(body->transform(), "Name", {0.02f, 1.0f}, {0.7f, 1.3f}, 36);
        bubble->characterName.Get()->color = kLight;
    }
    // The listener holds a reference that it resolves at each tap, not a bare pointer, so a tap
    // does nothing once the bubble no longer resolves.
    button->onClick.AddListener([ref = engine::ObjectRef<UITextBubble>(bubble)] {
        if (UITextBubble* b = ref.Get()) b->UI_Close();
    });
    return bubble;
}

/// A skeletal figure: its animator (the skeleton's animations by clip name) and renderer, and a
/// "Bubble" point that a bubble can follow.
void AddFigure(GameObject& root, const json& figure, const assets::AssetSource& source) {
    GameObject* go = GameObject::Create(figure.at("name").get<std::string>(), root.transform());
    const Vector2 at = VectorOf(figure, "position", {0, 0});
    go->transform()->localPosition = {at.x, at.y, 0};
    const float scale = figure.value("scale", 1.0f);
    // Only x and y are scaled, and the figure's children are scaled with it.
    go->transform()->localScale = {scale, scale, 1};
    go->AddComponent<anim::Animator>()->SetController(
        source.LoadSibling<anim::AnimatorController>(figure.at("controller").get<std::string>()));
    auto* renderer = go->AddComponent<skeleton::SkeletonAnimatorRenderer>();
    renderer->rig.skeletonDataAsset = source.LoadSibling<skeleton::SkeletonDataAsset>(figure.at("skeleton").get<std::string>());
    renderer->rig.initialSkinName = figure.value("skin", "");
    renderer->sortingOrder = figure.value("sortingOrder", 0);
    // Given in the figure's own space: a point at [0, 3] on a figure of scale 0.5 lies 1.5 units
    // above the figure's origin.
    const Vector2 bubble = VectorOf(figure, "bubble", {0, 0});
    GameObject::Create("Bubble", go->transform())->transform()->localPosition = {bubble.x, bubble.y, 0};
}

void AddBackdrop(GameObject& root, const json& data, const assets::AssetSource& source) {
    auto* picture = GameObject::Create("Picture", root.transform())->AddComponent<ui::SpriteRenderer>();
    auto texture = source.LoadSibling<ui::Texture>(data.at("picture").get<std::string>());
    picture->sprite = ui::Sprite::Create(texture, {0.5f, 0.5f}, data.value("pixelsPerUnit", 100.0f));
    // The default of -5 keeps the picture behind figures, whose own default is 0.
    picture->sortingOrder = data.value("sortingOrder", -5);
}

/// The camera drawing the cutscene's layer over the game, and the canvas of its bubbles.
void AddViewAndBubbles(GameObject& root, const json& data) {
    GameObject* cameraObject = GameObject::Create("Camera", root.transform());
    // The figures are placed at z 0, so the camera stands back from them.
    cameraObject->transform()->localPosition = {0, 0, -10};
    auto* camera = cameraObject->AddComponent<ui::Camera>();
    camera->orthographicSize = data.value("cameraSize", 9.6f);
    camera->depth = data.value("cameraDepth", 1.0f);
    // Clearing depth alone keeps the colours already drawn, so the game stays visible wherever the
    // cutscene draws nothing.
    camera->clearFlags = ui::CameraClearFlags::Depth;
    // The mask has one bit per layer, so the shift turns the layer's number into a mask of that
    // layer alone.
    camera->cullingMask = 1u << GameScene::kCutscenesLayer;

    GameObject* canvasObject = GameObject::Create("Canvas", root.transform());
    auto* canvas = canvasObject->AddComponent<ui::Canvas>();
    canvas->renderMode = ui::RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = camera;
    auto* dialogs = canvasObject->AddComponent<::Talewind::Cutscenes::CutsceneDialogController>();
    dialogs->cutsceneCamera = camera;
    dialogs->canvas = canvas;
    Transform* t = canvasObject->transform();
    // The author's bubble is centred on its point and has no name label. Left bubbles reach mostly
    // to the right and right ones to the left; the thought pair differs from the speech pair only
    // in name and colour.
    dialogs->authorDialog = MakeBubble<UIDialog>(t, "AuthorDialog", kSpeech, 0.5f);
    dialogs->leftDialog = MakeBubble<UICharacterDialog>(t, "LeftDialog", kSpeech, 0.15f);
    dialogs->rightDialog = MakeBubble<UICharacterDialog>(t, "RightDialog", kSpeech, 0.85f);
    dialogs->leftThoughtDialog = MakeBubble<UICharacterDialog>(t, "LeftThoughtDialog", kThought, 0.15f);
    dialogs->rightThoughtDialog = MakeBubble<UICharacterDialog>(t, "RightThoughtDialog", kThought, 0.85f);
}

void BuildCutscene(GameObject& root, const json& data, const assets::AssetSource& source) {
    // Switched off before anything is added, so the components are put on an inactive object and
    // set up before it is shown.
    root.SetActive(false);
    root.AddComponent<Cutscenes::Cutscene>();
    root.AddComponent<anim::Animator>()->SetController(
        source.LoadSibling<anim::AnimatorController>(data.at("controller").get<std::string>()));
    const std::string graphName = data.at("graph").get<std::string>();
    auto graph = flow::GraphAsset::Load(source.ReadSibling(graphName), source.SiblingEntry(graphName),
                                        &NodeEditor::FlowNodes::FlowNodeRegistry());
    // Stops the build with the entry's name instead of leaving an owner without a graph.
    if (!graph) throw std::runtime_error("The cutscene graph " + source.SiblingEntry(graphName) + " is no graph");
    auto* owner = root.AddComponent<flow::GraphOwner>();
    // The same registry that the graph was loaded with, so both resolve node types alike.
    owner->SetRegistry(&NodeEditor::FlowNodes::FlowNodeRegistry());
    owner->SetResolver(NodeEditor::FlowNodes::StoryGraphs::Resolver());
    owner->graphAsset = graph;
    // The cutscene controller starts it once the placed copy is awake.
    owner->startOnEnable = false;
    if (data.contains("picture")) AddBackdrop(root, data, source);
    // A description without figures is valid and adds none, whereas the camera and the bubbles are
    // added in every case.
    for (const json& figure : data.value("figures", json::array())) AddFigure(root, figure, source);
    AddViewAndBubbles(root, data);
}

} // namespace

// Hands over only the function; the JSON and the assets beside it are read when the builder is
// called.
void CutsceneTemplates::Register() { assets::TemplateBuilders::Register(kBuilder, &BuildCutscene); }

} // namespace Talewind::Game::UI
