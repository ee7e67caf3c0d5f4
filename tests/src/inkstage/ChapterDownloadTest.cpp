// The chapter download through the real asset system, from bundles served on 127.0.0.1. Bundle files
// come through a route of the static server that counts each request and can hold one file at its
// half until the test lets it go.
#include "inkstage/StoryBoardAdapterStub.h"

#include "assets/Addressables.h"
#include "bundles/BundleBuilder.h"
#include "ink/BookProfileData.h"
#include "ink/library/LibBook.h"
#include "loaders/Loaders.h"
#include "net/CurlMulti.h"
#include "static-server/StaticServer.h"
#include "support/EngineTest.h"
#include "support/StepUntil.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>

namespace {

namespace fs = std::filesystem;
using namespace Quorvane::Talewind;
using FailReason = CStoryBoardAdapter::FailReason;
using testsupport::StepUntil;

using testsupport::WriteFile;

/// Bundles b0..b3, each with one entry whose address is the bundle's key, of even and distinct sizes.
class BundleFiles {
public:
    // Writes payloads of 20000, 25000, 30000 and 35000 bytes and builds after each one to learn
    // the size of the finished bundle. Where that is odd, the payload gets one more byte. The
    // tests need even sizes so that half a file is a whole number of bytes and its progress is
    // exactly 0.5.
    BundleFiles() {
        for (int i = 0; i < 4; ++i) {
            const std::string name = "b" + std::to_string(i);
            std::string payload(size_t(20000 + 5000 * i), char('a' + i));
            WriteFile(src / name / (name + ".txt"), payload);
            catalogue = bundletool::BuildBundles(src.path(), out.path());
            if (catalogue.FindBundle(name)->size % 2 != 0) WriteFile(src / name / (name + ".txt"), payload + "!");
        }
        // Builds once more, because the last payload may have been changed after the build in its
        // own round, and the catalogue must match the files on disk.
        catalogue = bundletool::BuildBundles(src.path(), out.path());
    }
    // The name must be in the catalogue, since the entry found is used without a check; b9 in the
    // failure test is therefore never passed here.
    int64_t Size(const std::string& bundle) const { return catalogue.FindBundle(bundle)->size; }
    // The server's route, its counters and HoldAtHalf() go by this file name, not by the bundle's
    // key.
    std::string File(const std::string& bundle) const { return catalogue.FindBundle(bundle)->file; }

    testsupport::TempDir src, out;
    assets::Catalogue catalogue;
};

/// The static server with the catalogue under /content and the bundle files under /files.
class BundleServer {
public:
    explicit BundleServer(const fs::path& root) : _root(root) {
        staticserver::StaticServer::Options options;
        options.root = root;
        options.mountPoint = "/content";
        server = std::make_unique<staticserver::StaticServer>(options);
        // The pattern takes a single path segment without a slash. The handler runs on the
        // server's threads and uses this object, so the server must stop before the members it
        // touches are gone.
        server->server().Get(R"(/files/([A-Za-z0-9_.-]+))", [this](const httplib::Request& request, httplib::Response& response) {
            Serve(request.matches[1], response);
        });
    }
    ~BundleServer() {
        // The order matters. A handler still waiting at the half is let go first, as the server
        // could not finish while it waits; then the client's idle connections are closed; then the
        // server stops. The explicit reset is needed because `server` is declared before the mutex
        // and the condition, and would otherwise be destroyed after them.
        Let();
        net::CurlMulti::CloseIdleConnections();
        server.reset();
    }

    /// Sends the first half of `file`, then waits for Let().
    void HoldAtHalf(const std::string& file) {
        std::lock_guard lock(_mutex);
        _held = file;
        // Clears both flags, so the server can hold again after an earlier Let(). Call it before
        // the file is requested, because Serve() decides at the start of a request whether to hold
        // it.
        _holding = _let = false;
    }
    void Let() {
        {
            std::lock_guard lock(_mutex);
            // Stays set until the next HoldAtHalf(), so a handler that reaches the half after this
            // call does not wait at all.
            _let = true;
        }
        _changed.notify_all();
    }
    bool Holding() {
        std::lock_guard lock(_mutex);
        // Turns true when the first half has been handed over and the server asks for more. It
        // stays true after Let().
        return _holding;
    }
    int Requests(const std::string& file) {
        std::lock_guard lock(_mutex);
        // Gives 0 for a file that was never asked for. Requests answered with 404 are counted too.
        return _requests[file];
    }

