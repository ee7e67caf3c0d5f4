// The node book b1's art as the content build makes it (target node_books) and the game lays it out:
// its skeletal characters naming only what their drawn skeletons hold, its character made of parts
// packed with one dress template per piece and worn through the real asset system, its cutscene with
// the drawn scenery, its graph and two figures, its music and sounds at their set lengths, and its
// icons among the game's resources.
#include "anim/Animator.h"
#include "anim/AnimatorController.h"
#include "app/assets/AddressableBundlesController.h"
#include "audio/AudioClip.h"
#include "audio/AudioSource.h"
#include "assets/Addressables.h"
#include "content/config/Sprites.h"
#include "content/saves/Audio.h"
#include "engine/GameObject.h"
#include "engine/Paths.h"
#include "engine/Transform.h"
#include "flow/GraphAsset.h"
#include "flow/GraphOwner.h"
#include "foundation/utilities/AnimationStateProperty.h"
#include "foundation/utilities/TalewindUtils.h"
#include "loaders/Loaders.h"
#include "nodeplayer/characters/CharacterDress.h"
#include "nodeplayer/characters/CharacterTemplates.h"
#include "nodeplayer/characters/GameCharacter.h"
#include "nodeplayer/characters/MasterPose.h"
#include "nodeplayer/characters/SpineCharacter.h"
#include "nodeplayer/AudioTemplates.h"
#include "nodeplayer/Cutscene.h"
#include "nodescreens/CutsceneTemplates.h"
#include "nodescreens/GameScene.h"
#include "platform/ui/UITest.h"
#include "skeleton/SkeletonAnimatorRenderer.h"
#include "skeleton/SkeletonAsset.h"
#include "skeleton/SkeletonData.h"
#include "support/StepUntil.h"
#include "support/TempDir.h"
#include "ui/SpriteRenderer.h"
#include "ui/render/Display.h"

#include <SDL_image.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using assets::Addressables;
using assets::AsyncOperationStatus;
using namespace Talewind::Game::Characters;
using testsupport::StepUntil;

// A file that is missing or not JSON makes the parse throw, which fails the test instead of
// letting it go on with an empty description.
nlohmann::json ReadJson(const fs::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in);
}

// The tests compare two trees: this one is the game's data with the packed bundles, the one below
// the book's source descriptions, which supply the expected values.
const fs::path kGameData = HOUSE_GAME_DATA_DIR;
const fs::path kBook = fs::path(HOUSE_SOURCE_DIR) / "data" / "books" / "b1";

class BookArt : public uitest::UITest {
protected:
    // Loaders and templates are registered before the catalogue is opened, so that they are in
    // place when the first test object is instantiated.
    void SetUp() override {
        UITest::SetUp();
        engine::Paths::SetDataPath(kGameData);
        loaders::RegisterAll();
        CharacterTemplates::Register();
        Talewind::Game::UI::CutsceneTemplates::Register();
        Talewind::Game::Audios::RegisterAudioTemplates();
        // The catalogue is read through a file address, so no content server is needed; the cache
        // goes to this test's own temporary directory.
        auto init = Addressables::Initialize({"file://" + (kGameData / "bundles" / "b1" / "catalogue.json").string(), "", cache.path()});
        // A fatal failure in SetUp makes the framework skip the test body, so no test runs on a
        // catalogue that did not open.
        ASSERT_TRUE(StepUntil([&] { return init.IsDone(); }));
        ASSERT_EQ(init.Status(), AsyncOperationStatus::Succeeded) << init.OperationExceptionText();
    }
    void TearDown() override {
        // Closed before the base fixture, the reverse of SetUp. The cache directory is a member
        // and goes only after TearDown is done.
        Addressables::Shutdown();
        UITest::TearDown();
    }

    /// The template of `guid` made under a stage object.
    engine::GameObject* Make(const std::string& guid) {
        // Gives null on failure instead of stopping, because an ASSERT cannot be used in a
        // function that returns a value. Callers therefore check the result with their own ASSERT.
        auto made = Addressables::InstantiateAsync(guid, engine::GameObject::Create("stage")->transform());
        EXPECT_TRUE(StepUntil([&] { return made.IsDone(); }));
        EXPECT_EQ(made.Status(), AsyncOperationStatus::Succeeded) << guid << ": " << made.OperationExceptionText();
        return made.Status() == AsyncOperationStatus::Succeeded ? made.Result() : nullptr;
    }

