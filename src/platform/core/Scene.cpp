/*
 * Keeps the registry of scene builders and carries out scene changes for the engine. A load
 * request only records a name; a later step destroys the old roots, puts an empty scene in place
 * and runs the builder to fill it. Roots moved to the persistent scene are no longer in the active
 * scene's list, which is how they survive.
 */
#include "platform/core/Scene.h"

#include <map>

#include "platform/core/Engine.h"
#include "platform/core/EngineInternal.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"

namespace platform {
namespace {
// Built on first use, because content registers scenes from static objects whose order across
// files is not fixed.
std::map<std::string, SceneManager::Builder>& Registry() {
    static std::map<std::string, SceneManager::Builder> registry;
    return registry;
}
}  // namespace

void SceneManager::RegisterScene(const std::string& name, Builder builder) {
    // Registering a name again replaces its earlier builder.
    Registry()[name] = std::move(builder);
}

bool SceneManager::HasScene(const std::string& name) {
    return Registry().count(name) != 0;
}

std::vector<std::string> SceneManager::SceneNames() {
    std::vector<std::string> names;
    for (auto& [name, builder] : Registry())
        names.push_back(name);
    return names;
}

bool SceneManager::LoadScene(const std::string& name) {
    return Engine::Current().RequestSceneLoad(name);
}

const Scene& SceneManager::GetActiveScene() {
    return Engine::Current().activeScene();
}

void DontDestroyOnLoad(GameObject* object) {
    if (!object)
        return;
    // Moves the whole tree: calling this on a child also keeps its parents and siblings.
    EngineInternal::MoveToPersistent(Engine::Current(), object->transform()->root()->gameObject());
}

// The engine's side of scene loading lives with the registry it reads.
bool Engine::RequestSceneLoad(const std::string& name) {
    if (!SceneManager::HasScene(name)) {
        Log::Error("LoadScene: there is no scene named '" + name + "'");
        return false;
    }
    // A second request before the load happens replaces the first.
    pendingScene_ = name;
    hasPendingScene_ = true;
    return true;
}

void Engine::LoadPendingScene() {
    if (!hasPendingScene_)
        return;
    // Cleared before the work, so a load requested by the builder stays pending for a later call.
    hasPendingScene_ = false;
    // Copied because destroying roots can change the scene's own list during the loop.
    std::vector<GameObject*> roots = activeScene_->roots();
    for (GameObject* root : roots)
        DestroyNow(root);
    FreeGraveyard();  // the old scene's list must drop its roots before the scene goes
    auto scene = std::make_unique<Scene>();
    scene->name_ = pendingScene_;
    scene->loaded_ = true;
    activeScene_->loaded_ = false;
    // In place before the builder runs, since objects created without a parent go to the active
    // scene.
    activeScene_ = std::move(scene);
    SceneManager::Builder builder = Registry()[pendingScene_];
    ConstructionScope scope;
    builder();
}

void Scene::RemoveRoot(GameObject* root) {
    Compact();
    std::erase(roots_, root);
}

void Scene::Compact() const {
    if (!hasGaps_)
        return;
    // Reads each root's life flag, so a destroyed root's memory must last until this has run.
    std::erase_if(roots_, [](const GameObject* g) { return !g->IsAlive(); });
    hasGaps_ = false;
}

void Engine::MoveToPersistent(GameObject* root) {
    Scene* from = root->scene_;
    if (from == &persistent_)
        return;
    if (from)
        from->RemoveRoot(root);
    persistent_.roots_.push_back(root);
    root->scene_ = &persistent_;
}

std::vector<Scene*> Engine::LoadedScenes() {
    return {activeScene_.get(), &persistent_};
}

}  // namespace platform
