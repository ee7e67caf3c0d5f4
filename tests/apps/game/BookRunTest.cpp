// The state-machine shell headless with the real app, stepped frame by frame against the local profile
// server: a first launch goes into the first book's scene, reads its chapter to the summary, takes the
// chapter reward, saves the next chapter in the profile and returns to the menu; the book opens at its
// next chapter again, a book left mid-chapter resumes at its line, the exit confirmation leads out.
// The runner's fixture book has no bundles to download. The sample book is read whole with its bundles
// served on 127.0.0.1, as a new player would: both chapters by automatic play to their summaries, each
// with its loading covers, the parameter strip with the book's icons, and no error but the two tags
// that do nothing. Without its bundles the sample book's download fails into the shell's retry question; with a
// cache too small for it, into the notice that leads back to the menu.
#include "AssetDelivery.h"
#include "Autoplay.h"
#include "MenuStandIns.h"
#include "RunnerScene.h"
#include "ShellScenes.h"

#include "app/App.h"
#include "app/StartupNotices.h"
#include "app/StartupScenario.h"
#include "assets/Addressables.h"
#include "content/localisation/LocalizationPackage.h"
#include "engine/GameObject.h"
#include "engine/Paths.h"
#include "engine/PlayerPrefs.h"
#include "engine/Scene.h"
#include "foundation/ui/UIPopup.h"
#include "foundation/ui/UIPopupLayoutContainer.h"
#include "ink/BookInstaller.h"
#include "ink/RecordJson.h"
#include "ink/library/LibraryManager.h"
#include "inkstage/CharactersController.h"
#include "inkstage/LocationsController.h"
#include "inkstage/UIChapterLoading.h"
#include "inkstage/UICharacteristicPanel.h"
#include "inkstage/UIDialogueBubble.h"
#include "inkstage/UIDialoguePanel.h"
#include "inkstage/UIGameplay.h"
#include "menus/UiResumeMenu.h"
#include "net/CurlMulti.h"
#include "profile/MNetwork.h"
#include "profile/ProfileRecords.h"
#include "profile/StaticDataKey.h"
#include "profilesupport/LocalProfileServer.h"
#include "sdk/DeveloperOptionsPanel.h"
#include "skeleton/SkeletonAnimatorRenderer.h"
#include "static-server/StaticServer.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"
#include "ui/Button.h"
#include "ui/Camera.h"
#include "ui/Image.h"
#include "ui/SpriteRenderer.h"
#include "ui/Text.h"
#include "ui/render/Display.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

