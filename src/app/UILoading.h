#pragma once
// The loading overlay window, counted by descriptors ("changeAppState", "waitAds", ...).
#include "app/ILoadingUIProvider.h"
#include "engine/Object.h"
#include "foundation/ui/UIBase.h"

#include <string>
#include <vector>

namespace ui {
class Image;
class Text;
}

namespace Quorvane::Talewind {

class UILoading : public Common::UI::UIBase, public ILoadingUIProvider {
public:
    /// Editor-set: shown with the overlay (optional).
    engine::ObjectRef<engine::GameObject> _loadingAnchor;
    /// Editor-set background.
    engine::ObjectRef<ui::Image> _loadingBack;
    /// Editor-set label.
    engine::ObjectRef<ui::Text> _popupLoadingText;

    void ShowLoading(const std::string& descriptor, const std::string& text) override;
    void Hide(const std::string& descriptor, bool instantly) override;
    void ClearDescriptors() override { _descriptors.clear(); }
    const std::vector<std::string>& descriptors() const { return _descriptors; }

private:
    std::vector<std::string> _descriptors;
};

} // namespace Quorvane::Talewind