    /// Every animator state the emotions name is a state of `controller`, and every clip of it is an
    /// animation of the skeleton.
    static void ExpectAnimations(const anim::AnimatorController& controller, const skeleton::SkeletonData& data,
                                 const std::vector<std::string>& states) {
        for (const std::string& state : states) {
            // FindState gives an index, so 0 or more means the state was found. States are looked
            // up by the hash of their name, and on the first layer only.
            EXPECT_GE(controller.layers.at(0).FindState(Nimbrel::Utilities::AnimationStateProperty::StringToHash(state)), 0)
                << "state " << state;
        }
        // The opposite direction: whatever the controller can play must exist in the skeleton
        // under the same name, whether or not an emotion uses it.
        for (const anim::AnimationClip& clip : controller.clips) EXPECT_NE(data.FindAnimation(clip.name), nullptr) << "clip " << clip.name;
    }

    // The fixture is made anew for each test, so each one starts with an empty cache.
    testsupport::TempDir cache;
};

// A description without a layer means "wear". The dress tables are searched by the whole item, so
// a different default here would miss entries whose name matches.
CharacterDress::Item Dress(const nlohmann::json& d) {
    return CharacterDress::Item(d.at("name").get<std::string>(), CharacterDress::Layer::Of(d.value("layer", "wear")));
}

TEST_F(BookArt, TheSkeletalCharactersNameOnlySkinsAndAnimationsTheirDrawnSkeletonsHold) {
    for (const char* guid : {"b1-character-hero", "b1-character-keeper"}) {
        SCOPED_TRACE(guid);
        engine::GameObject* made = Make(guid);
        ASSERT_NE(made, nullptr);
        auto* character = made->GetComponent<SpineCharacter>();
        ASSERT_NE(character, nullptr);
        EXPECT_EQ(character->races.size(), 2u) << "two races for the race branch";
        EXPECT_GE(character->layers.size(), 2u);
        // Each variant has its own skeleton, so the skins of its races and dresses are checked
        // against that one and not against a skeleton shared by the character.
        for (auto& [variant, hull] : character->variantHulls) {
            ASSERT_NE(hull.skeletonAnimator.Get(), nullptr);
            const skeleton::SkeletonData& data = *hull.skeletonAnimator.Get()->rig.skeletonDataAsset->data;
            for (auto& [race, list] : hull.raceHulls) {
                for (const std::string& skin : list.skins) EXPECT_NE(data.FindSkin(skin), nullptr) << race.id << " " << skin;
            }
            // Takes the variant's entry directly, so a variant that has a hull must have its
            // bundles too.
            for (auto& [dress, list] : character->variantBundles.find(variant)->second.bundleItems) {
                for (const std::string& skin : list.skins) EXPECT_NE(data.FindSkin(skin), nullptr) << dress.id << " " << skin;
            }
            std::vector<std::string> states;
            for (auto& emotion : character->emotions) {
                // Gathers the states of all emotions and races for this variant, to be checked
                // together against its controller. A state named twice is just looked up twice.
                for (auto& [race, raceEmotion] : emotion.variantEmotions.find(variant)->second.raceEmotions) {
                    states.push_back(raceEmotion.state.name);
                }
            }
            ExpectAnimations(*hull.skeletonAnimator.Get()->gameObject()->GetComponent<anim::Animator>()->controller(), data, states);
        }
    }
}

