/*
 * Turns a camera's settings and transform into matrices, and converts points between world,
 * viewport and screen. Viewport points run from 0 to 1 across the camera's rectangle, screen
 * points are in pixels, and z is the depth along the camera's forward axis in both. The
 * conversions to and from the world rest on HalfExtents and use the transform's position and
 * rotation but not its scale. While enabled, a camera is listed in the current engine's
 * CameraRegistry, where main and allCameras look.
 */
#include "platform/camera/Camera.h"

#include <cmath>

#include "platform/camera/CameraRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/screen/Screen.h"

namespace platform {
namespace {
uint64_t g_nextCameraOrder = 1;
}

Camera::Camera() : creationOrder_(g_nextCameraOrder++) {}

// registry

void Camera::OnEnable() {
    if (registered_)
        return;
    // Without an engine the camera stays unregistered, and OnDisable then has nothing to undo.
    if (Engine* engine = Engine::CurrentOrNull()) {
        engine->Service<CameraRegistry>().Add(this);
        registered_ = true;
    }
}

void Camera::OnDisable() {
    if (!registered_)
        return;
    // Cleared even when the engine is already gone, so a later OnEnable can register again.
    registered_ = false;
    if (Engine* engine = Engine::CurrentOrNull())
        engine->Service<CameraRegistry>().Remove(this);
}

Camera* Camera::main() {
    Engine* engine = Engine::CurrentOrNull();
    if (!engine)
        return nullptr;
    // With several tagged cameras the first in the registry's order wins.
    for (Camera* c : engine->Service<CameraRegistry>().cameras()) {
        if (c->gameObject()->CompareTag(MAIN_CAMERA_TAG))
            return c;
    }
    return nullptr;
}

// Returns a copy of the list, so it stays the same while the caller enables or disables cameras;
// the pointers own nothing.
std::vector<Camera*> Camera::allCameras() {
    Engine* engine = Engine::CurrentOrNull();
    if (!engine)
        return {};
    return engine->Service<CameraRegistry>().cameras();
}

// projection and viewport

void Camera::fieldOfView(float value) {
    // At 0 degrees the picture would have no extent, and at 180 the tangent in HalfExtents has no
    // finite value.
    fieldOfView_ = Mathf::Clamp(value, 0.00001f, 179.0f);
}

Rect Camera::pixelRect() const {
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    return {rect_.x * w, rect_.y * h, rect_.width * w, rect_.height * h};
}

// Stored as fractions of the present screen size, so the pixel rectangle scales when the screen
// changes: 960 of 1920 pixels is kept as 0.5.
void Camera::pixelRect(Rect value) {
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    rect_ = {value.x / w, value.y / h, value.width / w, value.height / h};
}

int Camera::pixelWidth() const {
    return static_cast<int>(std::lround(pixelRect().width));
}
int Camera::pixelHeight() const {
    return static_cast<int>(std::lround(pixelRect().height));
}

// A positive aspect_ overrides the rectangle's own; an empty rectangle gives 1 instead of a
// division by zero.
float Camera::aspect() const {
    if (aspect_ > 0.0f)
        return aspect_;
    Rect r = pixelRect();
    return r.height > 0.0f && r.width > 0.0f ? r.width / r.height : 1.0f;
}

// Half the visible width and height: in world units when orthographic, at distance 1 when in
// perspective, where callers multiply by depth. A field of view of 90 degrees at aspect 2 gives
// (2, 1).
Vector2 Camera::HalfExtents() const {
    float halfHeight =
        orthographic_ ? orthographicSize_ : std::tan(fieldOfView_ * Mathf::Deg2Rad * 0.5f);
    return {halfHeight * aspect(), halfHeight};
}

// matrices

Matrix4x4 Camera::cameraToWorldMatrix() const {
    // The inverse of worldToCameraMatrix: view space has z pointing backwards.
    return Matrix4x4::TRS(transform()->position(), transform()->rotation(), Vector3::one()) *
           Matrix4x4::Scale({1, 1, -1});
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    Quaternion inv = Quaternion::Inverse(transform()->rotation());
    // Applied from right to left: first the camera's position moves to the origin, then its
    // rotation is undone.
    Matrix4x4 view = Matrix4x4::Rotate(inv) * Matrix4x4::Translate(-transform()->position());
    // From the left-handed world (looking along +Z) to OpenGL's view space (looking along -Z).
    return Matrix4x4::Scale({1, 1, -1}) * view;
}

Matrix4x4 Camera::projectionMatrix() const {
    if (!orthographic_)
        return Matrix4x4::Perspective(fieldOfView_, aspect(), nearClipPlane_, farClipPlane_);
    Vector2 half = HalfExtents();
    return Matrix4x4::Ortho(-half.x, half.x, -half.y, half.y, nearClipPlane_, farClipPlane_);
}

// conversions

Vector3 Camera::WorldToViewportPoint(Vector3 position) const {
    Vector3 local =
        Quaternion::Inverse(transform()->rotation()) * (position - transform()->position());
    Vector2 half = HalfExtents();
    float sx = half.x, sy = half.y;
    if (!orthographic_) {
        // Points on the camera's plane have no picture; keep the numbers finite.
        float z = std::fabs(local.z) > 1e-20f ? local.z : std::copysign(1e-20f, local.z);
        // The visible area grows with depth. With half extents of 1, a point at local (2, 0, 4)
        // has sx = 4 and lands at viewport (0.75, 0.5, 4). Behind the camera z is negative and the
        // picture is mirrored, so callers must check the sign of the returned z.
        sx *= z;
        sy *= z;
    }
    // A zero orthographic size or aspect (broken content) must not divide by zero either.
    auto nonZero = [](float v) { return std::fabs(v) > 1e-30f ? v : std::copysign(1e-30f, v); };
    sx = nonZero(sx);
    sy = nonZero(sy);
    return {(local.x / sx + 1.0f) * 0.5f, (local.y / sy + 1.0f) * 0.5f, local.z};
}

// The inverse of WorldToViewportPoint: viewport x 0.75 at depth 4 with a half width of 1 gives
// local x = 0.5 * 1 * 4 = 2. In perspective a depth of 0 gives the camera's position for any x and
// y.
Vector3 Camera::ViewportToWorldPoint(Vector3 position) const {
    Vector2 half = HalfExtents();
    float z = position.z;
    float scale = orthographic_ ? 1.0f : z;
    Vector3 local{(position.x * 2.0f - 1.0f) * half.x * scale,
                  (position.y * 2.0f - 1.0f) * half.y * scale, z};
    return transform()->position() + transform()->rotation() * local;
}

Vector3 Camera::ViewportToScreenPoint(Vector3 position) const {
    Rect r = pixelRect();
    return {r.x + position.x * r.width, r.y + position.y * r.height, position.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 position) const {
    Rect r = pixelRect();
    // An empty rectangle divides by 1, which keeps the result finite.
    float w = r.width != 0.0f ? r.width : 1.0f, h = r.height != 0.0f ? r.height : 1.0f;
    return {(position.x - r.x) / w, (position.y - r.y) / h, position.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 position) const {
    return ViewportToScreenPoint(WorldToViewportPoint(position));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 position) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(position));
}

// Uses only x and y of `position`; the ray starts on the near plane. Orthographic rays all run
// along forward, while perspective rays spread out from the camera's position.
Ray Camera::ViewportPointToRay(Vector3 position) const {
    Vector3 onNear = ViewportToWorldPoint({position.x, position.y, nearClipPlane_});
    if (orthographic_)
        return Ray(onNear, transform()->forward());
    // Through the point at distance 1, which exists even with a near plane at 0.
    Vector3 onUnit = ViewportToWorldPoint({position.x, position.y, 1.0f});
    return Ray(onNear, onUnit - transform()->position());
}

Ray Camera::ScreenPointToRay(Vector3 position) const {
    return ViewportPointToRay(ScreenToViewportPoint(position));
}

}  // namespace platform
