/*
 * Registers the builder that turns an "Audio" template into a root object with a connected audio
 * source; it must run before such a template is built.
 */
#include "nodeplayer/AudioTemplates.h"

#include "assets/TemplateBuilders.h"
#include "audio/AudioClip.h"
#include "audio/AudioSource.h"
#include "content/saves/Audio.h"

namespace Talewind::Game::Audios {

void RegisterAudioTemplates() {
    assets::TemplateBuilders::Register("Audio", [](engine::GameObject& root, const nlohmann::json& data,
                                                   const assets::AssetSource& source) {
        auto* player = root.AddComponent<audio::AudioSource>();
        // The clip may be left out; the source then keeps its default.
        if (data.contains("clip")) player->clip = source.LoadSibling<audio::AudioClip>(data.at("clip").get<std::string>());
        player->loop = data.value("loop", false);
        root.AddComponent<Audio>()->audioSource = player;
    });
}

} // namespace Talewind::Game::Audios
