/*
 * Reports this scene's start to the app when an app instance exists.
 */
#include "game/puzzle/InterfaceLightMapScene.h"

#include "game/progress/RubblexApp.h"

namespace game {

void InterfaceLightMapScene::Start() {
    if (RubblexApp* app = RubblexApp::Instance())
        app->OnSceneStarted(this);
}

}  // namespace game
