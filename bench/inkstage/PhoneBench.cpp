// CPU time of opening a phone chat whose history holds 200 recorded messages (every tenth with a
// picture): the bubbles of both sides refilled from the history, the list laid out and scrolled to the
// newest message, the phone shown. The items atlas is already loaded, as it is after the first chat
// of a book. Goal: under 5 ms.
#include "di/DiContainer.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "ink/BookProfileHelper.h"
#include "ink/CommandFactory.h"
#include "inkstage/InkStageViews.h"
#include "inkstage/UIPhone.h"
#include "ui/Canvas.h"

#include <benchmark/benchmark.h>

#include <SDL.h>

#include <string>

namespace {

using namespace Quorvane::Talewind;

// Supplies a fixed balance of 40 and ignores purchases, rewards and analytics, so none of them
// adds to the measured time.
class Wallet : public IGoodsProvider {
public:
    int32_t CrystalsCount() const override { return 40; }
    void OnPlayerBoughtItem(const IGameItem&, int32_t) override {}
    void DoRewardOnFinishChapter() override {}
    void ShowShop() override {}
    void SendAnalyticsEvent(Analytics::MAnalytics::EventType, const std::vector<std::pair<std::string, std::string>>&) override {}
};

class TopBar : public IInfoPanel {
public:
    void ShowLayout() override {}
    void HideLayout() override {}
    void SetGameLayout() override {}
    void SetPhoneLayout() override {}
    void SetMenuLayout() override {}
};

class Settings : public ISettingMenu {
public:
    void Open() override {}
};

/// The book's atlas, loaded: one 32x32 picture named "letter".
class LoadedItems : public CBookItemsCotainer {
public:
    // Finishes without suspending and changes nothing, so the atlas put into `Items` by the
    // benchmark stays in place.
    engine::Task<void> Load(std::string) override { co_return; }
};

void BM_PhoneOpensAChatOf200Messages(benchmark::State& state) {
    engine::Debug::SetStderrEnabled(false);
    engine::Application::Reset();
    di::DiContainer container;
    di::SignalBus& bus = container.InstallSignalBus();
    Wallet wallet;
    TopBar topBar;
    Settings settings;
    LibBook book;
    // The item's icon, the sprite's name and the picture name in the chat history are all
    // "letter". They must stay equal for the messages to find their picture.
    book.itemsAtlasName = "items";
    LibItem letter;
    letter.name = "letter";
    letter.icon = "letter";
    book.items = {letter};
    LibCharacter leo;
    leo.name = "Leo";
    leo.spineName = "leo";
    leo.names = {{10, "Leo"}};
    book.characters = {leo};
    BookProfileData profile;
    for (int i = 0; i < 200; ++i) {
        // Odd messages go to one side and even ones to the other, 100 each. Every tenth carries
        // the picture, 20 in all, and since those numbers are even they all fall on the same side.
        BookProfileHelper::AddChatHistory(profile, "Leo", i % 2 == 1, "Message number " + std::to_string(i) + " of the chat",
                                          i % 10 == 0 ? "letter" : "");
    }
    engine::SystemLanguage language = engine::SystemLanguage::English;
    auto* items = engine::GameObject::Create("BookItems")->AddComponent<LoadedItems>();
    auto* atlas = engine::GameObject::Create("Atlas")->AddComponent<Nimbrel::Utilities::SpriteCollection>();
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_RGBA32);
    ui::SpritePtr picture = ui::Sprite::Create(std::make_shared<ui::Texture>(pixels, "letter"));
    picture->name = "letter";
    atlas->sprites = {picture};
    // Comes after the sprite has its name and is in the list, so that the hashes cover it.
    atlas->BuildHashes();
    items->Items.SetValue(engine::ObjectRef<Nimbrel::Utilities::SpriteCollection>(atlas));

    container.Bind<IGoodsProvider>().FromInstance(static_cast<IGoodsProvider*>(&wallet));
    container.Bind<IInfoPanel>().FromInstance(static_cast<IInfoPanel*>(&topBar));
    container.Bind<ISettingMenu>().FromInstance(static_cast<ISettingMenu*>(&settings));
    container.Bind<CBookItemsCotainer>().FromInstance(static_cast<CBookItemsCotainer*>(items));
    container.Bind<LibBook>().FromInstance(&book);
    container.Bind<BookProfileData>().FromInstance(&profile);
    container.Bind<engine::SystemLanguage>().FromInstance(&language);
    container.BindFactory<CommandFactory::Contract>().FromFactory<CommandFactory::CommandFactoryImpl>();

    auto* canvas = engine::GameObject::Create("Canvas")->AddComponent<ui::Canvas>();
    engine::GameObject* root = InkStageViews::Build("UIPhone", canvas->transform());
    auto* phone = root->GetComponent<UIPhone>();
    // The phone gets its dependencies before the root is activated and the first frame runs, so
    // code started by either can use them.
    container.Inject(phone);
    root->SetActive(true);
    engine::Application::Step(1.0 / 60);
    // This first opening is not timed, which keeps one-time setup out of the result. No frame is
    // stepped before the check below, so it also shows that Init opens the chat within the call,
    // as the timed loop relies on.
    phone->Init("Leo");
    if (phone->isHided()) {
        state.SkipWithError("the chat did not open at once");
        return;
    }
    for (auto _ : state) {
        // Hiding makes the next Init open the chat anew, so the reported time covers a close and
        // an open. No frame is stepped here, so engine loop time is left out.
        phone->Hide();
        phone->Init("Leo");
    }
    // Adds up the bubbles of both sides, so the report shows how much the phone really laid out.
    state.counters["bubbles"] = double(phone->Bubbles(true).size() + phone->Bubbles(false).size());
    // The container is disposed while the engine objects and the locals bound into it still exist;
    // the engine is reset after that.
    container.Dispose();
    engine::Application::Reset();
    (void)bus;
}
BENCHMARK(BM_PhoneOpensAChatOf200Messages)->Unit(benchmark::kMillisecond);

} // namespace
BENCHMARK_MAIN();
