// Colliders take part exactly while they and their objects are active and enabled, and are
// found where their objects are now.
#include <gtest/gtest.h>

#include <random>

#include "PhysicsFixture.h"
#include "platform/core/Template.h"

namespace physicstest {
namespace {

// Asks two kinds of query, and either one is enough for true, so a false result means that both
// missed. The ray starts 5 before the target on the z axis and ends exactly on it, so a collider
// standing in between would count as well; tests keep that stretch free.
bool HitsAt(Vector3 target) {
    return Physics::Raycast(target - Vector3{0, 0, 5}, Vector3::forward(), 5.0f) ||
           Physics::CheckSphere(target, 0.01f);
}

TEST_F(PhysicsTest, DestroyedDisabledAndInactiveCollidersAreNeverFound) {
    struct Case {
        const char* name;
        // Plain function pointers suffice because the lambdas below capture nothing; each gets the
        // box it acts on.
        void (*leave)(BoxCollider*);
        void (*comeBack)(BoxCollider*);  // null: gone for good
        bool waitFrame;                  // the change takes effect at the end of the frame
    };
    const Case cases[] = {
        {"object destroyed", [](BoxCollider* b) { Destroy(b->gameObject()); }, nullptr, true},
        {"collider destroyed", [](BoxCollider* b) { Destroy(b); }, nullptr, true},
        {"destroyed at once", [](BoxCollider* b) { DestroyImmediate(b->gameObject()); }, nullptr,
         false},
        {"collider disabled", [](BoxCollider* b) { b->enabled(false); },
         [](BoxCollider* b) { b->enabled(true); }, false},
        {"object inactive", [](BoxCollider* b) { b->gameObject()->SetActive(false); },
         [](BoxCollider* b) { b->gameObject()->SetActive(true); }, false},
        {"parent inactive",
         [](BoxCollider* b) { b->transform()->parent()->gameObject()->SetActive(false); },
         [](BoxCollider* b) { b->transform()->parent()->gameObject()->SetActive(true); }, false},
    };
    float x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own place, 10 further along x, so a box left over from an earlier
        // case cannot answer for this one.
        x += 10;
        GameObject* parent = GameObject::Create("Parent");
        BoxCollider* box = Box({x, 0, 0}, {}, Vector3::one(), parent->transform());
        // After a destroying case the raw pointer is dead, so later steps go through the Ref.
        Ref<BoxCollider> ref(box);
        ASSERT_TRUE(HitsAt({x, 0, 0}));
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({x, 0, -5}, {0, 0, 1}, hit));
        c.leave(box);
        if (c.waitFrame) {
            // Destroy works only at the end of the frame, unlike DestroyImmediate, so the box must
            // still be found here.
            EXPECT_TRUE(HitsAt({x, 0, 0})) << "still there until the frame ends";
            Frames(1);
        }
        EXPECT_FALSE(HitsAt({x, 0, 0}));
        EXPECT_TRUE(Physics::RaycastAll(Ray({x, 0, -5}, {0, 0, 1})).empty());
        if (!c.comeBack) {
            EXPECT_EQ(hit.collider.Get(), nullptr) << "a kept hit no longer names it";
            EXPECT_EQ(hit.transform(), nullptr);
            continue;
        }
        c.comeBack(ref.Get());
        EXPECT_TRUE(HitsAt({x, 0, 0})) << "back again";
        EXPECT_FALSE(ref->Raycast(Ray({x, 0, 5}, {0, 0, 1}), hit, 10)) << "pointing away";
        // Leaves a second time to ask the collider itself. The ray would meet its front face at
        // distance 4.5, so the miss comes from its state, not from the search over all colliders.
        c.leave(ref.Get());
        EXPECT_FALSE(ref->Raycast(Ray({x, 0, -5}, {0, 0, 1}), hit, 10)) << "alone, too";
    }
}

TEST_F(PhysicsTest, ColliderOnAnInactiveObjectWaitsForActivation) {
    GameObject* go = GameObject::Create("Sleeping");
    go->SetActive(false);
    go->transform()->position({0, 0, 0});
    // Added while the object is off, so it must not be found until the activation below.
    go->AddComponent<SphereCollider>();
    EXPECT_FALSE(HitsAt({0, 0, 0}));
    go->SetActive(true);
    EXPECT_TRUE(HitsAt({0, 0, 0}));
}

