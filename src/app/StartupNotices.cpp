#include "app/StartupNotices.h"

#include "engine/Device.h"
#include "engine/GameObject.h"
#include "ui/Text.h"

namespace Quorvane::Talewind {

void UIPopupTechNotice::Open(const std::string& id) {
    if (engine::GameObject* view = viewRoot.Get()) view->SetActive(true);
    if (ui::Text* label = idText.Get()) label->SetText("id: " + id + " ver: " + engine::AppInfo::version());
}

void UIPopupTechNotice::Close() {
    if (engine::GameObject* view = viewRoot.Get()) view->SetActive(false);
    OnClose.Execute();
}

void UIPopupSkipChapterWarning::Open() {
    if (engine::GameObject* view = viewRoot.Get()) view->SetActive(true);
}

void UIPopupSkipChapterWarning::Close() {
    if (engine::GameObject* view = viewRoot.Get()) view->SetActive(false);
    OnClose.Execute();
}

} // namespace Quorvane::Talewind
