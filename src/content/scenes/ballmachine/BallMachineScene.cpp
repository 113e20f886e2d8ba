// The ball machine ("Ballmachine"): a glass globe full of coloured balls on a red base with a
// handle and a chute. The balls are rigid bodies held in the globe by a ring of 26 still walls
// around it. The extraction turns the handle (shaking the balls), rolls a capsule out of the
// chute towards the player and opens it on the coins.
#include <cmath>

#include "content/app/ApplicationObject.h"
#include "content/scenes/ballmachine/BallMachineScene.h"
#include "content/ui/CommonUi.h"
#include "game/shell/InterfaceBallMachine.h"
#include "game/shell/UiController.h"
#include "platform/animation/Animation.h"
#include "platform/camera/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/mesh/Mesh.h"
#include "platform/physics/Physics.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/Canvas.h"

namespace content {
using namespace platform;
using namespace content::ballmachine;

namespace {
const Color SKY{0.98f, 0.86f, 0.62f};
const Color BALL_COLORS[] = {{0.90f, 0.20f, 0.22f}, {0.20f, 0.50f, 0.95f}, {0.25f, 0.80f, 0.30f},
                             {1.00f, 0.80f, 0.15f}, {0.65f, 0.30f, 0.85f}, {1.00f, 0.50f, 0.15f}};

std::shared_ptr<Material> Lit(Color color) {
    return std::make_shared<Material>(color);
}

GameObject* Block(const char* name, Transform* parent, Vector3 position, Vector3 scale,
                  const std::shared_ptr<Mesh>& mesh, std::shared_ptr<Material> material) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->localPosition(position);
    go->transform()->localScale(scale);
    go->AddComponent<MeshRenderer>(mesh, std::move(material));
    return go;
}

// The walls: one thick box per direction of a cube's faces, edges and corners, each touching
// the inner sphere, so together they hold the balls inside it.
void BuildWalls(Transform* parent, Vector3 center) {
    GameObject* walls = GameObject::Create("Walls", parent);
    int n = 0;
    for (int x = -1; x <= 1; ++x)
        for (int y = -1; y <= 1; ++y)
            for (int z = -1; z <= 1; ++z) {
                if (x == 0 && y == 0 && z == 0)
                    continue;
                Vector3 normal = Vector3(float(x), float(y), float(z)).normalized();
                GameObject* wall =
                    GameObject::Create("Wall" + std::to_string(n++), walls->transform());
                const float thickness = 1.0f;
                wall->transform()->position(center + normal * (INNER_RADIUS + thickness * 0.5f));
                wall->transform()->rotation(Quaternion::FromToRotation(Vector3::up(), normal));
                // Just wide enough to cover its face of the 26-sided cell (a face reaches about
                // 0.52 R from where it touches the sphere): small boxes meet few balls.
                wall->AddComponent<BoxCollider>()->size({2.4f, thickness, 2.4f});
                auto* body = wall->AddComponent<Rigidbody>();
                body->isKinematic = true;
                body->bounciness = 0.4f;
            }
}

// The balls in layers at the top of the globe; they fall into a pile.
void BuildBalls(Transform* container, Vector3 center) {
    auto sphere = Mesh::Sphere(16, 12);
    int n = 0;
    for (int layer = 0; n < NUMBER_OF_BALLS; ++layer) {
        for (int i = -1; i <= 1 && n < NUMBER_OF_BALLS; ++i)
            for (int j = -1; j <= 1 && n < NUMBER_OF_BALLS; ++j) {
                Vector3 p = center +
                            Vector3(i * 0.7f + (layer % 2) * 0.1f, -0.9f + layer * 0.62f, j * 0.7f);
                GameObject* ball =
                    Block("Ball", container, p - center, Vector3::one() * (2 * BALL_RADIUS), sphere,
                          Lit(BALL_COLORS[n % 6]));
                ball->name("Ball" + std::to_string(n));
                ball->AddComponent<SphereCollider>();
                auto* body = ball->AddComponent<Rigidbody>();
                body->mass = 0.4f;
                body->bounciness = 0.5f;
                body->friction = 0.4f;
                body->drag = 0.1f;
                body->angularDrag = 0.2f;
                // Not swept between steps (the sweeps were most of a frame's cost): the thick
                // walls send a ball back, and the controller's reach catches one that sank far.
                body->continuousCollision = false;
                ++n;
            }
    }
}

// A prize ball: one coloured half-shell (each capsule half takes one).
Template PrizeBallTemplate(Color color) {
    return {"Prize", [color](GameObject& go) {
                go.AddComponent<MeshRenderer>(Mesh::Sphere(16, 12), Lit(color));
                go.transform()->localScale({0.5f, 1.0f, 1.0f});
            }};
}

std::shared_ptr<AnimatorController> ExtractAnimation() {
    auto clip = std::make_shared<AnimationClip>("Extract");
    clip->Event(0.0f, "OnExtract");
    // the handle turns once, shaking the globe
    clip->LocalEulerAngles("Handle", {{0.0f, Vector3(0, 0, 0)}, {1.2f, Vector3(0, 0, 360)}});
    clip->Event(0.1f, "OnPlayRotateHandler", "Capsule");
    for (float t : {0.15f, 0.45f, 0.75f, 1.05f})
        clip->Event(t, "ShakeMachine");
    // the capsule rolls out of the chute and comes to the player
    clip->LocalPosition("Capsule", {{0.0f, Vector3(0, 0.7f, -1.2f)},
                                    {1.2f, Vector3(0, 0.7f, -1.2f)},
                                    {1.7f, Vector3(0, 0.55f, -2.2f)},
                                    {2.4f, Vector3(0, 2.3f, -6.0f)}});
    clip->LocalScale("Capsule", {{0.0f, Vector3::one() * 0.01f},
                                 {1.2f, Vector3::one() * 0.6f},
                                 {1.7f, Vector3::one() * 0.6f},
                                 {2.4f, Vector3::one() * 0.9f}});
    clip->LocalEulerAngles(
        "Capsule",
        {{1.2f, Vector3(0, 0, 0)}, {1.7f, Vector3(0, 0, -180)}, {2.4f, Vector3(0, 0, -360)}});
    clip->Event(1.75f, "OnPlayWhooshSound", "Capsule");
    // it opens
    clip->LocalPosition("Capsule/Left",
                        {{2.5f, Vector3(-0.25f, 0, 0)}, {2.9f, Vector3(-0.6f, 0, 0)}});
    clip->LocalPosition("Capsule/Right",
                        {{2.5f, Vector3(0.25f, 0, 0)}, {2.9f, Vector3(0.6f, 0, 0)}});
    clip->LocalEulerAngles("Capsule/Left", {{2.5f, Vector3(0, 0, 0)}, {2.9f, Vector3(0, 0, 35)}});
    clip->LocalEulerAngles("Capsule/Right", {{2.5f, Vector3(0, 0, 0)}, {2.9f, Vector3(0, 0, -35)}});
    clip->Event(3.0f, "OnShowAnimationReward", "Capsule");
    clip->length(3.2f);
    auto controller = std::make_shared<AnimatorController>();
    controller->AddTrigger("Extract");
    controller->AddState("Idle", nullptr);
    controller->AddState("Extract", clip);
    controller->AddTransition("Idle", "Extract", {AnimatorCondition::If("Extract")});
    return controller;
}

void BuildBallMachine() {
    // Opened on its own (a developer run), the scene brings the application object, which
    // starts before the scene's controller.
    CreateApplicationObject();
    RenderSettings::ambientLight(Color(0.5f, 0.48f, 0.45f));
    const Vector3 globe(GLOBE_X, GLOBE_Y, GLOBE_Z);
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->tag("MainCamera");
    cameraObject->transform()->position({0, 4.2f, -13.5f});
    cameraObject->transform()->LookAt(Vector3(0, 3.3f, 0));
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->backgroundColor(SKY);
    camera->fieldOfView(42.0f);
    GameObject* lightObject = GameObject::Create("Directional Light");
    lightObject->transform()->rotation(Quaternion::Euler(45, -25, 0));
    lightObject->AddComponent<Light>()->color(Color(1.0f, 0.97f, 0.9f));

    Block("Floor", nullptr, {0, -0.25f, 0}, {30, 0.5f, 30}, Mesh::Cube(),
          Lit(Color(0.55f, 0.75f, 0.85f)));

    GameObject* machine = GameObject::Create("BallMachine");
    Transform* m = machine->transform();
    auto red = Lit(Color(0.85f, 0.15f, 0.15f));
    Block("Base", m, {0, 1.1f, 0}, {3.2f, 2.2f, 3.2f}, Mesh::Cube(), red);
    Block("Neck", m, {0, 2.4f, 0}, {1.6f, 0.4f, 1.6f}, Mesh::Cylinder(), red);
    Block("Cap", m, {0, globe.y + GLOBE_RADIUS - 0.05f, 0}, {1.0f, 0.35f, 1.0f}, Mesh::Cylinder(),
          red);
    Block("Chute", m, {0, 0.7f, -1.61f}, {1.1f, 0.9f, 0.05f}, Mesh::Cube(),
          Lit(Color(0.15f, 0.08f, 0.08f)));
    GameObject* handle = GameObject::Create("Handle", m);
    handle->transform()->localPosition({0, 1.7f, -1.65f});
    Block("Disc", handle->transform(), {0, 0, 0}, {0.9f, 0.05f, 0.9f}, Mesh::Cylinder(),
          Lit(Color(0.85f, 0.85f, 0.9f)))
        ->transform()
        ->localRotation(Quaternion::Euler(90, 0, 0));
    Block("Grip", handle->transform(), {0, 0, -0.08f}, {0.9f, 0.18f, 0.12f}, Mesh::Cube(),
          Lit(Color(0.95f, 0.78f, 0.2f)));
    auto glass = std::make_shared<Material>(Color(0.8f, 0.92f, 1.0f, 0.22f));
    glass->transparent(true);
    Block("Globe", m, globe, Vector3::one() * (2 * GLOBE_RADIUS), Mesh::Sphere(32, 20), glass);

    BuildWalls(m, globe);
    GameObject* ballsObject = GameObject::Create("Balls", m);
    ballsObject->transform()->position(globe);
    BuildBalls(ballsObject->transform(), globe);

    // the capsule that the extraction hands out
    GameObject* capsule = GameObject::Create("Capsule", m);
    capsule->transform()->localScale(Vector3::one() * 0.01f);
    auto* result = capsule->AddComponent<game::BallMachineResultController>();
    GameObject* left = GameObject::Create("Left", capsule->transform());
    left->transform()->localPosition({-0.25f, 0, 0});
    GameObject* right = GameObject::Create("Right", capsule->transform());
    right->transform()->localPosition({0.25f, 0, 0});
    result->leftHalf = left->transform();
    result->rightHalf = right->transform();
    for (const Color& c : BALL_COLORS)
        result->balls.push_back(PrizeBallTemplate(c));
    capsule->SetActive(false);

    auto* animator = machine->AddComponent<Animator>();
    animator->controller(ExtractAnimation());

    GameObject* uiObject = Instantiate(CommonUiTemplate());
    auto* ui = uiObject->GetComponent<game::UiController>();
    result->uiController = ui;

    auto* controller = machine->AddComponent<game::InterfaceBallMachine>();
    controller->uiController = ui;
    controller->mainCanvas = uiObject->GetComponent<Canvas>();
    controller->animator = animator;
    controller->BallsContainer = ballsObject;
    controller->ballsReach = GLOBE_RADIUS - BALL_RADIUS - 0.01f;  // never through the glass
    controller->ballsContainer = ballsObject->transform();
    controller->capsule = capsule;
    BindSceneImports();
}

SceneRegistration registration("Ballmachine", [] { BuildBallMachine(); });
}  // namespace

}  // namespace content
