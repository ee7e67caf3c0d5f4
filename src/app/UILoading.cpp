/*
 * Shows one loading overlay for several overlapping reasons: ShowLoading adds a descriptor and
 * opens the window for the first, Hide removes one and closes it once none is left.
 */
#include "app/UILoading.h"

#include "engine/Debug.h"
#include "ui/Image.h"
#include "ui/Text.h"

#include <algorithm>

namespace Quorvane::Talewind {

void UILoading::ShowLoading(const std::string& descriptor, const std::string& text) {
    engine::Debug::Log("Loading show: " + descriptor);
    isCloseable = false;
    const bool wasShown = !_descriptors.empty();
    // A repeated descriptor is stored once, so one Hide undoes several ShowLoading calls with it.
    if (std::find(_descriptors.begin(), _descriptors.end(), descriptor) == _descriptors.end())
        _descriptors.push_back(descriptor);
    if (wasShown) return;
    if (engine::GameObject* anchor = _loadingAnchor.Get()) anchor->SetActive(true);
    if (ui::Text* label = _popupLoadingText.Get()) label->SetText(text);
    OpenInternal(false);
}

void UILoading::Hide(const std::string& descriptor, bool instantly) {
    engine::Debug::Log("Loading HIDE: " + descriptor);
    auto it = std::find(_descriptors.begin(), _descriptors.end(), descriptor);
    if (it != _descriptors.end()) _descriptors.erase(it);
    engine::GameObject* view = ViewRoot();
    // An unknown descriptor still closes an open view when the list is empty, as after
    // ClearDescriptors.
    if (!_descriptors.empty() || !view || !view->activeSelf()) return;
    if (instantly) view->SetActive(false);
    else CloseInternal();
}

} // namespace Quorvane::Talewind
