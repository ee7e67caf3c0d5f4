#pragma once
// The composition root of the shell: fills the project-wide container that every scene's container
// inherits. Bindings are made in one fixed order; services of subsystems that the shell does not
// contain are bound through `Neighbours`, one call at the place of each such binding.
#include "app/configs/RootConfig.h"
#include "di/Context.h"

#include <memory>

namespace Quorvane::Talewind {

class ProjectInstaller : public di::MonoInstaller {
public:
    /// Binds the created services whose implementations belong to other subsystems, each called at its
    /// binding's place in the order. A subsystem that is built replaces its call with its own binding.
    class Neighbours {
    public:
        virtual ~Neighbours() = default;
        /// `SettingsController` with its interfaces, single.
        virtual void BindSettings(di::ContainerRef container) = 0;
        /// `MAds::Contract`, single, eager.
        virtual void BindAds(di::ContainerRef container) = 0;
        /// `COffers`, single, eager.
        virtual void BindOffers(di::ContainerRef container) = 0;
    };

    /// The root configuration asset, bound as the container's RootConfig.
    std::shared_ptr<RootConfig> _rootConfig = std::make_shared<RootConfig>();
    /// Required: InstallBindings throws std::logic_error without it.
    std::shared_ptr<Neighbours> neighbours;

    void InstallBindings() override;

private:
    void DeclareSignals();
    void BindServices();
    void BindMTime();
    void DeclareGlobalStates();
};

} // namespace Quorvane::Talewind
