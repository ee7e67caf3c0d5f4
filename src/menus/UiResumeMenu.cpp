/*
 * Builds the chapter-end lines from the story's variables and runs one cycle of opening and
 * continuing. Setup comes first: until then the info panel, reward, dialogue and signal are null
 * and their steps are skipped. Open stores the book and chapter numbers, drops the old lines and
 * passes the book's resumes, then the chapter's, to AddLine, which reads the story and hands ready
 * texts to a UiResumeItem. OnOkClick closes the window, grants the reward, raises the event and
 * reports the stored numbers.
 */
#include "menus/UiResumeMenu.h"

#include "base/Invariant.h"
#include "content/localisation/LocalizationPackage.h"
#include "engine/Device.h"
#include "ink/InkValues.h"
#include "inkrt/Story.h"
#include "menus/MAnalytics.h"

#include <fmt/format.h>

#include <cstdlib>

namespace Quorvane::Talewind {

namespace {
std::string Localized(const std::string& key) { return ::Talewind::Localization::LocalizationPackage::GetTranslation(key); }

void SetText(const engine::ObjectRef<ui::Text>& label, const std::string& text) {
    if (ui::Text* t = label.Get()) t->SetText(text);
}

void SetActive(const engine::ObjectRef<engine::GameObject>& go, bool active) {
    if (engine::GameObject* g = go.Get()) g->SetActive(active);
}

/// A stored story value as a whole number (a counted parameter holds one); 0 for what is none.
int32_t WholeNumber(const InkVariableValue& value) {
    if (const auto* i = std::get_if<int64_t>(&value)) return static_cast<int32_t>(*i);
    // The cast drops the fraction, so a stored 2.9 counts as 2.
    if (const auto* d = std::get_if<double>(&value)) return static_cast<int32_t>(*d);
    if (const auto* b = std::get_if<bool>(&value)) return *b ? 1 : 0;
    int32_t parsed = 0;
    // Text counts only if it parses as a number; otherwise the result is the 0 below.
    if (const auto* t = std::get_if<std::string>(&value); t && base::Invariant::TryParse(*t, parsed)) return parsed;
    return 0;
}
} // namespace

// An ADDITIONAL line ignores `change`. Neither branch hides the other panel, so this relies on a
// fresh instance whose panels both start hidden.
void UiResumeItem::Init(const LibChapterResume& resume, const std::string& value, const std::string& change) {
    if (resume.type == LibChapterResume::ResumeType::ADDITIONAL) {
        AdditionalInit(resume, value);
    } else {
        BaseInit(resume, value, change);
    }
}

void UiResumeItem::BaseInit(const LibChapterResume& resume, const std::string& value, const std::string& change) {
    SetActive(basePanel, true);
    SetText(baseTitle, Localized(resume.desc));
    SetText(baseDesc, value);
    SetText(baseDescPlus, change);
}

void UiResumeItem::AdditionalInit(const LibChapterResume& resume, const std::string& value) {
    SetActive(additionalPanel, true);
    SetText(additionalDesc, resume.GetValue(value));
    // One value drives both marks in opposite directions, so the line does not show on and off
    // together.
    const bool enabled = resume.GetIsEnabled(value);
    SetActive(additionalEnabled, enabled);
    SetActive(additionalDisabled, !enabled);
}

void UiResumeMenu::Setup(IInfoPanel* nInfoPanel, IDialogueUIProvider& nDialogueUi, IGoodsProvider& nPlayerProfile,
                         di::SignalBus& nSignalBus) {
    infoPanel = nInfoPanel;
    dialogueUi = &nDialogueUi;
    playerProfile = &nPlayerProfile;
    signalBus = &nSignalBus;
    UIBase::Setup(nSignalBus);
}

void UiResumeMenu::Awake() {
    for (size_t i = 0; i < stars.size(); ++i) {
        ui::Button* star = stars[i].Get();
        if (!star) continue;
        // The index is copied into the handler. A tap on the third star has i = 2: images 0 to 2
        // light up, later ones go dark, and the rating becomes 3.
        star->onClick.AddListener([this, i] {
            for (size_t lit = 0; lit < enabledStars.size(); ++lit) SetActive(enabledStars[lit], lit <= i);
            starsCount = static_cast<int32_t>(i) + 1;
        });
    }
}

std::string UiResumeMenu::ChangeText(int32_t change) {
    if (change > 0) return fmt::format("(+{0})", change);
    if (change == 0) return fmt::format("({0})", 0);
    // Widened before taking the absolute value, because that of the smallest int32_t does not fit
    // in 32 bits. A change of -3 gives "(-3)".
    return fmt::format("(-{0})", std::abs(static_cast<int64_t>(change)));
}

void UiResumeMenu::Open(const LibBook& book, const LibChapter& chapter, inkrt::Story& story,
                        const ChapterResumeProfileData* prevChapterData) {
    // A repeated call would otherwise add a second continue listener and overwrite the handle
    // needed to remove the first.
    if (_isOpened) return;
    if (ui::Button* b = continueBtn.Get()) _continueListener = b->onClick.AddListener([this] { OnOkClick(); });
    bookId = book.id;
    chapterId = 0;
    for (size_t i = 0; i < book.chapters.size(); ++i) {
        // Matches the same object or an equal one, so a copy of the chapter is found too. Numbers
        // start at 1: index 2 is stored as 3, and 0 remains when nothing matches.
        if (&book.chapters[i] == &chapter || book.chapters[i] == chapter) {
            chapterId = static_cast<int32_t>(i) + 1;
            break;
        }
    }
    _isOpened = true;
    if (chapter.showFeedbackAfterComplete) ShowFeedbackApp();
    if (infoPanel) infoPanel->HideLayout();
    SetActive(body, true);

    // OnOkClick leaves the lines in place, so those of the last opening are destroyed here;
    // otherwise they would pile up.
    for (auto& item : items) {
        if (UiResumeItem* line = item.Get()) engine::Object::Destroy(line->gameObject());
    }
    items.clear();
    for (const LibChapterResume& resume : book.resumes) AddLine(resume, story, prevChapterData);
    for (const LibChapterResume& resume : chapter.resumes) AddLine(resume, story, prevChapterData);
    OpenInternal(true);
}

void UiResumeMenu::AddLine(const LibChapterResume& resume, inkrt::Story& story, const ChapterResumeProfileData* previous) {
    // A parameter the story does not declare gets no line, and its value is not read.
    if (!story.variablesState().GlobalVariableExistsWithName(resume.parameter)) return;
    const bool additional = resume.type == LibChapterResume::ResumeType::ADDITIONAL;
    engine::Transform* parent = (additional ? additionalContainer : baseContainer).Get();
    UiResumeItem* line = prefab ? engine::Instantiate(prefab.Get(), parent) : nullptr;
    if (additional) {
        if (line) line->Init(resume, InkValues::Text(story, resume.parameter), "");
    } else {
        const int32_t current = InkValues::Integer(story, resume.parameter);
        // Without an earlier value the whole current value counts as the change: 5 shows "(+5)".
        // If the previous chapter held 3, it shows "(+2)".
        int32_t change = current;
        if (previous) {
            if (auto before = previous->inkVariables.find(resume.parameter); before != previous->inkVariables.end()) {
                change = current - WholeNumber(before->second);
            }
        }
        if (line) line->Init(resume, std::to_string(current), ChangeText(change));
    }
    if (line) items.emplace_back(line);
}

void UiResumeMenu::ShowFeedbackApp() {
    if (!dialogueUi) return;
    // The handler holds its own copy of the address, so it does not depend on this window still
    // existing when the reader answers.
    const std::string url = storeUrl;
    dialogueUi->ShowDialog(Localized("RateApp/Title"), [url] { engine::AppInfo::OpenURL(url); }, nullptr);
}

void UiResumeMenu::OnOkClick() {
    // Removing the listener first keeps a further click from granting the reward and reporting the
    // chapter again; the next Open adds a new one.
    if (ui::Button* b = continueBtn.Get(); b && _continueListener >= 0) b->onClick.RemoveListener(_continueListener);
    _continueListener = -1;
    _isOpened = false;
    CloseInternal();
    SetActive(body, false);
    if (infoPanel) infoPanel->ShowLayout();
    if (playerProfile) playerProfile->DoRewardOnFinishChapter();
    OnGoToNextChapter.Invoke();
    if (signalBus) {
        // Both numbers are sent as text, the chapter counted from 1: the third chapter of book 12
        // gives "12" and "3".
        signalBus->Fire(Analytics::MAnalytics::SendEventSignal{
            Analytics::MAnalytics::EventType::ChapterFinished,
            std::vector<std::pair<std::string, std::string>>{{"book", std::to_string(bookId)},
                                                             {"chapter", std::to_string(chapterId)}}});
    }
}

void UiResumeMenu::InjectDependencies(di::DiContainer& container) { container.Inject(this); }

} // namespace Quorvane::Talewind
