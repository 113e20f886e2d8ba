// Rays and line casts against boxes and spheres: where they hit, which way the surface faces,
// and which collider wins when several are in the way.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "PhysicsFixture.h"

namespace physicstest {
namespace {

// A row with hits false leaves distance, point and normal zeroed, and the loop never reads them.
struct BoxRayCase {
    const char* name;
    Vector3 origin, direction;
    bool hits;
    float distance;
    Vector3 point, normal;
};

TEST_F(PhysicsTest, RayAgainstUnitBoxFacesEdgesAndMisses) {
    Box({0, 0, 0});
    // The slanted row goes from x = 2 to the face at x = 0.5 while z climbs from -1.5 to 0, so it
    // travels 1.5 * sqrt(2), about 2.12. Its direction has that same length, so a distance counted
    // in multiples of the direction would wrongly give 1.
    const float r2 = std::sqrt(2.0f);
    // The box spans -0.5 to 0.5 on each axis. The rows pin down the border cases: a ray lying
    // exactly on an edge hits while 0.5001 misses, a start inside is a miss but a start on the
    // face is a hit at 0, and a corner met on X and Z at once reports the X face.
    const BoxRayCase cases[] = {
        {"front face", {0, 0, -5}, {0, 0, 1}, true, 4.5f, {0, 0, -0.5f}, {0, 0, -1}},
        {"top face off centre",
         {0.2f, 3, -0.3f},
         {0, -1, 0},
         true,
         2.5f,
         {0.2f, 0.5f, -0.3f},
         {0, 1, 0}},
        {"right face, slanted",
         {2, 0, -1.5f},
         {-1.5f, 0, 1.5f},
         true,
         1.5f * r2,
         {0.5f, 0, 0},
         {1, 0, 0}},
        {"diagonal onto a vertical edge",
         {-1.5f, 0, -1.5f},
         {1, 0, 1},
         true,
         r2,
         {-0.5f, 0, -0.5f},
         {-1, 0, 0}},
        {"grazing along an edge",
         {0.5f, 0.5f, -5},
         {0, 0, 1},
         true,
         4.5f,
         {0.5f, 0.5f, -0.5f},
         {0, 0, -1}},
        {"just past an edge", {0.5001f, 0, -5}, {0, 0, 1}, false, 0, {}, {}},
        {"pointing away", {0, 0, -5}, {0, 0, -1}, false, 0, {}, {}},
        {"starting inside", {0.1f, 0.1f, 0.1f}, {0, 0, 1}, false, 0, {}, {}},
        {"starting on the face going in",
         {0, 0, -0.5f},
         {0, 0, 1},
         true,
         0,
         {0, 0, -0.5f},
         {0, 0, -1}},
    };
    for (const BoxRayCase& c : cases) {
        SCOPED_TRACE(c.name);
        RaycastHit hit;
        // A wrong answer ends the test here, since the fields of hit mean nothing to compare when
        // the two disagree.
        ASSERT_EQ(Physics::Raycast(Ray(c.origin, c.direction), hit), c.hits);
        if (!c.hits)
            continue;
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
        ExpectNear(hit.point, c.point);
        ExpectNear(hit.normal, c.normal);
    }
}

TEST_F(PhysicsTest, MaxDistanceEndsTheRay) {
    Box({0, 0, 0});
    // The near face is at z = -0.5, which is 4.5 from the start, so a limit of 4.4 stops just
    // short of it.
    EXPECT_FALSE(Physics::Raycast({0, 0, -5}, {0, 0, 1}, 4.4f));
    EXPECT_TRUE(Physics::Raycast({0, 0, -5}, {0, 0, 1}, 4.5f))
        << "a hit exactly at the limit counts";
    // A negative limit, a zero direction and a NaN limit each have to come back as a plain miss.
    EXPECT_FALSE(Physics::Raycast({0, 0, -5}, {0, 0, 1}, -1.0f));
    EXPECT_FALSE(Physics::Raycast({0, 0, -5}, {0, 0, 0})) << "no direction";
    EXPECT_FALSE(Physics::Raycast({0, 0, -5}, {0, 0, 1}, std::nanf("")));
    RaycastHit hit;
    // The distance is in world units whatever the direction's length: 4.5 here, not 4.5 / 7.
    ASSERT_TRUE(Physics::Raycast({0, 0, -5}, {0, 0, 7}, hit)) << "directions need not be unit";
    EXPECT_NEAR(hit.distance, 4.5f, 1e-5f);
}

TEST_F(PhysicsTest, RotatedScaledAndParentedBoxes) {
    // Turned 30 degrees about Y and stretched 3 times along its own Z: the ray along world Z
    // through the origin leaves through the box's +X face first.
    Box({0, 0, 0}, {0, 30, 0}, {1, 1, 3});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, -10}, {0, 0, 1}, hit));
    // Along this ray the box's local x is -z * sin 30, which reaches 0.5 at z = -1. Local z is
    // about -0.87 there, inside the half length of 1.5, so the ray enters after 10 - 1 = 9.
    EXPECT_NEAR(hit.distance, 9.0f, 1e-4f);
    ExpectNear(hit.normal, Quaternion::Euler(0, 30, 0) * Vector3::right());

    // A box under a moved, turned and scaled parent.
    GameObject* parent = GameObject::Create("Parent");
    // The child's offset (0, 0, 1) is doubled to (0, 0, 2), turned onto +X as (2, 0, 0) and moved
    // by 20, giving x = 22. The scales multiply to (4, 2, 2), and the quarter turn lays the 4
    // along world Z, so the near face is at z = -2.
    parent->transform()->position({20, 0, 0});
    parent->transform()->eulerAngles({0, 90, 0});
    parent->transform()->localScale({2, 2, 2});
    Box({0, 0, 1}, {}, {2, 1, 1},
        parent->transform());  // world centre (22, 0, 0), 4 long along world Z
    ASSERT_TRUE(Physics::Raycast({22, 0, -10}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 8.0f, 1e-4f);
    ExpectNear(hit.normal, {0, 0, -1});
    ASSERT_TRUE(Physics::Raycast({22, 10, 0}, {0, -1, 0}, hit));
    EXPECT_NEAR(hit.point.y, 1.0f, 1e-4f) << "2 units tall";

    // Mirrored by a negative scale: still solid from every side.
    Box({40, 0, 0}, {}, {-2, 1, 1});
    // The box is 2 wide and spans x = 39 to 41. The normal has to face the ray rather than flip
    // with the sign of the scale.
    ASSERT_TRUE(Physics::Raycast({30, 0, 0}, {1, 0, 0}, hit));
    EXPECT_NEAR(hit.point.x, 39.0f, 1e-4f);
    ExpectNear(hit.normal, {-1, 0, 0});
}

