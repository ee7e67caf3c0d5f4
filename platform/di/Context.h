#pragma once
// Contexts: who makes a container, fills it and ends it.
//
// ProjectContext: one per app run, made before the first scene on an object that survives scene
// loads; its container is the parent of every scene's. SceneContext: one per scene; its container is
// made when the scene loads (a child of the project container when there is one) and disposed when the
// scene unloads. Running a context: make the container, run its installers in order (component
// installers, then plain ones), make the NonLazy bindings, inject the context's hierarchy (every
// IInjectable component, inactive ones too; for a scene context the whole scene), then initialise the
// IInitializable bindings.
//
// A context runs when it wakes. A scene builder that wants its objects injected before any of them
// wakes calls Run() itself as the builder's last step (the scene wakes after its builder).
#include "di/DiContainer.h"
#include "di/SignalBus.h"
#include "engine/Component.h"

#include <memory>
#include <vector>

namespace di {

/// An installer component of a context (its fields are set by the scene or template builder).
class MonoInstaller : public engine::Component {
public:
    virtual void InstallBindings() = 0;
    ContainerRef Container;

protected:
    bool receivesUpdates() const override { return false; }
};

class Context : public engine::Component {
public:
    Context() = default;
    /// A clone has the same installers and no container yet.
    Context(const Context& other)
        : engine::Component(other), installers(other.installers), plainInstallers(other.plainInstallers) {}
    ~Context() override;

    /// Component installers, run in this order.
    std::vector<engine::ObjectRef<MonoInstaller>> installers;
    /// Plain installers, run after the component ones.
    std::vector<std::shared_ptr<Installer>> plainInstallers;

    /// Makes, fills and starts the container once; later calls do nothing.
    void Run();
    bool hasRun() const { return _container != nullptr; }
    /// The container once Run has made it, else nullptr.
    DiContainer* container() const { return _container.get(); }

protected:
    void Awake() override { Run(); }
    void OnDestroy() override;
    bool receivesUpdates() const override { return false; }
    virtual DiContainer* ParentContainer() const = 0;
    virtual bool InjectsWholeScene() const = 0;

private:
    std::unique_ptr<DiContainer> _container;
};

class ProjectContext final : public Context {
public:
    ProjectContext() = default;
    ProjectContext(const ProjectContext& other) = default;

    /// The live project context, or nullptr.
    static ProjectContext* Instance();
    static bool HasInstance() { return Instance() != nullptr; }

protected:
    void Awake() override;
    DiContainer* ParentContainer() const override { return nullptr; }
    bool InjectsWholeScene() const override { return false; }
};

class SceneContext final : public Context {
public:
    SceneContext() = default;
    SceneContext(const SceneContext& other) = default;

    /// The context of a loaded scene, or nullptr.
    static SceneContext* ForScene(const engine::Scene* scene);

protected:
    DiContainer* ParentContainer() const override;
    bool InjectsWholeScene() const override { return true; }
};

} // namespace di
