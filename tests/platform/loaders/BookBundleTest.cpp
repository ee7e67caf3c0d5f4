// One bundle of every kind of asset a book needs, built by the bundle tool, served over HTTP and
// loaded through the asset system with the loaders the game registers.
#include "anim/Animator.h"
#include "assets/Addressables.h"
#include "assets/Sha256.h"
#include "assets/TemplateBuilders.h"
#include "audio/AudioClip.h"
#include "audio/AudioSource.h"
#include "bundles/BundleBuilder.h"
#include "engine/Application.h"
#include "loaders/Loaders.h"
#include "net/CurlMulti.h"
#include "skeleton/SkeletonAsset.h"
#include "skeleton/SkeletonRenderers.h"
#include "static-server/StaticServer.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"
#include "support/Wav.h"
#include "ui/SpriteAtlas.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

namespace fs = std::filesystem;
using assets::Addressables;
using assets::AsyncOperationStatus;

// Reads in binary mode, so the bytes come back exactly as stored; the truncation test cuts and
// hashes them. A file that cannot be opened gives an empty string rather than an error.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Makes the missing parent folders first, since a stream does not create them. The temporary
// stream is destroyed at the end of its statement, so the file is flushed and closed before
// anything reads it.
void WriteFile(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

/// A PNG of one colour.
void WritePng(const fs::path& path, int width, int height, SDL_Color color) {
    fs::create_directories(path.parent_path());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, color.r, color.g, color.b, color.a));
    ASSERT_EQ(IMG_SavePNG(s, path.string().c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);
}

/// The doll skeleton of the fixtures, with its atlas and page renamed so that every file of the
/// bundle has an address of its own.
std::string DollSkeleton() {
    // An address is the path without its extensions, so doll.skeleton.json and doll.atlas.json in
    // one folder would both become "Characters/doll". The atlas is therefore stored as
    // doll-atlas.atlas.json, which gives "Characters/doll-atlas".
    std::string text = ReadAll(fs::path(HOUSE_FIXTURES_DIR) / "skeleton" / "doll.skeleton.json");
    // 15 is the length of "doll.atlas.json". Only the first occurrence is replaced, and if the
    // fixture no longer holds the name, replace throws std::out_of_range.
    text.replace(text.find("doll.atlas.json"), 15, "doll-atlas.atlas.json");
    return text;
}

// The atlas text names its page picture, so that reference has to change together with the file
// name SetUp writes, doll-page.png. Here 8 is the length of "doll.png".
std::string DollAtlas() {
    std::string text = ReadAll(fs::path(HOUSE_FIXTURES_DIR) / "skeleton" / "doll.atlas.json");
    text.replace(text.find("doll.png"), 8, "doll-page.png");
    return text;
}

/// Marks what the "Figure" builder made.
struct FigureInfo : engine::Component {
    std::string role;
};

