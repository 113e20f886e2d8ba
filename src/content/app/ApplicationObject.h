#pragma once
// The object that carries the game's long-lived services (application, resources, sounds,
// tutorials, the drag threshold) and the world catalogue; made once by the first scene, kept
// across scene loads.
#include <string>

namespace platform {
class GameObject;
}

namespace content {

// The game's icon: a baked treasure picture (also the desktop entry's icon).
inline constexpr const char* APP_ICON = "Thumbnails/Medieval/treasures/sword";

// The existing one when there is one. The world catalogue comes from "Worlds/Catalogue"; a
// missing or malformed catalogue is logged and the game goes on without worlds.
platform::GameObject* CreateApplicationObject();

}  // namespace content
