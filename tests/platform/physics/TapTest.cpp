// A tap, the way the level scene handles one: the screen point under the finger becomes a ray of
// the main camera, and the ray finds the voxel drawn there.
#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "platform/camera/Camera.h"
#include "platform/screen/Screen.h"

namespace physicstest {
namespace {

TEST_F(PhysicsTest, TapOnAVoxelsPictureHitsThatVoxel) {
    Screen::SetSize(540, 960);
    std::vector<BoxCollider*> voxels = Grid(10);
    // The orbit camera: tilted 10, turned 20, 30 away from the cube's centre.
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->tag("MainCamera");
    Camera* camera = cameraObject->AddComponent<Camera>();
    Quaternion q = Quaternion::Euler(10, 20, 0);
    cameraObject->transform()->SetPositionAndRotation(Vector3{5, 5, 5} + q * Vector3{0, 0, -30}, q);
    ASSERT_EQ(Camera::main(), camera);

    int tapped = 0;
    for (BoxCollider* v : voxels) {
        Vector3 c = v->transform()->position();
        if (c.z > 1)
            continue;  // the front layer, whose front faces the camera sees
        Vector3 faceCentre{c.x, c.y, 0};
        Vector3 screen = Camera::main()->WorldToScreenPoint(faceCentre);
        ASSERT_TRUE(Rect(0, 0, 540, 960).Contains(screen)) << "the whole cube is in view";
        RaycastHit hit;
        ASSERT_TRUE(
            Physics::Raycast(Camera::main()->ScreenPointToRay(Vector2{screen.x, screen.y}), hit));
        EXPECT_EQ(hit.collider.Get(), v);
        ExpectNear(hit.point, faceCentre, 2e-3f);
        ExpectNear(hit.normal, {0, 0, -1});
        ++tapped;
    }
    EXPECT_EQ(tapped, 100);
}

}  // namespace
}  // namespace physicstest
