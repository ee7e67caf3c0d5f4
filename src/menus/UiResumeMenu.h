#pragma once
// The chapter-end summary of ink books, as the chapter runner calls it. The window itself lists the
// chapter's tracked parameters, takes the reader's stars and grants the chapter reward on confirmation.
#include "engine/Event.h"
#include "foundation/ui/UIBase.h"
#include "ink/BookProfileData.h"
#include "ink/LibRecordsFwd.h"

#include <cstdint>

namespace inkrt {
class Story;
}

namespace Quorvane::Talewind {

class UiResumeMenu : public Common::UI::UIBase {
public:
    /// Opens the summary unless it is open already. `prevChapterData` is the previous chapter's resume
    /// (nullptr when there is none); the values count changes against it.
    virtual void Open(const LibBook& book, const LibChapter& chapter, inkrt::Story& story,
                      const ChapterResumeProfileData* prevChapterData) = 0;
    /// The star the reader last tapped (from 1), 0 when none.
    virtual int32_t StarsCount() const = 0;

    /// Raised when the reader confirms the summary, after the chapter reward was granted.
    engine::Event<> OnGoToNextChapter;
};

} // namespace Quorvane::Talewind
