#pragma once
// The scene shell's small helpers: layers of object trees, member lookup for editor drawers, safe texts,
// and small records and components set up in the editor.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "foundation/utilities/MemberRegistry.h"
#include "ui/render/Texture.h"

#include <any>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Talewind::Utilities {

class Utils {
public:
    /// Sets the layer of `o` and of every descendant, depth first, each object before its children.
    static void SetLayerRecursive(engine::GameObject* o, int layer);
    /// True when bit 1 << (the object's layer mod 32) is set in `mask`.
    static bool IsInLayerMask(const engine::GameObject* gameObject, int32_t mask);
    /// The member `name` of `context` among its registered methods (called without arguments: the
    /// result), then fields, then properties, public or not; empty when it has none.
    template <class T>
    static std::any GetAttributeMember(const T* context, std::string_view name) {
        return Nimbrel::Utilities::detail::GetAnyMember(Nimbrel::Utilities::RuntimeObjectOf(context), name);
    }
};

/// Text helpers.
class Extentions {
public:
    /// The text itself, or "" for none.
    static std::string safe(const char* str) { return str ? std::string(str) : std::string(); }
    static std::string safe(const std::string* str) { return str ? *str : std::string(); }
};

/// The id settings records: a name and a number.
class IdSettingsBase {
public:
    struct Id {
        std::string name;
        int32_t uid = 0;
    };
};

namespace CustomSettingsUtils {
/// A project-wide list of named ids; AddItem is the editor's and does nothing in the app.
template <class T>
class IdSettings : public IdSettingsBase {
public:
    std::vector<Id> items;
    const std::vector<Id>& Items() const { return items; }
    void AddItem() {}
};
} // namespace CustomSettingsUtils

/// The horizontal positions between which the ink stage pans a location background.
class BackgroundCanvasSizeData : public engine::Component {
public:
    float minX = 0;
    float maxX = 0;

protected:
    bool receivesUpdates() const override { return false; }
};

/// A VK friend's picture with the friend's user id.
struct VKFriedImage {
    ui::TexturePtr Img;
    int64_t VKUserId = 0;
};

} // namespace Talewind::Utilities

namespace Quorvane::Talewind {

/// The chapter-loading cover objects (templates) the ink chapter-loading screen picks from by name.
class GameplayCoverListHelper : public engine::Component {
public:
    std::vector<engine::ObjectRef<engine::GameObject>> coverLoadingPrefabs;
    const std::vector<engine::ObjectRef<engine::GameObject>>& CoverLoadingPrefabs() const { return coverLoadingPrefabs; }

protected:
    bool receivesUpdates() const override { return false; }
};

} // namespace Quorvane::Talewind
