// The reward coin and its thrower: a spinning gold disc thrown in an arc out of the cube's
// middle that lands beside the cube and waits, bobbing, to be tapped.
#include <memory>
#include <utility>
#include <vector>

#include "content/scenes/level/LevelAssets.h"
#include "game/puzzle/Coin.h"
#include "game/puzzle/CoinThrower.h"
#include "game/puzzle/Tags.h"
#include "platform/animation/Animation.h"
#include "platform/core/GameObject.h"
#include "platform/mesh/Mesh.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"

namespace content {
using namespace platform;

namespace {
constexpr float THROW_TIME = 0.8f;
const Vector3 THROW_FROM{0, 5, 0};
// Both points are local to the thrower, so turning the thrower picks the side of the cube on which
// the coin lands.
const Vector3 LANDING{0, 1.8f, 7.5f};
constexpr float ARC_HEIGHT = 7.0f;

// The controller is built on the first call and then shared by each later one, so it is const and
// holds nothing that belongs to a single thrower.
std::shared_ptr<const AnimatorController> ThrowAnimation() {
    static const std::shared_ptr<const AnimatorController> controller = [] {
        auto fly = std::make_shared<AnimationClip>("Throw");
        std::vector<std::pair<float, Vector3>> arc;
        // Nine keys sample a straight line plus a parabola. The parabola is zero at both ends, so
        // the coin leaves and lands exactly on the two points, and it peaks at ARC_HEIGHT halfway:
        // for i = 4, s = 0.5 and y = 3.4 + 7 = 10.4 at 0.4 s.
        for (int i = 0; i <= 8; ++i) {
            float s = i / 8.0f;
            Vector3 p = Vector3::Lerp(THROW_FROM, LANDING, s);
            p.y += 4.0f * ARC_HEIGHT * s * (1.0f - s);
            arc.emplace_back(s * THROW_TIME, p);
        }
        fly->LocalPosition("Coin", arc);
        fly->LocalScale("Coin", {{0.0f, Vector3(0.3f, 0.3f, 0.3f)}, {0.25f, Vector3::one()}});
        // One and a half turns end at 180 degrees while the wait begins at 0. The plain disc looks
        // the same from both sides, so the jump does not show.
        fly->LocalEulerAngles("Coin", {{0.0f, Vector3(0, 0, 0)}, {THROW_TIME, Vector3(0, 540, 0)}});

        auto wait = std::make_shared<AnimationClip>("Wait");
        wait->loop = true;
        // The first and last keys are equal, so the loop closes without a jump; the full turn
        // below does the same for the spin.
        wait->LocalPosition(
            "Coin", {{0.0f, LANDING}, {0.8f, LANDING + Vector3(0, 0.4f, 0)}, {1.6f, LANDING}});
        wait->LocalEulerAngles("Coin", {{0.0f, Vector3(0, 0, 0)}, {1.6f, Vector3(0, 360, 0)}});

        auto c = std::make_shared<AnimatorController>();
        c->AddState("Throw", fly);
        c->AddState("Wait", wait);
        c->AddTransition("Throw", "Wait", {}, 1.0f);
        return c;
    }();
    return controller;
}

std::shared_ptr<Material> GoldMaterial() {
    auto m = std::make_shared<Material>(Color(1.0f, 0.78f, 0.12f));
    m->name = "coin";
    m->lit(false);  // bright from every side, like the counter's coin
    return m;
}
}  // namespace

Template CoinThrowerTemplate() {
    return Template{"CoinThrower",
                    [mesh = Mesh::Cylinder(20), material = GoldMaterial()](GameObject& go) {
                        // The clips address this child by name, so "Coin" here and in
                        // ThrowAnimation must stay the same.
                        GameObject* coinObject = GameObject::Create("Coin", go.transform());
                        coinObject->tag(game::Tags::COIN);
                        coinObject->transform()->localPosition(THROW_FROM);
                        // A generous target: the coin is small on a phone's screen.
                        coinObject->AddComponent<SphereCollider>()->radius(1.3f);
                        auto* coin = coinObject->AddComponent<game::Coin>();
                        // The disc is a child of its own because the clips overwrite the coin's
                        // rotation and scale; its tilt and flat shape would be lost there.
                        GameObject* disc = GameObject::Create("Disc", coinObject->transform());
                        disc->transform()->localRotation(Quaternion::Euler(90, 0, 0));
                        disc->transform()->localScale({1.9f, 0.1f, 1.9f});
                        disc->AddComponent<MeshRenderer>(mesh, material);
                        go.AddComponent<game::CoinThrower>()->coin = coin;
                        go.AddComponent<Animator>()->controller(ThrowAnimation());
                    }};
}

}  // namespace content
