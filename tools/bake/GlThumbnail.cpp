/*
 * Renders treasure models through the engine and recovers their transparency from two opaque
 * frames. Open sets up the window, camera and light once, and Render can then be called for one
 * model after another, adding the treasure for its two frames and removing it again. Both work at
 * the supersampled size, and VoxelThumbnail supplies the framing beforehand and the finishing
 * afterwards. The engine that was current in Open must still be running when Render steps it.
 */
#include "tools/bake/GlThumbnail.h"

#include <algorithm>
#include <vector>

#include "platform/camera/Camera.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/render/Render.h"
#include "platform/window/Window.h"
#include "tools/bake/VoxelThumbnail.h"

namespace bake {

namespace {

using platform::Color;
using platform::Vector3;

constexpr float CAMERA_DISTANCE = 40.0f;  // in front of the cube, all of it within the clip range

}  // namespace

// The camera and light are created as objects of the engine; camera_ is only a borrowed pointer to
// the one Render has to aim.
std::unique_ptr<GlThumbnail> GlThumbnail::Open(int size, std::string* error) {
    const int big = size * VoxelThumbnail::SUPERSAMPLE;
    std::unique_ptr<GlThumbnail> thumbnail(new GlThumbnail(size));
    thumbnail->window_ = platform::Window::Open({big, big, platform::WindowMode::Offscreen}, error);
    if (!thumbnail->window_)
        return nullptr;

    platform::GameObject* cameraObject = platform::GameObject::Create("ThumbnailCamera");
    cameraObject->tag(platform::Camera::MAIN_CAMERA_TAG);
    thumbnail->camera_ = cameraObject->AddComponent<platform::Camera>();
    thumbnail->camera_->orthographic(true);
    thumbnail->camera_->clearFlags(platform::CameraClearFlags::SolidColor);
    thumbnail->camera_->nearClipPlane(0.1f);
    thumbnail->camera_->farClipPlane(CAMERA_DISTANCE * 2);

    platform::GameObject* lightObject = platform::GameObject::Create("ThumbnailLight");
    // The light looks along its own forward axis, so the direction towards the light is negated.
    lightObject->transform()->rotation(
        platform::Quaternion::LookRotation(VoxelThumbnail::ToLight() * -1.0f));
    auto* light = lightObject->AddComponent<platform::Light>();
    light->color(Color::white());
    light->intensity(0.55f);
    platform::RenderSettings::ambientLight(Color(0.52f, 0.52f, 0.52f));
    return thumbnail;
}

GlThumbnail::GlThumbnail(int size) : size_(size) {}
// Defined here because the header only forward-declares Window, and unique_ptr needs the complete
// type to delete it.
GlThumbnail::~GlThumbnail() = default;

std::shared_ptr<platform::Texture2D> GlThumbnail::Render(const platform::Template& treasureTemplate,
                                                         const content::VoxelModel& model) {
    const int big = size_ * VoxelThumbnail::SUPERSAMPLE;
    ThumbnailView view = VoxelThumbnail::Fit(model, big);

    // Cube space is world space: the model stands at (5, 0, 5) as it does in the cube.
    platform::GameObject* treasure = platform::Instantiate(treasureTemplate);
    treasure->transform()->position({5.0f, 0.0f, 5.0f});
    platform::Transform* cam = camera_->transform();
    cam->rotation(platform::Quaternion::LookRotation(view.forward, view.up));
    cam->position(view.Center(big) - view.forward * CAMERA_DISTANCE);
    // Half the view's height in world units, with scale in pixels per unit: 512 pixels at scale 32
    // give 8, so 16 units fill the frame.
    camera_->orthographicSize(big * 0.5f / view.scale);

    // The background has to be set before the step, which draws the frame that is then read back.
    auto shoot = [&](Color background) {
        camera_->backgroundColor(background);
        platform::Engine::Current().Step();
        return platform::RenderPipeline::Current().ReadLastFrame();
    };
    std::shared_ptr<platform::Texture2D> overBlack = shoot(Color::black());
    std::shared_ptr<platform::Texture2D> overWhite = shoot(Color::white());
    // Removed before the frames are checked, so a failed read does not leave this treasure
    // standing in the next picture.
    platform::DestroyImmediate(treasure);
    if (!overBlack || !overWhite || overBlack->width() != big || overBlack->height() != big)
        return nullptr;

    // Over black a pixel is a c; over white a c + (1 - a): the difference is the coverage.
    std::vector<Color> faces(static_cast<size_t>(big) * big);
    for (int y = 0; y < big; ++y) {
        for (int x = 0; x < big; ++x) {
            Color b = overBlack->GetPixel(x, y), w = overWhite->GetPixel(x, y);
            // For a colour of 0.8 at coverage 0.5, black gives 0.4 and white 0.9: a = 1 - 0.5 =
            // 0.5. The three channels are averaged and the result clamped against rounding.
            float a =
                std::clamp(1.0f - ((w.r - b.r) + (w.g - b.g) + (w.b - b.b)) / 3.0f, 0.0f, 1.0f);
            // Dividing by a undoes the blend with black (0.4 / 0.5 = 0.8). The threshold makes a
            // single 8-bit step, 1/255 = 0.0039, count as clear and keeps a away from zero.
            faces[y * big + x] = a > 0.004f ? Color(b.r / a, b.g / a, b.b / a, a) : Color::clear();
        }
    }
    return VoxelThumbnail::Finish(model, std::move(faces), size_);
}

}  // namespace bake
