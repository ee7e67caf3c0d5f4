/*
 * Reads and writes named float properties through one process-wide table that maps a name to a
 * list of bindings. The table is built with the transform and "active" bindings on first use;
 * Register appends to a name's list, and Set and Get walk that list in order until a binding
 * accepts the object.
 */
#include "anim/PropertyBindings.h"

#include "engine/Transform.h"

#include <map>
#include <vector>

namespace anim {

namespace {

using Axis = float engine::Vector3::*;

// The two member pointers are captured, so one function serves each vector field and axis. The
// binding accepts every object, so another one registered later under the same name is never
// reached.
PropertyBinding TransformAxis(engine::Vector3 engine::Transform::*field, Axis axis) {
    return {[field, axis](const engine::GameObject& go, float& v) {
                v = (go.transform()->*field).*axis;
                return true;
            },
            [field, axis](engine::GameObject& go, float v) {
                (go.transform()->*field).*axis = v;
                return true;
            }};
}

std::map<std::string, std::vector<PropertyBinding>, std::less<>> MakeBuiltIns() {
    std::map<std::string, std::vector<PropertyBinding>, std::less<>> table;
    table["active"].push_back({[](const engine::GameObject& go, float& v) {
                                   v = go.activeSelf() ? 1.0f : 0.0f;
                                   return true;
                               },
                               [](engine::GameObject& go, float v) {
                                   // Curves give fractions: 0.5 switches the object on, 0.49 off.
                                   // SetActive is called only on a change, not for each value
                                   // written.
                                   bool on = v >= 0.5f;
                                   if (go.activeSelf() != on) go.SetActive(on);
                                   return true;
                               }});
    using engine::Transform;
    using engine::Vector3;
    table["position.x"].push_back(TransformAxis(&Transform::localPosition, &Vector3::x));
    table["position.y"].push_back(TransformAxis(&Transform::localPosition, &Vector3::y));
    table["position.z"].push_back(TransformAxis(&Transform::localPosition, &Vector3::z));
    table["scale.x"].push_back(TransformAxis(&Transform::localScale, &Vector3::x));
    table["scale.y"].push_back(TransformAxis(&Transform::localScale, &Vector3::y));
    table["scale.z"].push_back(TransformAxis(&Transform::localScale, &Vector3::z));
    table["rotation.z"].push_back(TransformAxis(&Transform::localEulerAngles, &Vector3::z));
    return table;
}

std::map<std::string, std::vector<PropertyBinding>, std::less<>>& Table() {
    // Allocated once and never deleted, so lookups still work while other static objects are
    // destroyed at exit.
    static auto* table = new std::map<std::string, std::vector<PropertyBinding>, std::less<>>(MakeBuiltIns());
    return *table;
}

} // namespace

void PropertyBindings::Register(std::string property, PropertyBinding binding) {
    Table()[std::move(property)].push_back(std::move(binding));
}

bool PropertyBindings::Set(engine::GameObject& go, std::string_view property, float value) {
    auto it = Table().find(property);
    if (it == Table().end()) return false;
    for (auto& b : it->second) {
        if (b.set && b.set(go, value)) return true;
    }
    return false;
}

bool PropertyBindings::Get(const engine::GameObject& go, std::string_view property, float& value) {
    auto it = Table().find(property);
    if (it == Table().end()) return false;
    for (auto& b : it->second) {
        if (b.get && b.get(go, value)) return true;
    }
    return false;
}

// True for a registered name even when no binding would accept a given object, which Set and Get
// report as false.
bool PropertyBindings::IsKnown(std::string_view property) { return Table().find(property) != Table().end(); }

} // namespace anim