TEST_F(BookArt, TeoIsPackedWithATemplatePerDressPieceAndWearsThemJoinedToHisRig) {
    // The expected dresses and piece counts come from the source description, so a dress added
    // there is looked for in the packed character without a change to this test.
    const nlohmann::json desc = ReadJson(kBook / "characters" / "teo.json");
    auto* stage = engine::GameObject::Create("stage");
    auto made = Addressables::InstantiateAsync("b1-character-teo", stage->transform());
    ASSERT_TRUE(StepUntil([&] { return made.IsDone(); }));
    ASSERT_EQ(made.Status(), AsyncOperationStatus::Succeeded) << made.OperationExceptionText();
    auto* teo = made.Result()->GetComponent<GameCharacter>();
    ASSERT_NE(teo, nullptr);
    // The character is switched on and given one frame before it is asked to dress.
    made.Result()->SetActive(true);
    Step();

    // Every dress of the description: one template per piece on the one variant, each a dress whose
    // rig follows the body; a dress of no pieces lists none.
    const auto slim = CharacterVariant::Item::Of("slim");
    auto& items = teo->variantBundles.find(slim)->second.bundleItems;
    for (const nlohmann::json& d : desc.at("dresses")) {
        SCOPED_TRACE(d.at("name").get<std::string>());
        auto item = items.find(Dress(d));
        ASSERT_NE(item, items.end());
        // A dress without "pieces" counts as one template, an empty list as none and a list of two
        // as two.
        const size_t pieces = d.contains("pieces") ? d.at("pieces").size() : 1;
        ASSERT_EQ(item->second.prefabs.size(), pieces);
        for (const std::string& guid : item->second.prefabs) {
            auto load = Addressables::LoadAssetAsync<engine::GameObject>(guid);
            ASSERT_TRUE(StepUntil([&] { return load.IsDone(); }));
            ASSERT_EQ(load.Status(), AsyncOperationStatus::Succeeded) << guid << ": " << load.OperationExceptionText();
            EXPECT_NE(load.Result()->GetComponent<CharacterDress>(), nullptr) << guid;
            // The template was loaded only to look at its component; each load is paired with a
            // release so that handles do not pile up over the loop.
            Addressables::Release(load);
        }
    }

    // Dresses the character in a fixed look that differs only in the dresses, waits for the
    // answer, and returns the sorted asset names with the live dress objects.
    auto wear = [&](std::vector<CharacterDress::Item> dresses) {
        bool done = false;
        std::vector<std::string> errors;
        // Success and failure arrive through different callbacks, so the wait below ends on either
        // one and a failure does not have to run into the time limit.
        teo->Set(CharacterAppearance::Item::Of("day"), slim, CharacterRace::Item::Of("light"), "calm", dresses, [&] { done = true; },
                 [&](const std::string& e) { errors.push_back(e); });
        EXPECT_TRUE(StepUntil([&] { return done || !errors.empty(); }));
        // The message is built only when the check fails, and then the list has a first entry to
        // show.
        EXPECT_TRUE(errors.empty()) << errors.front();
        Step(2);
        std::vector<std::string> worn;
        std::vector<CharacterDress*> instances;
        for (const auto& instance : teo->instancedItems().find(slim)->second) {
            // An instance whose dress is gone gives null and is not counted as worn.
            if (CharacterDress* dress = instance.dress.Get()) {
                worn.push_back(dress->assetName);
                instances.push_back(dress);
            }
        }
        // Sorted because the order in which pieces are made is not what is tested. The instances
        // keep their own order, so the two lists do not match by index afterwards.
        std::sort(worn.begin(), worn.end());
        return std::make_pair(worn, instances);
    };
    const auto jacket = CharacterDress::Item("teo_jacket", CharacterDress::Layer::Of("wear"));
    const auto scarf = CharacterDress::Item("teo_scarf", CharacterDress::Layer::Of("neck"));
    auto [worn, instances] = wear({jacket, scarf});
    // Two dresses are asked for but four pieces expected: the jacket has two, the scarf one, and
    // the hair is worn without being named. The list is in sorted order, as wear returns it.
    EXPECT_EQ(worn, (std::vector<std::string>{"b1-teo-teo_hair-slim", "b1-teo-teo_jacket-slim-1", "b1-teo-teo_jacket-slim-2",
                                              "b1-teo-teo_scarf-slim"}))
        << "the jacket of two pieces, the scarf and the default hair";
    // The body's root bone for the same variant and race that wear passes to Set; another race's
    // bone would not be the one to compare with.
    engine::Transform* rootBone = teo->variantHulls.find(slim)->second.raceHulls.find(CharacterRace::Item::Of("light"))->second.rootBone.Get();
    ASSERT_NE(rootBone, nullptr);
    for (CharacterDress* dress : instances) {
        SCOPED_TRACE(dress->assetName);
        // Compares the bone itself, not its name, so a dress that follows a like-named bone
        // elsewhere fails.
        EXPECT_EQ(dress->MasterPose()->masterBone.Get(), rootBone);
        EXPECT_EQ(dress->MasterPose()->joins().size(), 8u) << "the whole rig";
        const std::vector<ui::SpriteRenderer*> drawn = dress->gameObject()->GetComponentsInChildren<ui::SpriteRenderer>();
        EXPECT_FALSE(drawn.empty());
        for (ui::SpriteRenderer* r : drawn) EXPECT_NE(r->sprite, nullptr) << r->gameObject()->name;
    }

    // Back to the shirt with the free "none" of the neck: the scarf goes and nothing is loaded for none.
    auto [after, _] = wear({CharacterDress::Item("teo_shirt", CharacterDress::Layer::Of("wear")),
                            CharacterDress::Item("none", CharacterDress::Layer::Of("neck"))});
    // The shirt has taken the place of the jacket on the "wear" layer, and "none" adds no name of
    // its own. The hair stays although this call does not name it either.
    EXPECT_EQ(after, (std::vector<std::string>{"b1-teo-teo_hair-slim", "b1-teo-teo_shirt-slim-1", "b1-teo-teo_shirt-slim-2"}));
}

