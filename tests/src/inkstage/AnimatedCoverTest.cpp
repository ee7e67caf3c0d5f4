// The chapter loading screen's animated cover, loaded from a bundle served on 127.0.0.1.
#include "../app/assets/ContentServer.h"

#include "assets/Addressables.h"
#include "bundles/BundleBuilder.h"
#include "content/localisation/LocalizationPackage.h"
#include "engine/Application.h"
#include "inkstage/InkStageViews.h"
#include "inkstage/UIChapterLoading.h"
#include "net/CurlMulti.h"
#include "static-server/StaticServer.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"
#include "ui/Canvas.h"

#include <gtest/gtest.h>

#include <fstream>

namespace Quorvane::Talewind::testing {
namespace {

namespace fs = std::filesystem;

// Satisfies the info panel that Setup asks for. Its layout calls do nothing, so these tests say
// nothing about the top bar.
class InfoPanelStub : public IInfoPanel {
public:
    void ShowLayout() override {}
    void HideLayout() override {}
    void SetGameLayout() override {}
    void SetPhoneLayout() override {}
    void SetMenuLayout() override {}
};

// Runs the whole asset path for real: templates are written to disk, built into bundles, served
// over HTTP and loaded through Addressables by the screen.
class AnimatedCoverTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Registers the view builders ahead of their first use, as the templates below refer to
        // builders by name.
        InkStageViews::RegisterBuilders();
        fs::create_directories(src / "covers" / "Covers");
        std::ofstream(src / "covers" / "Covers" / "TideAnimated.template.json")
            << R"({"builder": "UICoverLoadingAnimated", "name": "TideAnimated",
                  "data": {"localizedAnimation": [{"animation": "wave", "loop": true, "language": 10}]}})";
        // A valid asset that loads but carries no animated cover, for the case where loading
        // succeeds and the component lookup does not.
        std::ofstream(src / "covers" / "Covers" / "Plain.template.json")
            << R"({"builder": "UiBookParameter", "name": "Plain"})";
        // Must come before the server and Addressables start, since the catalogue fetched below is
        // among the built output.
        bundletool::BuildBundles(src.path(), out.path());
        staticserver::StaticServer::Options options;
        options.root = out.path();
        options.mountPoint = "/content";
        server = std::make_unique<staticserver::StaticServer>(options);
        ASSERT_TRUE(server->Start());
        // The address is the server's base plus the mount point set above, so the two must change
        // together. The cache directory belongs to this fixture, so no bundle cached by another
        // test is reused.
        auto init = assets::Addressables::Initialize({server->baseUrl() + "/content/catalogue.json", "", cache.path()});
        // Initialisation finishes over several steps, so the engine is stepped until it is done;
        // the screen is built only after that.
        ASSERT_TRUE(apptest::StepUntil([&init] { return init.IsDone(); }));

        auto* canvas = engine::GameObject::Create("Canvas")->AddComponent<ui::Canvas>();
        screen = InkStageViews::Build("UIChapterLoading", canvas->transform())->GetComponent<UIChapterLoading>();
        staticCover = InkStageViews::MakeTemplate("UICoverLoading", "TideCover");
        // The helper gets a raw pointer while the fixture's shared pointer keeps the template
        // alive.
        screen->coversHelper->coverLoadingPrefabs.push_back(staticCover.get());
        book.covers.loadingCover = "TideCover";
        di::SignalBus& bus = container.InstallSignalBus();
        container.DeclareSignal<BackButtonPressedSignal>();
        // Setup comes before activation, so the screen has its bus, language and book when it
        // wakes.
        screen->Setup(bus, engine::SystemLanguage::English, info, book, profile);
        screen->gameObject()->SetActive(true);
    }
    // Addressables and the engine go first, while the server still answers. The client's idle
    // connections are then closed before the server at their other end is destroyed.
    void TearDown() override {
        assets::Addressables::Shutdown();
        EngineTest::TearDown();
        net::CurlMulti::CloseIdleConnections();
        server.reset();
    }
    void Show() {
        screen->Show.Execute(CUIChapterLoading::ShowPayload{nullptr, progress.ToReadOnly(), size.ToReadOnly()});
    }

    // Declared before the server and so destroyed after it, which keeps the served directory in
    // place even if TearDown did not reset the server.
    testsupport::TempDir src, out, cache;
    std::unique_ptr<staticserver::StaticServer> server;
    di::DiContainer container;
    InfoPanelStub info;
    // Tests set the animated cover on this object after Setup has received it, so the screen has
    // to read the same book when shown and not an earlier copy.
    LibBook book;
    BookProfileData profile;
    UIChapterLoading* screen = nullptr;
    std::shared_ptr<engine::GameObject> staticCover;
    rx::ReactiveProperty<float> progress{1};
    rx::ReactiveProperty<int64_t> size{0};
};

// The static cover is there straight after Show; the animated one arrives some steps later and
// hides it. Both states are checked in that order.
TEST_F(AnimatedCoverTest, TheAnimatedCoverReplacesTheStaticOneUntilTheScreenCloses) {
    book.covers.loadingAnimCover = "Covers/TideAnimated";
    Show();
    ASSERT_NE(screen->cover(), nullptr);
    ASSERT_TRUE(apptest::StepUntil([this] { return screen->animatedCover() != nullptr; }));
    EXPECT_FALSE(screen->cover()->gameObject()->activeSelf());
    EXPECT_EQ(screen->animatedCover()->language(), engine::SystemLanguage::English);
    EXPECT_EQ(screen->animatedCover()->transform()->parent(), screen->coversContainer.Get());
    EXPECT_EQ(assets::Addressables::loadedAssetCount(), 1);
    screen->Close();
    // One step is given after Close before the cover and its asset handle are expected to be gone.
    Step();
    EXPECT_EQ(screen->animatedCover(), nullptr);
    EXPECT_EQ(assets::Addressables::loadedAssetCount(), 0) << "the cover's handle is released on close";
}

TEST_F(AnimatedCoverTest, AnObjectWithoutTheAnimatedCoverOnlyWarns) {
    // Announced before Show, because the warning comes from the load that Show starts.
    ExpectLogged("Can't find UICoverLoadingAnimated from Covers/Plain");
    book.covers.loadingAnimCover = "Covers/Plain";
    Show();
    // Waits for the log line, as no animated cover will ever appear to signal that the load has
    // ended.
    ASSERT_TRUE(apptest::StepUntil([this] { return log.Contains("Can't find UICoverLoadingAnimated from Covers/Plain"); }));
    EXPECT_EQ(screen->animatedCover(), nullptr);
    // The static cover must remain visible, so a wrong asset does not leave the loading screen
    // without one.
    EXPECT_TRUE(screen->cover()->gameObject()->activeSelf());
}

} // namespace
} // namespace Quorvane::Talewind::testing
