#pragma once
// The loading overlay: open while any caller's descriptor is registered.
#include <string>

namespace Quorvane::Talewind {

class ILoadingUIProvider {
public:
    virtual ~ILoadingUIProvider() = default;
    /// Registers `descriptor`; the first one opens the overlay with `text`.
    virtual void ShowLoading(const std::string& descriptor, const std::string& text) = 0;
    /// Removes one registration of `descriptor`; the overlay closes when none remains.
    virtual void Hide(const std::string& descriptor, bool instantly) = 0;
    /// Forgets every registration without touching the view.
    virtual void ClearDescriptors() = 0;
};

} // namespace Quorvane::Talewind
