/*
 * Loads a sprite collection template and places an instance of it under this object, published
 * through Items. Load handles the sharing between callers, and LoadItemsAsync does the one real
 * load. Failures are logged and the task still completes, so a caller learns the outcome from
 * isLoaded(), not from an exception.
 */
#include "inkstage/BookItemsContainer.h"

#include "assets/Addressables.h"
#include "engine/Debug.h"

#include <exception>

namespace Quorvane::Talewind {

engine::Task<void> BookItemsContainer::Load(std::string path) {
    if (_isLoaded) co_return;
    if (!_loading) {
        _path = std::move(path);
        _loading = LoadItemsAsync();
        ++_loadNumber;
    }
    // With two waiters on failed load 1, the first may retry and start load 2; the second still
    // holds 1 and so leaves the new task alone.
    const int32_t number = _loadNumber;
    engine::Task<void> shared = *_loading;
    co_await shared;
    if (number == _loadNumber) _loading.reset(); // a failed load is tried again by the next call
}

engine::Task<void> BookItemsContainer::LoadItemsAsync() {
    const std::string path = _path;
    try {
        auto handle = assets::Addressables::LoadAssetAsync<engine::GameObject>(path);
        co_await handle;
        engine::GameObject* loaded = handle.Status() == assets::AsyncOperationStatus::Succeeded ? handle.Result() : nullptr;
        if (!loaded) {
            engine::Debug::LogWarning("Can't load " + path);
            if (handle.IsValid()) assets::Addressables::Release(handle);
            co_return;
        }
        auto* collection = loaded->GetComponent<Nimbrel::Utilities::SpriteCollection>();
        if (!collection) {
            engine::Debug::LogWarning("Can't find SpriteCollection from " + path);
            co_return;
        }
        Items.SetValue(engine::ObjectRef<Nimbrel::Utilities::SpriteCollection>(engine::Instantiate(collection, transform())));
        // Set after Items, so whoever sees the flag finds the collection in place.
        _isLoaded = true;
    } catch (const std::exception& e) {
        engine::Debug::LogError(e.what());
    }
}

} // namespace Quorvane::Talewind
