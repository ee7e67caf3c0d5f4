#pragma once
// The chapter-end summary of ink books, a window of the book scene: lists the book's and the chapter's
// tracked story parameters with their values and (for counted ones) their change since the previous
// chapter, takes the reader's star rating, may ask to rate the app, and on continue grants the chapter
// reward of the host, raises OnGoToNextChapter and reports the finished chapter.
//
// Open is ignored while the summary is open; one continue closes it once. The stars keep their last
// state from one chapter to the next within the book scene.
#include "di/SignalBus.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "foundation/ui/DialogueProviders.h"
#include "foundation/ui/UIBase.h"
#include "ink/BookProfileData.h"
#include "ink/host/IGoodsProvider.h"
#include "ink/library/LibBook.h"
#include "menus/UIInfoPanel.h"
#include "ui/Button.h"
#include "ui/Text.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace inkrt {
class Story;
}

namespace Quorvane::Talewind {

/// One line of the summary: a counted parameter (value and change) or a described one (a text and an
/// on/off mark).
class UiResumeItem : public engine::Component {
public:
    /// Editor-set; both panels hidden in the template.
    engine::ObjectRef<engine::GameObject> basePanel;
    engine::ObjectRef<engine::GameObject> additionalPanel;
    engine::ObjectRef<ui::Text> baseTitle;
    engine::ObjectRef<ui::Text> baseDesc;
    engine::ObjectRef<ui::Text> baseDescPlus;
    engine::ObjectRef<ui::Text> additionalDesc;
    engine::ObjectRef<engine::GameObject> additionalEnabled;
    engine::ObjectRef<engine::GameObject> additionalDisabled;

    void Init(const LibChapterResume& resume, const std::string& value, const std::string& change);

protected:
    bool receivesUpdates() const override { return false; }

private:
    void BaseInit(const LibChapterResume& resume, const std::string& value, const std::string& change);
    void AdditionalInit(const LibChapterResume& resume, const std::string& value);
};

class UiResumeMenu : public Common::UI::UIBase {
public:
    /// The scene's context injects the window through this, with its own Setup.
    void InjectDependencies(di::DiContainer& container) override;
    /// The store page the rating request opens.
    static constexpr const char* kDefaultStoreUrl = "market://details?id=com.quorvane.talewind";

    /// Editor-set.
    engine::ObjectRef<ui::Button> continueBtn;
    engine::ObjectRef<engine::GameObject> body;
    engine::ObjectRef<engine::Transform> baseContainer;
    engine::ObjectRef<engine::Transform> additionalContainer;
    /// The rating stars, left to right, and the lit image of each (same order and length).
    std::vector<engine::ObjectRef<ui::Button>> stars;
    std::vector<engine::ObjectRef<engine::GameObject>> enabledStars;
    /// The line template and the template objects the scene keeps alive for it.
    engine::ObjectRef<UiResumeItem> prefab;
    std::vector<std::shared_ptr<engine::GameObject>> templates;
    std::string storeUrl = kDefaultStoreUrl;

    /// Called by the container; the info panel may be absent (nullptr). The references must outlive the
    /// window (host services).
    void Setup(IInfoPanel* infoPanel, IDialogueUIProvider& dialogueUi, IGoodsProvider& playerProfile,
               di::SignalBus& signalBus);

    /// Opens the summary unless it is open already. `prevChapterData` is the previous chapter's resume
    /// (nullptr when there is none); counted values change against it.
    virtual void Open(const LibBook& book, const LibChapter& chapter, inkrt::Story& story,
                      const ChapterResumeProfileData* prevChapterData);
    /// The star the reader last tapped (from 1), 0 when none.
    virtual int32_t StarsCount() const { return starsCount; }
    bool isOpened() const { return _isOpened; }
    /// The lines the last opening made.
    const std::vector<engine::ObjectRef<UiResumeItem>>& Items() const { return items; }

    /// The continue button's handler.
    void OnOkClick();
    /// The yes/no request to rate the app; yes opens storeUrl.
    void ShowFeedbackApp();

    /// Raised when the reader confirms the summary, after the chapter reward was granted.
    engine::Event<> OnGoToNextChapter;

    /// The change text of a counted parameter: "(+n)", "(0)" or "(-n)".
    static std::string ChangeText(int32_t change);

protected:
    void Awake() override;

private:
    void AddLine(const LibChapterResume& resume, inkrt::Story& story, const ChapterResumeProfileData* previous);

    std::vector<engine::ObjectRef<UiResumeItem>> items;
    IDialogueUIProvider* dialogueUi = nullptr;
    IInfoPanel* infoPanel = nullptr;
    IGoodsProvider* playerProfile = nullptr;
    di::SignalBus* signalBus = nullptr;
    int32_t starsCount = 0;
    bool _isOpened = false;
    int32_t bookId = 0;
    int32_t chapterId = 0;
    int _continueListener = -1;
};

} // namespace Quorvane::Talewind
