/*
 * Keeps a single component alive across scene loads and sets the event system's drag threshold
 * from the screen density whenever Initialize is called.
 */
#include "framework/app/ClickCorrector.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Single.h"
#include "platform/screen/Screen.h"
#include "platform/ui/EventSystem.h"

namespace framework {
namespace {}

ClickCorrector* ClickCorrector::Instance() {
    return platform::Single<ClickCorrector>::Get();
}

// Multiplies before dividing to keep precision: 420 dpi gives 2520 / 210 = 12 pixels, 160 dpi
// gives 960 / 210 = 4. Below 35 dpi the result is 0.
int ClickCorrector::DragThresholdForDpi(float dpi) {
    return static_cast<int>(dpi) * 6 / 210;
}

void ClickCorrector::Awake() {
    if (!platform::Single<ClickCorrector>::Claim(this)) {
        platform::Destroy(this);
        return;
    }
    platform::DontDestroyOnLoad(gameObject());
}

void ClickCorrector::OnDestroy() {
    platform::Single<ClickCorrector>::Release(this);
}

void ClickCorrector::Initialize() {
    // The engine always has an event system with its UI.
    platform::EventSystem::current().pixelDragThreshold =
        DragThresholdForDpi(platform::Screen::dpi());
}

}  // namespace framework
