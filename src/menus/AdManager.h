#pragma once
// The scene shell's one entry to rewarded videos and interstitials: `AdManager`, a component singleton
// that survives scene loads and forwards to the ad-network adapter set on it (`adController`). Without
// an adapter each call logs the error "adController not set" and does nothing; the two availability
// questions then answer false. Callers ask `CanShowRewarded` before `ShowRewarded`: an adapter that
// cannot show a video drops both callbacks.
#include "content/config/ConfigData.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "foundation/utilities/Singleton.h"

#include <functional>
#include <memory>

namespace Talewind::Advertisement {

/// An ad network's adapter: a scene component on the content configuration.
class AdController : public engine::Component {
public:
    using Callback = std::function<void()>;

    /// The content configuration; its `advertisement` keys start the network. Set before the component wakes.
    std::shared_ptr<const Configs::ConfigData> config;

    virtual bool CanShowInterstitial() const = 0;
    virtual void ShowInterstitial() = 0;
    virtual bool CanShowRewarded() const = 0;
    /// Plays a rewarded video when one can be shown; when it closes, `finished` runs if the reward came
    /// during it, else `closeUnfinished`. When none can be shown neither ever runs.
    virtual void ShowRewarded(Callback finished, Callback closeUnfinished) = 0;

protected:
    /// Checks that `config` is set (the error names the object).
    void Awake() override;
};

class AdManager : public Nimbrel::Utilities::ASingletonBehaviour<AdManager> {
public:
    using Callback = AdController::Callback;

    engine::ObjectRef<AdController> adController;

    bool CanShowInterstitial() const;
    void ShowInterstitial();
    bool CanShowRewarded() const;
    void ShowRewarded(Callback finished, Callback closeUnfinished);

    static constexpr const char* kNoAdapter = "adController not set";

protected:
    bool receivesUpdates() const override { return false; }

private:
    /// The adapter, or nullptr after logging the error.
    AdController* Adapter() const;
};

} // namespace Talewind::Advertisement
