/*
 * Runs the whole content path over real HTTP: source folders are built into bundles, a local
 * server offers them, and Addressables downloads, caches, opens and releases them. SetUp prepares
 * the files and the server, while each test calls Start itself so that it can first damage a file
 * or choose another address for the bundles. Operations advance only as frames are stepped, which
 * Wait does until a handle is done. Tests then compare download sizes with the builder's
 * catalogue, count bundle requests and look into the cache folder. TearDown stops the client
 * before the server.
 */
#include "assets/Addressables.h"
#include "assets/TemplateBuilders.h"
#include "bundles/BundleBuilder.h"
#include "engine/Application.h"
#include "engine/Component.h"
#include "net/CurlMulti.h"
#include "static-server/StaticServer.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>

namespace {

namespace fs = std::filesystem;
using assets::Addressables;
using assets::AsyncOperationStatus;

/// A component the test template builder adds: it carries the template's "label".
struct Label : engine::Component {
    std::string text;
};

/// A type only this test registers a loader for.
struct Shout {
    std::string loud;
};

// Creates missing parent folders first, since opening an output stream does not create them.
void WriteFile(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

class AddressablesTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Three bundles; characters and locations both need shared.
        WriteFile(src / "shared" / "palette.txt", "red green blue");
        // 3 << 20 is 3,145,728 characters, which makes this asset far larger than the others.
        WriteFile(src / "shared" / "noise.bin", std::string(3 << 20, 'n'));
        WriteFile(src / "characters" / "anna.template.json",
                  R"({"builder": "Labelled", "name": "Anna", "data": {"label": "hero"}})");
        WriteFile(src / "characters" / "bundle.json", R"({"dependencies": ["shared"]})");
        WriteFile(src / "locations" / "park.template.json", R"({"builder": "Labelled", "name": "Park", "data": {"label": "park"}})");
        WriteFile(src / "locations" / "bundle.json", R"({"dependencies": ["shared"]})");
        // The build must come after the last WriteFile. The returned catalogue describes the
        // bundles as built, so it gives the expected sizes even when a test later changes a served
        // file.
        catalogue = bundletool::BuildBundles(src.path(), out.path());

        // The builder is looked up by the "builder" name in the template files. A template without
        // a "label" gets an empty text.
        assets::TemplateBuilders::Register("Labelled", [](engine::GameObject& root, const nlohmann::json& data, const assets::AssetSource&) {
            root.AddComponent<Label>()->text = data.value("label", "");
        });
        staticserver::StaticServer::Options options;
        options.root = out.path();
        options.mountPoint = "/content";
        // Counted before the reply goes out (a logger runs after it, racing the test's reads).
        options.onRequest = [this](const httplib::Request& req) {
            // Only bundle requests count, so fetching the catalogue again after a restart does not
            // change the number.
            if (req.path.ends_with(".bundle")) ++bundleRequests;
        };
        server = std::make_unique<staticserver::StaticServer>(options);
        // A second route to the same output folder. Its replies can be cut short, while those
        // under /content stay whole.
        server->server().Get("/flaky/(.*)", [this](const httplib::Request& req, httplib::Response& res) { ServeFlaky(req, res); });
        ASSERT_TRUE(server->Start());
    }

    void TearDown() override {
        // The client goes first, so no download is running when the engine and the server are
        // taken down. The server is destroyed here rather than with the fixture because its
        // callbacks use bundleRequests and cut, which are declared after it and would be destroyed
        // before it.
        Addressables::Shutdown();
        EngineTest::TearDown();
        net::CurlMulti::CloseIdleConnections(); // the server need not wait for idle connections
        server.reset();
    }

    /// Serves the output folder, cutting the body of a bundle in half while `cut` is set.
    void ServeFlaky(const httplib::Request& req, httplib::Response& res) {
        std::ifstream in(out / req.matches[1].str(), std::ios::binary);
        // The content provider runs after this handler has returned, so it shares ownership of the
        // bytes. The cut flag is copied for the same reason: changing it later does not affect a
        // reply under way.
        auto bytes = std::make_shared<std::string>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        bool cutNow = cut.load();
        // The full size is announced even for a cut reply. For 1000 bytes the provider sends 500
        // and then returns false, so the client sees a body shorter than promised, not a small but
        // complete file.
        res.set_content_provider(bytes->size(), "application/octet-stream",
                                 [bytes, cutNow](size_t offset, size_t, httplib::DataSink& sink) {
                                     size_t end = cutNow ? bytes->size() / 2 : bytes->size();
                                     if (offset >= end) return false; // closes the connection mid-body
                                     sink.write(bytes->data() + offset, std::min<size_t>(end - offset, 65536));
                                     return true;
                                 });
    }