    std::unique_ptr<staticserver::StaticServer> server;

private:
    void Serve(const std::string& file, httplib::Response& response) {
        bool held = false;
        {
            std::lock_guard lock(_mutex);
            ++_requests[file];
            held = file == _held;
        }
        if (!fs::exists(_root / file)) {
            response.status = 404;
            return;
        }
        // Shared, because the content provider below is called after this method has returned and
        // still needs the bytes.
        auto bytes = std::make_shared<std::string>(testsupport::ReadFile(_root / file));
        if (!held) {
            response.set_content(*bytes, "application/octet-stream");
            return;
        }
        response.set_content_provider(bytes->size(), "application/octet-stream",
                                      [this, bytes](size_t offset, size_t length, httplib::DataSink& sink) {
                                          const size_t half = bytes->size() / 2;
                                          // The server calls again with a growing offset until
                                          // everything is sent. The cut at half - offset keeps a
                                          // write from running past the middle: of 20000 bytes,
                                          // the first calls send at most 10000.
                                          if (offset < half) return sink.write(bytes->data() + offset, std::min(length, half - offset));
                                          std::unique_lock lock(_mutex);
                                          _holding = true;
                                          // Waiting releases the mutex, so Holding(), Requests()
                                          // and Let() still work from the test.
                                          _changed.wait(lock, [this] { return _let; });
                                          // Unlocked before the write, so a slow client does not
                                          // block the test on the mutex.
                                          lock.unlock();
                                          return sink.write(bytes->data() + offset, std::min(length, bytes->size() - offset));
                                      });
    }

    fs::path _root;
    std::mutex _mutex;
    std::condition_variable _changed;
    std::string _held;
    bool _holding = false;
    bool _let = false;
    std::map<std::string, int> _requests;
};

class ChapterDownloadTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        loaders::RegisterAll();
        ASSERT_TRUE(bundleServer.server->Start());
    }
    void TearDown() override {
        // The asset system goes first, while the cache folder and the server, both members of the
        // fixture, still exist.
        assets::Addressables::Shutdown();
        EngineTest::TearDown();
    }

    /// Starts the asset system on an empty cache (of at most `maximumCacheBytes`, 0: no cap) and a new
    /// adapter.
    void Start(int64_t maximumCacheBytes = 0) {
        // A test may call Start() several times. The old adapter and its subscriptions are removed
        // before the counters are reset, so nothing from the earlier run is counted in the new
        // one.
        if (adapter.Get()) engine::Object::DestroyImmediate(adapter->gameObject());
        subscriptions.Clear();
        succeeded = 0;
        failures.clear();
        progress.clear();
        // The old system is shut down before its cache folder is replaced on the next line.
        assets::Addressables::Shutdown();
        cache = std::make_unique<testsupport::TempDir>();
        const std::string base = bundleServer.server->baseUrl();
        auto init = assets::Addressables::Initialize({base + "/content/catalogue.json", base + "/files/", cache->path(), maximumCacheBytes});
        ASSERT_TRUE(StepUntil([&] { return init.IsDone(); }));
        ASSERT_EQ(init.Status(), assets::AsyncOperationStatus::Succeeded) << init.OperationExceptionText();
        adapter = engine::GameObject::Create("StoryBoard")->AddComponent<StoryBoardAdapterStub>();
        adapter->OnInitSucceed.Subscribe([this](const rx::Unit&) { ++succeeded; }).AddTo(subscriptions);
        adapter->OnInitFailed.Subscribe([this](FailReason reason) { failures.push_back(reason); }).AddTo(subscriptions);
        // Keeps the whole sequence of values, so that tests can check that progress never goes
        // back.
        adapter->PreLoadProgress.Subscribe([this](float value) { progress.push_back(value); }).AddTo(subscriptions);
    }

    /// Prepares chapter `chapter` of a one-chapter book whose chapter names `bundles`.
    void Prepare(std::vector<std::string> bundles, int32_t chapter = 0) {
        auto book = std::make_shared<LibBook>();
        book->chapters.emplace_back();
        book->chapters[0].bundles = std::move(bundles);
        auto profile = std::make_shared<BookProfileData>();
        profile->chapter = chapter;
        // The first three arguments stay null; the download gets by with the profile's chapter
        // index and the book.
        adapter->InitActing.Execute({nullptr, nullptr, nullptr, profile, book});
    }
    // Waits use this instead of success alone, so a failed run ends the wait and shows up in the
    // checks that follow.
    bool Ended() const { return succeeded > 0 || !failures.empty(); }
    bool Cached(const std::string& bundle) const { return assets::Addressables::cache()->IsCached(*files.catalogue.FindBundle(bundle)); }

    // Must be declared before bundleServer, whose initializer reads the output folder from it.
    BundleFiles files;
    BundleServer bundleServer{files.out.path()};
    std::unique_ptr<testsupport::TempDir> cache;
    // Reads as null once the object is destroyed, which lets Start() follow a test that has
    // destroyed the adapter.
    engine::ObjectRef<StoryBoardAdapterStub> adapter;
    rx::CompositeDisposable subscriptions;
    int succeeded = 0;
    std::vector<FailReason> failures;
    std::vector<float> progress;
};

