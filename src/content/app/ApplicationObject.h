#pragma once
// The object that carries the game's long-lived services (application, resources, sounds); made
// once by the first scene, kept across scene loads.
namespace platform {
class GameObject;
}

namespace content {

// The existing one when there is one.
platform::GameObject* CreateApplicationObject();

}  // namespace content
