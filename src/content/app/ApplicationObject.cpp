#include "content/app/ApplicationObject.h"

#include "content/ui/CommonUi.h"
#include "content/ui/CommonUiParts.h"
#include "framework/app/ClickCorrector.h"
#include "framework/audio/RubblexAudioManager.h"
#include "game/progress/RewardManager.h"
#include "game/progress/RubblexApp.h"
#include "game/progress/WorldInfoList.h"
#include "game/puzzle/ResourceProvider.h"
#include "game/shell/TutorialManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/resources/Resources.h"

namespace content {
namespace {
void CreateWorldCatalogue() {
    if (game::WorldInfoList::Instance())
        return;
    std::optional<std::string> text = platform::Resources::LoadText("Worlds/Catalogue");
    if (!text) {
        platform::Log::Error("Worlds/Catalogue: the world catalogue is missing");
        return;
    }
    game::WorldCatalogueParse parse = game::ParseWorldCatalogue(*text);
    if (!parse.ok()) {
        platform::Log::Error("Worlds/Catalogue: " + parse.error);
        return;
    }
    game::WorldInfoList::Create(parse.worlds);
}
}  // namespace

platform::GameObject* CreateApplicationObject() {
    if (game::RubblexApp* app = game::RubblexApp::Instance())
        return app->gameObject();
    CreateWorldCatalogue();
    platform::GameObject* go = platform::GameObject::Create("RubblexApp");
    auto* app = go->AddComponent<game::RubblexApp>();
    app->fadeInTemplate = FadeInTemplate();
    app->fadeOutTemplate = FadeOutTemplate();
    app->iconHammer1 = ui::Picture("Ui/hammer");
    go->AddComponent<game::ResourceProvider>();
    go->AddComponent<framework::RubblexAudioManager>();
    go->AddComponent<game::TutorialManager>();
    go->AddComponent<game::RewardManager>();
    go->AddComponent<framework::ClickCorrector>();
    return go;
}

}  // namespace content
