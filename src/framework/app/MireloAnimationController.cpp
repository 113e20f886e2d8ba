/*
 * Registers a named operation that an animation can call at its end and passes the animated object
 * to the finish callback, if one is set.
 */
#include "framework/app/MireloAnimationController.h"

#include "platform/tween/Operations.h"

namespace framework {

void MireloAnimationController::Awake() {
    platform::Operations::Register(*this, "OnAnimationFinished", [this] { OnAnimationFinished(); });
}

void MireloAnimationController::OnAnimationFinished() {
    if (onFinishCallback)
        onFinishCallback(gameObject());
}

}  // namespace framework
