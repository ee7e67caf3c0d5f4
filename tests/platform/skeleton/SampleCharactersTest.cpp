/*
 * Checks the generated sample characters as data, without drawing them. The tests load a
 * character's JSON, put skins on a Skeleton built over it, and compare the attachments its slots
 * then show. Slots are filled by SetSlotsToSetupPose after the skin is set, so that order matters
 * throughout. One test drives an AnimationState frame by frame to count blink events, and the last
 * turns a posed skeleton into triangles to check batching.
 */
#include "skeleton/AnimationState.h"
#include "skeleton/Attachment.h"
#include "skeleton/Skeleton.h"
#include "skeleton/SkeletonJson.h"
#include "skeleton/Skin.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace skeleton;

namespace {

// A character's folder and its file share one name: "angel" gives
// .../characters/angel/angel.skeleton.json under the build directory.
std::string CharacterFile(const std::string& name) {
    return std::string(HOUSE_BINARY_DIR) + "/data/characters/" + name + "/" + name + ".skeleton.json";
}

TEST(SampleCharacters, EveryGeneratedCharacterLoadsWithItsSkinsAndEmotions) {
    for (const char* name : {"hero_girl", "hero_guy", "friend", "angel"}) {
        std::string error;
        auto data = SkeletonJson::ReadSkeletonFile(CharacterFile(name), error);
        ASSERT_TRUE(data) << name << ": " << error;
        EXPECT_TRUE(data->FindAnimation("Normal")) << name;
        // The first atlas material is named after the character, for instance "angel_Material".
        EXPECT_EQ(data->AtlasMaterials().front(), std::string(name) + "_Material");
        for (auto& skin : data->skins) {
            for (auto& entry : skin->GetAttachments()) {
                // A null region means that the attachment found no picture in the atlas; walking
                // all the skins catches this even for parts that no other test wears.
                EXPECT_NE(entry.attachment->region, nullptr) << name << " " << entry.name << " has no region";
            }
        }
    }
}

TEST(SampleCharacters, TwoOutfitsOfTheHeroDifferOnlyInTheirParts) {
    std::string error;
    auto data = SkeletonJson::ReadSkeletonFile(CharacterFile("hero_girl"), error);
    ASSERT_TRUE(data) << error;
    // Merges the named part skins into one. A missing part is reported by the EXPECT and then left
    // out, so the remaining parts are still compared instead of a null pointer being followed.
    auto outfit = [&](std::initializer_list<const char*> parts) {
        auto skin = std::make_shared<Skin>("CurrentHeroSkin");
        for (const char* p : parts) {
            auto part = data->FindSkin(p);
            EXPECT_TRUE(part) << p;
            if (part) skin->AddSkin(*part);
        }
        return skin;
    };
    // Both skeletons are built over the same data, but each holds its own skin and slots, so
    // dressing one leaves the other alone.
    Skeleton a(data), b(data);
    a.SetSkin(outfit({"body/light", "wear/red_dress", "hair/long/black"}));
    b.SetSkin(outfit({"body/light", "wear/office_suit", "hair/long/black", "acc/head/hat"}));
    a.SetSlotsToSetupPose();
    b.SetSlotsToSetupPose();
    // Gives an empty slot a readable name, so that "nothing shown" can be compared like any path.
    // The slot must exist, because its index is used directly.
    auto path = [](Skeleton& s, const char* slot) {
        auto& att = s.slots()[s.FindSlotIndex(slot)].attachment();
        return att ? att->path : std::string("(none)");
    };
    EXPECT_EQ(path(a, "body"), path(b, "body"));
    EXPECT_EQ(path(a, "hair_back"), "hairback_long_black");
    EXPECT_NE(path(a, "wear"), path(b, "wear"));
    EXPECT_EQ(path(a, "acc_head"), "(none)");
    EXPECT_EQ(path(b, "acc_head"), "acc_head_hat");
    EXPECT_EQ(path(a, "face"), "face_Normal") << "emotion faces come from the default skin";
}

TEST(SampleCharacters, AFigureNobodyDressesIsWholeInItsOutfitSkin) {
    // One character with a complete outfit skin, the skin of its bare body, and the attachment
    // paths that the outfit must show slot by slot.
    struct Case {
        const char* character;
        const char* outfit;
        const char* body; // the skin of its body alone
        std::vector<std::pair<const char*, const char*>> slots; // slot, attachment path
    };
    const std::vector<Case> cases = {
        {"friend", "outfit/harbour", "body/base",
         {{"body", "body_base"}, {"wear", "wear_green_dress"}, {"hair", "hair_long_brown"}, {"acc_neck", "acc_neck_pendant"}}},
        {"angel", "outfit/keeper", "body/base",
         {{"body", "body_base"}, {"wear", "wear_white_dress"}, {"hair", "hair_bob_silver"}, {"wing_l", "wing_l_feathers"}}},
        {"hero_guy", "outfit/forge", "body/light", {{"body", "body_light"}, {"wear", "wear_grey_suit"}, {"hair", "hair_short_brown"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.character);
        std::string error;
        auto data = SkeletonJson::ReadSkeletonFile(CharacterFile(c.character), error);
        ASSERT_TRUE(data) << error;
        auto path = [](Skeleton& s, const char* slot) {
            auto& att = s.slots()[s.FindSlotIndex(slot)].attachment();
            return att ? att->path : std::string("(none)");
        };
        // The same data is dressed twice: the whole outfit must fill the listed slots, while the
        // body skin alone must leave "wear" empty. That second half shows that the clothes come
        // from the outfit skin.
        Skeleton whole(data), base(data);
        ASSERT_TRUE(whole.TrySetSkin(c.outfit));
        ASSERT_TRUE(base.TrySetSkin(c.body));
        whole.SetSlotsToSetupPose();
        base.SetSlotsToSetupPose();
        for (auto [slot, attachment] : c.slots) EXPECT_EQ(path(whole, slot), attachment) << slot;
        EXPECT_EQ(path(whole, "face"), "face_Normal");
        EXPECT_EQ(path(base, "wear"), "(none)") << "the base skin alone is the bare figure";
    }
}

TEST(SampleCharacters, AnEmotionBlinksOncePerLoop) {
    std::string error;
    auto data = SkeletonJson::ReadSkeletonFile(CharacterFile("friend"), error);
    ASSERT_TRUE(data) << error;
    Skeleton s(data);
    AnimationState state(std::make_shared<AnimationStateData>(data));
    state.SetAnimation(0, "Smile", true);
    int blinks = 0;
    state.EventFired.AddListener([&](TrackEntry&, const Event&) { ++blinks; });
    bool sawClosedEyes = false;
    // 24 * 6 = 144 frames of 1/24 s make 6 seconds of looping, in which exactly two blink events
    // are expected.
    for (int frame = 0; frame < 24 * 6; ++frame) {
        state.Update(1.0f / 24);
        state.Apply(s);
        auto& face = s.slots()[s.FindSlotIndex("face")].attachment();
        // The closed eyes show for only part of the loop, so the face is looked at after every
        // Apply. This compares the attachment's name, written with a slash, not its path as in the
        // tests above.
        if (face && face->name == "face/Smile_blink") sawClosedEyes = true;
    }
    EXPECT_EQ(blinks, 2);
    EXPECT_TRUE(sawClosedEyes);
}

} // namespace

#include "skeleton/SkeletonMesh.h"

namespace {

TEST(SampleCharacters, APosedFigureBecomesOneBatchPerPageInDrawOrder) {
    std::string error;
    auto data = skeleton::SkeletonJson::ReadSkeletonFile(CharacterFile("hero_girl"), error);
    ASSERT_TRUE(data) << error;
    skeleton::Skeleton s(data);
    auto skin = std::make_shared<skeleton::Skin>("outfit");
    for (const char* p : {"body/light", "wear/red_dress", "hair/long/black"}) skin->AddSkin(*data->FindSkin(p));
    s.SetSkin(skin);
    s.SetSlotsToSetupPose();
    // World transforms come before Build, since the mesh is made from the posed bones; without
    // this call the posed positions would not be up to date.
    s.UpdateWorldTransform();
    skeleton::SkeletonMesh mesh;
    mesh.Build(s);
    // A fatal check, because the next line reads batch 0. The parts all share one atlas page and
    // so fall into a single batch.
    ASSERT_EQ(mesh.batches().size(), 1u);
    EXPECT_EQ(mesh.batches()[0].material, "hero_girl_Material");
    // hair back, body, wear, head, face, hair front: two triangles each.
    EXPECT_EQ(mesh.triangleCount(), 12u);
    // Only the slot's alpha changes. Building again into the same mesh replaces its content: 12 -
    // 2 = 10 triangles, not 12 + 10.
    s.slots()[s.FindSlotIndex("wear")].color.a = 0;
    mesh.Build(s);
    EXPECT_EQ(mesh.triangleCount(), 10u) << "a transparent slot is skipped";
}

} // namespace
