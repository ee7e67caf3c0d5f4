/*
 * Checks how one rig follows another: joining walks the master's bones from the root down, pairs
 * each with an own bone of the same name, and copies the pose at once. After that each physics
 * step copies it again, pair by pair in join order. The master rig is shared by all tests, while
 * each test builds its own following rig under `dress`. A rig can be joined by a direct call or,
 * when its master bone is already set, by the component's start.
 */
#include "nodeplayer/characters/MasterPose.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"

#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Talewind::Utilities::MasterPose;
using engine::GameObject;
using engine::Transform;

/// A child named `name` under `parent` at (x, y), turned by `degrees`.
Transform* Bone(Transform* parent, const char* name, float x = 0, float y = 0, float degrees = 0) {
    // A null parent makes a root object. Position and angle are local to the parent, and only the
    // z angle is set, as the rigs are flat.
    Transform* t = GameObject::Create(name, parent)->transform();
    t->localPosition = {x, y, 0};
    t->localEulerAngles.z = degrees;
    return t;
}

class MasterPoseTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The master rig: root > hips > (torso > head, leg).
        masterRoot = Bone(nullptr, "root", 2, 0);
        hips = Bone(masterRoot, "hips", 0, 4, 10);
        torso = Bone(hips, "torso", 0, 0.1f, -5);
        head = Bone(torso, "head", 0, 2.5f, 15);
        // An uneven scale, so that copying no scale, or x and y swapped, would be noticed.
        head->localScale = {1.2f, 0.8f, 1};
        leg = Bone(hips, "leg", -0.3f, 0);
        // The following rig, on another object.
        dress = GameObject::Create("Dress");
        // No master bone is set, so this component joins nothing by itself and waits for a test to
        // call JoinBones.
        pose = dress->AddComponent<MasterPose>();
    }
    /// Names of the joined (master, own) pairs, own bones by their parent's name too.
    std::vector<std::pair<std::string, Transform*>> Joined() const {
        // Keeps the join order, which the tests compare as well: a later pair overwrites an
        // earlier one on the same own bone.
        std::vector<std::pair<std::string, Transform*>> out;
        for (const auto& join : pose->joins()) out.emplace_back(join.bone.Get()->gameObject()->name, join.ownBone.Get());
        return out;
    }
    static void ExpectFollows(const Transform* own, const Transform* master) {
        // Position and angle are compared in world space but scale in local space, so rigs under
        // differently scaled parents still match in scale.
        EXPECT_NEAR(own->position().x, master->position().x, 1e-4f) << own->gameObject()->name;
        EXPECT_NEAR(own->position().y, master->position().y, 1e-4f) << own->gameObject()->name;
        EXPECT_NEAR(own->eulerZ(), master->eulerZ(), 1e-3f) << own->gameObject()->name;
        EXPECT_FLOAT_EQ(own->localScale.x, master->localScale.x) << own->gameObject()->name;
        EXPECT_FLOAT_EQ(own->localScale.y, master->localScale.y) << own->gameObject()->name;
    }

    Transform *masterRoot = nullptr, *hips = nullptr, *torso = nullptr, *head = nullptr, *leg = nullptr;
    GameObject* dress = nullptr;
    MasterPose* pose = nullptr;
};

TEST_F(MasterPoseTest, JoinsByNameFromTheRootDownAndCopiesAtOnce) {
    Transform* ownRoot = Bone(dress->transform(), "root");
    Transform* ownHips = Bone(ownRoot, "hips");
    // Placed away from where the master's torso is, so that a match below proves the pose was
    // copied by JoinBones itself, with no frame stepped.
    Transform* ownTorso = Bone(ownHips, "torso", 5, 5);
    Transform* ownHead = Bone(ownTorso, "head");
    pose->JoinBones(masterRoot);
    using J = std::pair<std::string, Transform*>;
    // Depth first: hips, then torso with its head. The master's leg finds no partner and is left
    // out without leaving a gap.
    EXPECT_EQ(Joined(), (std::vector<J>{{"root", ownRoot}, {"hips", ownHips}, {"torso", ownTorso}, {"head", ownHead}}))
        << "the master's leg has no own bone";
    EXPECT_EQ(pose->masterBone.Get(), masterRoot);
    ExpectFollows(ownHead, head);
    ExpectFollows(ownTorso, torso);
}

