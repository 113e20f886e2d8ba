#pragma once
// How the world maps are seen: the camera rides 81 units up and looks down at this angle.
namespace content {

inline constexpr float WORLD_CAMERA_PITCH = 48.0f;
inline constexpr float WORLD_CAMERA_FIELD_OF_VIEW = 66.0f;

}  // namespace content
