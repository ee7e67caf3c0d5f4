/*
 * Links property names used by animation tracks to float fields of UI components. Each
 * registration holds a reader and a writer built by Binding; both look the component up on the
 * object they are given and report whether it was there. The same name is registered for several
 * component types, so the order of the calls below is part of the behaviour.
 */
#include "tweenui/UiAnimationProperties.h"

#include "anim/PropertyBindings.h"
#include "ui/CanvasGroup.h"
#include "ui/Graphic.h"
#include "ui/SpriteRenderer.h"

namespace tween {

namespace {

using Channel = float engine::Color::*;

/// A binding of one float field reached through component C (nothing when the object has no C).
template <class C, class Read, class Write>
anim::PropertyBinding Binding(Read read, Write write) {
    // The component is looked up on each call, so no pointer to it is held between frames. When it
    // is missing, v is left as it was.
    return {[read](const engine::GameObject& go, float& v) {
                auto* c = go.GetComponent<C>();
                if (c) v = read(*c);
                return c != nullptr;
            },
            [write](engine::GameObject& go, float v) {
                auto* c = go.GetComponent<C>();
                if (c) write(*c, v);
                return c != nullptr;
            }};
}

// One pointer to member serves both component types, since each has an engine::Color called color.
void RegisterChannel(const char* property, Channel channel) {
    anim::PropertyBindings::Register(
        property, Binding<ui::Graphic>([channel](ui::Graphic& g) { return g.color.*channel; },
                                       [channel](ui::Graphic& g, float v) { g.color.*channel = v; }));
    anim::PropertyBindings::Register(
        property, Binding<ui::SpriteRenderer>([channel](ui::SpriteRenderer& r) { return r.color.*channel; },
                                              [channel](ui::SpriteRenderer& r, float v) { r.color.*channel = v; }));
}

} // namespace

void RegisterUiAnimationProperties() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    // Keep this ahead of the RegisterChannel call for "alpha": on an object with both a group and
    // a graphic, the group is the one meant to be driven.
    anim::PropertyBindings::Register(
        "alpha", Binding<ui::CanvasGroup>([](ui::CanvasGroup& g) { return g.alpha; },
                                          [](ui::CanvasGroup& g, float v) { g.alpha = v; }));
    RegisterChannel("alpha", &engine::Color::a);
    RegisterChannel("color.r", &engine::Color::r);
    RegisterChannel("color.g", &engine::Color::g);
    RegisterChannel("color.b", &engine::Color::b);
    RegisterChannel("color.a", &engine::Color::a);
}

} // namespace tween
