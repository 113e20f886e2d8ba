// Developer scene "DevMotion": the motion modules on one screen. A figure walks a row of
// markers leg by leg with move-to tweens while a dolly camera rides its track beside it; a hit
// burst and a glowing fountain of particles stand at the start of the row; a reward panel
// slides in and fades up by its show animation and reports its end. Looked at with
// `--headless --frames N --scene DevMotion --screenshot FILE`.
#include <memory>
#include <string>

#include "platform/animation/Animation.h"
#include "platform/camera/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/mesh/Mesh.h"
#include "platform/particles/Particles.h"
#include "platform/render/Render.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Ui.h"
#include "platform/vcam/Vcam.h"

namespace content {
namespace {

using namespace platform;

constexpr float WALK_SPEED = 6.0f;
const Vector3 LEGS[] = {{0, 0.5f, 0}, {8, 0.5f, 3}, {16, 0.5f, 0}, {24, 0.5f, 3}, {32, 0.5f, 0}};

// Walks the markers one leg after another, each leg's end starting the next.
class DevWalker : public Component {
  protected:
    void Awake() override {
        Operations::Register(*this, "MoveToNextNode", [this] { MoveToNextNode(); });
    }
    void Start() override { MoveToNextNode(); }

  private:
    void MoveToNextNode() {
        next_ = (next_ + 1) % static_cast<int>(std::size(LEGS));
        Vector3 dest = LEGS[next_];
        float distance = Vector3::Distance(transform()->position(), dest);
        Tween::MoveTo(gameObject(),
                      Tween::Hash("position", dest, "time", distance / WALK_SPEED, "easetype",
                                  "easeInOutSine", "oncomplete", "MoveToNextNode", "looktarget",
                                  dest, "looktime", 0.5f));
    }
    int next_ = 0;
};

class DevRewardPanel : public Component {
  protected:
    void Awake() override {
        Operations::Register(*this, "OnRewardAnimationFinished",
                             [] { Log::Info("DevMotion: reward shown"); });
    }
};

GameObject* Block(const std::string& name, Vector3 at, Vector3 size, Color color,
                  Transform* parent = nullptr) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->position(at);
    go->transform()->localScale(size);
    go->AddComponent<MeshRenderer>(Mesh::Cube())->material()->color(color);
    return go;
}

void BuildWorld() {
    GameObject* lightObject = GameObject::Create("Directional Light");
    lightObject->transform()->rotation(Quaternion::Euler(50.0f, -30.0f, 0.0f));
    lightObject->AddComponent<Light>()->color(Color(1.0f, 0.96f, 0.88f));
    RenderSettings::ambientLight(Color(0.38f, 0.40f, 0.45f));

    Block("Ground", {16, -0.25f, 1.5f}, {44, 0.5f, 14}, Color(0.36f, 0.52f, 0.30f));
    for (const Vector3& p : LEGS)
        Block("Marker", {p.x, 0.05f, p.z}, {1.6f, 0.1f, 1.6f}, Color(0.85f, 0.80f, 0.62f));

    GameObject* player = Block("Player", LEGS[0], {1, 1, 1}, Color(0.95f, 0.55f, 0.15f));
    Block("Nose", {0, 0.15f, 0.6f}, {0.3f, 0.3f, 0.4f}, Color(0.2f, 0.2f, 0.25f),
          player->transform())
        ->transform()
        ->localPosition({0, 0.15f, 0.6f});
    player->AddComponent<DevWalker>();

    // The camera rig of a world map: a two-waypoint track, a dolly camera following the figure.
    GameObject* trackObject = GameObject::Create("DollyTrack");
    auto* track = trackObject->AddComponent<SmoothPath>();
    track->waypoints({{2, 9, -14}, {30, 9, -14}});
    GameObject* dollyObject = GameObject::Create("DollyCam");
    dollyObject->transform()->rotation(Quaternion::Euler(28, 0, 0));
    auto* vcam = dollyObject->AddComponent<VirtualCamera>();
    vcam->follow(player->transform());
    auto* dolly = dollyObject->AddComponent<TrackedDolly>();
    dolly->path(track);
    dolly->autoDolly(true);
    dolly->damping(0.4f);

    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->tag(Camera::MAIN_CAMERA_TAG);
    cameraObject->transform()->SetPositionAndRotation({2, 9, -14}, Quaternion::Euler(28, 0, 0));
    cameraObject->AddComponent<Camera>()->backgroundColor(Color(0.16f, 0.18f, 0.24f));
    cameraObject->AddComponent<CameraBrain>();
}

void BuildEffects() {
    // A hammer blow's burst: one ring of sparks that removes itself, played again every 2 s.
    GameObject* burstObject = GameObject::Create("HitBurst");
    burstObject->transform()->position({4, 2.5f, 1});
    auto* burst = burstObject->AddComponent<ParticleSystem>();
    burst->main.duration = 2.0f;
    burst->main.looping = true;
    burst->main.startLifetime = 1.6f;
    burst->main.startSpeed = 4.0f;
    burst->main.startSize = 0.35f;
    burst->main.gravityModifier = 0.35f;
    burst->emission.burstCount = 90;
    burst->shape.radius = 0.3f;
    burst->colorOverLifetime = Gradient({{0.0f, Color(1, 0.95f, 0.6f, 1)},
                                         {0.5f, Color(1, 0.45f, 0.1f, 0.9f)},
                                         {1.0f, Color(0.6f, 0.1f, 0.05f, 0)}});
    burstObject->AddComponent<ParticleSystemRenderer>();

    // A level marker's glow: a steady cone of light specks.
    GameObject* glowObject = GameObject::Create("Glow");
    glowObject->transform()->SetPositionAndRotation({-2, 0.2f, 0}, Quaternion::Euler(-90, 0, 0));
    auto* glow = glowObject->AddComponent<ParticleSystem>();
    glow->main.looping = true;
    glow->main.startLifetime = 1.5f;
    glow->main.startSpeed = 2.5f;
    glow->main.startSize = 0.25f;
    glow->main.startColor = Color(0.5f, 0.85f, 1.0f, 1.0f);
    glow->emission.rateOverTime = 40.0f;
    glow->shape.shapeType = ParticleShapeType::Cone;
    glow->shape.angle = 15.0f;
    glow->shape.radius = 0.4f;
    glow->colorOverLifetime =
        Gradient({{0.0f, Color(1, 1, 1, 0)}, {0.2f, Color::white()}, {1.0f, Color(1, 1, 1, 0)}});
    glowObject->AddComponent<ParticleSystemRenderer>();
}

void BuildRewardPanel() {
    GameObject* canvasObject = CreateUiObject("Canvas");
    canvasObject->AddComponent<Canvas>();
    GameObject* panel = CreateUiObject("PanelReward", canvasObject->transform());
    auto* rt = panel->GetComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = rt->pivot = {0.5f, 0.5f};
    rt->sizeDelta = {620, 300};
    panel->AddComponent<Image>()->color = Color(0.98f, 0.80f, 0.22f, 1);
    panel->AddComponent<CanvasGroup>();
    GameObject* band = CreateUiObject("Band", panel->transform());
    band->GetComponent<RectTransform>()->Stretch(30, 110, 30, 110);
    band->AddComponent<Image>()->color = Color(0.55f, 0.30f, 0.08f, 1);
    panel->AddComponent<DevRewardPanel>();

    // Slides up from below the middle while it fades in, then settles; the end reports it.
    auto show = std::make_shared<AnimationClip>("Show");
    show->Float("", {{0.0f, -420.0f}, {0.8f, 30.0f}, {1.0f, 0.0f}},
                [](GameObject& g, float y) {
                    g.GetComponent<RectTransform>()->anchoredPosition = {0, y};
                })
        .Alpha("", {{0.0f, 0.0f}, {0.8f, 1.0f}})
        .ColorTrack("Band",
                    {{0.0f, Color(0.55f, 0.30f, 0.08f, 1)}, {1.0f, Color(0.85f, 0.20f, 0.15f, 1)}})
        .Event(1.0f, "OnRewardAnimationFinished");
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Show", show);
    panel->AddComponent<Animator>()->controller(controller);
}

void BuildDevMotion() {
    BuildWorld();
    BuildEffects();
    BuildRewardPanel();
}

struct Registration {
    Registration() { SceneManager::RegisterScene("DevMotion", &BuildDevMotion); }
} registration;

}  // namespace
}  // namespace content
