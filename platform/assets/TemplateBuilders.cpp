/*
 * Turns a JSON template into an engine template object by handing it to a builder found by name.
 * Register fills one process-wide map, and the builder must be there before Build is called. Build
 * parses the entry, looks up the builder, creates the root and lets the builder fill it.
 */
#include "assets/TemplateBuilders.h"

#include "engine/Object.h"

#include <map>
#include <stdexcept>

namespace assets {

namespace {

std::map<std::string, TemplateBuilders::Builder>& Builders() {
    // Never deleted, so code that runs during static destruction can still call Unregister.
    static auto* builders = new std::map<std::string, TemplateBuilders::Builder>;
    return *builders;
}

nlohmann::json ParseTemplate(const AssetSource& source) {
    try {
        nlohmann::json j = nlohmann::json::parse(source.bytes);
        if (!j.is_object() || !j.contains("builder") || !j["builder"].is_string()) throw std::runtime_error("no builder");
        return j;
    } catch (const std::exception& e) {
        throw std::runtime_error("Bad object template \"" + source.address + "\": " + e.what());
    }
}

} // namespace

void TemplateBuilders::Register(const std::string& name, Builder builder) { Builders()[name] = std::move(builder); }
void TemplateBuilders::Unregister(const std::string& name) { Builders().erase(name); }
bool TemplateBuilders::Has(const std::string& name) { return Builders().count(name) != 0; }

std::shared_ptr<engine::GameObject> TemplateBuilders::Build(const AssetSource& source) {
    nlohmann::json j = ParseTemplate(source);
    std::string builderName = j["builder"].get<std::string>();
    auto it = Builders().find(builderName);
    if (it == Builders().end()) {
        throw std::runtime_error("No template builder \"" + builderName + "\" for \"" + source.address + "\"");
    }
    std::string name = j.contains("name") && j["name"].is_string() ? j["name"].get<std::string>() : source.address;
    engine::GameObject* root = engine::GameObject::CreateTemplate(name);
    engine::ObjectRef<engine::GameObject> ref(root);
    // The object may be gone before the last holder lets go; the ObjectRef then gives null and the
    // deleter does nothing.
    auto destroy = [ref](engine::GameObject*) {
        if (engine::GameObject* go = ref.Get()) engine::Object::DestroyImmediate(go);
    };
    // Takes ownership before the builder runs, so a builder that throws leaves no half-built
    // object behind.
    std::shared_ptr<engine::GameObject> result(root, destroy);
    it->second(*root, j.contains("data") ? j["data"] : nlohmann::json::object(), source);
    return result;
}

} // namespace assets
