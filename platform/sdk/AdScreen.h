#pragma once
// The screen of a shown ad: a canvas over everything (sort order 30000) with the ad's body, a
// countdown and, for skippable ads, a close button. It lives across scene loads, counts its time on
// the step clock (unscaled frame time, standing still while the ad SDK is paused) and destroys itself
// when it ends, telling the ad SDK whether it ran to the end.
#include "engine/Component.h"
#include "engine/Object.h"

#include <string>

namespace ui {
class Text;
}

namespace sdk {

class AdScreen : public engine::Component {
public:
    AdScreen() = default;
    AdScreen(const AdScreen&) = default;

    static constexpr int kSortingOrder = 30000;

    /// Builds and shows the screen. `seconds`: running time; `closeEarlyAt`: time at which the
    /// player closes it (negative: never); `skippable`: shows the close button.
    static AdScreen* Show(const std::string& title, double seconds, bool skippable, double closeEarlyAt);

    /// The close button.
    void Skip();
    bool skippable() const { return _skippable; }
    double elapsed() const { return _elapsed; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void Build(const std::string& title);
    void End(bool completed);
    void RefreshCountdown();

    double _seconds = 0;
    double _closeEarlyAt = -1;
    double _elapsed = 0;
    bool _skippable = false;
    bool _ended = false;
    engine::ObjectRef<ui::Text> _countdown;
};

} // namespace sdk
