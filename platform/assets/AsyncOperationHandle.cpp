/*
 * Settles an operation's shared state once and lets handles read it. Succeed or Fail, whichever
 * comes first, stores the outcome and then wakes the waiters; a later call changes nothing. A
 * failure is kept as data, so awaiting a handle completes normally and the caller has to check the
 * status.
 */
#include "assets/AsyncOperationHandle.h"

#include <algorithm>

namespace assets {

const char* StatusName(AsyncOperationStatus status) {
    switch (status) {
    case AsyncOperationStatus::None: return "None";
    case AsyncOperationStatus::Succeeded: return "Succeeded";
    case AsyncOperationStatus::Failed: return "Failed";
    }
    return "Unknown";
}

float OperationState::PercentComplete() const {
    if (done) return 1.0f;
    return progress ? std::clamp(progress(), 0.0f, 1.0f) : 0.0f;
}

void OperationState::Succeed(std::any value) {
    if (done) return;
    result = std::move(value);
    status = AsyncOperationStatus::Succeeded;
    done = true;
    // Drops whatever the callback captured; from here PercentComplete answers 1 from done.
    progress = nullptr;
    // Comes last, so that a resumed waiter finds the outcome already in place.
    completion.TrySetResult();
}

void OperationState::Fail(std::exception_ptr error) {
    if (done) return;
    exception = std::move(error);
    status = AsyncOperationStatus::Failed;
    done = true;
    progress = nullptr;
    completion.TrySetResult();
}

std::string AsyncOperationHandle<void>::OperationExceptionText() const {
    auto e = OperationException();
    if (!e) return "";
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        return ex.what();
    } catch (...) {
        return "unknown error";
    }
}

const std::string& AsyncOperationHandle<void>::DebugName() const {
    static const std::string none;
    return _state ? _state->name : none;
}

engine::Task<void> AsyncOperationHandle<void>::Task() const {
    // An empty handle has nothing to wait for, so awaiting it finishes at once.
    if (!_state) return engine::CompletedTask();
    return _state->completion.task();
}

} // namespace assets
