// The drawing tool's faults, and the sample book's drawn content as the game gets it: each chapter's
// bundles downloaded by the chapter download from the static server, then every template the library
// names loaded in the form the stage, cutscene, items and cover modules read.
#include "scenery/Scenery.h"

#include "books/BookLibrary.h"
#include "inkstage/CutscenePlayer.h"
#include "inkstage/InkStageViews.h"
#include "inkstage/LocationInfoComponent.h"
#include "inkstage/StageTemplates.h"
#include "inkstage/StoryBoardAdapterStub.h"
#include "inkstage/UIChapterLoading.h"

#include "anim/Animator.h"
#include "assets/Addressables.h"
#include "foundation/utilities/SpriteCollection.h"
#include "foundation/utilities/TalewindUtils.h"
#include "ink/BookProfileData.h"
#include "loaders/Loaders.h"
#include "net/CurlMulti.h"
#include "skeleton/SkeletonAsset.h"
#include "static-server/StaticServer.h"
#include "support/EngineTest.h"
#include "support/StepUntil.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using namespace Quorvane::Talewind;
using testsupport::StepUntil;

// Two parts share this code. The first writes faulty descriptions to disk one at a time and
// expects scenery::DrawAsset to throw a DescriptionError for each. The second, built on
// SampleBookContent, serves the built bundles from a local server, starts Addressables from their
// catalogue and reads the book description from the source tree. Its tests hold the two against
// each other: names come from the description, assets from the server, so a name without a
// matching asset fails. Load collects the handles, and TearDown releases them before Addressables
// shuts down.
TEST(SceneryDescriptions, AFaultyDescriptionIsRefusedNamingItsFile) {
    // `what` labels a failure in the output, `description` is the JSON text put in the file, and
    // `says` is a fragment that the error message must contain.
    struct Case {
        const char* what;
        std::string description;
        std::string says;
    };
    // Each row aims at one check. In the unknown layer row the bad entry is the first in its list
    // and the message says "layer 1", so layers are counted from one. In the last row "sky" does
    // exist as a part but is not marked as a title, which is what must be refused.
    const std::vector<Case> cases = {
        {"an unknown kind", R"({"kind": "mural", "name": "x"})", "\"kind\" is one of"},
        {"a name that is a path", R"({"kind": "location", "name": "../x", "size": [10, 10], "pan": [0, 0], "layers": []})",
         "plain name"},
        {"a bad colour", R"({"kind": "location", "name": "x", "size": [1080, 1920], "pan": [0, 0],
                             "layers": [{"rect": [0, 0, 5, 5], "color": "reddish"}]})", "colour \"color\""},
        {"an unknown layer", R"({"kind": "location", "name": "x", "size": [1080, 1920], "pan": [0, 0], "layers": [{"spiral": 3}]})",
         "layer 1: a layer is one of"},
        {"a pan range beyond the picture", R"({"kind": "location", "name": "x", "size": [1620, 1920], "pan": [-2, 2], "layers": []})",
         "pan range shows the screen beyond the picture"},
        {"a cutscene without anchors", R"({"kind": "cutscene", "name": "x", "size": [1080, 1920], "layers": []})",
         "\"anchors\" is missing"},
        {"a cutscene clip without a name", R"({"kind": "cutscene", "name": "x", "size": [1080, 1920], "layers": [],
            "anchors": {"mainCharacter": [0, 0], "secondCharacter": [0, 0], "author": [0, 0]}, "clips": [{"length": 1}]})",
         "each clip needs a plain \"name\""},
        {"an animated cover titled by no title part", R"({"kind": "animatedCover", "name": "x",
            "parts": [{"name": "sky", "size": [4, 4], "layers": []}], "languages": [{"language": 10, "title": "sky"}]})",
         "is not a part marked \"title\""},
    };
    // One folder serves all rows: art.json is written again for each, so the path at the start of
    // the message stays the same while the fault changes.
    testsupport::TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path file = dir / "art.json";
        testsupport::WriteFile(file, c.description);
        try {
            scenery::DrawAsset(file, dir / "out");
            // Reached only when nothing was thrown. ADD_FAILURE does not end the test, so the
            // remaining rows still run.
            ADD_FAILURE() << "drawn";
        } catch (const scenery::DescriptionError& e) {
            const std::string message = e.what();
            // With a start position of 0, rfind can match only at index 0, so this asks whether
            // the message begins with the file's path.
            EXPECT_EQ(message.rfind(file.string(), 0), 0u) << message;
            EXPECT_NE(message.find(c.says), std::string::npos) << message;
        }
    }
}

