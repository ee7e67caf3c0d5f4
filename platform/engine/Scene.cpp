/*
 * Keeps the scene registry, the loaded scenes and the queue of loads and unloads, all in one
 * shared state object. Load and unload requests only append to the queue; ProcessPending later
 * carries them out in order and finishes each operation. A load runs the registered builder with
 * the new scene as the target for new objects, then wakes what was built, and only then announces
 * the scene. UnloadAll bypasses the queue and tears everything down at once.
 */
#include "engine/Scene.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/ObjectSystem.h"

#include <algorithm>

namespace engine {

namespace {

struct Entry {
    std::string name, path;
    int buildIndex;
    SceneBuilder builder;
};

struct Pending {
    bool unload;
    // A copy of the registry entry, so a queued load still works after the scene is registered
    // again or the registry is cleared.
    Entry entry;
    LoadSceneMode mode;
    Scene* target; // for unloads
    std::shared_ptr<AsyncOperation> op;
};

// The loaded list and dontDestroy own their scenes; active is a plain pointer into the loaded list
// and must be moved on when its scene is removed.
struct SceneState {
    std::vector<Entry> registry;
    std::vector<std::unique_ptr<Scene>> loaded;
    std::unique_ptr<Scene> dontDestroy;
    Scene* active = nullptr;
    std::vector<Pending> pending;
    int nextHandle = 1;
    Event<Scene*, LoadSceneMode> sceneLoaded;
    Event<Scene*> sceneUnloaded;
    Event<Scene*, Scene*> activeSceneChanged;
};

SceneState& S() {
    // Allocated once and not freed, so code running during static destruction can still reach it.
    static SceneState* state = new SceneState;
    return *state;
}

const Entry* FindEntry(std::string_view nameOrPath) {
    for (auto& e : S().registry) {
        if (e.name == nameOrPath || e.path == nameOrPath) return &e;
    }
    return nullptr;
}

const Entry* FindEntry(int buildIndex) {
    for (auto& e : S().registry) {
        // A negative index marks a scene that can be found only by name or path, so looking up -1
        // matches nothing even when such entries exist.
        if (e.buildIndex == buildIndex && buildIndex >= 0) return &e;
    }
    return nullptr;
}

} // namespace

// A friend of Scene, which gives the helpers here access to its private members.
struct SceneInternals {
static std::unique_ptr<Scene> MakeScene(std::string name, std::string path, int buildIndex) {
    auto scene = std::make_unique<Scene>();
    scene->_name = std::move(name);
    scene->_path = std::move(path);
    scene->_buildIndex = buildIndex;
    // Handles count up from 1, so they differ from the default 0. The scene is still marked as not
    // loaded; the caller sets that when it is ready.
    scene->_handle = S().nextHandle++;
    return scene;
}

// Destroys a scene's objects (callbacks first, children before parents, last root first).
static void DestroyRoots(Scene& scene) {
    for (size_t i = scene.rootCount(); i-- > 0;) {
        // The roots are fetched again at every step and the index checked, because teardown can
        // run code that removes other roots.
        auto roots = scene.GetRootGameObjects();
        if (i < roots.size()) ObjectSystem::TearDown(*roots[i]);
    }
    // The list is taken out of the scene before the objects are deleted, so a destructor that
    // looks at the scene's roots finds an empty list and not one being changed.
    auto roots = std::move(scene._roots);
    scene._roots.clear();
    while (!roots.empty()) roots.pop_back();
}

static void Unload(Scene* scene);
static void Load(Pending& p);
};


Scene* ObjectSystem::buildingScene = nullptr;

Scene& ObjectSystem::TargetScene() {
    // While a builder runs, new objects go to its scene even if another one is active. With
    // neither a building nor an active scene, a scene named "Untitled" is created and made active
    // without raising any scene event.
    if (buildingScene) return *buildingScene;
    if (Scene* active = SceneManager::GetActiveScene()) return *active;
    auto scene = SceneInternals::MakeScene("Untitled", "", -1);
    scene->_loaded = true;
    Scene* raw = scene.get();
    S().loaded.push_back(std::move(scene));
    S().active = raw;
    return *raw;
}

// Updates the scene pointer through the whole subtree; the root lists of the two scenes are left
// to the caller.
void ObjectSystem::SetScene(GameObject& go, Scene* scene) {
    go._scene = scene;
    for (auto& child : go._children) SetScene(*child, scene);
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    out.reserve(_roots.size());
    for (auto& r : _roots) out.push_back(r.get());
    return out;
}

void AsyncOperation::Finish() {
    _progress = 1.0f;
    // Set before the handlers run, so they already see a finished operation; tasks awaiting it are
    // completed after the handlers.
    _done = true;
    completed.Invoke(*this);
    _tcs.TrySetResult();
}

void SceneManager::RegisterScene(std::string name, std::string path, int buildIndex, SceneBuilder builder) {
    auto& reg = S().registry;
    // Runs before name is moved from. A replaced entry goes to the end of the registry, which
    // matters when entries share a path or build index, since lookups return the first match.
    std::erase_if(reg, [&](const Entry& e) { return e.name == name; });
    reg.push_back({std::move(name), std::move(path), buildIndex, std::move(builder)});
}

void SceneManager::ClearRegistry() { S().registry.clear(); }

int SceneManager::sceneCountInBuildSettings() {
    return static_cast<int>(std::count_if(S().registry.begin(), S().registry.end(),
                                          [](const Entry& e) { return e.buildIndex >= 0; }));
}

bool SceneManager::IsRegistered(std::string_view nameOrPath) { return FindEntry(nameOrPath) != nullptr; }

namespace {

std::shared_ptr<AsyncOperation> Queue(const Entry* entry, std::string_view what, LoadSceneMode mode) {
    if (!entry) {
        Debug::LogError("Scene '" + std::string(what) +
                        "' couldn't be loaded because it has not been added to the build settings");
        return nullptr;
    }
    auto op = std::shared_ptr<AsyncOperation>(new AsyncOperation());
    // Nothing is loaded yet: the caller and the queue share the operation, and LoadScene simply
    // drops its share.
    S().pending.push_back({false, *entry, mode, nullptr, op});
    return op;
}

} // namespace

bool SceneManager::LoadScene(std::string_view nameOrPath, LoadSceneMode mode) {
    return Queue(FindEntry(nameOrPath), nameOrPath, mode) != nullptr;
}

bool SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    return Queue(FindEntry(buildIndex), "#" + std::to_string(buildIndex), mode) != nullptr;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view nameOrPath, LoadSceneMode mode) {
    return Queue(FindEntry(nameOrPath), nameOrPath, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    return Queue(FindEntry(buildIndex), "#" + std::to_string(buildIndex), mode);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene* scene) {
    auto& loaded = S().loaded;
    // Compares addresses without reading through the pointer, so a scene that is no longer loaded
    // is not dereferenced. The DontDestroyOnLoad scene is not in this list and is refused too.
    bool known = std::any_of(loaded.begin(), loaded.end(), [scene](auto& s) { return s.get() == scene; });
    if (!scene || !known) {
        Debug::LogError("Unloading an invalid scene");
        return nullptr;
    }
    // Counts scenes loaded now, not queued loads: with one scene loaded and an additive load
    // pending, unloading that scene is still refused.
    if (loaded.size() == 1) {
        Debug::LogError("Unloading the last loaded scene " + scene->name() + " is not supported");
        return nullptr;
    }
    auto op = std::shared_ptr<AsyncOperation>(new AsyncOperation());
    S().pending.push_back({true, {}, LoadSceneMode::Additive, scene, op});
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
    return UnloadSceneAsync(GetSceneByName(name));
}

Scene* SceneManager::GetActiveScene() { return S().active; }

bool SceneManager::SetActiveScene(Scene* scene) {
    // A scene counts as loaded only after its builder has returned, so a builder cannot make its
    // own scene active.
    if (!scene || !scene->isLoaded() || scene == S().dontDestroy.get()) return false;
    Scene* previous = S().active;
    S().active = scene;
    // Raised after the switch, and not when the scene was already active, although the call still
    // returns true.
    if (previous != scene) S().activeSceneChanged.Invoke(previous, scene);
    return true;
}

int SceneManager::sceneCount() { return static_cast<int>(S().loaded.size()); }

Scene* SceneManager::GetSceneAt(int index) {
    auto& loaded = S().loaded;
    return index >= 0 && index < static_cast<int>(loaded.size()) ? loaded[index].get() : nullptr;
}

Scene* SceneManager::GetSceneByName(std::string_view name) {
    for (auto& s : S().loaded) {
        if (s->name() == name || s->path() == name) return s.get();
    }
    return nullptr;
}

Scene* SceneManager::GetSceneByBuildIndex(int buildIndex) {
    for (auto& s : S().loaded) {
        if (s->buildIndex() == buildIndex) return s.get();
    }
    return nullptr;
}

Scene* SceneManager::dontDestroyOnLoadScene() {
    auto& state = S();
    // Created on first use and kept outside the loaded list, so scene counts, lookups and Single
    // loads pass it by.
    if (!state.dontDestroy) {
        state.dontDestroy = SceneInternals::MakeScene("DontDestroyOnLoad", "", -1);
        state.dontDestroy->_loaded = true;
    }
    return state.dontDestroy.get();
}

Event<Scene*, LoadSceneMode>& SceneManager::sceneLoaded() { return S().sceneLoaded; }
Event<Scene*>& SceneManager::sceneUnloaded() { return S().sceneUnloaded; }
Event<Scene*, Scene*>& SceneManager::activeSceneChanged() { return S().activeSceneChanged; }

void SceneInternals::Unload(Scene* scene) {
    auto& state = S();
    // Cleared before the teardown, so callbacks cannot make the dying scene active again.
    scene->_loaded = false;
    SceneInternals::DestroyRoots(*scene);
    auto it = std::find_if(state.loaded.begin(), state.loaded.end(), [scene](auto& s) { return s.get() == scene; });
    if (it == state.loaded.end()) return;
    // Holds the scene until the end of this function, so sceneUnloaded handlers still receive a
    // valid pointer although the list no longer contains it.
    std::unique_ptr<Scene> owned = std::move(*it);
    state.loaded.erase(it);
    // The first remaining scene takes over directly, without activeSceneChanged.
    if (state.active == scene) state.active = state.loaded.empty() ? nullptr : state.loaded.front().get();
    state.sceneUnloaded.Invoke(owned.get());
}

void SceneInternals::Load(Pending& p) {
    auto& state = S();
    // The old scenes go before the builder runs, so objects of the old and new scenes do not exist
    // side by side.
    if (p.mode == LoadSceneMode::Single) {
        while (!state.loaded.empty()) SceneInternals::Unload(state.loaded.back().get());
    }
    auto scene = SceneInternals::MakeScene(p.entry.name, p.entry.path, p.entry.buildIndex);
    Scene* raw = scene.get();
    state.loaded.push_back(std::move(scene));
    // Saved and put back afterwards, also when the builder throws; in that case the error is
    // logged and the scene goes on with whatever was built.
    Scene* previousBuilding = ObjectSystem::buildingScene;
    ObjectSystem::buildingScene = raw;
    try {
        if (p.entry.builder) p.entry.builder(*raw);
    } catch (const std::exception& e) {
        Debug::LogException(e);
    }
    ObjectSystem::buildingScene = previousBuilding;
    // Everything the builder made wakes now, parent-first: first what it moved to the DontDestroyOnLoad
    // scene (in the order moved), then its own roots in root order.
    raw->_loaded = true;
    auto roots = raw->GetRootGameObjects();
    std::vector<ObjectRef<GameObject>> refs = std::move(raw->_movedOutWhileBuilding);
    raw->_movedOutWhileBuilding.clear();
    refs.insert(refs.end(), roots.begin(), roots.end());
    for (auto& r : refs) {
        // Waking one object may destroy another later in the list; its reference then gives null
        // and it is skipped.
        if (GameObject* go = r.Get()) ObjectSystem::Refresh(*go);
    }
    // Comes after the wake-up, so objects waking in an additive load still see the earlier active
    // scene. An additive scene becomes active only when there is none.
    if (p.mode == LoadSceneMode::Single || !state.active) SceneManager::SetActiveScene(raw);
    state.sceneLoaded.Invoke(raw, p.mode);
}


void SceneManager::ProcessPending() {
    auto& state = S();
    // Works on a detached list, so requests made by builders, callbacks or handlers wait for the
    // next call.
    auto pending = std::move(state.pending);
    state.pending.clear();
    std::vector<Pending> waiting;
    for (auto& p : pending) {
        // A held load does not block the requests behind it.
        if (!p.unload && !p.op->allowSceneActivation) {
            p.op->_progress = 0.9f;
            waiting.push_back(std::move(p));
            continue;
        }
        if (p.unload) {
            SceneInternals::Unload(p.target);
        } else {
            SceneInternals::Load(p);
        }
        p.op->Finish();
    }
    // Held loads go behind requests made during this call: if A is held and the builder of B
    // queues C, the next order is C, A.
    for (auto& w : waiting) state.pending.push_back(std::move(w));
}

void SceneManager::UnloadAll() {
    auto& state = S();
    // Dropped requests are not finished, so their completed event is not raised and tasks awaiting
    // them are not completed here. The registry and the event handlers stay.
    state.pending.clear();
    while (!state.loaded.empty()) SceneInternals::Unload(state.loaded.back().get());
    if (state.dontDestroy) {
        SceneInternals::DestroyRoots(*state.dontDestroy);
        state.dontDestroy.reset();
    }
    state.active = nullptr;
}

} // namespace engine
