#pragma once
// The ink book scene's installer, as the shell sees it: the container it publishes for the launcher.
#include "di/DiContainer.h"
#include "rx/ReactiveProperty.h"

namespace Quorvane::Talewind {

class BookInstaller {
public:
    /// The book scene's container, set by the scene's installer as the last step of its bindings;
    /// nullptr while empty. The container belongs to the book scene and is valid while it is loaded;
    /// the launcher that takes it sets the property back to nullptr.
    static inline rx::ReactiveProperty<di::DiContainer*> ExplicitContainer{nullptr};
};

} // namespace Quorvane::Talewind
