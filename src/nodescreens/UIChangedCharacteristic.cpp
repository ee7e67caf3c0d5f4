/*
 * Shows a picture with a number and counts one delay down in Update, which then deactivates the
 * object; each Show makes a new delay, so the full time starts over.
 */
#include "nodescreens/UIChangedCharacteristic.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "foundation/utilities/Assert.h"

#include <string>

namespace Talewind::Game::UI {

void UIChangedValue::Awake() {
    ASSERT_IS_SET(gameObject()->name, image, countText);
}

void UIChangedValue::Show(ui::SpritePtr sprite, int32_t count) {
    gameObject()->SetActive(true);
    if (ui::Image* picture = image.Get()) picture->SetSprite(std::move(sprite));
    if (ui::Text* label = countText.Get()) label->SetText(std::to_string(count));
    hideDelayAction = std::make_shared<Nimbrel::Utilities::DelayedAction>(
        time, nullptr, nullptr, [this] { gameObject()->SetActive(false); });
}

void UIChangedValue::Update() {
    if (!hideDelayAction) return;
    // The local copy keeps the delay alive while it runs, even if the member is replaced
    // meanwhile.
    std::shared_ptr<Nimbrel::Utilities::DelayedAction> running = hideDelayAction;
    running->Update(static_cast<float>(engine::Time::deltaTime()));
}

} // namespace Talewind::Game::UI
