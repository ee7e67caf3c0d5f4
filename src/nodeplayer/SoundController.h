#pragma once
// The game scene's sound effects: one loaded sound at a time, on the output group of its template.
// The same sound again restarts without a reload; another one cuts it off once its template loads.
#include "app/assets/AddressableBundlesController.h"
#include "content/config/ConfigData.h"
#include "content/saves/Audio.h"
#include "engine/Component.h"

#include <functional>
#include <memory>
#include <string>

namespace Talewind::Game {

class SoundController : public engine::Component {
public:
    using ErrorCallback = std::function<void(const std::string&)>;

    std::shared_ptr<const Configs::ConfigData> config;
    engine::ObjectRef<AddressableBundlesController> bundle;
    engine::ObjectRef<engine::Transform> pivot;
    /// The last loaded sound.
    engine::ObjectRef<Audios::Audio> currentObj;

    /// onComplete with the sound just before it starts playing; or onError.
    void Play(const Books::Book::Item& bookItem, const Audios::Audio::Item& item,
              std::function<void(Audios::Audio*)> onComplete, ErrorCallback onError);

protected:
    void Awake() override;
    void OnDestroy() override;
    bool receivesUpdates() const override { return false; }
};

} // namespace Talewind::Game
