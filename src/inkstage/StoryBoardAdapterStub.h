#pragma once
// The chapter download: before a chapter starts, every asset bundle its library entry names is brought
// into the download cache, one after another, with the total size and the progress published for the
// chapter loading screen. Bundle keys are only ever asked of the asset catalogue.
#include "assets/AsyncOperationHandle.h"
#include "foundation/ui/ServiceContracts.h"
#include "rx/Disposable.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Quorvane::Talewind {

/// A book's assets chapter by chapter; nothing creates or reads it.
struct BookInfo {
    std::string Name;
    int32_t Idx = 0;
    std::string MainHeroAddress;
    std::vector<ChapterInfo> Chapters;
};

class StoryBoardAdapterStub : public CStoryBoardAdapter {
public:
    StoryBoardAdapterStub() = default;
    StoryBoardAdapterStub(const StoryBoardAdapterStub&) = delete;

    /// Releases the download under way when it is still held; does so at most once in the
    /// component's life. A failure is logged.
    void ReleaseCurrentHandle();

    /// The bundle keys of the profile's chapter, each once, in the order first named; empty for a
    /// chapter index outside the book.
    static std::vector<std::string> ChapterBundles(const BookProfileData& profile, const LibBook& book);

    /// True while the component is enabled.
    bool canLoadNext() const { return _canLoadNext; }
    /// The download under way (or the last one).
    const assets::AsyncOperationHandle<>& currentHandle() const { return _currentHandle; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    bool receivesUpdates() const override { return false; }

private:
    engine::Task<void> InitFullChapterActing(BookProfileDataPtr bookProfile, LibBookPtr libBook);
    /// Adds each bundle's download size to PreLoadSize; a failed or throwing query counts 0.
    engine::Task<void> SumDownloadSizes(std::vector<std::string> bundles);
    /// Publishes (percent + index) / count every 100 ms until the download is done, given back or
    /// the component disabled.
    engine::Task<void> ProgressAsync(assets::AsyncOperationHandle<> handle, int index, int count);

    rx::CompositeDisposable _lifetimeDisposables;
    BookProfileDataPtr _bookProfile;
    LibBookPtr _libBook;
    bool _canLoadNext = false;
    assets::AsyncOperationHandle<> _currentHandle;
    bool _alreadyReleased = false;
};

} // namespace Quorvane::Talewind