TEST_F(ChapterDownloadTest, ABundleNamedTwiceIsSizedAndFetchedOnce) {
    Start();
    Prepare({"b0", "b1", "b0"});
    ASSERT_TRUE(StepUntil([&] { return Ended(); }));
    EXPECT_EQ(succeeded, 1);
    EXPECT_TRUE(failures.empty());
    // Each bundle counts once, although b0 is named twice.
    EXPECT_EQ(adapter->PreLoadSize.Value(), files.Size("b0") + files.Size("b1"));
    EXPECT_EQ(bundleServer.Requests(files.File("b0")), 1);
    EXPECT_EQ(bundleServer.Requests(files.File("b1")), 1);
    EXPECT_TRUE(Cached("b0") && Cached("b1"));
    EXPECT_FLOAT_EQ(adapter->PreLoadProgress.Value(), 1.0f);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_FALSE(adapter->currentHandle().IsValid()); // the routine gave its downloads back
}

TEST_F(ChapterDownloadTest, AChapterOutsideTheBookSucceedsAtOnceWithNothingToFetch) {
    Start();
    // The book has one chapter, so 0 is the only valid index: below the range, just past its end,
    // and far past it.
    for (int32_t chapter : {-1, 1, 7}) {
        SCOPED_TRACE(chapter);
        succeeded = 0;
        Prepare({"b0"}, chapter);
        ASSERT_TRUE(StepUntil([&] { return Ended(); }));
        EXPECT_EQ(succeeded, 1);
        EXPECT_TRUE(failures.empty());
        EXPECT_EQ(adapter->PreLoadSize.Value(), 0);
        EXPECT_FLOAT_EQ(adapter->PreLoadProgress.Value(), 1.0f);
    }
    EXPECT_EQ(bundleServer.Requests(files.File("b0")), 0);
}

TEST_F(ChapterDownloadTest, CachedBundlesWeighNothingAndAreNotFetchedAgain) {
    Start();
    Prepare({"b0", "b1"});
    ASSERT_TRUE(StepUntil([&] { return Ended(); }));
    ASSERT_EQ(succeeded, 1);

    // No Start() in between, so the cache is kept. The names come in the other order to show that
    // it does not matter.
    Prepare({"b1", "b0"});
    // Ended() is already true from the first run, so the wait needs the second success.
    ASSERT_TRUE(StepUntil([&] { return succeeded == 2 || !failures.empty(); }));
    EXPECT_TRUE(failures.empty());
    EXPECT_EQ(adapter->PreLoadSize.Value(), 0);
    EXPECT_EQ(bundleServer.Requests(files.File("b0")), 1);
    EXPECT_EQ(bundleServer.Requests(files.File("b1")), 1);
}

TEST_F(ChapterDownloadTest, TheCacheMustHoldAtLeastTheChapter) {
    const int64_t chapterBytes = files.Size("b0") + files.Size("b2");
    struct Case {
        int64_t cacheBytes;
        bool starts;
    };
    // The limit itself and one byte below it. A cache of exactly the chapter's size is enough.
    for (Case c : {Case{chapterBytes, true}, Case{chapterBytes - 1, false}}) {
        SCOPED_TRACE(c.cacheBytes);
        Start(c.cacheBytes);
        Prepare({"b0", "b2"});
        ASSERT_TRUE(StepUntil([&] { return Ended(); }));
        // The size is published in both cases, so it is known before the run is refused.
        EXPECT_EQ(adapter->PreLoadSize.Value(), chapterBytes);
        if (c.starts) {
            EXPECT_EQ(succeeded, 1);
            EXPECT_TRUE(failures.empty());
        } else {
            EXPECT_EQ(failures, std::vector<FailReason>{FailReason::NotEnoughtSpace});
            EXPECT_EQ(succeeded, 0);
        }
    }
    EXPECT_EQ(bundleServer.Requests(files.File("b0")), 1); // only the run that had the room fetched
}

