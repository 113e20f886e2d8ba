#pragma once
// What the game's scene controllers and panels are handed when their scene is built: the
// application's parts (the progress store, the scene flow, the banner rule) and the run's
// long-lived services. All of them live on the application object, which outlives every scene,
// so a component that holds the imports uses them without asking whether they are there.
namespace platform {
class GameObject;
}

namespace game {

class BannerRule;
class ProgressStore;
class RewardManager;
class RubblexApp;
class SceneFlow;
class WorldInfoList;
// carried for the layers above, which include their headers
class ResourceProvider;
class TutorialManager;

struct GameImports {
    RubblexApp& app;
    const ProgressStore& progress;
    SceneFlow& flow;
    BannerRule& banner;
    WorldInfoList& worlds;
    RewardManager& rewards;
    TutorialManager& tutorials;
    ResourceProvider& resources;
};

// A component that is handed the imports: the builder of its scene hands them over before the
// component wakes; what the component makes later it hands them on to.
class ImportsUser {
  public:
    virtual ~ImportsUser() = default;
    void BindImports(const GameImports& value) { imports = &value; }

  protected:
    const GameImports& Imports() const { return *imports; }

  private:
    const GameImports* imports = nullptr;
};

// Hands the imports to every component of the loaded scenes that takes them, inactive ones too.
void HandImportsToScene(const GameImports& imports);
// The same for what was made from a template at run time: the object and all below it.
void HandImportsBelow(const GameImports& imports, platform::GameObject* root);

}  // namespace game