TEST_F(PhysicsTest, CopiesOfATemplateAreFoundOnceBuilt) {
    Template voxel{"Voxel", [](GameObject& g) { g.AddComponent<BoxCollider>(); }};
    GameObject* copy = Instantiate(voxel, Vector3{3, 4, 5}, Quaternion::identity());
    ASSERT_NE(copy, nullptr);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({3, 4, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.gameObject(), copy);
}

TEST_F(PhysicsTest, MovedCollidersAreFoundAtTheirNewPlace) {
    GameObject* parent = GameObject::Create("Parent");
    BoxCollider* box = Box({0, 0, 0}, {}, Vector3::one(), parent->transform());
    ASSERT_TRUE(HitsAt({0, 0, 0}));

    // No frame runs between a move and the next query in this test: queries must pick up changed
    // transforms by themselves.
    box->transform()->position({5, 0, 0});
    EXPECT_FALSE(HitsAt({0, 0, 0}));
    EXPECT_TRUE(HitsAt({5, 0, 0}));

    parent->transform()->position({0, 10, 0});  // the child moves with its parent
    EXPECT_FALSE(HitsAt({5, 0, 0}));
    EXPECT_TRUE(HitsAt({5, 10, 0}));

    parent->transform()->localScale({3, 3, 3});  // child now at (15, 10, 0), 3 wide
    // 3 wide around x = 15 reaches from 13.5 to 16.5, so 16.4 is just inside.
    EXPECT_TRUE(HitsAt({16.4f, 10, 0}));

    // The parent's scale still applies: 0.1 x 3 = 0.3 wide, from 14.85 to 15.15, which leaves 16.4
    // outside.
    box->size({0.1f, 0.1f, 0.1f});  // a change of shape, not of place
    EXPECT_FALSE(HitsAt({16.4f, 10, 0}));
    EXPECT_TRUE(HitsAt({15, 10, 0}));
}

TEST_F(PhysicsTest, StaysExactWhileManyCollidersMoveAndVanish) {
    // Stone flying off, coins moving, voxels breaking: frame after frame the tree must agree
    // with a test of every collider.
    std::vector<BoxCollider*> boxes = Grid(6);
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> coord(-2.0f, 8.0f), dir(-1.0f, 1.0f);
    std::uniform_int_distribution<size_t> pick(0, boxes.size() - 1);
    for (int frame = 0; frame < 40; ++frame) {
        for (int k = 0; k < 8; ++k) {
            BoxCollider* b = boxes[pick(rng)];
            if (!b)
                continue;
            if (k == 0) {
                Destroy(b->gameObject());
                // The slot is emptied at once, since the box is gone after the next Frames call
                // and must not be moved or tested again. Emptying instead of erasing keeps the
                // vector's length, on which the range of pick depends.
                std::replace(boxes.begin(), boxes.end(), b, static_cast<BoxCollider*>(nullptr));
            } else {
                b->transform()->position({coord(rng), coord(rng), coord(rng)});
            }
        }
        Frames(1);
        for (int i = 0; i < 20; ++i) {
            Ray ray({coord(rng), coord(rng), -5}, {dir(rng), dir(rng), 1});
            // The reference answer: the nearest hit among all boxes, each asked on its own.
            // Infinity stands for no hit.
            float best = Physics::Infinity;
            for (BoxCollider* b : boxes) {
                RaycastHit h;
                if (b && b->Raycast(ray, h, Physics::Infinity) && h.distance < best)
                    best = h.distance;
            }
            RaycastHit hit;
            bool found = Physics::Raycast(ray, hit);
            ASSERT_EQ(found, best < Physics::Infinity) << "frame " << frame << " ray " << i;
            if (found) {
                // Distances are compared rather than colliders, because moved boxes may overlap
                // and two can be hit equally far away.
                ASSERT_NEAR(hit.distance, best, 1e-5f);
            }
        }
    }
}

TEST_F(PhysicsTest, QueriesWithoutAnEngineFindNothing) {
    // Shuts the engine down in the middle of the test; queries must then return empty results
    // instead of reaching for a world that no longer exists.
    engine.reset();
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, 1).empty());
    EXPECT_FALSE(Physics::Linecast({0, 0, 0}, {0, 0, 1}));
}

}  // namespace
}  // namespace physicstest
