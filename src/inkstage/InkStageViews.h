#pragma once
// The layouts of the ink book's dialogue and chapter screens on the 1080x1920 canvas, built in code
// and registered by name with the template builders, so a bundle's template entry or the book scene
// can make them:
//
//   InkStageViews::RegisterBuilders();
//   auto bubble = InkStageViews::MakeTemplate("UIDialogueBubble", "LeftBubble", {{"side", "left"}});
//   engine::GameObject* panel = InkStageViews::Build("UIDialoguePanel", canvas->transform());
//
// The names, their data and the scene values each layout sets are listed in the module README.
#include "engine/GameObject.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace Quorvane::Talewind::InkStageViews {

/// Registers the builders of this module with assets::TemplateBuilders (again replaces them).
void RegisterBuilders();
/// A template object made by the registered builder `builder`; destroyed when the last holder lets go.
std::shared_ptr<engine::GameObject> MakeTemplate(const std::string& builder, const std::string& name,
                                                 const nlohmann::json& data = nlohmann::json::object());
/// A live copy of the builder's template under `parent`; nullptr (after an error in the log) for an
/// unknown builder.
engine::GameObject* Build(const std::string& builder, engine::Transform* parent,
                          const nlohmann::json& data = nlohmann::json::object());

} // namespace Quorvane::Talewind::InkStageViews
