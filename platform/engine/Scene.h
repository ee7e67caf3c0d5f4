#pragma once
// Scenes: a registry of builders by name, path and build index; loading (single or additive, at the
// start of the next frame), unloading, the active scene and the loaded-scene queries.
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Task.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Transform;
class Object;

enum class LoadSceneMode : int32_t { Single = 0, Additive = 1 };

class Scene {
public:
    const std::string& name() const { return _name; }
    const std::string& path() const { return _path; }
    int buildIndex() const { return _buildIndex; }
    int handle() const { return _handle; }
    bool isLoaded() const { return _loaded; }
    int rootCount() const { return static_cast<int>(_roots.size()); }
    std::vector<GameObject*> GetRootGameObjects() const;

private:
    friend class SceneManager;
    friend class ObjectSystem;
    friend class GameObject;
    friend class Transform;
    friend struct SceneInternals;
    friend GameObject* InstantiateObject(const GameObject&, Transform*, bool);
    friend void DontDestroyOnLoad(Object*);
    std::string _name, _path;
    int _buildIndex = -1;
    int _handle = 0;
    bool _loaded = false;
    std::vector<std::unique_ptr<GameObject>> _roots;
    /// Roots the builder moved to the DontDestroyOnLoad scene: they wake with this scene's own roots.
    std::vector<ObjectRef<GameObject>> _movedOutWhileBuilding;
};

using SceneBuilder = std::function<void(Scene&)>;

/// Progress of a scene load or unload; awaitable in a Task.
class AsyncOperation {
public:
    float progress() const { return _progress; }
    bool isDone() const { return _done; }
    /// While false, a load stops at progress 0.9 and does not activate.
    bool allowSceneActivation = true;
    Event<AsyncOperation&> completed;
    Task<void> task() const { return _tcs.task(); }
    auto operator co_await() const { return task().operator co_await(); }

private:
    friend class SceneManager;
    void Finish();
    float _progress = 0;
    bool _done = false;
    TaskCompletionSource<void> _tcs;
};

class SceneManager {
public:
    /// Registers a scene; a later registration with the same name replaces it.
    static void RegisterScene(std::string name, std::string path, int buildIndex, SceneBuilder builder);
    static void ClearRegistry();
    static int sceneCountInBuildSettings();
    static bool IsRegistered(std::string_view nameOrPath);

    /// Loads at the start of the next frame. False (and a logged error) when not registered.
    static bool LoadScene(std::string_view nameOrPath, LoadSceneMode mode = LoadSceneMode::Single);
    static bool LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    /// nullptr (and a logged error) when not registered.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view nameOrPath,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene* scene);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);

    static Scene* GetActiveScene();
    static bool SetActiveScene(Scene* scene);
    static int sceneCount();
    static Scene* GetSceneAt(int index);
    static Scene* GetSceneByName(std::string_view name);
    static Scene* GetSceneByBuildIndex(int buildIndex);
    /// The scene that keeps DontDestroyOnLoad objects.
    static Scene* dontDestroyOnLoadScene();

    static Event<Scene*, LoadSceneMode>& sceneLoaded();
    static Event<Scene*>& sceneUnloaded();
    static Event<Scene*, Scene*>& activeSceneChanged();

    /// Frame-loop entry: performs pending loads and unloads.
    static void ProcessPending();
    /// Destroys every scene (Application::Reset).
    static void UnloadAll();
};

} // namespace engine