// GoogleTest builds a new fixture for each test, so each has its own server, cache folder and list
// of handles. Bundles downloaded by one test are therefore not already cached in the next, which
// the download sizes checked below depend on.
class SampleBookContent : public testsupport::EngineTest {
protected:
    // The order matters: the server must be running before its base URL can go into the catalogue
    // address, and the loaders and builders are registered before anything is loaded. A failed
    // ASSERT ends SetUp, and GoogleTest then skips the test body but still calls TearDown.
    void SetUp() override {
        EngineTest::SetUp();
        loaders::RegisterAll();
        StageTemplates::Register();
        InkStageViews::RegisterBuilders();
        staticserver::StaticServer::Options options;
        // The folder is served under the mount point, so catalogue.json in this folder is asked
        // for as /lighthouse/catalogue.json.
        options.root = fs::path(HOUSE_BINARY_DIR) / "content" / "bundles" / "lighthouse";
        options.mountPoint = "/lighthouse";
        server = std::make_unique<staticserver::StaticServer>(options);
        ASSERT_TRUE(server->Start());
        auto init = assets::Addressables::Initialize({server->baseUrl() + "/lighthouse/catalogue.json", "", cache.path()});
        // Initialisation is asynchronous: StepUntil keeps stepping until the handle is done, and
        // its false result ends the set-up instead of letting a test run without a catalogue.
        ASSERT_TRUE(StepUntil([&] { return init.IsDone(); }));
        ASSERT_EQ(init.Status(), assets::AsyncOperationStatus::Succeeded) << init.OperationExceptionText();
        content = BookTools::ReadBookDescription(fs::path(HOUSE_SOURCE_DIR) / "data/books/lighthouse/book.json");
    }
    // Undoes SetUp from the inside out: handles go back while Addressables still runs, idle client
    // connections close before the server they lead to is destroyed, and the engine's own TearDown
    // comes last.
    void TearDown() override {
        for (auto& handle : handles) assets::Addressables::Release(handle);
        assets::Addressables::Shutdown();
        net::CurlMulti::CloseIdleConnections();
        server.reset();
        EngineTest::TearDown();
    }

    // Waits for the asset and keeps its handle, so the returned object stays loaded until
    // TearDown. The checks are EXPECT because ASSERT cannot be used in a function that returns a
    // value; a failed load is reported with its address, and callers test the pointer before using
    // it.
    engine::GameObject* Load(const std::string& address) {
        auto handle = assets::Addressables::LoadAssetAsync<engine::GameObject>(address);
        EXPECT_TRUE(StepUntil([&] { return handle.IsDone(); }));
        EXPECT_EQ(handle.Status(), assets::AsyncOperationStatus::Succeeded) << address << ": " << handle.OperationExceptionText();
        handles.push_back(handle);
        return handle.Result();
    }
    // The reference points into `content`, so it is good for as long as the fixture lives.
    const LibBook& Book() const { return content.library.books.books.at(0); }

    testsupport::TempDir cache;
    std::unique_ptr<staticserver::StaticServer> server;
    BookTools::BookContent content;
    std::vector<assets::AsyncOperationHandle<>> handles;
};

// Prepares each chapter twice in a row with the same adapter. The first run must find something to
// download, the second nothing.
TEST_F(SampleBookContent, EachChapterDownloadsItsBundlesThenNeedsNothingMore) {
    auto* adapter = engine::GameObject::Create("StoryBoard")->AddComponent<StoryBoardAdapterStub>();
    int succeeded = 0, failed = 0;
    rx::CompositeDisposable subscriptions;
    // Both outcomes are counted so that the waits below end on a failure as well, and the failure
    // is then reported as such and not as a timeout.
    adapter->OnInitSucceed.Subscribe([&](const rx::Unit&) { ++succeeded; }).AddTo(subscriptions);
    adapter->OnInitFailed.Subscribe([&](CStoryBoardAdapter::FailReason) { ++failed; }).AddTo(subscriptions);
    auto book = std::make_shared<LibBook>(Book());
    for (int32_t chapter = 0; chapter < int32_t(book->chapters.size()); ++chapter) {
        SCOPED_TRACE(chapter);
        auto profile = std::make_shared<BookProfileData>();
        profile->chapter = chapter;
        adapter->InitActing.Execute({nullptr, nullptr, nullptr, profile, book});
        // Two runs per chapter give the expected total: chapter 0 ends at 1 and then 2, chapter 1
        // at 3 and then 4. Waiting for the exact total keeps one run from being taken for the
        // next.
        ASSERT_TRUE(StepUntil([&] { return succeeded + failed == 2 * chapter + 1; }));
        EXPECT_EQ(failed, 0);
        EXPECT_GT(adapter->PreLoadSize.Value(), 0); // its own bundle at least is new
        adapter->InitActing.Execute({nullptr, nullptr, nullptr, profile, book});
        ASSERT_TRUE(StepUntil([&] { return succeeded + failed == 2 * chapter + 2; }));
        EXPECT_EQ(adapter->PreLoadSize.Value(), 0);
    }
    // The check inside the loop follows only the first run of a chapter, so a failure in the last
    // chapter's second run would be seen only here.
    EXPECT_EQ(failed, 0);
}

