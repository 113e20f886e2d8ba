#include "content/app/ApplicationObject.h"

#include "framework/audio/RubblexAudioManager.h"
#include "game/progress/RubblexApp.h"
#include "game/puzzle/ResourceProvider.h"
#include "platform/core/GameObject.h"

namespace content {

platform::GameObject* CreateApplicationObject() {
    if (game::RubblexApp* app = game::RubblexApp::Instance())
        return app->gameObject();
    platform::GameObject* go = platform::GameObject::Create("RubblexApp");
    go->AddComponent<game::RubblexApp>();
    go->AddComponent<game::ResourceProvider>();
    go->AddComponent<framework::RubblexAudioManager>();
    return go;
}

}  // namespace content
