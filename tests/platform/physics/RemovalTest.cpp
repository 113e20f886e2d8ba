// Colliders leaving the world (broken voxels) take their leaf out of the query tree, which
// shrinks in place until it has lost too many and is rebuilt. Whatever the mix of removals,
// moves and returns, rays and spheres find what a pass over every collider finds.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "PhysicsFixture.h"
#include "platform/physics/Bvh.h"

namespace physicstest {
namespace {

class Removal : public PhysicsTest {
  protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        voxels = Grid(10);
    }
    std::vector<BoxCollider*> Live() const {
        std::vector<BoxCollider*> out;
        for (BoxCollider* b : voxels) {
            if (b->IsAlive() && b->isActiveAndEnabled())
                out.push_back(b);
        }
        return out;
    }
    // The nearest collider on the ray by trying every live one; ties go to the oldest.
    static const Collider* BruteRay(const std::vector<BoxCollider*>& live, const Ray& ray) {
        const Collider* best = nullptr;
        float bestDistance = Physics::Infinity;
        for (const BoxCollider* b : live) {
            RaycastHit h;
            if (!b->Raycast(ray, h, Physics::Infinity))
                continue;
            if (!best || h.distance < bestDistance ||
                (h.distance == bestDistance && b->creationOrder() < best->creationOrder())) {
                best = b;
                bestDistance = h.distance;
            }
        }
        return best;
    }
    // Rays from all round at random points of the cube, and spheres at random places.
    void ExpectQueriesMatchBruteForce(std::mt19937& rng, const char* when) {
        std::vector<BoxCollider*> live = Live();
        std::uniform_real_distribution<float> turn(0, 360), tilt(-80, 80), inside(-1, 11),
            radius(0.2f, 2.5f);
        for (int i = 0; i < 60; ++i) {
            Vector3 target{inside(rng), inside(rng), inside(rng)};
            Vector3 eye = target + Quaternion::Euler(tilt(rng), turn(rng), 0) * Vector3{0, 0, -40};
            Ray ray(eye, target - eye);
            RaycastHit hit;
            bool found = Physics::Raycast(ray, hit);
            const Collider* expected = BruteRay(live, ray);
            ASSERT_EQ(found, expected != nullptr) << when << ", ray " << i;
            if (found) {
                ASSERT_EQ(hit.collider.Get(), expected) << when << ", ray " << i;
            }

            Vector3 centre{inside(rng), inside(rng), inside(rng)};
            float r = radius(rng);
            std::vector<Collider*> caught = Physics::OverlapSphere(centre, r);
            std::vector<Collider*> brute;
            for (BoxCollider* b : live) {
                if ((b->ClosestPoint(centre) - centre).sqrMagnitude() <= r * r * (1 + 1e-4f))
                    brute.push_back(b);
            }
            // Grazing contacts within the float slack may go either way; compare the rest.
            for (Collider* c : brute) {
                float d = (c->ClosestPoint(centre) - centre).magnitude();
                if (d < r - 1e-3f) {
                    ASSERT_NE(std::find(caught.begin(), caught.end(), c), caught.end())
                        << when << ", sphere " << i;
                }
            }
            std::vector<Collider*> sorted = caught;
            std::sort(sorted.begin(), sorted.end());
            ASSERT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end())
                << when << ", sphere " << i << " caught one twice";
            for (Collider* c : caught)
                ASSERT_NE(std::find(brute.begin(), brute.end(), c), brute.end())
                    << when << ", sphere " << i;
        }
    }
    // A blow: every live collider within 1.5 of a point on the cube goes, as the game breaks
    // voxels (destroyed at once, or `disable` instead).
    void Blow(std::mt19937& rng, bool disable) {
        std::uniform_real_distribution<float> inside(0, 10);
        Vector3 point{inside(rng), inside(rng), inside(rng)};
        for (Collider* c : Physics::OverlapSphere(point, 1.5f)) {
            if (disable)
                c->enabled(false);
            else
                DestroyImmediate(c->gameObject());
        }
    }
    std::vector<BoxCollider*> voxels;
};