// A template counts as usable when its root object carries the component its reader looks for, so
// each load is followed by a GetComponent check.
TEST_F(SampleBookContent, EveryTemplateTheLibraryNamesLoadsInItsForm) {
    for (const LibCharacter& character : Book().characters) {
        engine::GameObject* figure = Load(character.spineName.value());
        ASSERT_NE(figure, nullptr);
        EXPECT_NE(figure->GetComponent<anim::Animator>(), nullptr) << character.spineName.value();
    }
    // These names are written out here, not taken from the description, so a renamed location must
    // be changed here too.
    for (const char* location : {"harbour", "lighthouse", "market", "attic"}) {
        engine::GameObject* made = Load(location);
        ASSERT_NE(made, nullptr);
        EXPECT_NE(made->GetComponent<LocationInfoComponent>(), nullptr) << location;
        auto* range = made->GetComponent<::Talewind::Utilities::BackgroundCanvasSizeData>();
        ASSERT_NE(range, nullptr) << location; // wider than the screen, so it pans
        EXPECT_LT(range->minX, range->maxX);
    }
    for (const char* cutscene : {"storm_night", "lantern_rise"}) {
        engine::GameObject* made = Load(cutscene);
        ASSERT_NE(made, nullptr);
        auto* info = made->GetComponent<CutsceneInfoComponent>();
        ASSERT_NE(info, nullptr) << cutscene;
        // All three anchors must resolve before the next line follows two of them.
        ASSERT_TRUE(info->mainCharacter.Get() && info->secondCharacter.Get() && info->author.Get());
        // Different x positions keep the two characters from standing on the same spot.
        EXPECT_NE(info->mainCharacter->localPosition.x, info->secondCharacter->localPosition.x);
        EXPECT_NE(made->GetComponent<anim::Animator>(), nullptr);
    }

    engine::GameObject* atlas = Load(Book().itemsAtlasName.value());
    ASSERT_NE(atlas, nullptr);
    auto* sprites = atlas->GetComponent<Nimbrel::Utilities::SpriteCollection>();
    ASSERT_NE(sprites, nullptr);
    // One collection has to hold the icons of items, characters and parameters together, plus the
    // card back, which is added by hand.
    std::vector<std::string> icons = {"card_back"};
    for (const LibItem& item : Book().items) icons.push_back(item.icon.value());
    for (const LibCharacter& character : Book().characters) icons.push_back(character.icon.value());
    for (const BookBaseParameter& parameter : Book().parameters) icons.push_back(parameter.icon);
    for (const std::string& icon : icons) EXPECT_NE(sprites->GetSprite(icon), nullptr) << icon;

    engine::GameObject* still = Load(Book().covers.loadingCover);
    ASSERT_NE(still, nullptr);
    auto* cover = still->GetComponent<UICoverLoading>();
    ASSERT_NE(cover, nullptr);
    // The size is asserted because the next lines index both entries; their order, English then
    // Russian, is part of the check.
    ASSERT_EQ(cover->localizedTitles.size(), 2u); // one picture per language
    EXPECT_EQ(cover->localizedTitles[0].language, engine::SystemLanguage::English);
    EXPECT_EQ(cover->localizedTitles[1].language, engine::SystemLanguage::Russian);

    engine::GameObject* moving = Load(Book().covers.loadingAnimCover);
    ASSERT_NE(moving, nullptr);
    auto* animated = moving->GetComponent<UICoverLoadingAnimated>();
    ASSERT_NE(animated, nullptr);
    auto figure = animated->animatedTitle->rig().skeletonDataAsset;
    ASSERT_NE(figure, nullptr);
    ASSERT_EQ(animated->localizedAnimation.size(), 2u);
    // The animation names are looked up in the title's own skeleton data, so a language that names
    // an animation the figure lacks is caught here.
    for (const auto& entry : animated->localizedAnimation) {
        EXPECT_NE(figure->data->FindAnimation(entry.animation), nullptr) << entry.animation;
    }
}

} // namespace
