/*
 * Shows one message at a time on a panel that Build creates in code. ShowToast fills the panel,
 * sets the time at which it ends and activates it; Update then watches the clock, fades the panel
 * and switches it off. The panel hangs under its own root object and not under this component, so
 * OnDestroy has to remove it explicitly.
 */
#include "framework/device/ui/MireloToast.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Single.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace framework {
using namespace platform;

namespace {}

MireloToast* MireloToast::Instance() {
    return platform::Single<MireloToast>::Get();
}

void MireloToast::Awake() {
    // A second instance removes only its own component and returns before Build, so it never
    // creates a second panel.
    if (!platform::Single<MireloToast>::Claim(this)) {
        platform::Destroy(this);
        return;
    }
    Build();
}

void MireloToast::OnDestroy() {
    platform::Single<MireloToast>::Release(this);
    // The panel is the plate, whose parent is the canvas root. The root is kept across scene
    // loads, so destroying the plate alone would leave it behind.
    if (GameObject* go = panel.Get())
        platform::Destroy(go->transform()->parent() ? go->transform()->parent()->gameObject() : go);
}

void MireloToast::Build() {
    GameObject* root = GameObject::Create("Toast");
    root->AddComponent<RectTransform>();
    auto* canvas = root->AddComponent<Canvas>();
    canvas->sortOrder = 200;  // over the banner and every scene
    DontDestroyOnLoad(root);
    GameObject* plate = CreateUiObject("Plate", root->transform());
    auto* rt = plate->GetComponent<RectTransform>();
    rt->anchorMin = {0.1f, 0.08f};
    rt->anchorMax = {0.9f, 0.08f};
    rt->pivot = {0.5f, 0};
    rt->sizeDelta = {0, 170};
    auto* back = plate->AddComponent<Image>();
    back->color = Color(0.08f, 0.08f, 0.1f, 0.88f);
    back->raycastTarget = false;
    group = plate->AddComponent<CanvasGroup>();
    // Together with the raycastTarget flags this lets touches reach whatever lies under the
    // message.
    group.Get()->blocksRaycasts = false;
    GameObject* label = CreateUiObject("Text", plate->transform());
    label->GetComponent<RectTransform>()->Stretch(30, 15, 30, 15);
    auto* t = label->AddComponent<Text>();
    t->fontSize = 40;
    t->color = Color::white();
    t->alignment = TextAnchor::MiddleCenter;
    t->resizeTextForBestFit = true;
    t->resizeTextMinSize = 18;
    t->resizeTextMaxSize = 40;
    t->raycastTarget = false;
    text = t;
    plate->SetActive(false);
    panel = plate;
}

void MireloToast::ShowToast(const std::string& message, bool shortToast) {
    Log::Info("toast: " + message);
    MireloToast* toast = Instance();
    if (!toast)
        return;
    toast->toast = message;
    toast->duration = shortToast ? SHORT_SECONDS : LONG_SECONDS;
    // A new message restarts the clock: a short one shown at 10.0 ends at 12.0, but a long one
    // shown at 11.0 moves the end to 14.5.
    toast->hideAt = Time::unscaledTime() + toast->duration;
    if (Text* t = toast->text.Get())
        t->text = message;
    // An earlier message may have left the panel partly faded.
    if (CanvasGroup* g = toast->group.Get())
        g->alpha = 1.0f;
    if (GameObject* go = toast->panel.Get())
        go->SetActive(true);
}

bool MireloToast::IsShowing() const {
    GameObject* go = panel.Get();
    return go && go->activeSelf();
}

void MireloToast::Update() {
    GameObject* go = panel.Get();
    if (!go || !go->activeSelf())
        return;
    double left = hideAt - Time::unscaledTime();
    if (left <= 0.0) {
        go->SetActive(false);
        return;
    }
    // Full opacity until the last 0.3 seconds, then a linear fade: with 0.15 seconds left alpha is
    // 0.5.
    if (CanvasGroup* g = group.Get())
        g->alpha = left < FADE_SECONDS ? static_cast<float>(left / FADE_SECONDS) : 1.0f;
}

}  // namespace framework