namespace {

using namespace Quorvane::Talewind;
using Quorvane::Talewind::testing::RunnerScene;
namespace fs = std::filesystem;

constexpr int32_t kBook = 7;
constexpr int32_t kSampleBook = 1;

class BookRunTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Paths::SetPersistentDataPath(persistent.path());
        Network::StaticDataKey::Reset();
        engine::PlayerPrefs::Reload();
        engine::PlayerPrefs::DeleteAll();
        App::Buffers::Reset();
        BookInstaller::ExplicitContainer.SetValue(nullptr);
        // The fixture book has no stage art and no sounds: the stage says so and goes on.
        for (const char* name : {"anna_spine", "bob_spine"}) {
            ExpectLogged(std::string("[Characters] : unable to load ") + name);
            ExpectLogged(std::string("[CharacterController] Not found character ") + name);
        }
        ExpectLogged("[Sound] unable to load 'Alert'");
        ExpectLogged("[CmdShowText] Not found character Stranger");
        ExpectLogged("[Command Factory] Command 'InitBook' has no implementation");
    }
    void TearDown() override {
        ui::Display::Close();
        assets::Addressables::Shutdown();
        net::CurlMulti::CloseIdleConnections();  // the content server waits for open connections
        content.reset();
        unsetenv("CONTENT_CATALOGUE_URL");
        engine::SceneManager::ClearRegistry();
        sdk::DeveloperOptionsPanel::Reset();
        ::Talewind::Localization::LocalizationPackage::Reset();  // read again from the next test's data
        EngineTest::TearDown();
        net::CurlMulti::CloseIdleConnections();
        engine::PlayerPrefs::DeleteAll();
        engine::PlayerPrefs::Reload();
        engine::Paths::Reset();
    }

    /// The game's data with the runner's fixture book as its only book (and its first).
    void UseFixtureBook() {
        fs::copy(HOUSE_GAME_DATA_DIR, data.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        fs::copy(fs::path(HOUSE_FIXTURES_DIR) / "ink/runner/resources/Books", data.path() / "resources/Books",
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        LibraryManager library;
        LibraryData content;
        content.books.books.push_back(RunnerScene::FixtureBook());
        content.commonConfig.fallbackStartBookID = kBook;
        library.LinkData(std::move(content));
        library.Save(data.path() / "resources/Configs");
        engine::Paths::SetDataPath(data.path());
    }
    /// The sample book's bundles on 127.0.0.1, the asset system started on them as the game starts it;
    /// `cacheBytes` caps the download cache (0: the volume's free space).
    void ServeTheSampleBook(int64_t cacheBytes = 0) {
        staticserver::StaticServer::Options options;
        options.root = HOUSE_BOOK_BUNDLES_DIR;
        options.mountPoint = "/content";
        content = std::make_unique<staticserver::StaticServer>(options);
        ASSERT_TRUE(content->Start());
        const std::string catalogue = content->baseUrl() + "/content/catalogue.json";
        if (cacheBytes == 0) {
            setenv("CONTENT_CATALOGUE_URL", catalogue.c_str(), 1);
            game::StartAssetDelivery();
        } else {
            (void)assets::Addressables::Initialize({catalogue, "", persistent / "bundle-cache", cacheBytes});
        }
    }
    void Boot() {
        game::RegisterContentKinds();
        auto config = std::make_shared<RootConfig>(RootConfig::Load(RootConfig::DefaultPath()));
        server.Configure(*config);
        game::RegisterShellScenes(config);
        engine::SceneManager::LoadScene(0);
    }
    bool StepUntil(const std::function<bool()>& done, int frames = 20000) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }
    App* app() { return engine::FindObjectOfType<App>(true); }
    bool InState(App::States state) { return app() && app()->state() == state; }
    bool Press(ui::Button* button) {
        if (!button || !button->gameObject()->activeInHierarchy()) return false;
        button->onClick.Invoke();
        return true;
    }
    bool PressCaption(const std::string& caption) {
        for (ui::Button* b : engine::FindObjectsOfType<ui::Button>()) {
            ui::Text* label = b->gameObject()->GetComponentInChildren<ui::Text>();
            if (label && label->text() == caption) return Press(b);
        }
        return false;
    }
    UIChapterLoading* Loading() { return engine::FindObjectOfType<UIChapterLoading>(true); }
    UiResumeMenu* Summary() { return engine::FindObjectOfType<UiResumeMenu>(true); }
    /// The book's record as the device stored the profile.
    BookProfileData StoredBook(int32_t id = kBook) {
        PlayerProfileData stored;
        RecordJson::FromText(engine::PlayerPrefs::GetString("playerProfile"), stored);
        if (stored.books) {
            for (const auto& book : *stored.books) {
                if (book && book->bookID == id) return *book;
            }
        }
        return {};
    }
    Network::MDynamicData& store() { return engine::FindObjectOfType<Network::MNetwork>(true)->DynamicData(); }
    /// Into the book on a first launch, the notice answered, the chapter loaded.
    void ReachTheBook() {
        Boot();
        ASSERT_TRUE(StepUntil([&] { return InState(App::States::Game); }));
        ASSERT_TRUE(StepUntil([&] { return PressCaption("Ready"); }));  // the skip-chapter notice
        ASSERT_TRUE(StepUntil([&] { return Loading() && Loading()->tapToContinueButton->gameObject()->activeInHierarchy(); }));
    }

    testsupport::TempDir persistent;
    testsupport::TempDir data;
    profiletest::LocalProfileServer server;
    std::unique_ptr<staticserver::StaticServer> content;
};