TEST_F(PhysicsTest, BoxCentreAndSize) {
    BoxCollider* box = Box({0, 0, 0});
    // Centre and size are in the box's own space: z runs from 1 - 2 = -1 to 1 + 2 = 3.
    box->center({0, 0, 1});
    box->size({1, 1, 4});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, -5}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.point.z, -1.0f, 1e-5f);
    Bounds b = box->bounds();
    ExpectNear(b.center, {0, 0, 1});
    ExpectNear(b.extents, {0.5f, 0.5f, 2});
    // The bounds have to follow the transform: the quarter turn carries the offset from +Z to +X,
    // and the half length of 2 goes with it.
    box->transform()->eulerAngles({0, 90, 0});
    ExpectNear(box->bounds().center, {1, 0, 0});
    ExpectNear(box->bounds().extents, {2, 0.5f, 0.5f});
}

TEST_F(PhysicsTest, RayAgainstSpheres) {
    SphereCollider* ball = Ball({0, 0, 10}, 2);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 8.0f, 1e-4f);
    ExpectNear(hit.normal, {0, 0, -1});
    EXPECT_EQ(hit.collider.Get(), ball);
    EXPECT_EQ(hit.transform(), ball->transform());
    EXPECT_EQ(hit.gameObject(), ball->gameObject());
    EXPECT_EQ(hit.textureCoord, Vector2::zero());

    // One unit off the axis of a sphere of radius 2, the surface is sqrt(4 - 1), about 1.73, above
    // the centre. The normal is that same offset divided by the radius.
    ASSERT_TRUE(Physics::Raycast({1, 5, 10}, {0, -1, 0}, hit));
    ExpectNear(hit.point, {1, std::sqrt(3.0f), 10});
    ExpectNear(hit.normal, Vector3{1, std::sqrt(3.0f), 0}.normalized());
    EXPECT_FALSE(Physics::Raycast({2.01f, 5, 10}, {0, -1, 0}));
    EXPECT_FALSE(Physics::Raycast({0, 0, 10}, {0, 0, 1})) << "from inside";

    // The radius grows with the largest scale and the centre moves with the object.
    ball->center({0, 1, 0});
    // A sphere stays a sphere under uneven scale: the radius becomes 2 * 3 = 6, while the centre
    // offset takes the Y scale and rises to 3. The ray at y = 3 therefore meets it at 10 - 6 = 4.
    ball->transform()->localScale({1, 3, 0.5f});
    ASSERT_TRUE(Physics::Raycast({0, 3, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 4.0f, 1e-4f) << "centre (0, 3, 10), radius 6";
}

TEST_F(PhysicsTest, NearestColliderWinsAndTiesGoToTheOlder) {
    // The farther box is made first, so creation order alone would pick the wrong one for the
    // first ray.
    BoxCollider* far = Box({0, 0, 5});
    BoxCollider* near = Box({0, 0, 2});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, -5}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider.Get(), near);
    ASSERT_TRUE(Physics::Raycast({0, 0, 10}, {0, 0, -1}, hit));
    EXPECT_EQ(hit.collider.Get(), far);

    // Two boxes side by side; a ray along their common face meets both at once.
    BoxCollider* left = Box({-0.5f, 0, 20});
    Box({0.5f, 0, 20});
    // Starting at z = 15 leaves the first two boxes behind, so only the touching pair is ahead.
    ASSERT_TRUE(Physics::Raycast({0, 0, 15}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider.Get(), left);

    // The front faces lie at z = 1.5, 4.5 and twice 19.5, so the distances are 6.5, 9.5, 24.5 and
    // 24.5. The limit of 10 further down keeps just the first two.
    std::vector<RaycastHit> all = Physics::RaycastAll(Ray({0, 0, -5}, {0, 0, 1}));
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[0].collider.Get(), near);
    EXPECT_EQ(all[1].collider.Get(), far);
    EXPECT_EQ(all[2].collider.Get(), left) << "equal distances in creation order";
    EXPECT_NEAR(all[3].distance, all[2].distance, 1e-6f);
    EXPECT_EQ(Physics::RaycastAll(Ray({0, 0, -5}, {0, 0, 1}), 10.0f).size(), 2u);
}

