#pragma once
// Scenes: named builders registered once; loading one replaces the current scene at the end of
// the frame. Objects marked with DontDestroyOnLoad live in a scene of their own and survive.
// One scene can be kept under the active one (a screen shown over a level) and brought back as
// it was.
#include <functional>
#include <string>
#include <vector>

namespace platform {

class GameObject;

class Scene {
  public:
    const std::string& name() const { return name_; }
    const std::vector<GameObject*>& GetRootGameObjects() const {
        Compact();
        return roots_;
    }
    bool isLoaded() const { return loaded_; }

  private:
    friend class Engine;
    friend class GameObject;
    friend class Transform;
    void RemoveRoot(GameObject* root);
    void MarkRootGone() { hasGaps_ = true; }
    void Compact() const;  // closes the gaps left by destroyed roots
    std::vector<GameObject*>& roots() {
        Compact();
        return roots_;
    }

    std::string name_;
    mutable std::vector<GameObject*> roots_;
    mutable bool hasGaps_ = false;
    bool loaded_ = false;
};

struct SceneManager {
    using Builder = std::function<void()>;
    // The registry is program wide: content registers its scenes once at start-up.
    static void RegisterScene(const std::string& name, Builder builder);
    static bool HasScene(const std::string& name);
    static std::vector<std::string> SceneNames();
    // Replaces the active scene at the end of this frame. An unknown name is logged and ignored.
    // A kept scene stays kept.
    static bool LoadScene(const std::string& name);
    // Loads `name` over the active scene at the end of this frame: the active scene is kept
    // under it, its roots deactivated (OnDisable runs, routines stop) and out of every search,
    // until ReturnToKeptScene brings it back. A scene kept before is destroyed.
    static bool LoadSceneOver(const std::string& name);
    // At the end of this frame the active scene is destroyed and the kept one is active again,
    // the roots that were active activated again (OnEnable runs; Start does not run again).
    // False, and nothing happens, when no scene is kept.
    static bool ReturnToKeptScene();
    // Destroys the kept scene at the end of this frame (nothing when none is kept).
    static void DropKeptScene();
    // The scene kept under the active one, or nullptr.
    static const Scene* KeptScene();
    static const Scene& GetActiveScene();
};

// Registers a scene from a static object in content code:
//   static platform::SceneRegistration reg("Level_00", &BuildLevel);
struct SceneRegistration {
    SceneRegistration(const std::string& name, SceneManager::Builder builder) {
        SceneManager::RegisterScene(name, std::move(builder));
    }
};

// Moves the object's root into the scene that survives loads.
void DontDestroyOnLoad(GameObject* object);

}  // namespace platform