// Each test gets a freshly built bundle and a running server, but the asset system is not
// initialized until the test calls Start. That gap lets a test alter the built files before
// anything is downloaded.
class BookBundleTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        loaders::RegisterAll();
        fs::path book = src / "book";
        WritePng(book / "Locations/park.png", 48, 32, {40, 160, 60, 255});
        WritePng(book / "items-sheet.png", 64, 32, {200, 30, 30, 255});
        // The two 32 by 32 sprites sit side by side and fill the 64 by 32 sheet: "key" covers x 0
        // to 31 and "ring" x 32 to 63. The texture is named relative to the atlas file.
        WriteFile(book / "items.spriteatlas.json", R"({"texture": "items-sheet.png", "pixelsPerUnit": 32,
            "sprites": [{"name": "key", "rect": [0, 0, 32, 32]}, {"name": "ring", "rect": [32, 0, 32, 32]}]})");
        WriteFile(book / "Sounds/knock.wav", testsupport::SquareWaveWav(0.5f));
        WriteFile(book / "door.controller.json", ReadAll(fs::path(HOUSE_FIXTURES_DIR) / "anim" / "door.json"));
        WriteFile(book / "Characters/doll.skeleton.json", DollSkeleton());
        WriteFile(book / "Characters/doll-atlas.atlas.json", DollAtlas());
        WritePng(book / "Characters/doll-page.png", 64, 64, {250, 220, 180, 255});
        // The names in "data" are resolved from the template's own folder, so "doll.skeleton.json"
        // is the one in Characters, while the controller in the book's root needs "../".
        WriteFile(book / "Characters/hero.template.json", R"({"builder": "Figure", "name": "Hero", "data": {
            "role": "lead", "skeleton": "doll.skeleton.json", "skin": "body/base",
            "controller": "../door.controller.json", "voice": "hero-voice.wav"}})");
        WriteFile(book / "Characters/hero-voice.wav", testsupport::SquareWaveWav(0.25f));
        // Fixes the GUID of the hero template alone; an entry not listed here, such as the door
        // controller, gets the one that bundletool::GuidOf derives from the bundle and file name.
        WriteFile(book / "bundle.json", R"({"guids": {"Characters/hero.template.json": "b1-character-hero"}})");
        // Damaged or mismatched entries.
        WriteFile(book / "broken.wav", "RIFF....WAVEnothing");
        // Only the eight bytes of the PNG signature are right, so the file starts like a picture
        // but has no image data behind it. The bundle tool still packs such entries; they fail
        // when they are loaded.
        WriteFile(book / "smudge.png", std::string("\x89PNG\r\n\x1a\n", 8) + "not really");
        WriteFile(book / "lost.skeleton.json", R"({"skeleton": {"atlases": ["gone.atlas.json"]}})");
        // The JSON itself parses; the load fails because the texture it names is not in the
        // bundle.
        WriteFile(book / "fake.spriteatlas.json", R"({"texture": "missing.png"})");
        // Has to follow all the writes above, as it packs what is in the source folder now. The
        // returned catalogue is kept so that tests can look up GUIDs and change the bundle's
        // description.
        catalogue = bundletool::BuildBundles(src.path(), out.path());

        // The name has to equal the "builder" value in hero.template.json. The callback gets the
        // template's root object and its "data" object, and at() throws if a key is absent.
        assets::TemplateBuilders::Register("Figure", [](engine::GameObject& root, const nlohmann::json& data,
                                                        const assets::AssetSource& source) {
            root.AddComponent<FigureInfo>()->role = data.at("role").get<std::string>();
            auto* figure = root.AddComponent<skeleton::SkeletonStateRenderer>();
            // LoadSibling fetches from the same bundle as the template. These assets do not add to
            // loadedAssetCount: a loaded hero counts as 1, although it brings a skeleton, a
            // controller and a clip.
            figure->rig().skeletonDataAsset = source.LoadSibling<skeleton::SkeletonDataAsset>(data.at("skeleton"));
            figure->rig().initialSkinName = data.at("skin");
            root.AddComponent<anim::Animator>()->SetController(source.LoadSibling<anim::AnimatorController>(data.at("controller")));
            root.AddComponent<audio::AudioSource>()->clip = source.LoadSibling<audio::AudioClip>(data.at("voice"));
        });
        staticserver::StaticServer::Options options;
        // The server's root is the bundle tool's output folder, so out/catalogue.json is reached
        // as /content/catalogue.json. A test that rewrites a file there changes what is served.
        options.root = out.path();
        options.mountPoint = "/content";
        server = std::make_unique<staticserver::StaticServer>(options);
        ASSERT_TRUE(server->Start());
    }

    // Goes from the users to what they use: the asset system is shut down while its builder and
    // the server still exist, and the server goes last. Idle connections are closed just before it
    // so that it need not wait for them to end.
    void TearDown() override {
        Addressables::Shutdown();
        assets::TemplateBuilders::Unregister("Figure");
        EngineTest::TearDown();
        net::CurlMulti::CloseIdleConnections();
        server.reset();
    }

    // Call this after any change to the served files, because the catalogue is fetched here. It
    // can be called again in the same test once Addressables::Shutdown has run.
    void Start() {
        auto init = Addressables::Initialize({server->baseUrl() + "/content/catalogue.json", "", cacheDir.path()});
        ASSERT_TRUE(Wait(init));
        ASSERT_EQ(init.Status(), AsyncOperationStatus::Succeeded) << init.OperationExceptionText();
    }

    /// Steps frames until the operation is done. The wall-clock bound only stops a broken test.
    bool Wait(const assets::AsyncOperationHandle<>& handle) {
        // The limit is measured on the real clock because engine time runs on its own: every pass
        // advances the engine by 1/60 s but sleeps for only 200 microseconds, which leaves the
        // transfer some real time between frames.
        auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!handle.IsDone()) {
            if (std::chrono::steady_clock::now() > giveUp) return false;
            engine::Application::Step(1.0 / 60.0);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return true;
    }

    // The address must be one that is in the built catalogue, since the entry found is
    // dereferenced directly.
    std::string GuidOf(const std::string& address) { return catalogue.FindAsset(address)->guid; }

    /// Loads `address` as T by its address and by its GUID: one asset, counted twice, gone with both
    /// releases. `check` looks at the loaded asset.
    template <class T>
    void ExpectLoadsByNameAndGuid(const std::string& address, const std::function<void(T&)>& check) {
        SCOPED_TRACE(address);
        auto byName = Addressables::LoadAssetAsync<T>(address);
        // Started before the first load is waited for, so both requests can be under way together
        // and still have to end in one shared asset.
        auto byGuid = Addressables::LoadAssetAsync<T>(GuidOf(address));
        ASSERT_TRUE(Wait(byName) && Wait(byGuid));
        ASSERT_EQ(byName.Status(), AsyncOperationStatus::Succeeded) << byName.OperationExceptionText();
        ASSERT_EQ(byGuid.Status(), AsyncOperationStatus::Succeeded) << byGuid.OperationExceptionText();
        ASSERT_NE(byName.Result(), nullptr);
        EXPECT_EQ(byName.Result(), byGuid.Result());
        EXPECT_EQ(Addressables::loadedAssetCount(), 1);
        check(*byName.Result());
        Addressables::Release(byName);
        // The handle from the GUID load still holds the asset, so its bundle has to stay. Only the
        // second release brings the count from 1 to 0 and lets the bundle go.
        EXPECT_TRUE(Addressables::IsBundleLoaded("book"));
        Addressables::Release(byGuid);
        EXPECT_EQ(Addressables::loadedAssetCount(), 0);
        EXPECT_FALSE(Addressables::IsBundleLoaded("book"));
    }

    /// The text of a load that must fail.
    template <class T>
    std::string FailureOf(const std::string& address) {
        // The handle is not released here. Callers check afterwards that the count is 0 and the
        // bundle is gone, which shows that a failed load holds nothing.
        auto load = Addressables::LoadAssetAsync<T>(address);
        EXPECT_TRUE(Wait(load));
        EXPECT_EQ(load.Status(), AsyncOperationStatus::Failed) << address;
        EXPECT_EQ(load.Result(), nullptr);
        return load.OperationExceptionText();
    }

    testsupport::TempDir src, out, cacheDir;
    assets::Catalogue catalogue;
    std::unique_ptr<staticserver::StaticServer> server;
};

