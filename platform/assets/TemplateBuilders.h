#pragma once
// Object templates in bundles. A template entry ("<name>.template.json") is JSON:
//   {"builder": "<registered builder>", "name": "<object name>", "data": {...}}
// Loading it makes an engine template object (GameObject::CreateTemplate) named `name` and hands it
// to the builder registered under `builder`, which adds components and children from `data` (and
// from sibling entries through the source's bundle).
#include "assets/AssetLoaders.h"

#include "engine/GameObject.h"

#include <functional>
#include <string>

namespace assets {

class TemplateBuilders {
public:
    using Builder = std::function<void(engine::GameObject& root, const nlohmann::json& data, const AssetSource& source)>;

    /// Sets the builder of that name (replacing an earlier one).
    static void Register(const std::string& name, Builder builder);
    static void Unregister(const std::string& name);
    static bool Has(const std::string& name);

    /// The template object of a template entry; destroyed when the last holder lets it go. Throws
    /// std::runtime_error for bad JSON or an unknown builder.
    static std::shared_ptr<engine::GameObject> Build(const AssetSource& source);
};

} // namespace assets
