/*
 * Builds a plain loading screen in code: a camera, an event system, and a canvas whose centred
 * panel holds a two-language label. Parents are made before children because Create takes the
 * parent's transform.
 */
#include "StartScene.h"

#include "engine/GameObject.h"
#include "ui/Camera.h"
#include "ui/Canvas.h"
#include "ui/EventSystem.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

void BuildStartScene() {
    using namespace engine;
    GameObject* camera = GameObject::Create("Main Camera");
    camera->tag = "MainCamera";
    camera->transform()->localPosition = {0, 0, -10};
    auto* cam = camera->AddComponent<ui::Camera>();
    cam->backgroundColor = {0.08f, 0.09f, 0.13f, 1};

    GameObject::Create("EventSystem")->AddComponent<ui::EventSystem>();

    GameObject* canvasObject = GameObject::Create("Canvas");
    canvasObject->AddComponent<ui::Canvas>();
    Transform* root = canvasObject->transform();

    GameObject* panel = GameObject::Create("Panel", root);
    auto* image = panel->AddComponent<ui::Image>();
    image->color = {0.16f, 0.18f, 0.26f, 1};
    auto* panelRect = ui::RectOf(panel);
    // Anchors are fractions of the parent, so the panel spans 0.1 to 0.9 across and 0.4 to 0.6 up;
    // the zero size delta below adds nothing to that span.
    panelRect->SetAnchors({0.1f, 0.4f}, {0.9f, 0.6f});
    panelRect->SetSizeDelta({0, 0});

    GameObject* label = GameObject::Create("Label", panel->transform());
    auto* text = label->AddComponent<ui::Text>();
    text->SetFontSize(72);
    text->SetAlignment(ui::TextAnchor::MiddleCenter);
    text->SetText("Loading…\n<size=48><color=#B8C4FFFF>Загрузка</color></size>");
    auto* labelRect = ui::RectOf(label);
    labelRect->SetAnchors({0, 0}, {1, 1});
    labelRect->SetSizeDelta({0, 0});
}