// The expected values come from what SetUp wrote, so a change there has to be repeated here. Every
// kind is fully released before the next one loads, which is why the helper can expect a count of
// exactly 1 each time.
TEST_F(BookBundleTest, EveryKindLoadsByAddressAndByGuidAndIsReleasedWithItsBundle) {
    Start();
    ExpectLoadsByNameAndGuid<ui::Texture>("Locations/park", [](ui::Texture& t) {
        EXPECT_EQ(t.width(), 48);
        EXPECT_EQ(t.height(), 32);
        // The green part of the park colour {40, 160, 60}.
        EXPECT_EQ(t.GetPixel(5, 5).g, 160);
    });
    ExpectLoadsByNameAndGuid<ui::SpriteAtlas>("items", [](ui::SpriteAtlas& atlas) {
        EXPECT_EQ(atlas.spriteCount(), 2);
        ASSERT_NE(atlas.GetSprite("ring"), nullptr);
        EXPECT_EQ(atlas.GetSprite("ring")->rect.x, 32);
        // x = 40 lies inside "ring", which starts at 32, and 200 is the red part of the sheet's
        // colour.
        EXPECT_EQ(atlas.texture->GetPixel(40, 10).r, 200);
    });
    ExpectLoadsByNameAndGuid<audio::AudioClip>("Sounds/knock", [](audio::AudioClip& clip) {
        EXPECT_NEAR(clip.length(), 0.5f, 0.01f);
        EXPECT_NE(clip.chunk(), nullptr);
    });
    ExpectLoadsByNameAndGuid<anim::AnimatorController>("door", [](anim::AnimatorController& door) {
        EXPECT_EQ(door.name, "Door");
        ASSERT_FALSE(door.layers.empty());
        EXPECT_NE(door.layers[0].FindState(anim::StringToHash("Open")), -1);
    });
    ExpectLoadsByNameAndGuid<skeleton::SkeletonDataAsset>("Characters/doll", [](skeleton::SkeletonDataAsset& doll) {
        EXPECT_EQ(doll.data->name, "doll");
        ASSERT_EQ(doll.data->atlases.size(), 1u);
        // Goes through the whole chain: skeleton to atlas, atlas to page picture. The material has
        // to share that same texture object, not hold a second copy.
        auto page = doll.PageTexture(doll.data->atlases[0].get(), 0);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->width(), 64);
        ASSERT_NE(doll.GetMaterial("doll_Material"), nullptr);
        EXPECT_EQ(doll.GetMaterial("doll_Material")->mainTexture, page);
    });
    ExpectLoadsByNameAndGuid<engine::GameObject>("Characters/hero", [](engine::GameObject& hero) {
        EXPECT_EQ(hero.name, "Hero");
        EXPECT_EQ(hero.GetComponent<FigureInfo>()->role, "lead");
    });
}