TEST_F(ChapterDownloadTest, ProgressIsTheBundleIndexPlusItsShareOverTheCount) {
    // Set before the download starts, so that b1 cannot slip through unheld.
    bundleServer.HoldAtHalf(files.File("b1"));
    Start();
    Prepare({"b0", "b1", "b2", "b3"});
    // Holding() shows that b1 is the file in progress; the percentage alone could still be that of
    // b0. The client may lag behind the server, hence the second condition.
    ASSERT_TRUE(StepUntil([&] { return bundleServer.Holding() && adapter->currentHandle().PercentComplete() >= 0.5f; }));
    ASSERT_FLOAT_EQ(adapter->currentHandle().PercentComplete(), 0.5f);
    ASSERT_TRUE(StepUntil([&] { return adapter->PreLoadProgress.Value() == 0.375f || Ended(); }));
    // b1 has index 1 and is half done, out of four bundles: (1 + 0.5) / 4 = 0.375.
    EXPECT_FLOAT_EQ(adapter->PreLoadProgress.Value(), 0.375f);
    EXPECT_FALSE(Ended());

    bundleServer.Let();
    ASSERT_TRUE(StepUntil([&] { return Ended(); }));
    EXPECT_EQ(succeeded, 1);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_FLOAT_EQ(progress.back(), 1.0f);
}

TEST_F(ChapterDownloadTest, AFailedDownloadIsReportedWithItsHandleGivenBack) {
    struct Case {
        const char* what;
        std::vector<std::string> bundles;
        int64_t size;
    };
    // The server now answers 404 for b1, but the size still comes from the catalogue, so the first
    // case counts all three bundles.
    fs::remove(files.out.path() / files.File("b1")); // listed in the catalogue, gone from the server
    const std::vector<Case> cases = {
        {"a file the server lacks", {"b0", "b1", "b2"}, files.Size("b0") + files.Size("b1") + files.Size("b2")},
        {"a key the catalogue lacks", {"b0", "b9", "b2"}, files.Size("b0") + files.Size("b2")},
    };
    ExpectLogged("b1");
    ExpectLogged("b9");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An empty cache for each case; with b0 left over from the first, the second would have a
        // smaller size to report.
        Start();
        Prepare(c.bundles);
        ASSERT_TRUE(StepUntil([&] { return Ended(); }));
        EXPECT_EQ(failures, std::vector<FailReason>{FailReason::AsyncOperationFailed});
        EXPECT_EQ(succeeded, 0);
        EXPECT_FALSE(adapter->currentHandle().IsValid());
        EXPECT_EQ(adapter->PreLoadSize.Value(), c.size); // the missing key's size query counted nothing
        EXPECT_TRUE(Cached("b0"));                       // what came before stays
    }
    // Bundles are fetched in order and the first failure ends the run, so b2 is not requested in
    // either case.
    EXPECT_EQ(bundleServer.Requests(files.File("b2")), 0);
}

TEST_F(ChapterDownloadTest, AnExceptionInThePreparationIsLoggedAndReported) {
    ExpectLogged("[StoryBoardAdapter]");
    Start();
    // The null book is what makes the preparation throw.
    adapter->InitActing.Execute({nullptr, nullptr, nullptr, std::make_shared<BookProfileData>(), nullptr});
    ASSERT_TRUE(StepUntil([&] { return Ended(); }));
    EXPECT_EQ(failures, std::vector<FailReason>{FailReason::ExceptionOnLoad});
    EXPECT_EQ(log.Count(engine::LogType::Error, "[StoryBoardAdapter]"), 1u);
}

TEST_F(ChapterDownloadTest, StoppingTheAdapterMidDownloadReportsNothingAndGivesTheDownloadBack) {
    struct Case {
        const char* what;
        std::function<void(engine::GameObject*)> stop;
    };
    const std::vector<Case> cases = {
        {"disabled", [](engine::GameObject* object) { object->SetActive(false); }},
        {"destroyed", [](engine::GameObject* object) { engine::Object::Destroy(object); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Repeated in each round, since the Let() of the round before would otherwise still apply
        // and nothing would be held.
        bundleServer.HoldAtHalf(files.File("b1"));
        Start();
        Prepare({"b0", "b1", "b2"});
        ASSERT_TRUE(StepUntil([&] { return bundleServer.Holding() || Ended(); }));
        // A copy of the handle, because the adapter may be gone when its validity is checked
        // below.
        const assets::AsyncOperationHandle<> download = adapter->currentHandle();
        ASSERT_TRUE(download.IsValid());

        c.stop(adapter->gameObject());
        Step(); // a destruction is done at the end of the frame
        EXPECT_FALSE(download.IsValid());
        // Comes after the check above, so the handle was given back while the file was still
        // incomplete, not because the download had ended.
        bundleServer.Let();
        Step(12); // more than one turn of the progress loop
        // The subscriptions are still in place, so empty counters mean that the stopped adapter
        // reported neither success nor failure.
        EXPECT_FALSE(Ended());
        EXPECT_EQ(bundleServer.Requests(files.File("b2")), 0);
    }
}

} // namespace