TEST_F(BookRunTest, AChapterReadToItsSummaryGrantsTheRewardSavesTheNextChapterAndReturnsToTheMenu) {
    UseFixtureBook();
    ReachTheBook();
    const int32_t crystals = store().PlayerProfileData.Value()->crystalsCount;
    EXPECT_NE(Loading()->chapterDesc->text().find("1"), std::string::npos) << Loading()->chapterDesc->text();
    game::Autoplay* autoplay = game::Autoplay::Begin();
    ASSERT_TRUE(StepUntil([&] { return autoplay->atChapterEnd(); }, 60 * 120)) << autoplay->lastAction();
    engine::Object::Destroy(autoplay->gameObject());
    Step();
    ASSERT_TRUE(Summary()->isOpened());
    EXPECT_EQ(StoredBook().chapter, 0);

    ASSERT_TRUE(Press(Summary()->continueBtn.Get()));
    Step();
    const int32_t reward = store().PlayerProfileData.Value()->crystalsCount - crystals;
    EXPECT_EQ(reward, engine::FindObjectOfType<Network::MNetwork>(true)->StaticData().General->ChapterRewardCrystals);
    EXPECT_GT(reward, 0);
    EXPECT_EQ(StoredBook().chapter, 1) << "the next chapter is saved in the profile";
    EXPECT_FALSE(StoredBook().isChapterStarted);
    Step(50);  // 0.83 s: the chapter has not ended yet
    EXPECT_TRUE(InState(App::States::Game));
    ASSERT_TRUE(StepUntil([&] { return InState(App::States::Menu); }));
    EXPECT_NE(engine::FindObjectOfType<game::StandInMenu>(), nullptr);

    // The book opens again at its next chapter.
    ASSERT_TRUE(PressCaption("Read"));
    ASSERT_TRUE(StepUntil([&] { return Loading() && Loading()->view->activeInHierarchy(); }));
    EXPECT_NE(Loading()->chapterDesc->text().find("2"), std::string::npos) << Loading()->chapterDesc->text();
}

TEST_F(BookRunTest, ABookLeftMidChapterResumesAtItsLineAndTheExitConfirmationLeadsOut) {
    UseFixtureBook();
    ReachTheBook();
    ASSERT_TRUE(Press(Loading()->tapToContinueButton.Get()));
    auto* panel = engine::FindObjectOfType<UIDialoguePanel>(true);
    auto line = [&] {
        UIDialogueBubble* bubble = panel->currentBubble();
        return bubble && bubble->text.Get() ? bubble->text.Get()->text() : std::string();
    };
    // Two lines on: the speaker greets the hero.
    ASSERT_TRUE(StepUntil([&] { return !line().empty(); }, 600));
    Step(60);
    panel->continueBtn->PointerClick.Execute();
    ASSERT_TRUE(StepUntil([&] { return line().find("Hi") != std::string::npos; }, 600)) << line();
    Step(60);
    const std::string seen = line();

    auto* gameplay = engine::FindObjectOfType<UIGameplay>(true);
    ASSERT_TRUE(Press(gameplay->exitButton.Get()));
    Step();
    UIPopup* popup = gameplay->dialogueUi.Get();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->viewRoot->activeInHierarchy()) << "the exit asks first";
    EXPECT_TRUE(InState(App::States::Game));
    ASSERT_TRUE(Press(popup->_horizontalButtonsLayout->YesButton.Get()));
    ASSERT_TRUE(StepUntil([&] { return InState(App::States::Menu); }));
    EXPECT_TRUE(StoredBook().isChapterStarted);

    ASSERT_TRUE(PressCaption("Read"));
    ASSERT_TRUE(StepUntil([&] { return Loading() && Loading()->tapToContinueButton->gameObject()->activeInHierarchy(); }));
    ASSERT_TRUE(Press(Loading()->tapToContinueButton.Get()));
    panel = engine::FindObjectOfType<UIDialoguePanel>(true);
    ASSERT_TRUE(StepUntil([&] { return !line().empty(); }, 600));
    Step(60);
    EXPECT_EQ(line(), seen) << "the book resumes at the line it was left on";
}

