#pragma once
// The book's items atlas: the sprite collection of its memory items, chat pictures and companion
// icons, loaded once on first demand from the address the book names and shared by the whole scene.
#include "foundation/ui/ServiceContracts.h"
#include "foundation/utilities/SpriteCollection.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Quorvane::Talewind {

class BookItemsContainer : public CBookItemsCotainer {
public:
    /// Completes at once once a collection is loaded (the path is then ignored). Otherwise loads the
    /// template at `path`; calls made while a load runs wait for that same load.
    engine::Task<void> Load(std::string path) override;

    /// The address being or last loaded.
    const std::string& path() const { return _path; }
    bool isLoaded() const { return _isLoaded; }

private:
    engine::Task<void> LoadItemsAsync();

    std::string _path;
    bool _isLoaded = false;
    std::optional<engine::Task<void>> _loading;
    int32_t _loadNumber = 0;
};

} // namespace Quorvane::Talewind
