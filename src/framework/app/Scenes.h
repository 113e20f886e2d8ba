#pragma once
// The names of the game's scenes, and the two name builders of the world and level scenes.
#include <string>

namespace framework {

struct Scenes {
    static constexpr const char* START = "Start";
    static constexpr const char* SETTINGS = "Settings";
    static constexpr const char* UNIVERSE = "Universe";
    static constexpr const char* SCULPTOR = "Sculptor";
    static constexpr const char* SHOP = "Shop";
    static constexpr const char* INTRO = "Intro";
    static constexpr const char* END = "End";
    static constexpr const char* BALLMACHINE = "Ballmachine";
    static constexpr const char* AGREEMENT = "Agreement";
    static constexpr const char* FEEDBACK = "Feedback";
    static constexpr const char* APPS = "Apps";
    static constexpr const char* ABOUT = "About";
    static constexpr const char* WORLD_PREFIX = "World_";
    static constexpr const char* LEVEL_PREFIX = "Level_";

    // "World_00", "World_07", "World_12": the index with at least two digits.
    static std::string GetWorldSceneName(int worldIndex);
    static std::string GetLevelSceneName(int worldIndex);
};

// A scene change under way: from the active scene to the one being loaded.
class SceneTransition {
  public:
    SceneTransition(std::string sceneFrom, std::string sceneTo)
        : sceneFrom_(std::move(sceneFrom)), sceneTo_(std::move(sceneTo)) {}
    const std::string& SceneFrom() const { return sceneFrom_; }
    const std::string& SceneTo() const { return sceneTo_; }
    // The same two scenes in either direction; false for none.
    bool Matches(const SceneTransition* other) const;

  private:
    std::string sceneFrom_;
    std::string sceneTo_;
};

}  // namespace framework