TEST_F(BookRunTest, TheSampleBookIsReadByAutomaticPlayWithItsLoadingCovers) {
    engine::Paths::SetDataPath(HOUSE_GAME_DATA_DIR);
    ServeTheSampleBook();
    // Both are in the command table and do nothing.
    ExpectLogged("[Command Factory] Command 'PreloadBackgrounds' has no implementation");
    ExpectLogged("[Command Factory] Command 'ChapterActsEnded' has no implementation");
    Boot();
    ASSERT_TRUE(StepUntil([&] { return InState(App::States::Game); }));
    ASSERT_TRUE(StepUntil([&] { return PressCaption("Ready"); }));
    ASSERT_TRUE(StepUntil([&] { return Loading() && Loading()->tapToContinueButton->gameObject()->activeInHierarchy(); }, 60 * 60));
    // The static cover ships with the game; the animated one came with the download and replaced it.
    UICoverLoading* still = nullptr;
    UICoverLoadingAnimated* animated = nullptr;
    for (UICoverLoading* cover : Loading()->coversContainer->gameObject()->GetComponentsInChildren<UICoverLoading>(true)) {
        if (auto* moving = dynamic_cast<UICoverLoadingAnimated*>(cover)) {
            animated = moving;
        } else {
            still = cover;
        }
    }
    ASSERT_NE(still, nullptr) << "the static cover";
    ASSERT_NE(still->title.Get(), nullptr);
    EXPECT_NE(still->title->sprite, nullptr) << "its picture in the reading language";
    EXPECT_FALSE(still->gameObject()->activeSelf());
    ASSERT_NE(animated, nullptr) << "the animated cover";
    EXPECT_TRUE(animated->gameObject()->activeInHierarchy());
    EXPECT_EQ(log.Count(engine::LogType::Warning, "Can't find"), 0u) << "both covers found";

    // Chapter 1 as a new reader would take it, every waiting screen met with its free default.
    game::Autoplay* autoplay = game::Autoplay::Begin();
    {
        // The stage as the player sees it when the friend first speaks: the harbour, the hero's
        // bubble going with her and the friend coming in, drawn at 1080x1920 and saved.
        auto* characters = engine::FindObjectOfType<CharactersController>(true);
        ASSERT_TRUE(StepUntil([&] { return characters->CurrentCharacterName == std::string("friend"); }, 60 * 120));
        ui::DisplayOptions screen;
        screen.mode = ui::DisplayMode::Offscreen;
        screen.width = 1080;
        screen.height = 1920;
        ASSERT_TRUE(ui::Display::Open(screen));
        autoplay->gameObject()->SetActive(false);
        Step(8);
        ASSERT_TRUE(ui::Display::SaveFrame(std::string(HOUSE_BINARY_DIR) + "/book_stage.png"));
        auto* stageCamera = ui::Camera::main();
        auto* locations = engine::FindObjectOfType<LocationsController>(true);
        auto* bubble = engine::FindObjectOfType<UIDialoguePanel>(true)->left();
        engine::GameObject* hero = characters->FindLoaded("hero_girl");
        engine::GameObject* friendFigure = characters->FindLoaded("friend");
        ASSERT_TRUE(stageCamera && locations->currentLocation.Get() && bubble && hero && friendFigure);
        // Drawn there: the pixel changes when the drawing component is off for one frame.
        auto drawnAt = [&](engine::Component* drawer, engine::Vector3 at) {
            if (!drawer) return false;
            const engine::Color32 shown = ui::Display::ReadPixel(int(at.x), int(at.y));
            drawer->SetEnabled(false);
            Step(1, 0);
            const engine::Color32 hidden = ui::Display::ReadPixel(int(at.x), int(at.y));
            drawer->SetEnabled(true);
            Step(1, 0);
            return shown.r != hidden.r || shown.g != hidden.g || shown.b != hidden.b;
        };
        auto torso = [&](engine::GameObject* figure) {
            return stageCamera->WorldToScreenPoint(figure->transform()->position() + engine::Vector3{0, 3, 0});
        };
        auto figureOf = [](engine::GameObject* figure) { return figure->GetComponent<skeleton::SkeletonAnimatorRenderer>(); };
        EXPECT_TRUE(drawnAt(locations->currentLocation->gameObject()->GetComponentInChildren<ui::SpriteRenderer>(), {540, 1700, 0}))
            << "the location";
        EXPECT_TRUE(drawnAt(figureOf(hero), torso(hero))) << "the hero";
        EXPECT_TRUE(drawnAt(figureOf(friendFigure), torso(friendFigure))) << "the friend";
        EXPECT_GT(std::abs(torso(hero).x - torso(friendFigure).x), 100) << "side by side";
        // No outfit yet at the start of the book: the hero shows her figure's own look, the red dress.
        const engine::Vector3 skirt = stageCamera->WorldToScreenPoint(hero->transform()->position() + engine::Vector3{0, 2, 0});
        const engine::Color32 dress = ui::Display::ReadPixel(int(skirt.x), int(skirt.y));
        EXPECT_TRUE(dress.r > 150 && dress.g < 100 && dress.b < 100)
            << "the hero's dress: " << int(dress.r) << "," << int(dress.g) << "," << int(dress.b);
        const auto corners = bubble->speechSubstrate->GetWorldCorners();
        EXPECT_TRUE(drawnAt(bubble->speechSubstrate->GetComponent<ui::Image>(), (corners[0] + corners[2]) * 0.5f))
            << "the hero's bubble";
        ui::Display::Close();
        autoplay->gameObject()->SetActive(true);
        // The parameter strip shows the book's own icons, from its downloaded items atlas.
        auto* strip = engine::FindObjectOfType<UICharacteristicPanel>(true);
        ASSERT_NE(strip, nullptr);
        for (const char* parameter : {"courage", "trust"}) {
            UiBookParameter* item = strip->Item(parameter);
            ASSERT_NE(item, nullptr) << parameter;
            ASSERT_NE(item->icon->sprite(), nullptr) << parameter;
            EXPECT_EQ(item->icon->sprite()->name, parameter);
        }
    }
    ASSERT_TRUE(StepUntil([&] { return autoplay->atChapterEnd(); }, 60 * 600)) << "stopped after: " << autoplay->lastAction();
    EXPECT_EQ(StoredBook(kSampleBook).mainCharacterName, "Mira") << "the proposed name";
    for (const char* step : {"the first free answer", "the outfit worn, confirmed", "the first free card selected",
                             "the selected free card taken", "continue after the card turned"}) {
        EXPECT_TRUE(log.Contains(std::string("[Autoplay] ") + step)) << step;
    }
    ASSERT_TRUE(Press(Summary()->continueBtn.Get()));
    EXPECT_EQ(StoredBook(kSampleBook).chapter, 1);
    ASSERT_TRUE(StepUntil([&] { return InState(App::States::Menu); }));

    // Chapter 2 through its phone chat and its cutscene dialogue, to the line after them.
    ASSERT_TRUE(PressCaption("Read"));
    auto* panel = engine::FindObjectOfType<UIDialoguePanel>(true);
    auto line = [&] {
        UIDialogueBubble* bubble = panel ? panel->currentBubble() : nullptr;
        return bubble && bubble->text.Get() ? bubble->text.Get()->text() : std::string();
    };
    ASSERT_TRUE(StepUntil([&] {
        panel = engine::FindObjectOfType<UIDialoguePanel>(true);
        return line().find("Keep the letter") != std::string::npos;
    }, 60 * 600)) << "stopped after: " << autoplay->lastAction();
    for (const char* step : {"continue in the phone", "the first free answer in the phone", "continue in the cutscene dialogue"}) {
        EXPECT_TRUE(log.Contains(std::string("[Autoplay] ") + step)) << step;
    }
    // On to its end: the mould question with its second wording of the first answer, then the bronze
    // answer that its own tags take, after which the story reads on.
    ASSERT_TRUE(StepUntil([&] { return autoplay->atChapterEnd(); }, 60 * 600)) << "stopped after: " << autoplay->lastAction();
    EXPECT_TRUE(log.Contains("[UIDialoguePanel] add choice I will keep it steady"));
    EXPECT_FALSE(log.Contains("[UIDialoguePanel] add choice Pour it")) << "the answer the line's tags took";
    EXPECT_TRUE(log.Contains("[Command Factory] Command 'PreloadBackgrounds' has no implementation"));
    ASSERT_TRUE(Press(Summary()->continueBtn.Get()));
    EXPECT_TRUE(StoredBook(kSampleBook).isBookComplete) << "both chapters read";
    ASSERT_TRUE(StepUntil([&] { return InState(App::States::Menu); }));
    for (const auto& entry : log.entries()) {
        if (entry.type != engine::LogType::Error && entry.type != engine::LogType::Exception) continue;
        EXPECT_TRUE(entry.message == "[Command Factory] Command 'PreloadBackgrounds' has no implementation" ||
                    entry.message == "[Command Factory] Command 'ChapterActsEnded' has no implementation")
            << "unexpected: " << entry.message;
    }
}

