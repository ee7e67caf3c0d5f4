/*
 * Registers the builder that makes a location object from template data, with an optional picture
 * as a child sprite.
 */
#include "nodeplayer/Location.h"

#include "assets/TemplateBuilders.h"
#include "engine/GameObject.h"
#include "ui/Sprite.h"
#include "ui/SpriteRenderer.h"
#include "ui/render/Texture.h"

#include <nlohmann/json.hpp>

namespace Talewind::Game::Locations {

void RegisterLocationTemplates() {
    assets::TemplateBuilders::Register("Location", [](engine::GameObject& root, const nlohmann::json& data,
                                                      const assets::AssetSource& source) {
        root.AddComponent<Location>();
        // The component is already on the root here, so a template without a picture is still a
        // location.
        if (!data.contains("picture")) return;
        auto* picture = engine::GameObject::Create("Picture", root.transform())->AddComponent<ui::SpriteRenderer>();
        auto texture = source.LoadSibling<ui::Texture>(data.at("picture").get<std::string>());
        // The pivot {0.5, 0.5} centres the picture on the child; at 100, 1920 pixels span 19.2
        // units.
        picture->sprite = ui::Sprite::Create(texture, {0.5f, 0.5f}, data.value("pixelsPerUnit", 100.0f));
        picture->sortingOrder = data.value("sortingOrder", -10);
    });
}

} // namespace Talewind::Game::Locations