TEST_F(BookArt, TheCutsceneShowsItsDrawnSceneryAndTwoFiguresAndCarriesItsGraph) {
    engine::GameObject* beacon = Make("b1-cutscene-beacon");
    ASSERT_NE(beacon, nullptr);
    ASSERT_NE(beacon->GetComponent<Talewind::Game::Cutscenes::Cutscene>(), nullptr);
    const nlohmann::json graph = ReadJson(fs::path(HOUSE_SOURCE_DIR) / "data/resources/flows/b1/cutscene_beacon.json");
    // Only the number of nodes is compared with the source graph, not what they hold.
    EXPECT_EQ(beacon->GetComponent<flow::GraphOwner>()->graphAsset->nodes().size(), graph.at("nodes").size())
        << "the book's cutscene graph, packed beside the template";
    const auto* scenery = beacon->transform()->Find("Picture")->gameObject()->GetComponent<ui::SpriteRenderer>();
    ASSERT_NE(scenery->sprite, nullptr);
    auto* animator = beacon->GetComponent<anim::Animator>();
    for (const char* clip : {"climb", "blaze"}) {
        // Here the states are looked up under the clip names, so a state must bear the name
        // "climb" or "blaze" itself.
        EXPECT_GE(animator->controller()->layers.at(0).FindState(Nimbrel::Utilities::AnimationStateProperty::StringToHash(clip)), 0)
            << "the drawn clip " << clip;
    }
    for (const char* name : {"Hero", "Keeper"}) {
        SCOPED_TRACE(name);
        engine::Transform* figure = beacon->transform()->Find(name);
        // Fatal, because the lines below search inside the figure.
        ASSERT_NE(figure, nullptr);
        ASSERT_NE(figure->Find("Bubble"), nullptr);
        auto* renderer = figure->gameObject()->GetComponent<skeleton::SkeletonAnimatorRenderer>();
        const skeleton::SkeletonData& data = *renderer->rig.skeletonDataAsset->data;
        // The skin a figure starts in must exist as well as the two it can be switched to.
        EXPECT_NE(data.FindSkin(renderer->rig.initialSkinName), nullptr) << renderer->rig.initialSkinName;
        for (const char* skin : {"outfit/light", "outfit/tan"}) EXPECT_NE(data.FindSkin(skin), nullptr) << "the race branch's " << skin;
        // With no state names given, this checks only that the controller's clips are animations
        // of the skeleton.
        ExpectAnimations(*figure->gameObject()->GetComponent<anim::Animator>()->controller(), data, {});
    }

    // Drawn as the cutscene controller places it: on the cutscenes layer through its own camera.
    Talewind::Utilities::Utils::SetLayerRecursive(beacon, Talewind::Game::UI::GameScene::kCutscenesLayer);
    beacon->SetActive(true);
    // Lets the scene run for 120 frames before the picture is taken; by then the lantern counted
    // below has to be lit.
    Step(120);
    const fs::path png = cache.path() / "beacon.png";
    ASSERT_TRUE(ui::Display::SaveFrame(png.string()));
    SDL_Surface* saved = IMG_Load(png.string().c_str());
    ASSERT_NE(saved, nullptr) << IMG_GetError();
    // In this format the bytes lie in memory as red, green, blue, alpha on any machine, which is
    // the order the counting below relies on.
    SDL_Surface* frame = SDL_ConvertSurfaceFormat(saved, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(saved);
    ASSERT_NE(frame, nullptr);
    // Counts pixels close to a colour over the full height, in the columns from x0 up to but not
    // including x1. Each channel may differ by 11 at most: 0x6c is 108, so 97 to 119 match.
    auto count = [&](int x0, int x1, uint8_t r, uint8_t g, uint8_t b) {
        int n = 0;
        for (int y = 0; y < frame->h; ++y) {
            for (int x = x0; x < x1; ++x) {
                // Rows are stepped by the pitch, which is in bytes and may be more than width
                // times 4.
                const auto* p = static_cast<const uint8_t*>(frame->pixels) + y * frame->pitch + x * 4;
                n += std::abs(p[0] - r) < 12 && std::abs(p[1] - g) < 12 && std::abs(p[2] - b) < 12 ? 1 : 0;
            }
        }
        return n;
    };
    // The limits are shares of the frame, so they hold at any size: a 1280 by 720 picture has
    // 921600 pixels, which asks for more than 2304 at one 400th and more than 9216 at one 100th.
    const int area = frame->w * frame->h;
    // Each coat is counted in its own half only, so two figures that changed places would fail.
    EXPECT_GT(count(0, frame->w / 2, 0x6c, 0x74, 0x79), area / 400) << "the hero's grey coat on the left";
    EXPECT_GT(count(frame->w / 2, frame->w, 0x2e, 0x86, 0xc1), area / 400) << "the keeper's coat on the right";
    EXPECT_GT(count(0, frame->w, 0xff, 0xf4, 0xc8), area / 100) << "the lit lantern";
    SDL_FreeSurface(frame);
}

TEST_F(BookArt, EveryMusicLoopAndSoundPlaysItsSynthesisedClipAtItsSetLength) {
    const nlohmann::json sounds = ReadJson(kBook / "sounds.json");
    for (const nlohmann::json& sound : sounds.at("sounds")) {
        const std::string name = sound.at("name").get<std::string>();
        SCOPED_TRACE(name);
        engine::GameObject* made = Make("Audio/" + name);
        ASSERT_NE(made, nullptr);
        auto* player = made->GetComponent<Talewind::Game::Audios::Audio>();
        ASSERT_NE(player, nullptr);
        const audio::AudioClipPtr& clip = player->audioSource.Get()->clip;
        ASSERT_NE(clip, nullptr);
        // The length in the description is the measure, with a hundredth of a second allowed for
        // rounding to whole samples.
        EXPECT_NEAR(clip->length(), sound.at("seconds").get<float>(), 0.01f);
        ASSERT_NE(clip->chunk(), nullptr);
        int frequency = 0, channels = 0;
        Uint16 format = 0;
        // Gives 0 when no audio device is open, in which case the format read next would mean
        // nothing.
        ASSERT_TRUE(Mix_QuerySpec(&frequency, &format, &channels)) << "the mixer the clip was decoded for";
        // The bytes are read as signed 16-bit samples below; in any other format the peak would be
        // a meaningless number.
        ASSERT_EQ(format, AUDIO_S16SYS);
        const auto* samples = reinterpret_cast<const int16_t*>(clip->chunk()->abuf);
        int peak = 0;
        // alen counts bytes and a sample takes two, hence the half. Channels lie interleaved, so
        // the one loop covers them all. Widening to int first keeps the absolute value of -32768
        // in range.
        for (Uint32 i = 0; i < clip->chunk()->alen / 2; ++i) peak = std::max(peak, std::abs(int(samples[i])));
        // About 9 percent of full scale, 32767, so faint noise does not pass as sound.
        EXPECT_GT(peak, 3000) << "not silent";
    }
}

TEST_F(BookArt, EveryIconOfTheBookIsAPictureAmongTheGamesResources) {
    const nlohmann::json atlas = ReadJson(kBook / "art" / "b1_icons.json");
    // With an empty list the loop would check nothing and the test would still pass.
    ASSERT_FALSE(atlas.at("sprites").empty());
    for (const nlohmann::json& sprite : atlas.at("sprites")) {
        const std::string name = "books/b1/icons/" + sprite.at("name").get<std::string>();
        SCOPED_TRACE(name);
        // Loaded by the game's own route to show that the name resolves; the file is then opened
        // directly to measure its size and pixels.
        ui::SpritePtr loaded = Talewind::Configs::LoadSprite({name});
        ASSERT_NE(loaded, nullptr);
        SDL_Surface* picture = IMG_Load((kGameData / "resources" / (name + ".png")).string().c_str());
        ASSERT_NE(picture, nullptr) << IMG_GetError();
        EXPECT_EQ(picture->w, 128);
        EXPECT_EQ(picture->h, 128);
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_RGBA32, 0);
        // The pixel at column 64, row 64, the middle of a 128 by 128 picture: 64 rows down by the
        // pitch, then 64 pixels of 4 bytes. Its fourth byte is the alpha.
        const auto* centre = static_cast<const uint8_t*>(rgba->pixels) + 64 * rgba->pitch + 64 * 4;
        // Out of 255, so the middle must be nearly opaque; a blank transparent picture of the
        // right size fails here.
        EXPECT_GT(centre[3], 200) << "drawn in the middle";
        SDL_FreeSurface(rgba);
        SDL_FreeSurface(picture);
    }
}

} // namespace
