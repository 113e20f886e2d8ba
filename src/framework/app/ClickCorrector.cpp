#include "framework/app/ClickCorrector.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/screen/Screen.h"
#include "platform/ui/EventSystem.h"

namespace framework {
namespace {
platform::Ref<ClickCorrector> g_instance;
}

ClickCorrector* ClickCorrector::Instance() {
    return g_instance.Get();
}

int ClickCorrector::DragThresholdForDpi(float dpi) {
    return static_cast<int>(dpi) * 6 / 210;
}

void ClickCorrector::Awake() {
    if (g_instance && g_instance.Get() != this) {
        platform::Destroy(this);
        return;
    }
    g_instance = this;
    platform::DontDestroyOnLoad(gameObject());
}

void ClickCorrector::OnDestroy() {
    if (g_instance.Get() == this)
        g_instance = nullptr;
}

void ClickCorrector::Initialize() {
    // The engine always has an event system with its UI.
    platform::EventSystem::current().pixelDragThreshold =
        DragThresholdForDpi(platform::Screen::dpi());
}

}  // namespace framework
