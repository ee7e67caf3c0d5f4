#pragma once
// Handles of the asset system's operations: a small shared value that says whether the operation is
// still held (IsValid: not yet released), done, how far along, how it ended and with what.
//
//   auto handle = assets::Addressables::LoadAssetAsync<engine::GameObject>("anna");
//   co_await handle;                                  // or poll IsDone() each frame
//   if (handle.Status() == assets::AsyncOperationStatus::Succeeded) use(handle.Result());
//   assets::Addressables::Release(handle);
#include "engine/Task.h"

#include <any>
#include <exception>
#include <functional>
#include <memory>
#include <string>

namespace assets {

enum class AsyncOperationStatus : int32_t { None = 0, Succeeded = 1, Failed = 2 };

/// "None", "Succeeded", "Failed".
const char* StatusName(AsyncOperationStatus status);

/// Shared by an operation and its handles.
struct OperationState {
    explicit OperationState(std::string debugName) : name(std::move(debugName)) {}
    std::string name; // what the operation is for, in messages
    AsyncOperationStatus status = AsyncOperationStatus::None;
    bool done = false;
    bool valid = true;
    std::exception_ptr exception;
    std::any result;
    std::shared_ptr<void> hold;      // keeps the result alive while the handle exists, when needed
    std::function<float()> progress; // live progress while running (0..1); none: 0
    std::function<void()> release;   // gives back what the operation holds; run once by Release
    engine::TaskCompletionSource<void> completion;

    float PercentComplete() const;
    void Succeed(std::any value);
    void Fail(std::exception_ptr error);
};

template <class T = void>
class AsyncOperationHandle;

/// The untyped handle; every typed handle converts to it.
template <>
class AsyncOperationHandle<void> {
public:
    AsyncOperationHandle() = default;
    explicit AsyncOperationHandle(std::shared_ptr<OperationState> state) : _state(std::move(state)) {}

    /// True from the start of the operation until it is released.
    bool IsValid() const { return _state && _state->valid; }
    bool IsDone() const { return _state && _state->done; }
    /// 0..1; 1 once done.
    float PercentComplete() const { return _state ? _state->PercentComplete() : 0.0f; }
    AsyncOperationStatus Status() const { return _state ? _state->status : AsyncOperationStatus::None; }
    /// Why a failed operation failed; null otherwise.
    std::exception_ptr OperationException() const { return _state ? _state->exception : nullptr; }
    /// The text of OperationException ("" when none).
    std::string OperationExceptionText() const;
    const std::string& DebugName() const;

    /// Completes (never faults) when the operation is done.
    engine::Task<void> Task() const;
    engine::TaskAwaiter<void> operator co_await() const { return Task().operator co_await(); }

    const std::shared_ptr<OperationState>& state() const { return _state; }
    bool operator==(const AsyncOperationHandle& other) const { return _state == other._state; }

protected:
    std::shared_ptr<OperationState> _state;
};

/// A handle whose operation gives a value: a byte count, or a pointer to a loaded asset that the asset
/// system owns and keeps until the handle is released.
template <class T>
class AsyncOperationHandle : public AsyncOperationHandle<void> {
public:
    AsyncOperationHandle() = default;
    explicit AsyncOperationHandle(std::shared_ptr<OperationState> state) : AsyncOperationHandle<void>(std::move(state)) {}

    /// The value of a succeeded operation; T{} otherwise.
    T Result() const {
        if (!_state || _state->status != AsyncOperationStatus::Succeeded) return T{};
        const T* value = std::any_cast<T>(&_state->result);
        return value ? *value : T{};
    }
};

} // namespace assets
