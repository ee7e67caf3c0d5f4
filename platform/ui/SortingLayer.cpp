/*
 * Holds one process-wide list of layer names in which a layer's index is its drawing order.
 */
#include "ui/SortingLayer.h"

#include <algorithm>

namespace ui {

namespace {
std::vector<std::string>& Layers() {
    static std::vector<std::string> layers{"Default"};
    return layers;
}
} // namespace

void SortingLayer::SetLayers(const std::vector<std::string>& names) {
    Layers() = names;
    // A listed "Default" keeps its place; otherwise {"Back", "Front"} becomes {"Default", "Back",
    // "Front"} and "Front" sorts at 2.
    if (std::find(names.begin(), names.end(), "Default") == names.end()) Layers().insert(Layers().begin(), "Default");
}

const std::vector<std::string>& SortingLayer::layers() { return Layers(); }

int SortingLayer::GetLayerValueFromName(const std::string& name) {
    auto& l = Layers();
    auto it = std::find(l.begin(), l.end(), name);
    if (it == l.end()) it = std::find(l.begin(), l.end(), "Default");
    return int(it - l.begin());
}

} // namespace ui
