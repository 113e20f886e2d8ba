/*
 * Keeps the table of scene builders by name and carries out scene changes. A SceneManager call for
 * a load, a return or a drop only records a request in the engine; LoadPendingScene later takes
 * the drop first, then the one pending load. The registry is filled before a load can be accepted,
 * because RequestSceneLoad refuses unknown names. DontDestroyOnLoad is the exception to the delay:
 * it moves the root between scene lists at once.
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
// The map is built on first use, so static SceneRegistration objects in other source files can
// fill it whatever order they are constructed in.
std::map<std::string, SceneManager::Builder>& Registry() {
    static std::map<std::string, SceneManager::Builder> registry;
    return registry;
}
}  // namespace

// Registering a name again replaces its builder.
void SceneManager::RegisterScene(const std::string& name, Builder builder) {
    Registry()[name] = std::move(builder);
}

bool SceneManager::HasScene(const std::string& name) {
    return Registry().count(name) != 0;
}

// Names come out in alphabetical order, the map's own, not in the order of registration.
std::vector<std::string> SceneManager::SceneNames() {
    std::vector<std::string> names;
    for (auto& [name, builder] : Registry())
        names.push_back(name);
    return names;
}

bool SceneManager::LoadScene(const std::string& name) {
    return Engine::Current().RequestSceneLoad(name);
}

bool SceneManager::LoadSceneOver(const std::string& name) {
    return Engine::Current().RequestSceneLoad(name, true);
}

bool SceneManager::ReturnToKeptScene() {
    return Engine::Current().RequestReturnToKeptScene();
}

void SceneManager::DropKeptScene() {
    Engine::Current().RequestDropKeptScene();
}

const Scene* SceneManager::KeptScene() {
    return Engine::Current().keptScene();
}

const Scene& SceneManager::GetActiveScene() {
    return Engine::Current().activeScene();
}

void DontDestroyOnLoad(GameObject* object) {
    if (!object)
        return;
    EngineInternal::MoveToPersistent(Engine::Current(), object->transform()->root()->gameObject());
}

// The engine's side of scene loading lives with the registry it reads.
bool Engine::RequestSceneLoad(const std::string& name, bool keepActive) {
    if (!SceneManager::HasScene(name)) {
        Log::Error("LoadScene: there is no scene named '" + name + "'");
        return false;
    }
    // There is one slot, so the last accepted request of a frame wins: LoadScene("A") followed by
    // LoadSceneOver("B") loads only B, over the active scene.
    pendingScene_ = name;
    pendingLoad_ = keepActive ? PendingLoad::KeepActive : PendingLoad::Replace;
    return true;
}

bool Engine::RequestReturnToKeptScene() {
    if (!kept_)
        return false;
    pendingLoad_ = PendingLoad::ReturnToKept;
    // Cancels a drop asked for earlier in the frame, which would otherwise destroy the kept scene
    // before the return is reached.
    dropKept_ = false;
    return true;
}

void Engine::RequestDropKeptScene() {
    if (kept_)
        dropKept_ = true;
}

void Engine::DestroyRoots(Scene& scene) {
    // Walks a copy, so changes to the scene's own root list during destruction cannot invalidate
    // the loop.
    std::vector<GameObject*> roots = scene.roots();
    for (GameObject* root : roots)
        DestroyNow(root);
    FreeGraveyard();  // the scene's list must drop its roots before the scene goes
}

void Engine::LoadPendingScene() {
    if (dropKept_ && kept_) {
        DestroyRoots(*kept_);
        kept_.reset();
        keptActiveRoots_.clear();
    }
    dropKept_ = false;
    PendingLoad load = pendingLoad_;
    // Cleared before any scene code runs, so a request made by a builder or an OnDisable survives
    // for the next call.
    pendingLoad_ = PendingLoad::None;
    if (load == PendingLoad::None)
        return;
    if (load == PendingLoad::ReturnToKept) {
        if (!kept_)
            return;
        DestroyRoots(*activeScene_);
        activeScene_ = std::move(kept_);
        activeScene_->loaded_ = true;
        std::vector<std::pair<GameObject*, LifeRef>> roots;
        roots.swap(keptActiveRoots_);
        // The raw pointer may outlive its root; the LifeRef beside it tells whether it can still
        // be used.
        for (auto& [root, life] : roots)
            if (life->alive)
                root->SetActive(true);
        return;
    }
    if (load == PendingLoad::KeepActive) {
        if (kept_)
            DestroyRoots(*kept_);
        keptActiveRoots_.clear();
        // Until no root is active: an OnDisable may make a root of its own.
        for (bool deactivated = true; deactivated;) {
            deactivated = false;
            std::vector<GameObject*> roots = activeScene_->roots();
            for (GameObject* root : roots) {
                // An OnDisable earlier in this pass may have destroyed or deactivated this root.
                // Roots that were already inactive are not recorded, so they stay inactive when
                // the scene returns.
                if (!root->IsAlive() || !root->activeSelf())
                    continue;
                keptActiveRoots_.emplace_back(root, root->Life());
                root->SetActive(false);
                deactivated = true;
            }
        }
        activeScene_->loaded_ = false;
        kept_ = std::move(activeScene_);
    } else {
        DestroyRoots(*activeScene_);
        activeScene_->loaded_ = false;
    }
    auto scene = std::make_unique<Scene>();
    scene->name_ = pendingScene_;
    scene->loaded_ = true;
    // The new scene becomes active before its builder runs, so GetActiveScene already answers it
    // during the build.
    activeScene_ = std::move(scene);
    // A copy of the builder runs, so registering the same name during the build cannot destroy the
    // function being executed.
    SceneManager::Builder builder = Registry()[pendingScene_];
    ConstructionScope scope;
    builder();
}

void Scene::RemoveRoot(GameObject* root) {
    Compact();
    std::erase(roots_, root);
}

// Asks each listed root whether it is alive, so it has to run before the memory of destroyed roots
// is freed.
void Scene::Compact() const {
    if (!hasGaps_)
        return;
    std::erase_if(roots_, [](const GameObject* g) { return !g->IsAlive(); });
    hasGaps_ = false;
}

// A root belongs to one scene's list at a time: it leaves the old list before joining the
// persistent one, and its back pointer follows.
void Engine::MoveToPersistent(GameObject* root) {
    Scene* from = root->scene_;
    if (from == &persistent_)
        return;
    if (from)
        from->RemoveRoot(root);
    persistent_.roots_.push_back(root);
    root->scene_ = &persistent_;
}

// The kept scene is left out, so callers that walk this list do not reach its objects.
std::vector<Scene*> Engine::LoadedScenes() {
    return {activeScene_.get(), &persistent_};
}

}  // namespace platform