class BookRunNoSpaceTest : public BookRunTest, public ::testing::WithParamInterface<bool> {};

TEST_P(BookRunNoSpaceTest, TooSmallACacheShowsTheNoticeWhoseDismissalLeavesForTheMenuWithoutAnUpload) {
    engine::Paths::SetDataPath(HOUSE_GAME_DATA_DIR);
    ServeTheSampleBook(1024);
    Boot();
    ASSERT_TRUE(StepUntil([&] { return InState(App::States::Game); }));
    UIPopup* popup = nullptr;
    auto noticed = [&] {
        for (UIPopup* p : engine::FindObjectsOfType<UIPopup>()) {
            UIPopupLayoutContainer* layout = p->_oneButtonLayout.Get();
            if (layout && p->viewRoot->activeInHierarchy() && layout->gameObject()->activeInHierarchy() &&
                layout->PopupWindowText->text() == "Not enough free space to download the chapter.") {
                popup = p;
                return true;
            }
        }
        return false;
    };
    ASSERT_TRUE(StepUntil(noticed));
    const std::string id = store().ExposedUserId();
    const nlohmann::json before = server.Profile(id)["dataUpdatedAt"];
    UIPopupLayoutContainer* layout = popup->_oneButtonLayout.Get();
    ASSERT_TRUE(Press(GetParam() ? layout->OkButton.Get() : layout->CloseButton.Get()));
    ASSERT_TRUE(StepUntil([&] { return InState(App::States::Menu); }));
    EXPECT_EQ(server.Profile(id)["dataUpdatedAt"], before) << "no upload on the way out";
    EXPECT_EQ(log.Count(engine::LogType::Warning, "No internet connection"), 0u);
}

