// Feeds arbitrary bytes to the bundle reader as a bundle fetched by web address would arrive, then
// loads every asset of whatever opens as each kind the platform's own readers decode (text, JSON,
// animator controllers, sprite atlases, skeletons, object templates), and reads the bytes as a
// catalogue too. Pictures decode to a stand-in so that only our readers are fuzzed.
#include "anim/AnimatorController.h"
#include "anim/ControllerLoader.h"
#include "assets/AssetBundle.h"
#include "assets/Catalogue.h"
#include "assets/TemplateBuilders.h"
#include "engine/Debug.h"
#include "skeleton/SkeletonAsset.h"
#include "skeleton/SkeletonLoader.h"
#include "ui/SpriteAtlas.h"
#include "ui/TextureLoaders.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

struct Setup {
    Setup() {
        engine::Debug::SetStderrEnabled(false);
        assets::AssetLoaders::RegisterBuiltIns();
        ui::RegisterAssetLoaders();
        anim::RegisterAssetLoaders();
        skeleton::RegisterAssetLoaders();
        assets::AssetLoaders::Register<ui::Texture>("Texture", [](const assets::AssetSource&) {
            return ui::Texture::Solid(4, 4, {255, 255, 255, 255});
        }, {".png"});
        // A template that reads whatever its data names beside it.
        assets::TemplateBuilders::Register("Fuzz", [](engine::GameObject&, const nlohmann::json& data, const assets::AssetSource& source) {
            if (data.is_object() && data.contains("sibling") && data["sibling"].is_string()) {
                source.LoadSibling<assets::TextAsset>(data["sibling"].get<std::string>());
            }
        });
    }
};

template <class T>
void Load(assets::AssetBundle& bundle, const std::string& name) {
    auto handle = bundle.LoadAssetAsync<T>(name);
    (void)handle.OperationExceptionText();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Setup setup;
    std::string bytes(reinterpret_cast<const char*>(data), size);
    try {
        assets::Catalogue::Parse(bytes);
    } catch (const std::runtime_error&) {
    }
    std::unique_ptr<assets::AssetBundle> bundle;
    try {
        bundle = assets::AssetBundle::LoadFromMemory(bytes);
    } catch (const assets::BundleFormatError&) {
        return 0;
    }
    for (const auto& name : bundle->GetAllAssetNames()) {
        Load<assets::TextAsset>(*bundle, name);
        Load<assets::JsonAsset>(*bundle, name);
        Load<anim::AnimatorController>(*bundle, name);
        Load<ui::SpriteAtlas>(*bundle, name);
        Load<skeleton::SkeletonDataAsset>(*bundle, name);
        Load<engine::GameObject>(*bundle, name);
    }
    bundle->Unload(true);
    return 0;
}
