#pragma once
// The camera module: a Camera component that looks along its object's +Z (Y up), with a
// perspective (vertical field of view) or orthographic projection into a viewport of the
// screen, and the conversions between screen pixels, viewport units, rays and world points.
//
//   Camera::main()        the first active, enabled camera on an object tagged "MainCamera"
//   Camera::allCameras()  every active, enabled camera in creation order
//   ScreenPointToRay      a tap to a physics ray (origin on the near plane)
//   WorldToScreenPoint    pixels (origin bottom-left) and z = distance along the view
//   ScreenToWorldPoint    back from pixels and a distance along the view
//   Viewport...           the same in viewport units (0..1 across the camera's rect)
//   worldToCameraMatrix,  OpenGL matrices: view space looks down -Z (right-handed), clip
//   projectionMatrix      space maps near..far to NDC z -1..1; the flip from this left-handed
//                         world turns clockwise front faces into clockwise faces on screen
//                         (the renderer sets glFrontFace(GL_CW))
//
// Screen size comes from platform::Screen; pixelRect follows it through the normalised rect.
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Ray.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace platform {

// What the renderer clears before drawing this camera.
enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

class Camera : public Component {
  public:
    Camera();

    static constexpr const char* MAIN_CAMERA_TAG = "MainCamera";
    static Camera* main();
    static std::vector<Camera*> allCameras();

    // projection
    bool orthographic() const { return orthographic_; }
    void orthographic(bool value) { orthographic_ = value; }
    float fieldOfView() const { return fieldOfView_; }            // vertical, degrees
    void fieldOfView(float value);                                // kept within 0.00001 .. 179
    float orthographicSize() const { return orthographicSize_; }  // half the view's height
    void orthographicSize(float value) { orthographicSize_ = value; }
    float nearClipPlane() const { return nearClipPlane_; }
    void nearClipPlane(float value) { nearClipPlane_ = value; }
    float farClipPlane() const { return farClipPlane_; }
    void farClipPlane(float value) { farClipPlane_ = value; }
    // Width over height of the viewport unless set; ResetAspect goes back to that.
    float aspect() const;
    void aspect(float value) { aspect_ = value; }
    void ResetAspect() { aspect_ = 0.0f; }

    // viewport
    Rect rect() const { return rect_; }  // normalised: (0, 0, 1, 1) is the whole screen
    void rect(Rect value) { rect_ = value; }
    Rect pixelRect() const;  // pixels, origin bottom-left
    void pixelRect(Rect value);
    int pixelWidth() const;
    int pixelHeight() const;

    // for the renderer
    float depth() const { return depth_; }  // lower depths draw first
    void depth(float value) { depth_ = value; }
    CameraClearFlags clearFlags() const { return clearFlags_; }
    void clearFlags(CameraClearFlags value) { clearFlags_ = value; }
    Color backgroundColor() const { return backgroundColor_; }
    void backgroundColor(Color value) { backgroundColor_ = value; }
    int cullingMask() const { return cullingMask_; }  // layer bits drawn
    void cullingMask(int value) { cullingMask_ = value; }

    // matrices (the object's scale plays no part)
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 cameraToWorldMatrix() const;
    Matrix4x4 projectionMatrix() const;

    // conversions; z is the distance along the view direction in world units
    Vector3 WorldToScreenPoint(Vector3 position) const;
    Vector3 WorldToViewportPoint(Vector3 position) const;
    Vector3 ScreenToWorldPoint(Vector3 position) const;
    Vector3 ViewportToWorldPoint(Vector3 position) const;
    Vector3 ScreenToViewportPoint(Vector3 position) const;
    Vector3 ViewportToScreenPoint(Vector3 position) const;
    Ray ScreenPointToRay(Vector3 position) const;
    Ray ScreenPointToRay(Vector2 position) const { return ScreenPointToRay(Vector3(position)); }
    Ray ViewportPointToRay(Vector3 position) const;

    uint64_t creationOrder() const { return creationOrder_; }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    // half width and half height of the view at distance 1 (perspective) or in all (orthographic)
    Vector2 HalfExtents() const;

    bool orthographic_ = false;
    float fieldOfView_ = 60.0f;
    float orthographicSize_ = 5.0f;
    float nearClipPlane_ = 0.3f;
    float farClipPlane_ = 1000.0f;
    float aspect_ = 0.0f;  // 0: from the viewport
    Rect rect_{0, 0, 1, 1};
    float depth_ = 0.0f;
    CameraClearFlags clearFlags_ = CameraClearFlags::Skybox;
    Color backgroundColor_{0.19215687f, 0.3019608f, 0.4745098f, 0.0f};
    int cullingMask_ = ~0;
    uint64_t creationOrder_;
    bool registered_ = false;
};

}  // namespace platform