    // Starts the client on this test's cache folder. A remoteBase moves only the bundles; the
    // catalogue still comes from /content. A failing ASSERT leaves just this helper, and the
    // calling test goes on.
    void Start(const std::string& remoteBase = "") {
        auto init = Addressables::Initialize({server->baseUrl() + "/content/catalogue.json", remoteBase, cacheDir.path()});
        ASSERT_TRUE(Wait(init));
        ASSERT_EQ(init.Status(), AsyncOperationStatus::Succeeded) << init.OperationExceptionText();
    }

    /// Steps frames until the operation is done. The wall-clock bound only stops a broken test.
    bool Wait(const assets::AsyncOperationHandle<>& handle, std::vector<float>* progress = nullptr) {
        // Frames advance engine time by 1/60 s each, however long they really take; the short
        // sleep gives the network real time to deliver. A handle that is already done steps no
        // frame at all.
        auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!handle.IsDone()) {
            if (std::chrono::steady_clock::now() > giveUp) return false;
            if (progress) progress->push_back(handle.PercentComplete());
            engine::Application::Step(1.0 / 60.0);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        // One more sample after completion, so the last entry is the final progress, and an
        // operation that was done from the start still yields one.
        if (progress) progress->push_back(handle.PercentComplete());
        return true;
    }

    // Tells how many bytes are still to be downloaded for the address, its dependencies included;
    // cached bundles count as 0. The checks are EXPECT because GoogleTest's ASSERT cannot be used
    // in a function that returns a value. The result is copied before the release ends the handle.
    int64_t SizeOf(const std::string& address) {
        auto size = Addressables::GetDownloadSizeAsync(address);
        EXPECT_TRUE(Wait(size));
        EXPECT_EQ(size.Status(), AsyncOperationStatus::Succeeded) << size.OperationExceptionText();
        int64_t value = size.Result();
        Addressables::Release(size);
        return value;
    }

    // The name must be one of the built bundles, since the lookup's result is dereferenced
    // directly.
    int64_t BundleSize(const std::string& name) { return catalogue.FindBundle(name)->size; }
    // Lists bare file names in no particular order, so callers search them or test for emptiness
    // rather than compare the list.
    std::vector<fs::path> CachedFiles() {
        std::vector<fs::path> files;
        for (auto& e : fs::directory_iterator(cacheDir.path())) files.push_back(e.path().filename());
        return files;
    }

    // The three folders are separate, so the cache starts empty for each test yet survives an
    // Addressables shutdown within one.
    testsupport::TempDir src, out, cacheDir;
    assets::Catalogue catalogue;
    std::unique_ptr<staticserver::StaticServer> server;
    // Atomic because the server's threads use this counter and the flag below while the test
    // thread reads or sets them.
    std::atomic<int> bundleRequests{0};
    std::atomic<bool> cut{false};
};

TEST_F(AddressablesTest, DownloadsDependenciesWithMonotoneProgressThenReportsNothingLeft) {
    Start();
    EXPECT_EQ(SizeOf("anna"), BundleSize("characters") + BundleSize("shared"));

    std::vector<float> progress;
    // The false turns off automatic release, so the handle is still valid after completion and
    // must be released by hand.
    auto download = Addressables::DownloadDependenciesAsync("anna", false);
    ASSERT_TRUE(Wait(download, &progress));
    ASSERT_EQ(download.Status(), AsyncOperationStatus::Succeeded) << download.OperationExceptionText();
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_FLOAT_EQ(progress.back(), 1.0f);
    EXPECT_TRUE(download.IsValid());
    Addressables::Release(download);
    EXPECT_FALSE(download.IsValid());

    EXPECT_EQ(SizeOf("anna"), 0);
    EXPECT_EQ(SizeOf("park"), BundleSize("locations")); // shared is cached already
    EXPECT_EQ(assets::Caching::spaceOccupied(), BundleSize("characters") + BundleSize("shared"));
    EXPECT_GT(assets::Caching::spaceFree(), 0);
}

