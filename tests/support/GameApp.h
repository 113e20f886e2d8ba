#pragma once
// For tests that build their scene by hand: the application object with the services every
// scene is handed (the world catalogue, rewards, tutorials, resources), made as the program
// makes them, over the engine's in-memory store. Header only: the tests that use it link the
// game's libraries themselves.
#include <vector>

#include "game/progress/GameImports.h"
#include "game/progress/RewardManager.h"
#include "game/progress/RubblexApp.h"
#include "game/progress/WorldInfoList.h"
#include "game/puzzle/ResourceProvider.h"
#include "game/shell/TutorialManager.h"
#include "platform/core/GameObject.h"

namespace testsupport {

// The first two worlds of the catalogue, as most tests need them.
inline std::vector<game::WorldCatalogueEntry> TwoWorlds() {
    return {{"Medieval", 3, 29, 28, -60.0f, "WorldNameMedieval"},
            {"Western", 4, 29, 28, -60.0f, "WorldNameWestern"}};
}

// The application object and its services; the catalogue is made from `worlds` unless one
// exists. Its start-up runs on the next frame, as in the game.
inline game::RubblexApp* CreateGameApp(const std::vector<game::WorldCatalogueEntry>& worlds) {
    game::WorldInfoList* list = game::WorldInfoList::Create(worlds);
    platform::GameObject* go = platform::GameObject::Create("App");
    auto* app = go->AddComponent<game::RubblexApp>();
    auto* resources = go->AddComponent<game::ResourceProvider>();
    auto* tutorials = go->AddComponent<game::TutorialManager>();
    auto* rewards = go->AddComponent<game::RewardManager>();
    app->SetImports({*app, app->Progress(), app->Flow(), app->Banner(), *list, *rewards, *tutorials,
                     *resources});
    return app;
}

// Hands the application's imports to everything the test has built so far, as a scene's
// builder does at its end.
inline void HandImports(game::RubblexApp* app) {
    game::HandImportsToScene(app->Imports());
}

}  // namespace testsupport
