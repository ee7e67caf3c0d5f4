/*
 * Prepares a chapter when InitActing fires: the profile and the book select a list of bundles,
 * their sizes are summed into PreLoadSize, the free cache space is compared with that sum, and the
 * bundles are then downloaded one at a time while PreLoadProgress moves. The outcome leaves
 * through OnInitSucceed or OnInitFailed; disabling the component during the downloads, or
 * cancelling the task, ends the work without a report. _canLoadNext is the stop flag that the
 * running coroutines test after they resume, and OnDisable lowers it.
 */
#include "inkstage/StoryBoardAdapterStub.h"

#include "assets/Addressables.h"
#include "engine/Debug.h"
#include "ink/BookProfileData.h"
#include "ink/library/LibBook.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

namespace Quorvane::Talewind {

namespace {

constexpr double kProgressPollSeconds = 0.1;

void LogFailure(const std::string& what) { engine::Debug::LogError("[StoryBoardAdapter] " + what); }

} // namespace

std::vector<std::string> StoryBoardAdapterStub::ChapterBundles(const BookProfileData& profile, const LibBook& book) {
    std::vector<std::string> bundles;
    // The sign is tested before the cast to size_t, which would turn -1 into a huge index.
    if (profile.chapter < 0 || profile.chapter >= static_cast<int32_t>(book.chapters.size())) return bundles;
    for (const std::string& name : book.chapters[static_cast<size_t>(profile.chapter)].bundles) {
        // A bundle named twice would otherwise count twice in the size sum and take two steps of
        // the progress.
        if (std::find(bundles.begin(), bundles.end(), name) == bundles.end()) bundles.push_back(name);
    }
    return bundles;
}

void StoryBoardAdapterStub::OnEnable() {
    _canLoadNext = true;
    InitActing.Subscribe([this](const InitializationData& data) {
                  _bookProfile = data.BookProfileData;
                  _libBook = data.LibBook;
                  (void)InitFullChapterActing(_bookProfile, _libBook);
              })
        .AddTo(_lifetimeDisposables);
}

void StoryBoardAdapterStub::OnDisable() {
    // Unsubscribing first keeps another InitActing from starting a download during the teardown.
    // The flag falls before the release, so a coroutine that resumes later finds it false.
    _lifetimeDisposables.Clear();
    _canLoadNext = false;
    ReleaseCurrentHandle();
}

void StoryBoardAdapterStub::OnDestroy() { ReleaseCurrentHandle(); }

void StoryBoardAdapterStub::ReleaseCurrentHandle() {
    if (_alreadyReleased || !_currentHandle.IsValid()) return;
    // Set before the call, so a Release that throws is logged and not tried again from OnDestroy.
    _alreadyReleased = true;
    try {
        assets::Addressables::Release(_currentHandle);
    } catch (const std::exception& e) {
        LogFailure(e.what());
    }
}

engine::Task<void> StoryBoardAdapterStub::InitFullChapterActing(BookProfileDataPtr bookProfile, LibBookPtr libBook) {
    bool failed = false;
    try {
        // Thrown inside the try, so a missing argument is logged and reported as ExceptionOnLoad.
        if (!bookProfile || !libBook) throw std::invalid_argument("a chapter download needs the book profile and the book");
        const std::vector<std::string> bundles = ChapterBundles(*bookProfile, *libBook);

        // SumDownloadSizes adds to the current value, so the sum of an earlier chapter has to be
        // cleared here.
        PreLoadSize.SetValue(0);
        co_await SumDownloadSizes(bundles);

        if (assets::Caching::spaceFree() < PreLoadSize.Value()) {
            OnInitFailed.Execute(FailReason::NotEnoughtSpace);
            co_return;
        }

        PreLoadProgress.SetValue(0.0f);
        const int count = static_cast<int>(bundles.size());
        for (int i = 0; i < count; ++i) {
            if (!_canLoadNext) co_return;
            // The false turns off the automatic release on completion: the status is still read
            // below, and the loop gives the handle back itself.
            _currentHandle = assets::Addressables::DownloadDependenciesAsync(bundles[static_cast<size_t>(i)], false);
            const assets::AsyncOperationHandle<> handle = _currentHandle;
            co_await ProgressAsync(handle, i, count);
            if (!handle.IsValid() || !_canLoadNext) {
                // Disabled meanwhile: the preparation ends without a word, the download given back.
                if (handle.IsValid()) assets::Addressables::Release(handle);
                co_return;
            }
            const bool succeeded = handle.Status() == assets::AsyncOperationStatus::Succeeded;
            assets::Addressables::Release(handle);
            if (!succeeded) {
                OnInitFailed.Execute(FailReason::AsyncOperationFailed);
                co_return;
            }
        }

        // ProgressAsync stops as soon as the handle is done and publishes nothing for it, so the
        // end value is set here. A chapter without bundles skips the loop and comes straight to
        // this line.
        PreLoadProgress.SetValue(1.0f);
        OnInitSucceed.Execute();
    } catch (const engine::TaskCanceledException&) {
        throw; // the component went: nothing is reported
    } catch (const std::exception& e) {
        LogFailure(e.what());
        failed = true;
    } catch (...) {
        LogFailure("unknown exception");
        failed = true;
    }
    if (failed) OnInitFailed.Execute(FailReason::ExceptionOnLoad);
}

engine::Task<void> StoryBoardAdapterStub::SumDownloadSizes(std::vector<std::string> bundles) {
    for (const std::string& name : bundles) {
        try {
            auto size = assets::Addressables::GetDownloadSizeAsync(name);
            co_await size;
            // A query that did not succeed adds nothing, so the space check may then work with
            // less than the real total.
            if (size.Status() == assets::AsyncOperationStatus::Succeeded) PreLoadSize.SetValue(PreLoadSize.Value() + size.Result());
            if (size.IsValid()) assets::Addressables::Release(size);
        } catch (const engine::TaskCanceledException&) {
            throw;
        } catch (const std::exception& e) {
            LogFailure(e.what());
        }
    }
}

engine::Task<void> StoryBoardAdapterStub::ProgressAsync(assets::AsyncOperationHandle<> handle, int index, int count) {
    while (handle.IsValid() && !handle.IsDone() && _canLoadNext) {
        // Each bundle has an equal share of the bar whatever its size: the second of four (index
        // 1) at 0.5 gives (0.5 + 1) / 4 = 0.375.
        PreLoadProgress.SetValue((handle.PercentComplete() + static_cast<float>(index)) / static_cast<float>(count));
        co_await engine::Delay(kProgressPollSeconds);
    }
}

} // namespace Quorvane::Talewind
