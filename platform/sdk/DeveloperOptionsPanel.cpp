/*
 * Keeps a list of registered option containers and draws them as rows on an overlay canvas, one
 * title row per container followed by its options. The controls work on copies of the options'
 * callbacks, and the panel is not updated in place: a change that must show goes through Rebuild,
 * which destroys it and builds it again from fresh options() calls. OptionValue, SetOption and
 * InvokeOption reach the same callbacks without the panel being open.
 */
#include "sdk/DeveloperOptionsPanel.h"

#ifndef NDEBUG

#include "sdk/SdkUi.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/InputField.h"
#include "ui/Text.h"

#include <algorithm>

namespace sdk {

namespace {

constexpr float kRowHeight = 0.045f;  // fraction of the screen per row

struct State {
    // Borrowed pointers in display order; a container must be removed before it is destroyed,
    // since Build and Find call into it.
    std::vector<IOptionContainer*> containers;
    engine::Event<IOptionContainer*> added;
    engine::ObjectRef<engine::GameObject> panel;
};

State& S() {
    static State state;
    return state;
}

std::optional<Option> Find(IOptionContainer* container, const std::string& name) {
    auto& cs = S().containers;
    // The pointer is looked up before it is used, so a container that was removed is only
    // compared, not called.
    if (std::find(cs.begin(), cs.end(), container) == cs.end()) return std::nullopt;
    for (Option& o : container->options()) {
        // Returned as a copy because the list from options() lives only for this loop. With
        // duplicate names the first one wins.
        if (o.name == name) return o;
    }
    return std::nullopt;
}

void Rebuild();

/// Places one row at `row` (counted from the top) and returns it.
engine::GameObject* Row(engine::Transform* parent, int row, const std::string& name) {
    // Anchors count from the bottom, so rows step downwards: row 0 spans 0.9 to 0.855, and row 2
    // starts at 0.81.
    float top = 0.9f - row * kRowHeight;
    return SdkUi::Area(parent, name, {0.04f, top - kRowHeight}, {0.96f, top}, 4);
}

void AddControl(engine::GameObject* row, const Option& option) {
    engine::GameObject* right = SdkUi::Area(row->transform(), "Control", {0.55f, 0}, {1, 1});
    if (option.kind == OptionKind::Action) {
        SdkUi::TextButton(right, "Run", 32)->onClick.AddListener([invoke = option.invoke] {
            if (invoke) invoke();
        });
        return;
    }
    if (option.kind == OptionKind::Bool) {
        // The lambda holds its own copy of the option, as the list it came from is gone once Build
        // returns.
        SdkUi::TextButton(right, option.get(), 32)->onClick.AddListener([option] {
            // Any text other than exactly "True" counts as off, so the click then sets "True". The
            // rebuild renews the caption, which is the value itself.
            option.set(option.get() == "True" ? "False" : "True");
            Rebuild();
        });
        return;
    }
    SdkUi::Fill(right, {0.95f, 0.95f, 0.95f, 1});
    ui::Text* text = SdkUi::Label(SdkUi::Area(right->transform(), "Text", {0, 0}, {1, 1}, 6), "", 32, {0.1f, 0.1f, 0.1f, 1});
    auto* field = right->AddComponent<ui::InputField>();
    field->textComponent = text;
    field->SetText(option.get());
    field->onEndEdit.AddListener([option](const std::string& value) {
        // Refused text changes no property and is only logged; the panel is not rebuilt here.
        if (!option.set(value)) engine::Debug::LogWarning("[DeveloperOptions] " + option.name + " does not take \"" + value + "\"");
    });
}

void Build(engine::GameObject* panel) {
    engine::Transform* root = panel->transform();
    SdkUi::Fill(SdkUi::Area(root, "Background", {0, 0}, {1, 1}), {0.05f, 0.05f, 0.07f, 0.92f});
    SdkUi::Label(SdkUi::Area(root, "Title", {0.04f, 0.92f}, {0.7f, 0.98f}), "Developer options", 48, engine::Color::white());
    SdkUi::TextButton(SdkUi::Area(root, "Close", {0.75f, 0.92f}, {0.96f, 0.98f}), "Close", 36)
        ->onClick.AddListener([] { DeveloperOptionsPanel::Close(); });
    // One counter runs through titles and options alike: a first container with two options takes
    // rows 0 to 2, and the next title lands on row 3.
    int row = 0;
    for (IOptionContainer* container : S().containers) {
        SdkUi::Label(Row(root, row++, "Group"), container->optionsTitle(), 36, {1, 0.85f, 0.4f, 1});
        for (const Option& option : container->options()) {
            engine::GameObject* r = Row(root, row++, option.name);
            ui::Text* name = SdkUi::Label(SdkUi::Area(r->transform(), "Name", {0, 0}, {0.55f, 1}), option.name, 32,
                                          engine::Color::white());
            name->SetAlignment(ui::TextAnchor::MiddleLeft);
            AddControl(r, option);
        }
    }
}

void Rebuild() {
    // A closed panel stays closed, so callers may ask for a rebuild without checking.
    if (!S().panel) return;
    engine::Object::Destroy(S().panel.Get());
    // Must be cleared before Show, which returns at once while a panel is still referenced.
    S().panel.Reset();
    DeveloperOptionsPanel::Show();
}

} // namespace

void DeveloperOptionsPanel::AddOptionContainer(IOptionContainer* container) {
    auto& cs = S().containers;
    if (!container || std::find(cs.begin(), cs.end(), container) != cs.end()) return;
    cs.push_back(container);
    Rebuild();
    // Raised last, so a listener already finds the container in the list and on an open panel.
    S().added.Invoke(container);
}

void DeveloperOptionsPanel::RemoveOptionContainer(IOptionContainer* container) {
    if (std::erase(S().containers, container) > 0) Rebuild();
}

size_t DeveloperOptionsPanel::containerCount() { return S().containers.size(); }

engine::Event<IOptionContainer*>& DeveloperOptionsPanel::OnContainerAdded() { return S().added; }

void DeveloperOptionsPanel::Show() {
    if (S().panel) return;
    engine::GameObject* panel = SdkUi::OverlayCanvas("DeveloperOptionsPanel", kSortingOrder);
    S().panel = panel;
    Build(panel);
}

void DeveloperOptionsPanel::Close() {
    if (!S().panel) return;
    engine::Object::Destroy(S().panel.Get());
    S().panel.Reset();
}

bool DeveloperOptionsPanel::isShown() { return static_cast<bool>(S().panel); }

std::optional<std::string> DeveloperOptionsPanel::OptionValue(IOptionContainer* container, const std::string& name) {
    auto option = Find(container, name);
    if (!option || !option->get) return std::nullopt;
    return option->get();
}

// Uses the option's own setter, as the controls do, then rebuilds so an open panel shows the new
// value. A refused text leaves the panel as it is.
bool DeveloperOptionsPanel::SetOption(IOptionContainer* container, const std::string& name, const std::string& text) {
    auto option = Find(container, name);
    if (!option || !option->set || !option->set(text)) return false;
    Rebuild();
    return true;
}

bool DeveloperOptionsPanel::InvokeOption(IOptionContainer* container, const std::string& name) {
    auto option = Find(container, name);
    if (!option || !option->invoke) return false;
    option->invoke();
    // True says only that the action was found and run; an action reports no result of its own.
    return true;
}

void DeveloperOptionsPanel::Reset() { S() = State{}; }

} // namespace sdk

#endif