TEST_F(MasterPoseTest, TheOwnHierarchyDecidesWhatIsJoined) {
    // `own` lists the following rig with parents before their children, since each entry is
    // attached to a bone made earlier in the list.
    struct Case {
        const char* what;
        // (name, parent name or "" for the dress); a name beginning with "-" makes an inactive object
        std::vector<std::pair<std::string, std::string>> own;
        std::vector<std::pair<std::string, std::string>> joined; // (master bone, own bone's parent)
    };
    const std::vector<Case> cases = {
        {"a missing name cuts its subtree, though names below it match",
         {{"root", ""}, {"torso", "root"}, {"head", "torso"}},
         {{"root", "Dress"}}},
        {"the first in listing order wins",
         {{"root", ""}, {"hips", "root"}, {"torso", "hips"}, {"torso", "root"}},
         {{"root", "Dress"}, {"hips", "root"}, {"torso", "hips"}}},
        {"inactive objects are skipped",
         {{"root", ""}, {"-box", "root"}, {"hips", "box"}, {"hips", "root"}},
         {{"root", "Dress"}, {"hips", "root"}}},
        {"no name matches", {{"spine", ""}}, {}},
    };
    for (const Case& c : cases) {
        std::vector<GameObject*> old;
        // The children are first copied into a list, because destroying one changes the collection
        // being walked. The removal is immediate, so that no bone of the last case is found when
        // the next one joins.
        for (const auto& child : dress->children()) old.push_back(child.get());
        for (GameObject* child : old) engine::Object::DestroyImmediate(child);
        std::vector<Transform*> made;
        for (const auto& [name, parentName] : c.own) {
            Transform* parent = dress->transform();
            for (Transform* t : made) {
                // With no break the last bone of that name wins, and with no match the dress
                // remains the parent, which is how an empty parent name works.
                if (t->gameObject()->name == parentName) parent = t;
            }
            const bool inactive = name.front() == '-';
            // The leading "-" is dropped from the object's name, so children refer to "-box" as
            // "box".
            made.push_back(Bone(parent, inactive ? name.c_str() + 1 : name.c_str()));
            if (inactive) made.back()->gameObject()->SetActive(false);
        }
        pose->JoinBones(masterRoot);
        std::vector<std::pair<std::string, std::string>> joined;
        for (const auto& join : pose->joins()) {
            // The own bone is identified by its parent's name: of two bones called "torso", the
            // one under "hips" must be taken, and the bone's own name could not show that.
            joined.emplace_back(join.bone.Get()->gameObject()->name, join.ownBone.Get()->parent()->gameObject()->name);
        }
        EXPECT_EQ(joined, c.joined) << c.what;
    }
}

TEST_F(MasterPoseTest, TheRootCanMatchAndRepeatedMasterNamesShareOneOwnBone) {
    // The search includes the component's own object, so the dress itself can be the partner of
    // the master's root.
    dress->name = "root";
    Transform* ownHips = Bone(dress->transform(), "hips");
    Transform* ownLeg = Bone(ownHips, "leg");
    Bone(masterRoot, "leg", 7, 7)->localScale = {3, 3, 1}; // a second "leg", later in the listing
    pose->JoinBones(masterRoot);
    // The pairs are root, hips, the leg under the hips and the second leg; torso and head have no
    // own bone.
    ASSERT_EQ(pose->joins().size(), 4u);
    EXPECT_EQ(pose->joins()[0].ownBone.Get(), dress->transform());
    EXPECT_EQ(pose->joins()[2].ownBone.Get(), ownLeg);
    EXPECT_EQ(pose->joins()[3].ownBone.Get(), ownLeg);
    EXPECT_FLOAT_EQ(ownLeg->localScale.x, 3) << "the later pair wins";
    // The second leg is at local x 7 under a root at x 2, so 9 in world space. The first leg's
    // position must not remain.
    EXPECT_NEAR(ownLeg->position().x, 9, 1e-4f);
}

TEST_F(MasterPoseTest, EachPhysicsStepCopiesTheMastersPose) {
    Transform* ownRoot = Bone(dress->transform(), "root");
    Transform* ownHips = Bone(ownRoot, "hips");
    Transform* ownTorso = Bone(ownHips, "torso");
    Transform* ownHead = Bone(ownTorso, "head");
    // Scaled and turned so that copying local positions would put the bones in the wrong place;
    // the world pose has to be reproduced.
    dress->transform()->localScale = {0.5f, 2, 1}; // the own rig's parent differs from the master's
    dress->transform()->localEulerAngles.z = 30;
    pose->JoinBones(masterRoot);
    Step(1, 0);
    masterRoot->localPosition = {-1, 3, 0};
    hips->localEulerAngles.z = -20;
    head->localScale = {0.7f, 1.1f, 1};
    // Two frames of 0.01 s make up one physics step: after the first the head must still have its
    // old scale, after the second the new pose.
    Step(1, 0.01); // no physics step is due yet
    EXPECT_NE(ownHead->localScale.x, 0.7f);
    Step(1, 0.01);
    // Checks parents and children alike, as moving an own parent would drag a child that had been
    // placed before it.
    for (auto [own, master] : {std::pair{ownRoot, masterRoot}, {ownHips, hips}, {ownTorso, torso}, {ownHead, head}}) {
        ExpectFollows(own, master);
    }
}

TEST_F(MasterPoseTest, StartJoinsTheRigSetInTheTemplate) {
    GameObject* other = GameObject::Create("Other");
    // Inactive while it is being set up, so the component starts after its master bone is assigned
    // and its own bones exist.
    other->SetActive(false);
    auto* following = other->AddComponent<MasterPose>();
    // Each call returns the new bone, which becomes the parent of the next, so this builds root >
    // hips > torso > head and keeps the head.
    Transform* ownHead = Bone(Bone(Bone(Bone(other->transform(), "root"), "hips"), "torso"), "head");
    following->masterBone = masterRoot;
    other->SetActive(true);
    Step(1, 0);
    EXPECT_EQ(following->joins().size(), 4u);
    ExpectFollows(ownHead, head);
    EXPECT_TRUE(pose->joins().empty()) << "without a master bone, start does nothing";
}

} // namespace