TEST_F(PhysicsTest, StackedCollidersAndFarOutliers) {
    // Fifty boxes on one spot and one far away: the tree must neither lose nor reorder them.
    std::vector<Collider*> stack;
    // Boxes with the same centre can't be told apart by position, so creation order is what
    // decides between them.
    for (int i = 0; i < 50; ++i)
        stack.push_back(Box({0, 0, 0}));
    BoxCollider* far = Box({10000, -5000, 20000});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, -5}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider.Get(), stack[0]);
    // The vectors are compared whole, so the sphere query has to return the stack in creation
    // order, each box once and without the distant one.
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 0.1f), stack);
    EXPECT_EQ(Physics::RaycastAll(Ray({0, 0, -5}, {0, 0, 1})).size(), 50u);
    ASSERT_TRUE(Physics::Raycast({10000, -5000, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider.Get(), far);
}

TEST_F(PhysicsTest, LinecastMeasuresFromTheStart) {
    // The orbit camera's obstacle check: a line from the target to the camera.
    Box({0, 0, -10});
    RaycastHit hit;
    // The distance is in world units from the start, not a fraction of the segment: the face at z
    // = -9.5 gives 9.5.
    ASSERT_TRUE(Physics::Linecast({0, 0, 0}, {0, 0, -60}, hit));
    EXPECT_NEAR(hit.distance, 9.5f, 1e-4f);
    ExpectNear(hit.normal, {0, 0, 1});
    EXPECT_FALSE(Physics::Linecast({0, 0, 0}, {0, 0, -9}));
    EXPECT_TRUE(Physics::Linecast({0, 0, 0}, {0, 0, -9.5f})) << "the end point counts";
    EXPECT_FALSE(Physics::Linecast({0, 0, 0}, {0, 0, 0})) << "an empty segment";
    // From the other end the line meets the face at z = -10.5 first, and 60 - 10.5 = 49.5.
    ASSERT_TRUE(Physics::Linecast({0, 0, -60}, {0, 0, 0}, hit));
    EXPECT_NEAR(hit.distance, 49.5f, 1e-4f);
}

TEST_F(PhysicsTest, LayerMasksSelectByObjectLayer) {
    BoxCollider* front = Box({0, 0, 0});
    BoxCollider* back = Box({0, 0, 3});
    // The layer changes after the collider exists, and the queries below have to see the new
    // value.
    front->gameObject()->layer(8);
    RaycastHit hit;
    // Bit n of the mask selects layer n, so this mask takes every layer but 8.
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, -5}, {0, 0, 1}), hit, Physics::Infinity, ~(1 << 8)));
    EXPECT_EQ(hit.collider.Get(), back) << "the ray passes what the mask leaves out";
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, -5}, {0, 0, 1}), hit, Physics::Infinity, 1 << 8));
    EXPECT_EQ(hit.collider.Get(), front);
    EXPECT_FALSE(Physics::Raycast(Ray({0, 0, -5}, {0, 0, 1}), hit, Physics::Infinity, 0));
    back->gameObject()->layer(Physics::IGNORE_RAYCAST_LAYER);
    // The ray starts at z = 2, past the front box and short of the back one, so the back box is
    // the only one it could hit. The call without a mask, just below, does find it.
    EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 2}, {0, 0, 1}), hit, Physics::Infinity,
                                  Physics::DefaultRaycastLayers));
    EXPECT_TRUE(Physics::Raycast(Ray({0, 0, 2}, {0, 0, 1}), hit));
    front->gameObject()->layer(40);  // not a layer: no mask selects it
    // The line ends inside the front box, so its layer is what keeps it from being hit.
    EXPECT_FALSE(Physics::Linecast({0, 0, -5}, {0, 0, 0}));
}

