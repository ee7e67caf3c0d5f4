#pragma once
// Named sorting layers of the stage, drawn in list order ("Default" is always there).
#include <string>
#include <vector>

namespace ui {

class SortingLayer {
public:
    /// Replaces the layer list (a "Default" is added first when missing).
    static void SetLayers(const std::vector<std::string>& names);
    static const std::vector<std::string>& layers();
    /// Drawing order of a layer; unknown names sort as "Default".
    static int GetLayerValueFromName(const std::string& name);
};

} // namespace ui
