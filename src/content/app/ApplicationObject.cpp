#include "content/app/ApplicationObject.h"

#include "content/ui/CommonUi.h"
#include "content/ui/CommonUiParts.h"
#include "framework/ads/AdManager.h"
#include "framework/ads/Gdpr.h"
#include "framework/ads/HouseAdSdk.h"
#include "framework/app/ClickCorrector.h"
#include "framework/app/Scenes.h"
#include "framework/device/ui/MireloToast.h"
#include "framework/screens/AppInfo.h"
#include "game/progress/RewardManager.h"
#include "game/progress/RubblexApp.h"
#include "game/progress/RubblexAudioManager.h"
#include "game/progress/StoreNotice.h"
#include "game/progress/WorldInfoList.h"
#include "game/puzzle/ResourceProvider.h"
#include "game/shell/TutorialManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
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
    // A world the game cannot show is said at start, not when the player walks to it.
    for (size_t k = 0; k < parse.worlds.size(); ++k) {
        const std::string& name = parse.worlds[k].internalName;
        std::string scene = framework::Scenes::GetWorldSceneName(static_cast<int>(k));
        if (!platform::SceneManager::HasScene(scene))
            platform::Log::Error("Worlds/Catalogue: world " + std::to_string(k) + " (" +
                                 platform::Log::Quote(name) + ") has no scene \"" + scene +
                                 "\" in this build");
        if (!platform::Resources::Exists("Maps/" + name, {".map"}))
            platform::Log::Error("Worlds/Catalogue: world " + std::to_string(k) + " (" +
                                 platform::Log::Quote(name) + ") has no map 'Maps/" + name +
                                 ".map' in the assets");
    }
    game::WorldInfoList::Create(parse.worlds);
}

// The house ads: the maker's other apps of the catalogue, each with its icon file.
std::vector<framework::HouseAd> HouseAds() {
    std::vector<framework::HouseAd> ads;
    for (int id = 0; id < framework::AppInfo::NUM_APPS; ++id) {
        if (id == static_cast<int>(framework::AppInfo::AppId::Rubblex))
            continue;
        std::string key = framework::AppInfo::Key(id);
        std::string icon =
            platform::Resources::FindFile(framework::AppInfo::IconPath(id), {".png"}).value_or("");
        ads.push_back(
            {"AppName" + key, "AppDesc" + key, icon, framework::AppInfo::AndroidStoreUrl(id)});
    }
    return ads;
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
    go->AddComponent<game::RubblexAudioManager>();
    go->AddComponent<game::TutorialManager>();
    go->AddComponent<game::RewardManager>();
    go->AddComponent<framework::ClickCorrector>();
    framework::Gdpr::InstallService();
    auto* ads = go->AddComponent<framework::AdManager>();
    ads->sdk = std::make_unique<framework::HouseAdSdk>(HouseAds());
    go->AddComponent<framework::MireloToast>();
    go->AddComponent<game::StoreNotice>();
    app->imageAgreementIcon = ui::Picture(APP_ICON);
    app->imageFeedback = ui::Picture("Thumbnails/Medieval/treasures/goblet");
    return go;
}

}  // namespace content