TEST_F(PhysicsTest, QueriesMatchATestOfEveryColliderInTheCube) {
    // Random rays, including ones starting inside, against the full cube with holes broken in
    // it, compared with trying each collider on its own.
    std::vector<BoxCollider*> boxes = Grid(10);
    std::mt19937 rng(3);
    std::uniform_real_distribution<float> coord(-4.0f, 14.0f), dir(-1.0f, 1.0f);
    // The fixed seed and the shuffle scatter the same 150 holes through the cube on each run with
    // a given standard library.
    std::shuffle(boxes.begin(), boxes.end(), rng);
    for (int i = 0; i < 150; ++i)
        DestroyImmediate(boxes[i]->gameObject());
    std::vector<BoxCollider*> alive;
    // The survivors are looked up afresh because the first 150 pointers in boxes now refer to
    // destroyed objects.
    for (BoxCollider* b : GameObject::FindObjectsOfType<BoxCollider>())
        alive.push_back(b);
    ASSERT_GT(alive.size(), 800u);
    for (int i = 0; i < 500; ++i) {
        Ray ray({coord(rng), coord(rng), coord(rng)}, {dir(rng), dir(rng), dir(rng)});
        if (ray.direction.sqrMagnitude() == 0.0f)
            continue;
        // Infinity doubles as "nothing hit", which is what the comparison with found relies on.
        float best = Physics::Infinity;
        for (BoxCollider* b : alive) {
            RaycastHit h;
            if (b->Raycast(ray, h, Physics::Infinity) && h.distance < best)
                best = h.distance;
        }
        RaycastHit hit;
        bool found = Physics::Raycast(ray, hit);
        ASSERT_EQ(found, best < Physics::Infinity) << "ray " << i;
        if (found) {
            // Distances are compared rather than colliders, since neighbouring boxes can be met at
            // the same distance.
            ASSERT_NEAR(hit.distance, best, 1e-5f) << "ray " << i;
        }
    }
}

}  // namespace
}  // namespace physicstest
