/*
 * Announces this scene to the app as soon as it starts.
 */
#include "game/puzzle/InterfaceLightMapScene.h"

#include "game/progress/RubblexApp.h"

namespace game {

void InterfaceLightMapScene::Start() {
    Imports().app.OnSceneStarted(this);
}

}  // namespace game