INSTANTIATE_TEST_SUITE_P(ConfirmedOrClosed, BookRunNoSpaceTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Ok" : "Close"; });

TEST_F(BookRunTest, TheSampleBooksDownloadWithoutItsBundlesAsksAgainAfterASecondOrLeavesWithoutAnUpload) {
    engine::Paths::SetDataPath(HOUSE_GAME_DATA_DIR);
    Boot();
    ASSERT_TRUE(StepUntil([&] { return InState(App::States::Game); }));
    auto* popup = engine::FindObjectOfType<UIPopup>(true);
    auto asked = [&] {
        auto* layout = popup->_horizontalButtonsLayout.Get();
        return layout && layout->gameObject()->activeInHierarchy() && popup->viewRoot->activeInHierarchy() &&
               layout->PopupWindowText->text().rfind("No internet connection", 0) == 0;
    };
    ASSERT_TRUE(StepUntil(asked));
    ASSERT_TRUE(Press(popup->_horizontalButtonsLayout->YesButton.Get()));
    Step();
    EXPECT_FALSE(asked());
    Step(50);  // under a second: not asked again yet
    EXPECT_FALSE(asked());
    // the retry waits for a second of game time and then for the network, so it is bounded only by the default
    ASSERT_TRUE(StepUntil(asked)) << "the download is tried again after a second";
    const std::string id = store().ExposedUserId();
    const nlohmann::json before = server.Profile(id)["dataUpdatedAt"];
    ASSERT_TRUE(Press(popup->_horizontalButtonsLayout->NoButton.Get()));
    ASSERT_TRUE(StepUntil([&] { return InState(App::States::Menu); }));
    EXPECT_EQ(server.Profile(id)["dataUpdatedAt"], before) << "no upload on the way out";
}

} // namespace
