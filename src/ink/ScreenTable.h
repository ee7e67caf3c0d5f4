#pragma once
// Which scene screen serves each kind of a panel factory, and the one step both factories share:
// make the screen of a kind the current one by rebinding its contract in the book scene's container.
#include "di/DiContainer.h"
#include "di/Factory.h"
#include "engine/Debug.h"

#include <fmt/format.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string_view>

namespace Quorvane::Talewind {

/// Filled by the book scene's installer: for each kind, how to find the scene's screen of that kind.
template <class Kind, class Screen>
class ScreenTable {
public:
    using Lookup = std::function<Screen*(di::DiContainer&)>;

    void Set(Kind kind, Lookup lookup) { _lookups[kind] = std::move(lookup); }
    const Lookup* Find(Kind kind) const {
        auto found = _lookups.find(kind);
        return found == _lookups.end() ? nullptr : &found->second;
    }

    /// Rebinds Screen in `container` to the screen of `kind` and gives it, so that every later resolve
    /// of Screen receives it. A kind without a screen logs `errorFormat` (with the kind's number as
    /// {0}), leaves the binding as it was and gives nullptr.
    Screen* MakeCurrent(di::DiContainer& container, Kind kind, std::string_view errorFormat) const {
        const Lookup* lookup = Find(kind);
        if (!lookup) {
            engine::Debug::LogError(fmt::format(fmt::runtime(errorFormat), static_cast<int32_t>(kind)));
            return nullptr;
        }
        Screen* screen = (*lookup)(container);
        container.Rebind<Screen>().FromInstance(screen);
        return screen;
    }

private:
    std::map<Kind, Lookup> _lookups;
};

/// A panel factory: Create makes the screen of a kind current in the book scene's container.
template <class Kind, class Screen>
class ScreenFactory : public di::IFactory<Kind, Screen*> {
public:
    /// `errorFormat`: the message of a kind without a screen, {0} standing for its number.
    ScreenFactory(di::DiContainer& container, ScreenTable<Kind, Screen>& screens, std::string_view errorFormat)
        : _container(&container), _screens(&screens), _errorFormat(errorFormat) {}

    /// Makes the screen of `input` current and gives it; nullptr (after the error) for a kind without one.
    Screen* Create(Kind input) override { return _screens->MakeCurrent(*_container, input, _errorFormat); }

private:
    di::DiContainer* _container;
    ScreenTable<Kind, Screen>* _screens;
    std::string_view _errorFormat;
};

} // namespace Quorvane::Talewind
