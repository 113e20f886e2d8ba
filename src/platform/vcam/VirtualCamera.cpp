/*
 * Keeps a per-engine list of the virtual cameras that are on and computes their placements.
 * Enabling a camera adds it with a rising activation number, disabling removes it, and brains read
 * the list through ActiveCameras. An update takes the position from the dolly, the follow target
 * or the object itself, then turns towards the look-at target if there is one. The result goes
 * both to the object and to the state that the brain copies.
 */
#include "platform/vcam/VirtualCamera.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/time/Time.h"
#include "platform/vcam/CameraBrain.h"
#include "platform/vcam/TrackedDolly.h"

namespace platform {
namespace {
// The cameras that are on, so brains need not search the scene every frame.
struct CamerasOn : EngineService {
    std::vector<Ref<VirtualCamera>> cameras;
    int nextActivation = 0;
};

std::vector<Ref<VirtualCamera>>& Active() {
    return Engine::Current().Service<CamerasOn>().cameras;
}
}  // namespace

std::vector<VirtualCamera*> VirtualCamera::ActiveCameras() {
    std::vector<VirtualCamera*> out;
    // Empty references are dropped first, because the loop below dereferences what is left.
    std::erase_if(Active(), [](const Ref<VirtualCamera>& c) { return !c; });
    for (const Ref<VirtualCamera>& c : Active()) {
        if (c->isActiveAndEnabled())
            out.push_back(c.Get());
    }
    return out;
}

void VirtualCamera::OnDisable() {
    std::erase_if(Active(), [this](const Ref<VirtualCamera>& c) { return !c || c.Get() == this; });
}

void VirtualCamera::OnEnable() {
    Active().emplace_back(this);
    // Enabling a camera again gives it a new, higher number, so it then wins ties against cameras
    // enabled earlier.
    activationOrder_ = ++Engine::Current().Service<CamerasOn>().nextActivation;
    // Until the first update, the state is the object's own placement.
    statePosition_ = transform()->position();
    stateRotation_ = transform()->rotation();
}

TrackedDolly* VirtualCamera::trackedDolly() const {
    return GetComponent<TrackedDolly>();
}

bool VirtualCamera::isLive() const {
    return CameraBrain::FindLiveCamera() == this;
}

void VirtualCamera::UpdateCameraState(float deltaTime) {
    int frame = Time::frameCount();
    // A second update in the same frame would advance the dolly's damping twice.
    if (updatedFrame_ == frame)
        return;
    updatedFrame_ = frame;
    Transform* self = transform();
    Vector3 position = self->position();
    if (TrackedDolly* dolly = trackedDolly(); dolly && dolly->isActiveAndEnabled())
        position = dolly->Place(follow_.Get(), deltaTime);
    else if (Transform* f = follow_.Get())
        position = f->position() + followOffset_;
    Quaternion rotation = self->rotation();
    if (Transform* target = lookAt_.Get()) {
        Vector3 dir = target->position() - position;
        // A target within 0.0001 units of the camera gives no usable direction, so the rotation
        // stays as it was.
        if (dir.sqrMagnitude() > 1e-8f)
            rotation = Quaternion::LookRotation(dir);
    }
    // The virtual camera's object stands where its camera would.
    self->SetPositionAndRotation(position, rotation);
    statePosition_ = position;
    stateRotation_ = rotation;
}

}  // namespace platform