TEST_F(BookBundleTest, TheTemplateInstantiatesWithTheSkeletonControllerAndClipBesideIt) {
    Start();
    EXPECT_EQ(GuidOf("Characters/hero"), "b1-character-hero"); // given in bundle.json
    EXPECT_EQ(GuidOf("door"), bundletool::GuidOf("book", "door.controller.json"));
    auto* stage = engine::GameObject::Create("stage");
    auto first = Addressables::InstantiateAsync("Characters/hero", stage->transform());
    // The same template by its GUID. Both spellings must lead to one loaded template but to two
    // separate objects.
    auto second = Addressables::InstantiateAsync("b1-character-hero", stage->transform());
    ASSERT_TRUE(Wait(first) && Wait(second));
    ASSERT_EQ(first.Status(), AsyncOperationStatus::Succeeded) << first.OperationExceptionText();
    ASSERT_EQ(second.Status(), AsyncOperationStatus::Succeeded) << second.OperationExceptionText();
    EXPECT_NE(first.Result(), second.Result());
    EXPECT_EQ(Addressables::loadedAssetCount(), 1); // one template behind both instances
    Step();

    engine::GameObject* hero = first.Result();
    EXPECT_EQ(hero->parent(), stage);
    auto* figure = hero->GetComponent<skeleton::SkeletonStateRenderer>();
    ASSERT_NE(figure, nullptr);
    ASSERT_NE(figure->skeleton(), nullptr);
    EXPECT_NE(figure->skeleton()->FindSlot("body"), nullptr);
    auto* animator = hero->GetComponent<anim::Animator>();
    ASSERT_NE(animator->controller(), nullptr);
    EXPECT_EQ(animator->controller()->name, "Door");
    ASSERT_NE(hero->GetComponent<audio::AudioSource>()->clip, nullptr);
    // 0.25 s is the length of hero-voice.wav; knock.wav lasts 0.5 s, so a mix-up of the two clips
    // would show.
    EXPECT_NEAR(hero->GetComponent<audio::AudioSource>()->clip->length(), 0.25f, 0.01f);

    // The references are taken while both instances are alive. They turn false once their objects
    // are destroyed, so they can be tested after the release, when the raw pointers must not be
    // used.
    engine::ObjectRef<engine::GameObject> firstRef(first.Result()), secondRef(second.Result());
    // The two instances are given back in different ways, the first through its handle and the
    // second through the object itself. The bundle must outlast the first release because the
    // second instance still needs it.
    Addressables::Release(first);
    EXPECT_TRUE(Addressables::IsBundleLoaded("book"));
    EXPECT_TRUE(Addressables::ReleaseInstance(second.Result()));
    Step();
    EXPECT_FALSE(firstRef);
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(Addressables::loadedAssetCount(), 0);
    EXPECT_FALSE(Addressables::IsBundleLoaded("book"));
}