TEST_F(Removal, QueriesAfterBlowsMatchEveryCollider) {
    for (unsigned seed : {1u, 2u, 3u}) {
        std::mt19937 rng(seed);
        for (int blow = 0; blow < 25; ++blow) {
            Blow(rng, blow % 3 == 2);
            ExpectQueriesMatchBruteForce(rng, "after a blow");
            if (HasFatalFailure())
                return;
        }
        // Past half the cube the tree is rebuilt; a moved box and returning ones mix in.
        EXPECT_LT(Live().size(), 500u);
        if (!Live().empty())
            Live().front()->transform()->position({20, 3, 4});
        for (BoxCollider* b : voxels) {
            if (b->IsAlive() && !b->enabled())
                b->enabled(true);
        }
        ExpectQueriesMatchBruteForce(rng, "after moves and returns");
        Blow(rng, false);
        ExpectQueriesMatchBruteForce(rng, "after one more blow");
        for (BoxCollider* b : voxels) {
            if (b->IsAlive())
                DestroyImmediate(b->gameObject());
        }
        voxels = Grid(10);
    }
}

TEST_F(Removal, EveryColliderGoneLeavesNothingToFind) {
    std::mt19937 rng(7);
    for (size_t i = 0; i < voxels.size(); ++i) {
        DestroyImmediate(voxels[i]->gameObject());
        if (i % 97 == 0)
            ExpectQueriesMatchBruteForce(rng, "while emptying");
    }
    EXPECT_FALSE(Physics::Raycast(Ray({5, 5, -20}, {0, 0, 1})));
    EXPECT_TRUE(Physics::OverlapSphere({5, 5, 5}, 20).empty());
    BoxCollider* again = Box({5.5f, 5.5f, 5.5f});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({5.5f, 5.5f, -20}, {0, 0, 1}), hit));
    EXPECT_EQ(hit.collider.Get(), again);
}

// The tree alone, as the world keeps it: the last item fills each hole under the hole's number.
// Every number visited must be one in use, each once, and each box still found where it is.
TEST(BvhRemoval, HolesFilledByTheLastItemKeepEveryNumberRight) {
    std::vector<Aabb> boxes;
    for (int i = 0; i < 300; ++i) {
        Vector3 c{float(i % 7), float(i / 7 % 6), float(i / 42)};
        boxes.push_back(Aabb::FromCenterExtents(c, {0.4f, 0.4f, 0.4f}));
    }
    std::vector<int> original(boxes.size());  // what box each number holds now
    for (size_t i = 0; i < original.size(); ++i)
        original[i] = static_cast<int>(i);
    Bvh tree;
    tree.Build(boxes);
    std::mt19937 rng(5);
    while (boxes.size() > 1 && !tree.degraded()) {
        auto slot = static_cast<uint32_t>(rng() % boxes.size());
        auto last = static_cast<uint32_t>(boxes.size() - 1);
        tree.Remove(slot, boxes);
        if (last != slot)
            tree.Renumber(last, slot);
        boxes[slot] = boxes[last];
        original[slot] = original[last];
        boxes.pop_back();
        original.pop_back();
        std::vector<int> seen(boxes.size(), 0);
        bool outside = false;
        tree.Sphere({3, 3, 3}, 100.0f, [&](uint32_t item) {
            if (item < seen.size())
                ++seen[item];
            else
                outside = true;
        });
        ASSERT_FALSE(outside) << "a number past the list after " << boxes.size();
        for (size_t i = 0; i < seen.size(); ++i)
            ASSERT_EQ(seen[i], 1) << "number " << i << " (box " << original[i] << ")";
        // Each box is still found by a small sphere at its centre.
        uint32_t probe = static_cast<uint32_t>(rng() % boxes.size());
        bool found = false;
        tree.Sphere(boxes[probe].center(), 0.01f, [&](uint32_t item) { found |= item == probe; });
        ASSERT_TRUE(found) << "box " << original[probe];
    }
    EXPECT_TRUE(tree.degraded());
}

}  // namespace
}  // namespace physicstest
