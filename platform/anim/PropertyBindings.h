#pragma once
// Named float properties of game objects that animation tracks drive.
//
// Built in: "active" (active when >= 0.5), "position.x/y/z" (local position), "scale.x/y/z" (local
// scale), "rotation.z" (local degrees about z). Other modules register theirs ("alpha", "color.r",
// "color.g", "color.b", "color.a" for widgets): several bindings may share a name; the first whose
// setter accepts the object (finds its component there) serves it.
#include "engine/GameObject.h"

#include <functional>
#include <string>
#include <string_view>

namespace anim {

struct PropertyBinding {
    /// Reads the property; false when the object has nothing this binding drives.
    std::function<bool(const engine::GameObject&, float&)> get;
    /// Writes the property; false when the object has nothing this binding drives.
    std::function<bool(engine::GameObject&, float)> set;
};

class PropertyBindings {
public:
    /// Adds a binding for `property` (after the ones already there).
    static void Register(std::string property, PropertyBinding binding);
    /// Writes `value`; false when no binding of that name accepts the object.
    static bool Set(engine::GameObject& go, std::string_view property, float value);
    static bool Get(const engine::GameObject& go, std::string_view property, float& value);
    static bool IsKnown(std::string_view property);
};

} // namespace anim
