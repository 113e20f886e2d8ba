/*
 * Builds the one game object that carries the long-lived services, and hands its imports to
 * scenes. The first call reads and checks the world catalogue, adds the service components,
 * bundles references to them as the imports, and gives those to the object itself. Later calls
 * find the application through a slot kept as an engine service and return the same object. The
 * scene-facing functions at the end go through that same path, so a scene can ask for imports
 * without knowing whether the object exists yet.
 */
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
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/resources/Resources.h"

namespace content {
namespace {
// Without a catalogue (missing or malformed) the game goes on with no worlds.
game::WorldInfoList* CreateWorldCatalogue() {
    std::optional<std::string> text = platform::Resources::LoadText("Worlds/Catalogue");
    if (!text) {
        platform::Log::Error("Worlds/Catalogue: the world catalogue is missing");
        // An empty list, not a null pointer: CreateApplicationObject dereferences the result when
        // it fills the imports.
        return game::WorldInfoList::Create({});
    }
    game::WorldCatalogueParse parse = game::ParseWorldCatalogue(*text);
    if (!parse.ok()) {
        platform::Log::Error("Worlds/Catalogue: " + parse.error);
        return game::WorldInfoList::Create({});
    }
    // A world the game cannot show is said at start, not when the player walks to it.
    for (size_t k = 0; k < parse.worlds.size(); ++k) {
        // A world's map is found by its internal name but its scene by its position in the
        // catalogue, so the order of the entries matters: the third one (k = 2) needs the scene
        // that GetWorldSceneName(2) names.
        const std::string& name = parse.worlds[k].internalName;
        std::string scene = framework::Scenes::GetWorldSceneName(static_cast<int>(k));
        // Both checks only log. The world stays in the list, so the worlds after it keep their
        // indexes.
        if (!platform::SceneManager::HasScene(scene))
            platform::Log::Error("Worlds/Catalogue: world " + std::to_string(k) + " (" +
                                 platform::Log::Quote(name) + ") has no scene \"" + scene +
                                 "\" in this build");
        if (!platform::Resources::Exists("Maps/" + name, {".map"}))
            platform::Log::Error("Worlds/Catalogue: world " + std::to_string(k) + " (" +
                                 platform::Log::Quote(name) + ") has no map 'Maps/" + name +
                                 ".map' in the assets");
    }
    return game::WorldInfoList::Create(parse.worlds);
}

// The application object this run made: there from its making on, before it wakes (and takes
// its place as the one application), so a scene's builder that asks twice gets the same one.
struct MadeApplicationPlace : platform::EngineService {
    platform::Ref<game::RubblexApp> app;
};

// The house ads: the maker's other apps of the catalogue, each with its icon file.
std::vector<framework::HouseAd> HouseAds() {
    std::vector<framework::HouseAd> ads;
    for (int id = 0; id < framework::AppInfo::NUM_APPS; ++id) {
        if (id == static_cast<int>(framework::AppInfo::AppId::Rubblex))
            continue;
        std::string key = framework::AppInfo::Key(id);
        // An app without an icon file still gets its ad, with an empty icon path.
        std::string icon =
            platform::Resources::FindFile(framework::AppInfo::IconPath(id), {".png"}).value_or("");
        // The first two are built from the app's key: a key "Foo" gives "AppNameFoo" and
        // "AppDescFoo".
        ads.push_back(
            {"AppName" + key, "AppDesc" + key, icon, framework::AppInfo::AndroidStoreUrl(id)});
    }
    return ads;
}
}  // namespace

platform::GameObject* CreateApplicationObject() {
    // A reference to the slot itself, so the assignment to it further down is what later calls
    // find.
    platform::Ref<game::RubblexApp>& made =
        platform::Engine::Current().Service<MadeApplicationPlace>().app;
    if (game::RubblexApp* app = made.Get())
        return app->gameObject();
    game::WorldInfoList* worlds = CreateWorldCatalogue();
    platform::GameObject* go = platform::GameObject::Create("RubblexApp");
    auto* app = go->AddComponent<game::RubblexApp>();
    // Filled before the other components are added, so a call back into this function from one of
    // them gets this object instead of building a second.
    made = app;
    app->fadeInTemplate = FadeInTemplate();
    app->fadeOutTemplate = FadeOutTemplate();
    app->iconHammer1 = ui::Picture("Ui/hammer");
    auto* resources = go->AddComponent<game::ResourceProvider>();
    go->AddComponent<game::RubblexAudioManager>();
    auto* tutorials = go->AddComponent<game::TutorialManager>();
    auto* rewards = go->AddComponent<game::RewardManager>();
    // The imports hold what these pointers refer to, so the catalogue and the resource, tutorial
    // and reward components have to be made first.
    app->SetImports({*app, app->Progress(), app->Flow(), app->Banner(), *worlds, *rewards,
                     *tutorials, *resources});
    go->AddComponent<framework::ClickCorrector>();
    framework::Gdpr::InstallService();
    auto* ads = go->AddComponent<framework::AdManager>();
    ads->sdk = std::make_unique<framework::HouseAdSdk>(HouseAds());
    go->AddComponent<framework::MireloToast>();
    go->AddComponent<game::StoreNotice>();
    app->imageAgreementIcon = ui::Picture(APP_ICON);
    app->imageFeedback = ui::Picture("Thumbnails/Medieval/treasures/goblet");
    // Comes last: it needs the imports set above, and by now every component added here is on the
    // object.
    game::HandImportsBelow(app->Imports(), go);
    return go;
}

game::RubblexApp* MadeApplication() {
    return platform::Engine::Current().Service<MadeApplicationPlace>().app.Get();
}

const game::GameImports& ApplicationImports() {
    return CreateApplicationObject()->GetComponent<game::RubblexApp>()->Imports();
}

const game::GameImports& BindSceneImports() {
    const game::GameImports& imports = ApplicationImports();
    game::HandImportsToScene(imports);
    return imports;
}

}  // namespace content