TEST_F(BookBundleTest, AWrongTypeOrADamagedEntryFailsWithItsAddressAndWhy) {
    Start();
    struct Case {
        std::string failure, expected;
    };
    // The loads run one after another while this array is being filled, in the order of the rows.
    // The row loaded by GUID expects its text only from "as AudioClip" on, so it does not depend
    // on how the message names the GUID.
    const Case cases[] = {
        {FailureOf<ui::Texture>("door"), "Can't load \"door\" as Texture: The entry \"door.controller.json\" can't be read as Texture"},
        {FailureOf<audio::AudioClip>(GuidOf("Locations/park")), "as AudioClip: The entry \"Locations/park.png\" can't be read as AudioClip"},
        {FailureOf<engine::GameObject>("items"), "Can't load \"items\" as GameObject: The entry \"items.spriteatlas.json\""},
        {FailureOf<audio::AudioClip>("broken"), "Can't load \"broken\" as AudioClip: \"broken.wav\" is not a sound"},
        {FailureOf<ui::Texture>("smudge"), "Can't load \"smudge\" as Texture: \"smudge.png\" is not a picture"},
        {FailureOf<skeleton::SkeletonDataAsset>("lost"), "No entry \"gone.atlas.json\" in the bundle"},
        {FailureOf<ui::SpriteAtlas>("fake"), "Can't load \"fake\" as SpriteAtlas: Sprite atlas \"fake.spriteatlas.json\": No entry \"missing.png\""},
        {FailureOf<ui::Texture>("nowhere"), "Can't load \"nowhere\" as Texture: Unknown address \"nowhere\""},
    };
    // Searches for a part of the message, so text before or after the expected words is allowed.
    for (const auto& c : cases) EXPECT_NE(c.failure.find(c.expected), std::string::npos) << c.failure;
    EXPECT_EQ(Addressables::loadedAssetCount(), 0);
    EXPECT_FALSE(Addressables::IsBundleLoaded("book")); // a failed load gives its bundle back
}

TEST_F(BookBundleTest, ATruncatedBundleFailsEveryLoadWithTheAddressAndWhy) {
    fs::path bundle = out / "book.bundle";
    std::string bytes = ReadAll(bundle);
    // Cuts the end off the bundle while the catalogue in the output folder still gives the full
    // size and hash.
    bytes.resize(bytes.size() - 100);
    WriteFile(bundle, bytes);
    // Once as the catalogue still describes it (the download is refused), once as a catalogue made for
    // the cut file (the download is kept and the bundle cannot be opened).
    struct Case {
        bool catalogueMatches;
        std::string expected;
    };
    // The order matters: the second row rewrites the served catalogue, after which the mismatch of
    // the first row no longer exists.
    const Case cases[] = {{false, "failed its integrity check"}, {true, "can't be read: Bad bundle"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        if (c.catalogueMatches) {
            // Copies the existing entry so that only the size and the hash change. With both
            // matching the cut file, the download passes its check and the error has to come from
            // opening the bundle.
            assets::CatalogueBundle cut = *catalogue.FindBundle("book");
            cut.size = int64_t(bytes.size());
            cut.sha256 = assets::Sha256Hex(bytes);
            catalogue.AddBundle(cut);
            WriteFile(out / "catalogue.json", catalogue.Serialize());
        }
        Start();
        std::string failure = FailureOf<skeleton::SkeletonDataAsset>("Characters/doll");
        EXPECT_NE(failure.find("Can't load \"Characters/doll\" as SkeletonDataAsset: "), std::string::npos) << failure;
        EXPECT_NE(failure.find(c.expected), std::string::npos) << failure;
        EXPECT_EQ(Addressables::loadedAssetCount(), 0);
        EXPECT_FALSE(Addressables::IsBundleLoaded("book"));
        // Ends this round so that the next Start initializes again and reads the catalogue as it
        // is by then.
        Addressables::Shutdown();
    }
}

} // namespace