TEST_F(AddressablesTest, ClearingTheCacheKeepsOnlyTheBundlesInUse) {
    Start();
    auto download = Addressables::DownloadDependenciesAsync("anna", true);
    // The palette's handle keeps shared open, whereas the download releases itself and holds
    // nothing.
    auto palette = Addressables::LoadAssetAsync<assets::TextAsset>("palette");
    ASSERT_TRUE(Wait(download) && Wait(palette));
    EXPECT_FALSE(assets::Caching::ClearCache()); // shared is open for the palette
    // The false above does not mean that nothing was deleted: characters is gone and must be
    // fetched again, while shared, being in use, was kept and adds no bytes.
    EXPECT_EQ(SizeOf("anna"), BundleSize("characters"));
    Addressables::Release(palette);
    EXPECT_TRUE(assets::Caching::ClearCache());
    EXPECT_EQ(assets::Caching::spaceOccupied(), 0);
    EXPECT_EQ(SizeOf("anna"), BundleSize("characters") + BundleSize("shared"));
}

TEST_F(AddressablesTest, AnAutoReleasedDownloadOfCachedBundlesEndsAtOnce) {
    Start();
    auto first = Addressables::DownloadDependenciesAsync("palette", true);
    ASSERT_TRUE(Wait(first));
    // Automatic release makes the handle invalid once the download completes, though the status of
    // such a handle can still be read, as below.
    EXPECT_FALSE(first.IsValid());
    int requests = bundleRequests;
    auto again = Addressables::DownloadDependenciesAsync("palette", true);
    EXPECT_TRUE(again.IsDone()); // everything cached: no frame needed
    EXPECT_EQ(again.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_EQ(bundleRequests, requests);
}

TEST_F(AddressablesTest, InstantiatesATemplateAndReleasingTheInstanceFreesItsBundle) {
    Start();
    auto* parent = engine::GameObject::Create("stage");
    auto handle = Addressables::InstantiateAsync("anna", parent->transform());
    ASSERT_TRUE(Wait(handle));
    ASSERT_EQ(handle.Status(), AsyncOperationStatus::Succeeded) << handle.OperationExceptionText();
    engine::GameObject* anna = handle.Result();
    ASSERT_NE(anna, nullptr);
    EXPECT_EQ(anna->name, "Anna");
    EXPECT_EQ(anna->parent(), parent);
    ASSERT_NE(anna->GetComponent<Label>(), nullptr);
    EXPECT_EQ(anna->GetComponent<Label>()->text, "hero");
    EXPECT_TRUE(Addressables::IsBundleLoaded("characters"));

    engine::ObjectRef<engine::GameObject> ref(anna);
    EXPECT_TRUE(Addressables::ReleaseInstance(anna));
    // The object is gone only after a frame has run, so the reference is checked after this step.
    // Releasing the instance also lets go of shared, which was open as a dependency of characters.
    Step();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(Addressables::IsBundleLoaded("characters"));
    EXPECT_FALSE(Addressables::IsBundleLoaded("shared"));
    EXPECT_EQ(Addressables::loadedAssetCount(), 0);
}

TEST_F(AddressablesTest, ABundleIsFreedOnlyAfterItsLastAssetIsReleased) {
    Start();
    auto first = Addressables::LoadAssetAsync<engine::GameObject>("anna");
    auto second = Addressables::LoadAssetAsync<engine::GameObject>("anna");
    auto palette = Addressables::LoadAssetAsync<assets::TextAsset>("palette");
    ASSERT_TRUE(Wait(first) && Wait(second) && Wait(palette));
    ASSERT_EQ(first.Status(), AsyncOperationStatus::Succeeded) << first.OperationExceptionText();
    EXPECT_EQ(first.Result(), second.Result()); // one template, counted twice
    EXPECT_EQ(palette.Result()->text(), "red green blue");
    // Two loads of anna share one entry and the palette is the other, so three handles give a
    // count of 2.
    EXPECT_EQ(Addressables::loadedAssetCount(), 2);

    Addressables::Release(first);
    EXPECT_TRUE(Addressables::IsBundleLoaded("characters"));
    Addressables::Release(second);
    EXPECT_FALSE(Addressables::IsBundleLoaded("characters"));
    EXPECT_TRUE(Addressables::IsBundleLoaded("shared")); // the palette still needs it
    Addressables::Release(palette);
    EXPECT_FALSE(Addressables::IsBundleLoaded("shared"));

    ExpectLogged("Release of a handle that is not valid");
    // This handle was already released above. The second release must be logged and otherwise
    // ignored.
    Addressables::Release(palette);
}

TEST_F(AddressablesTest, TheCacheSurvivesARestart) {
    Start();
    auto download = Addressables::DownloadDependenciesAsync("anna", true);
    ASSERT_TRUE(Wait(download));
    int requests = bundleRequests;

    // Shutdown and Reset drop what is held in memory, and the second Start uses the same cache
    // folder. The unchanged request count shows that the bundles came from disk.
    Addressables::Shutdown();
    engine::Application::Reset();
    Start();
    EXPECT_EQ(SizeOf("anna"), 0);
    auto load = Addressables::LoadAssetAsync<engine::GameObject>("anna");
    ASSERT_TRUE(Wait(load));
    EXPECT_EQ(load.Status(), AsyncOperationStatus::Succeeded) << load.OperationExceptionText();
    EXPECT_EQ(bundleRequests, requests);
}

TEST_F(AddressablesTest, ABundleWhoseBytesChangedIsRefusedAndNotKept) {
    // The served file is changed after the catalogue was made: same size, one byte different.
    fs::path served = out / "characters.bundle";
    std::string bytes;
    {
        std::ifstream in(served, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // XOR with 0x20 flips one bit, so the byte always changes while the length stays the same;
    // 0x61 would become 0x41. A check of the size alone would not notice.
    bytes[bytes.size() - 2] ^= 0x20;
    std::ofstream(served, std::ios::binary | std::ios::trunc) << bytes;
    Start();
    auto download = Addressables::DownloadDependenciesAsync("anna", false);
    ASSERT_TRUE(Wait(download));
    EXPECT_EQ(download.Status(), AsyncOperationStatus::Failed);
    EXPECT_NE(download.OperationExceptionText().find("Bundle \"characters\" failed its integrity check"), std::string::npos)
        << download.OperationExceptionText();
    // Only characters is still missing: shared arrived intact and stays cached although the
    // operation as a whole failed.
    EXPECT_EQ(SizeOf("anna"), BundleSize("characters"));
    for (auto& f : CachedFiles()) EXPECT_EQ(f.string().find("characters"), std::string::npos) << f;
}

TEST_F(AddressablesTest, ACachedBundleChangedOnDiskIsDeletedAndTheLoadFails) {
    Start();
    auto download = Addressables::DownloadDependenciesAsync("palette", true);
    ASSERT_TRUE(Wait(download));
    fs::path cached = assets::Addressables::cache()->PathFor(*catalogue.FindBundle("shared"));
    {
        // Opening for both reading and writing keeps the existing contents, so one byte is
        // overwritten in place and the length does not change. The download has already released
        // itself, so the load below has to open the file again.
        std::fstream f(cached, std::ios::binary | std::ios::in | std::ios::out);
        f.seekp(30);
        f.put('#');
    }
    auto load = Addressables::LoadAssetAsync<assets::TextAsset>("palette");
    ASSERT_TRUE(Wait(load));
    EXPECT_EQ(load.Status(), AsyncOperationStatus::Failed);
    EXPECT_NE(load.OperationExceptionText().find("failed its integrity check"), std::string::npos);
    EXPECT_FALSE(fs::exists(cached));
    EXPECT_FALSE(Addressables::IsBundleLoaded("shared"));
}

TEST_F(AddressablesTest, AnInterruptedDownloadLeavesNothingCachedAndCanBeRetried) {
    // Must be set before the download starts, since each reply copies the flag when its request
    // arrives.
    cut = true;
    Start(server->baseUrl() + "/flaky/");
    auto broken = Addressables::DownloadDependenciesAsync("palette", false);
    ASSERT_TRUE(Wait(broken));
    EXPECT_EQ(broken.Status(), AsyncOperationStatus::Failed);
    EXPECT_NE(broken.OperationExceptionText().find("Can't download bundle \"shared\""), std::string::npos)
        << broken.OperationExceptionText();
    // Not even a partial file may stay behind. The size check that follows confirms that the whole
    // bundle is still to be fetched.
    EXPECT_TRUE(CachedFiles().empty());
    EXPECT_EQ(SizeOf("palette"), BundleSize("shared"));

    cut = false;
    // The failure is not remembered: the same address succeeds on a new handle, even though the
    // failed one was never released.
    auto retry = Addressables::DownloadDependenciesAsync("palette", false);
    ASSERT_TRUE(Wait(retry));
    EXPECT_EQ(retry.Status(), AsyncOperationStatus::Succeeded) << retry.OperationExceptionText();
    EXPECT_EQ(SizeOf("palette"), 0);
}

TEST_F(AddressablesTest, AddressesAreCatalogueKeysNeverPaths) {
    Start();
    struct Case {
        std::string address, message;
    };
    // Parent steps, absolute paths and drive letters are refused by their form.
    // "characters.bundle" is well formed and even names a served file, but it is not a catalogue
    // key, so it is merely unknown.
    std::vector<Case> cases = {
        {"../characters.bundle", "Invalid address"}, {"/etc/passwd", "Invalid address"},
        {"a/../anna", "Invalid address"},            {"C:/anna", "Invalid address"},
        {"characters.bundle", "Unknown address"},    {"nobody", "Unknown address"},
    };
    for (auto& c : cases) {
        auto load = Addressables::LoadAssetAsync<assets::TextAsset>(c.address);
        EXPECT_TRUE(load.IsDone()) << c.address; // refused before anything is fetched
        EXPECT_EQ(load.Status(), AsyncOperationStatus::Failed);
        EXPECT_NE(load.OperationExceptionText().find(c.message), std::string::npos) << c.address << ": " << load.OperationExceptionText();
    }
}

TEST_F(AddressablesTest, OtherModulesRegisterLoadersForTheirTypes) {
    Start();
    // This half needs Shout to have no loader yet, so no other test may register one first.
    auto unknown = Addressables::LoadAssetAsync<Shout>("palette");
    ASSERT_TRUE(Wait(unknown));
    EXPECT_EQ(unknown.Status(), AsyncOperationStatus::Failed);
    EXPECT_NE(unknown.OperationExceptionText().find("No asset loader"), std::string::npos);

    assets::AssetLoaders::Register<Shout>("Shout", [](const assets::AssetSource& s) {
        std::string up = s.bytes;
        // The cast to unsigned char is required, because toupper is undefined for negative values
        // other than EOF, and char may be signed.
        for (auto& ch : up) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        return std::make_shared<Shout>(Shout{up});
    });
    auto shout = Addressables::LoadAssetAsync<Shout>("palette");
    ASSERT_TRUE(Wait(shout));
    ASSERT_EQ(shout.Status(), AsyncOperationStatus::Succeeded) << shout.OperationExceptionText();
    EXPECT_EQ(shout.Result()->loud, "RED GREEN BLUE");
    Addressables::Release(shout);
}

TEST_F(AddressablesTest, AMissingCatalogueFailsEveryOperationWithItsReason) {
    ExpectLogged("Can't load the catalogue");
    // Start is not used because it asserts success. The size is requested before the catalogue has
    // failed to load, so an operation waiting on it must end with the same reason instead of
    // hanging.
    auto init = Addressables::Initialize({server->baseUrl() + "/content/none.json", "", cacheDir.path()});
    auto size = Addressables::GetDownloadSizeAsync("anna");
    ASSERT_TRUE(Wait(init) && Wait(size));
    EXPECT_EQ(init.Status(), AsyncOperationStatus::Failed);
    EXPECT_EQ(size.Status(), AsyncOperationStatus::Failed);
    EXPECT_NE(size.OperationExceptionText().find("Can't load the catalogue"), std::string::npos) << size.OperationExceptionText();
}

TEST_F(AddressablesTest, ShutdownAbortsARunningDownload) {
    Start();
    auto download = Addressables::DownloadDependenciesAsync("anna", false);
    // One frame passes before the shutdown. The handle must still finish, as Failed, so that code
    // waiting on it is not stuck, and no ".part-" file may remain in the cache.
    Step();
    Addressables::Shutdown();
    ASSERT_TRUE(Wait(download));
    EXPECT_EQ(download.Status(), AsyncOperationStatus::Failed);
    for (auto& f : CachedFiles()) EXPECT_EQ(f.string().find(".part-"), std::string::npos) << f;
}

} // namespace
