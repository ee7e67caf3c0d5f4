// The graphic choices drawn offscreen at 1080x1920 from their registered layout: three face-down
// cards with a priced one selected (the buy button with its price), then a free card taken and turned
// with the continue button. The pictures are written to the build folder (tarot_choices.png,
// tarot_choices_turned.png) and probed where the cards and buttons stand.
#include "di/DiContainer.h"
#include "foundation/utilities/SpriteCollection.h"
#include "ink/BookController.h"
#include "ink/CommandFactory.h"
#include "ink/library/LibBook.h"
#include "inkstage/InkStageViews.h"
#include "inkstage/UITarotChoices.h"
#include "BookSceneDoubles.h"
#include "StageDoubles.h"
#include "support/EngineTest.h"
#include "ui/Canvas.h"
#include "ui/render/Display.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace Quorvane::Talewind::testing {
namespace {

/// A picture drawn pixel by pixel from (x, y) to RGBA.
ui::SpritePtr Picture(const std::string& name, int w, int h, const std::function<SDL_Color(int, int)>& paint) {
    // RGBA32 puts red, green, blue and alpha in this byte order on big- and little-endian machines
    // alike, which is what the four byte writes below count on.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < h; ++y) {
        // Rows are found through the pitch because a surface may pad them beyond w * 4 bytes.
        auto* p = static_cast<uint8_t*>(s->pixels) + size_t(y) * size_t(s->pitch);
        for (int x = 0; x < w; ++x, p += 4) {
            SDL_Color c = paint(x, y);
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
    }
    auto sprite = ui::Sprite::Create(std::make_shared<ui::Texture>(s, name));
    // The book's items name their icons by these sprite names, so the names here and the icon
    // strings in the test have to agree.
    sprite->name = name;
    return sprite;
}

/// A card: a border, a field and a figure in the middle.
ui::SpritePtr Card(const std::string& name, SDL_Color field, SDL_Color figure, bool round) {
    // The figure is measured in units of 45 pixels from the centre. A round one is a ring with an
    // outer radius of 45 and an inner one of about 30 (the square root of 0.45 times 45),
    // otherwise it is a diamond reaching 45 pixels each way. At the centre (75, 120) both
    // distances are 0, so a ring leaves the field colour there and a diamond paints the figure.
    const int w = 150, h = 240;
    return Picture(name, w, h, [=](int x, int y) {
        if (x < 8 || y < 8 || x >= w - 8 || y >= h - 8) return SDL_Color{214, 180, 90, 255};
        const float dx = (x - w / 2.0f) / 45, dy = (y - h / 2.0f) / 45;
        const bool inside = round ? dx * dx + dy * dy < 1 && dx * dx + dy * dy > 0.45f : std::fabs(dx) + std::fabs(dy) < 1;
        return inside ? figure : field;
    });
}

class TarotPicture : public testsupport::EngineTest {
protected:
    // The container goes first, while the engine still stands, and the display is closed last,
    // after the engine's own teardown.
    void TearDown() override {
        container.Dispose();
        EngineTest::TearDown();
        ui::Display::Close();
    }
    di::DiContainer container;
};

TEST_F(TarotPicture, ThreeCardsAPricedOneSelectedThenAFreeOneTurned) {
    ui::DisplayOptions o;
    o.mode = ui::DisplayMode::Offscreen;
    o.width = 1080;
    o.height = 1920;
    ASSERT_TRUE(ui::Display::Open(o));
    di::SignalBus& bus = container.InstallSignalBus();
    // The signal is declared on the bus before the screen receives that bus in Setup.
    container.DeclareSignal<BookController::AddCommandSignal>();
    container.BindFactory<CommandFactory::Contract>().FromFactory<CommandFactory::CommandFactoryImpl>();
    RunnerDouble runner;
    container.Bind<BookController::IContract>().FromInstance(static_cast<BookController::IContract*>(&runner));
    WalletDouble wallet;
    // A hundred crystals more than cover the one price in this test, 15.
    wallet.crystals = 100;
    BookProfileData profile;

    auto* atlas = engine::GameObject::Create("Items")->AddComponent<Nimbrel::Utilities::SpriteCollection>();
    // Only the back's colours may show before a card is turned. The four fields differ enough for
    // a single pixel to tell a back from a front.
    atlas->sprites = {Card("back", {58, 30, 92, 255}, {214, 180, 90, 255}, false),
                      Card("sun", {250, 236, 200, 255}, {236, 150, 40, 255}, true),
                      Card("moon", {30, 40, 80, 255}, {220, 224, 240, 255}, true),
                      Card("star", {90, 20, 40, 255}, {250, 210, 90, 255}, false)};
    atlas->BuildHashes();
    LibBook book;
    // An item is looked up by its prefixed name and leads to a sprite by the bare one: choice
    // card_sun has the icon sun, and the back card_back has the icon back.
    for (auto name : {"back", "sun", "moon", "star"}) {
        LibItem item;
        item.name = std::string("card_") + name;
        item.icon = name;
        book.items.push_back(item);
    }

    auto* canvas = engine::GameObject::Create("Canvas")->AddComponent<ui::Canvas>();
    engine::GameObject* root = InkStageViews::Build("UITarotChoices", canvas->transform());
    auto* screen = root->GetComponent<UITarotChoices>();
    // Setup hands over the services while the root has not yet been switched on by this test;
    // Init, the choices and Show follow once it is active.
    screen->Setup(wallet, bus, *container.Resolve<CommandFactory::Contract>(), profile);
    root->SetActive(true);
    screen->Init(&book, atlas, "card_back");
    screen->AddChoice("card_sun", 0, 0);
    // The arguments after the name are the card's place and its price, so the middle card costs 15
    // and its neighbours are free.
    screen->AddChoice("card_moon", 1, 15);
    screen->AddChoice("card_star", 2, 0);
    screen->Show();
    ui::PointerEventData e;
    screen->cards()[1]->Toggle()->OnPointerClick(e);
    // Thirty frames pass before the picture is taken, so that it shows the screen after the click
    // has taken effect.
    for (int i = 0; i < 30; ++i) Step();
    ASSERT_TRUE(ui::Display::SaveFrame(std::string(HOUSE_BINARY_DIR) + "/tarot_choices.png"));

    // Screen pixels from the bottom left (world units are screen pixels).
    const engine::Vector3 third = screen->cards()[2]->icon->transform()->position();
    // The probe sits left of and above the icon's centre, clear of the figure, and reads the
    // field. The back's field is (58, 30, 92), which meets all three conditions. This is the
    // star's place, and its own field (90, 20, 40) would fail on blue, so a card lying face up is
    // noticed.
    const engine::Color32 back = ui::Display::ReadPixel(int(third.x) - 100, int(third.y) + 150);
    EXPECT_TRUE(back.b > back.g && back.r > back.g && back.b > 60) << "a card's back: " << int(back.r) << "," << int(back.g) << "," << int(back.b);
    EXPECT_TRUE(screen->buyBtn->gameObject()->activeSelf());
    EXPECT_EQ(screen->priceTxt->text(), "15");
    const engine::Vector3 badge = screen->priceTxt->transform()->position();
    // Seventy-five pixels left of the number stands the badge's crystal, a light cyan that neither
    // the cards' fields nor their gold border would match.
    const engine::Color32 crystal = ui::Display::ReadPixel(int(badge.x) - 75, int(badge.y));
    EXPECT_TRUE(crystal.g > 180 && crystal.b > 200 && crystal.r < 140) << "the price badge: " << int(crystal.r) << "," << int(crystal.g) << "," << int(crystal.b);

    // Selecting the free card moves the choice away from the priced one, so it is taken with the
    // select button and not with the buy button.
    screen->cards()[0]->Toggle()->OnPointerClick(e);
    screen->selectBtn->OnPointerClick(e);
    for (int i = 0; i < 60; ++i) Step();
    ASSERT_TRUE(ui::Display::SaveFrame(std::string(HOUSE_BINARY_DIR) + "/tarot_choices_turned.png"));
    EXPECT_TRUE(screen->continueBtn->gameObject()->activeSelf());
    const engine::Vector3 front = screen->cards()[0]->icon->transform()->position();
    // Same offset as for the back, now over the sun's field (250, 236, 200). The gold border has
    // red 214 and the back's field 58, so both would fail the red limit of 230.
    const engine::Color32 sun = ui::Display::ReadPixel(int(front.x) - 100, int(front.y) + 150);
    EXPECT_TRUE(sun.r > 230 && sun.g > 210) << "the turned card's front: " << int(sun.r) << "," << int(sun.g) << "," << int(sun.b);
}

} // namespace
} // namespace Quorvane::Talewind::testing
