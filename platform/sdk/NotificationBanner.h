#pragma once
// The game window's banner for a delivered local notification: a strip at the top of the screen
// over the game (sort order 29000) with the title and the text, shown for notifications.bannerSeconds
// of step time. A newer notification replaces the one on show.
#include "engine/Component.h"
#include "engine/Object.h"

#include <string>

namespace ui {
class Text;
}

namespace sdk {

class NotificationBanner : public engine::Component {
public:
    NotificationBanner() = default;
    NotificationBanner(const NotificationBanner&) = default;

    static constexpr int kSortingOrder = 29000;

    /// Shows the banner (making it when there is none) with the texts.
    static NotificationBanner* Show(const std::string& title, const std::string& text);
    /// The banner on show, or nullptr.
    static NotificationBanner* current();

    const std::string& title() const { return _title; }
    const std::string& text() const { return _text; }

protected:
    void Update() override;

private:
    void Build();
    void SetTexts(const std::string& title, const std::string& text);

    std::string _title;
    std::string _text;
    double _left = 0;
    engine::ObjectRef<ui::Text> _titleLabel;
    engine::ObjectRef<ui::Text> _textLabel;
};

} // namespace sdk
