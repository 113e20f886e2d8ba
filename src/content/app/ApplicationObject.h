#pragma once
// The object that carries the game's long-lived services (application, resources, sounds,
// tutorials, the drag threshold) and the world catalogue; made once by the first scene, kept
// across scene loads.
#include <string>

namespace platform {
class GameObject;
}

namespace game {
struct GameImports;
class RubblexApp;
}  // namespace game

namespace content {

// The game's icon: a baked treasure picture (also the desktop entry's icon).
inline constexpr const char* APP_ICON = "Thumbnails/Medieval/treasures/sword";

// The existing one when there is one. The world catalogue comes from "Worlds/Catalogue"; a
// missing or malformed catalogue is logged and the game goes on without worlds.
platform::GameObject* CreateApplicationObject();

// The application object this run made, or nullptr before the first scene makes it (it may
// still be waking).
game::RubblexApp* MadeApplication();

// What the application object hands every scene (the object is made first when there is none).
const game::GameImports& ApplicationImports();

// Hands the application's imports to every component of the loaded scenes that takes them
// (the application object is made first when there is none); each game scene's builder ends
// with it.
const game::GameImports& BindSceneImports();

}  // namespace content
