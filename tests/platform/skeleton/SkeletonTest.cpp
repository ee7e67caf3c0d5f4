/*
 * Tests the skeleton runtime on a small fixture character, without a display. Data read from JSON
 * is shared by Skeleton objects, which hold the live pose: bones, slots and the current skin. The
 * tests change that pose through skins, direct bone edits, an animation applied at a chosen time,
 * or an AnimationState, and then read bones and slots back. With an AnimationState, Update moves
 * time on and Apply writes the pose. The last group feeds malformed JSON to the loaders, which
 * must return null and explain why.
 */
#include "skeleton/AnimationState.h"
#include "skeleton/Attachment.h"
#include "skeleton/Skeleton.h"
#include "skeleton/SkeletonJson.h"
#include "skeleton/Skin.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace skeleton;

namespace {

// Loads the fixture character. It uses EXPECT because gtest's ASSERT macros can't be used in a
// function that returns a value, so after a failed load the caller gets null along with the
// reported error.
std::shared_ptr<SkeletonData> LoadDoll() {
    std::string error;
    auto data = SkeletonJson::ReadSkeletonFile(std::string(HOUSE_FIXTURES_DIR) + "/skeleton/doll.skeleton.json", error);
    EXPECT_TRUE(data) << error;
    return data;
}

// Path of the attachment a slot shows now, or "(none)" for an empty slot. The slot name must
// exist, as its index is used unchecked.
std::string AttachmentPath(const Skeleton& s, const std::string& slot) {
    const Slot& sl = s.slots()[s.FindSlotIndex(slot)];
    return sl.attachment() ? sl.attachment()->path : "(none)";
}

TEST(SkeletonSkins, AnAssembledSkinShowsEachPartAndLaterAddsReplaceEarlierOnes) {
    auto data = LoadDoll();
    auto hero = std::make_shared<Skin>("CurrentHeroSkin");
    // Both hair skins fill the same slot, so the order decides: "hair/red" goes in first and
    // "hair/blue" replaces it.
    for (const char* part : {"body/base", "wear/dress", "hair/red", "accessory/hat", "hair/blue"}) {
        hero->AddSkin(*data->FindSkin(part));
    }
    Skeleton s(data);
    s.SetSkin(hero);
    s.SetSlotsToSetupPose();
    EXPECT_EQ(AttachmentPath(s, "body"), "body");
    EXPECT_EQ(AttachmentPath(s, "wear"), "dress");
    EXPECT_EQ(AttachmentPath(s, "hair"), "hair_blue");
    EXPECT_EQ(AttachmentPath(s, "accessory"), "hat");
    EXPECT_EQ(AttachmentPath(s, "eyes"), "eyes_open") << "from the default skin";
    // Shared, not copied.
    int accessory = s.FindSlotIndex("accessory");
    // Compares pointers, not contents: the assembled skin must hold the very attachment object of
    // the part skin, so a change to that object would show in both.
    EXPECT_EQ(hero->GetAttachment(accessory, "accessory"),
              data->FindSkin("accessory/hat")->GetAttachment(accessory, "accessory"));
}

// The two ways to pick a skin by name differ only in how they report a miss: SetSkin throws,
// TrySetSkin returns false. After both failures the skin set before is still worn.
TEST(SkeletonSkins, AnUnknownSkinIsAnErrorAndKeepsTheCurrentOne) {
    auto data = LoadDoll();
    Skeleton s(data);
    s.SetSkin("hair/red");
    EXPECT_THROW(s.SetSkin("hair/green"), SkinNotFoundError);
    EXPECT_FALSE(s.TrySetSkin("hair/green"));
    EXPECT_EQ(s.skin()->name(), "hair/red");
}

// Unlike the tests above, this one never calls SetSlotsToSetupPose. Setting the skin must by
// itself fill the slot the first time, and the second time swap the red hair for the blue in the
// slot that already shows hair.
TEST(SkeletonSkins, SwitchingSkinsKeepsWhichAttachmentsShow) {
    auto data = LoadDoll();
    Skeleton s(data);
    s.SetSkin("hair/red");
    EXPECT_EQ(AttachmentPath(s, "hair"), "hair_red");
    s.SetSkin("hair/blue");
    EXPECT_EQ(AttachmentPath(s, "hair"), "hair_blue");
}

TEST(SkeletonSkins, ARemappedRegionKeepsItsSizeOrTakesTheSprites) {
    auto data = LoadDoll();
    // Skins hand out the base attachment type, so the cast is needed to reach width and
    // RemappedCopy; it gives null if the attachment is of another kind.
    auto original = std::dynamic_pointer_cast<RegionAttachment>(
        data->defaultSkin->GetAttachment(data->FindSlotIndex("eyes"), "eyes_open"));
    ASSERT_TRUE(original);
    // The last argument decides the size: true keeps the region's own width of 8, false takes the
    // new sprite's 30. Both calls return a copy and leave the shared original as it was.
    auto kept = original->RemappedCopy("eye_sprite", 30, 12, "eye_Material", true);
    auto resized = original->RemappedCopy("eye_sprite", 30, 12, "eye_Material", false);
    EXPECT_FLOAT_EQ(kept->width, 8);
    EXPECT_FLOAT_EQ(resized->width, 30);
    EXPECT_EQ(kept->textureOverride, "eye_sprite");
    EXPECT_EQ(kept->materialOverride, "eye_Material");
    EXPECT_FLOAT_EQ(original->width, 8) << "the original stays as it was";
}

TEST(SkeletonPose, WorldTransformsFollowTheBoneChain) {
    auto data = LoadDoll();
    Skeleton s(data);
    s.x = 100;
    Bone* torso = s.FindBone("torso");
    // Bones are edited directly, so the world values are out of date until UpdateWorldTransform
    // runs. The head's offset (0, 20) turned by 90 degrees becomes (-20, 0); added to the torso at
    // (100, 10) this gives (80, 10).
    torso->rotation = 90;
    s.UpdateWorldTransform();
    Bone* head = s.FindBone("head");
    EXPECT_NEAR(head->worldX, 100 - 20, 1e-4); // the head sits 20 up the torso, turned left
    EXPECT_NEAR(head->worldY, 10, 1e-4);
}

TEST(SkeletonPose, ARegionQuadLandsAroundItsBone) {
    auto data = LoadDoll();
    Skeleton s(data);
    s.SetSkin("body/base");
    s.SetSlotsToSetupPose();
    s.UpdateWorldTransform();
    // ComputeWorld fills these: x, y pairs for the four corners, matching texture pairs, and six
    // indices for two triangles. The corners start at the bottom left, and the third, at positions
    // 4 and 5, is the top right.
    std::vector<float> pos, uv;
    std::vector<int> idx;
    const Slot& body = s.slots()[s.FindSlotIndex("body")];
    body.attachment()->ComputeWorld(s, body, pos, uv, idx);
    ASSERT_EQ(pos.size(), 8u);
    EXPECT_FLOAT_EQ(pos[0], -8);  // bottom-left x
    EXPECT_FLOAT_EQ(pos[1], -6);  // torso at y 10, half height 16
    // Torso height 10 plus half the region's height, 16, gives 26, just as 10 - 16 gives the -6
    // above.
    EXPECT_FLOAT_EQ(pos[5], 26);  // top-right y
    EXPECT_EQ(idx.size(), 6u);
    // 16 / 64 = 0.25, so the region starts at the left edge of its page.
    EXPECT_FLOAT_EQ(uv[4], 0.25f); // right edge of a 16 px region on a 64 px page
}

// One moment of the "Normal" animation and the pose expected then: the head bone, the path shown
// in the eyes slot and that slot's red channel.
struct Sample {
    float time;
    float headRotation;
    float headX;
    const char* eyes;
    float eyeRed;
};

TEST(SkeletonAnimation, TimelinesPoseTheSkeletonAtChosenTimes) {
    auto data = LoadDoll();
    auto normal = data->FindAnimation("Normal");
    ASSERT_TRUE(normal);
    EXPECT_FLOAT_EQ(normal->duration(), 1.0f);
    // Rotation runs evenly from 0 to 20 degrees over the one second, and red from 1 to 0. At 0.9 s
    // that gives 0.9 * 20 = 18 and 1 - 0.9 = 0.1. The eyes don't blend: they switch from one
    // attachment to the other somewhere between 0.5 and 0.9.
    const Sample samples[] = {
        {0.0f, 0, 0, "eyes_open", 1},
        {0.25f, 5, 0, "eyes_open", 0.75f},   // translate is stepped until its second key
        {0.5f, 10, 4, "eyes_open", 0.5f},
        {0.9f, 18, 4, "eyes_closed", 0.1f},
        {2.0f, 20, 4, "eyes_closed", 0},     // held at the end when not looping
    };
    for (const Sample& sample : samples) {
        // A fresh skeleton for each sample, so a value left over from an earlier time can't hide a
        // timeline that failed to write.
        Skeleton s(data);
        normal->Apply(s, -1, sample.time, false, nullptr);
        Bone* head = s.FindBone("head");
        EXPECT_NEAR(head->rotation, sample.headRotation, 1e-4) << "t=" << sample.time;
        EXPECT_NEAR(head->x, sample.headX, 1e-4) << "t=" << sample.time;
        EXPECT_EQ(AttachmentPath(s, "eyes"), sample.eyes) << "t=" << sample.time;
        EXPECT_NEAR(s.slots()[s.FindSlotIndex("eyes")].color.r, sample.eyeRed, 1e-4) << "t=" << sample.time;
    }
}

// The animation lasts 1 s and has its blink at 0.25 s, so 2.5 s of looping pass the blink three
// times but reach the end only twice, at 1 and 2 s.
TEST(SkeletonAnimationState, EventsFireOncePerLoopAndCompletionsAreCounted) {
    auto data = LoadDoll();
    Skeleton s(data);
    AnimationState state(std::make_shared<AnimationStateData>(data));
    int blinks = 0, completes = 0;
    state.EventFired.AddListener([&](TrackEntry&, const Event& e) {
        EXPECT_EQ(e.data->name, "blink");
        EXPECT_EQ(e.intValue, 1);
        ++blinks;
    });
    state.Complete.AddListener([&](TrackEntry&) { ++completes; });
    state.SetAnimation(0, "Normal", true);
    for (int frame = 0; frame < 60; ++frame) { // 2.5 s at 24 frames per second
        state.Update(1.0f / 24);
        state.Apply(s);
    }
    EXPECT_EQ(blinks, 3); // at 0.25, 1.25 and 2.25
    EXPECT_EQ(completes, 2);
}

TEST(SkeletonAnimationState, ACrossFadeBlendsTheTwoPoses) {
    auto data = LoadDoll();
    Skeleton s(data);
    auto stateData = std::make_shared<AnimationStateData>(data);
    // The mix applies to going from "Normal" to "Smile". SetAnimation copies the 0.4 s into the
    // new entry's mixDuration, checked below.
    stateData->SetMix("Normal", "Smile", 0.4f);
    AnimationState state(stateData);
    state.SetAnimation(0, "Normal", true);
    state.Update(0.5f);
    state.Apply(s);
    EXPECT_NEAR(s.FindBone("head")->rotation, 10, 1e-3);
    TrackEntry* smile = state.SetAnimation(0, "Smile", true);
    ASSERT_NE(smile, nullptr);
    EXPECT_FLOAT_EQ(smile->mixDuration, 0.4f);
    // The old animation keeps running during the fade: 0.5 + 0.2 = 0.7 s gives 14 degrees. The
    // fade is at 0.2 / 0.4 = one half, so the head stands at (14 - 20) / 2 = -3.
    state.Update(0.2f); // halfway: Normal is at 0.7 s (14 degrees), Smile at -20
    state.Apply(s);
    EXPECT_NEAR(s.FindBone("head")->rotation, (14.0f + -20.0f) / 2, 1e-3);
    // 0.5 s in all is past the 0.4 s fade, so only "Smile" counts and the entry lets go of the one
    // it came from.
    state.Update(0.3f);
    state.Apply(s);
    EXPECT_NEAR(s.FindBone("head")->rotation, -20, 1e-3);
    EXPECT_EQ(smile->mixingFrom, nullptr);
}

TEST(SkeletonAnimationState, AQueuedAnimationFollowsTheCurrentOne) {
    auto data = LoadDoll();
    Skeleton s(data);
    AnimationState state(std::make_shared<AnimationStateData>(data));
    std::vector<std::string> started;
    state.Start.AddListener([&](TrackEntry& e) { started.push_back(e.animation->name()); });
    state.SetAnimation(0, "Normal", false);
    // With a delay of 0 the queued animation waits for the end of the one before it, here at 1 s.
    state.AddAnimation(0, "Smile", true, 0);
    state.Update(0.9f);
    EXPECT_EQ(state.GetCurrent(0)->animation->name(), "Normal");
    state.Update(0.2f);
    EXPECT_EQ(state.GetCurrent(0)->animation->name(), "Smile");
    // 0.9 + 0.2 = 1.1 s, which is 0.1 s past the switch. The new entry starts with that rest
    // instead of at 0, so a long frame loses no time.
    EXPECT_NEAR(state.GetCurrent(0)->trackTime, 0.1f, 1e-5);
    EXPECT_THAT(started, ::testing::ElementsAre("Normal", "Smile"));
    // An unknown animation name yields a null entry rather than an exception, unlike SetSkin with
    // an unknown skin.
    EXPECT_EQ(state.SetAnimation(0, "Missing", true), nullptr);
}

// A label for the failure report, the JSON to load, and a piece of text that the error must
// contain.
struct BadInput {
    const char* what;
    const char* json;
    const char* message;
};

TEST(SkeletonJsonLoad, MalformedDataIsRefusedWithAClearError) {
    // Several cases sit just past a limit. Six uv numbers make three vertices, so index 7 doesn't
    // exist. -3000000000 is below the smallest 32-bit int, -2147483648. 18446744073709551615 is
    // the largest unsigned 64-bit value, which a plain conversion to a signed type would turn into
    // -1. 1e38 still fits a float but not an int, while 1e300 is too large for a float as well.
    const BadInput cases[] = {
        {"not json", "{\"bones\": [", "skeleton:"},
        {"not an object", "[1,2]", "not a JSON object"},
        {"no bones", "{\"bones\": []}", "no bones"},
        {"bone type", "{\"bones\": [{\"name\": \"root\", \"x\": \"far\"}]}", "'x' must be a number"},
        {"late parent", "{\"bones\": [{\"name\": \"root\"}, {\"name\": \"a\", \"parent\": \"b\"}]}", "parent"},
        {"slot bone", "{\"bones\": [{\"name\": \"root\"}], \"slots\": [{\"name\": \"s\", \"bone\": \"x\"}]}", "unknown bone"},
        {"bad triangle", "{\"bones\": [{\"name\": \"root\"}], \"slots\": [{\"name\": \"s\", \"bone\": \"root\"}],"
                         "\"skins\": [{\"name\": \"default\", \"attachments\": {\"s\": {\"m\": {\"type\": \"mesh\","
                         "\"uvs\": [0,0,1,0,1,1], \"vertices\": [0,0,1,0,1,1], \"triangles\": [0,1,7]}}}}]}",
         "vertex that does not exist"},
        {"unknown event", "{\"bones\": [{\"name\": \"root\"}], \"animations\": {\"a\": {\"events\": [{\"name\": \"x\"}]}}}",
         "unknown event"},
        {"descending keys", "{\"bones\": [{\"name\": \"root\"}], \"animations\": {\"a\": {\"bones\": {\"root\":"
                            "{\"rotate\": [{\"time\": 1}, {\"time\": 0.5}]}}}}}",
         "ascending"},
        // Whole numbers beyond an int are refused by name, never converted.
        {"huge event int", "{\"bones\": [{\"name\": \"root\"}], \"events\": [{\"name\": \"e\", \"int\": 1e38}]}",
         "'int' is not a whole number in range"},
        {"huge key int", "{\"bones\": [{\"name\": \"root\"}], \"events\": [{\"name\": \"e\"}], \"animations\": "
                         "{\"a\": {\"events\": [{\"name\": \"e\", \"int\": -3000000000}]}}}",
         "'int' is not a whole number in range"},
        {"huge triangle", "{\"bones\": [{\"name\": \"root\"}], \"slots\": [{\"name\": \"s\", \"bone\": \"root\"}],"
                          "\"skins\": [{\"name\": \"default\", \"attachments\": {\"s\": {\"m\": {\"type\": \"mesh\","
                          "\"uvs\": [0,0,1,0,1,1], \"vertices\": [0,0,1,0,1,1], \"triangles\": [0,1,18446744073709551615]}}}}]}",
         "vertex that does not exist"},
        {"huge float", "{\"bones\": [{\"name\": \"root\", \"x\": 1e300}]}", "'x' is out of range"},
    };
    for (const BadInput& c : cases) {
        std::string error;
        EXPECT_EQ(SkeletonJson::ReadSkeleton(c.json, {}, error), nullptr) << c.what;
        // Only a fragment is compared, so the rest of the message may be reworded without breaking
        // the test.
        EXPECT_THAT(error, ::testing::HasSubstr(c.message)) << c.what;
    }
}

TEST(SkeletonJsonLoad, AtlasSizesOutOfRangeAreRefusedByName) {
    // 4294967296 is 2^32: cut to 32 bits it would become 0 and pass for the first page, which
    // exists here. 9e18 still fits a signed 64-bit number but not an int, and 2.5 is in range but
    // not whole.
    const BadInput cases[] = {
        {"page width", R"({"pages": [{"file": "a.png", "width": 1e38, "height": 4}]})", "'width' is not a whole number in range"},
        {"page height", R"({"pages": [{"file": "a.png", "width": 4, "height": -1e20}]})", "'height' is not a whole number"},
        {"region page", R"({"pages": [{"file": "a.png", "width": 4, "height": 4}], "regions": [{"name": "r", "page": 4294967296}]})",
         "'page' is not a whole number in range"},
        {"region x", R"({"pages": [{"file": "a.png", "width": 4, "height": 4}], "regions": [{"name": "r", "x": 2.5}]})",
         "'x' is not a whole number in range"},
        {"region size", R"({"pages": [{"file": "a.png", "width": 4, "height": 4}], "regions": [{"name": "r", "originalWidth": 9e18}]})",
         "'originalWidth' is not a whole number in range"},
    };
    for (const BadInput& c : cases) {
        std::string error;
        EXPECT_EQ(SkeletonJson::ReadAtlas(c.json, ".", error), nullptr) << c.what;
        EXPECT_THAT(error, ::testing::HasSubstr(c.message)) << c.what;
    }
    std::string error;
    // The counterpart to the refusals: what counts is the value, not the spelling, so 4.0 is
    // accepted where 2.5 is not.
    EXPECT_NE(SkeletonJson::ReadAtlas(R"({"pages": [{"file": "a.png", "width": 4.0, "height": 4}]})", ".", error), nullptr)
        << "a whole number written with a point is still whole: " << error;
}

TEST(SkeletonJsonLoad, AnAtlasPageMustStayInsideItsFolder) {
    std::string error;
    // The sizes are valid, so the refusal comes from the path alone: "../../" climbs out of the
    // folder "." given as the atlas's place.
    EXPECT_EQ(SkeletonJson::ReadAtlas(R"({"pages": [{"file": "../../etc/x.png", "width": 4, "height": 4}]})", ".", error),
              nullptr);
    EXPECT_THAT(error, ::testing::HasSubstr("inside the atlas folder"));
}

} // namespace
