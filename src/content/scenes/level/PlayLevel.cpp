// How the program opens a level until the world maps exist:
//  - --play-level W L (a developer option) hands level L of world W over and opens its scene;
//  - a plain start opens the scene "Start", which hands over the first world's next level;
//  - the scene "World_00", where a level's next button leads, hands over the next level.
#include <charconv>
#include <string>

#include "content/scenes/level/LevelHandOver.h"
#include "framework/app/Scenes.h"
#include "game/progress/RubblexApp.h"
#include "platform/app/Options.h"
#include "platform/app/Runner.h"
#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace content {
namespace {

std::optional<int> Whole(const std::string& s) {
    int v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size())
        return std::nullopt;
    return v;
}

std::optional<std::string> PlayLevel(const platform::Options& options, std::string& scene) {
    if (!options.Has("play-level"))
        return std::nullopt;
    const auto& args = options.Args("play-level");
    auto world = Whole(args[0]);
    auto level = Whole(args[1]);
    if (!world || !level)
        return "--play-level needs two whole numbers: the world and the level (from 0)";
    if (auto error = HandOverLevel(*world, *level))
        return "--play-level: " + *error;
    scene = framework::Scenes::GetLevelSceneName(*world);
    return std::nullopt;
}

// Stands in for the first world's map: hands over the next level and opens it.
class NextLevelRunner : public platform::Component {
  protected:
    void Start() override {
        game::RubblexApp* app = game::RubblexApp::Instance();
        int level = NextLevelToPlay(0, app ? app->CurrentLevelIndex() : -1);
        if (level < 0)
            return;
        if (auto error = HandOverLevel(0, level)) {
            platform::Log::Error(*error);
            return;
        }
        game::RubblexApp::LoadRubblexScene(framework::Scenes::GetLevelSceneName(0));
    }
};

platform::OptionRegistration option({"play-level",
                                     {"W", "L"},
                                     "play level L of world W, both from 0 (developer option)"});
platform::StartHookRegistration hook(&PlayLevel);
platform::SceneRegistration nextLevel("World_00", [] {
    platform::GameObject::Create("NextLevel")->AddComponent<NextLevelRunner>();
});

}  // namespace
}  // namespace content
