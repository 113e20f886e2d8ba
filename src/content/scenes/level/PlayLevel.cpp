// The developer options that open a world's scenes as the game hands them over: --play-level W L
// (level L of world W), and --scene World_NN or Level_NN (world N's map, as the universe opens
// it; a level of world N, the first not yet clear, as --play-level opens it).
#include <charconv>
#include <string>

#include "content/app/ApplicationObject.h"
#include "content/scenes/level/LevelHandOver.h"
#include "framework/app/Scenes.h"
#include "game/progress/RubblexApp.h"
#include "platform/app/Options.h"
#include "platform/app/Runner.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace content {
namespace {

// Gives the number only if all of s is one; a leading minus passes, but a leading space or plus
// does not.
std::optional<int> Whole(const std::string& s) {
    int v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // "3x" reads as 3 but stops at the x, so the end check refuses it; an empty string or a number
    // too big for int sets ec.
    if (ec != std::errc() || p != s.data() + s.size())
        return std::nullopt;
    return v;
}

// Answers an error text, or nullopt both when the option is absent and when the level was handed
// over; scene changes only in the second case.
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

// The world index of a scene name "<prefix><digits>", or none.
std::optional<int> WorldOf(const std::string& scene, const std::string& prefix) {
    if (scene.rfind(prefix, 0) != 0)
        return std::nullopt;
    return Whole(scene.substr(prefix.size()));
}

std::optional<std::string> OpenWorldScene(const platform::Options& options, std::string&) {
    if (!options.Has("scene") || options.Has("play-level"))
        return std::nullopt;
    const std::string scene = options.Get("scene");
    if (!platform::SceneManager::HasScene(scene))
        return std::nullopt;  // the program says there is no such scene
    if (auto world = WorldOf(scene, framework::Scenes::LEVEL_PREFIX)) {
        int level = NextLevelToPlay(*world);
        if (level < 0)
            return "--scene " + scene + ": world " + std::to_string(*world) + " has no map";
        if (auto error = HandOverLevel(*world, level))
            return "--scene " + scene + ": " + *error;
    } else if (auto world = WorldOf(scene, framework::Scenes::WORLD_PREFIX)) {
        const game::GameImports& imports = ApplicationImports();
        imports.app.EnsureInitialized();  // its start-up resets the hand-over
        imports.flow.CurrentWorldIndex(*world);
    }
    return std::nullopt;
}

platform::OptionRegistration option({.name = "play-level",
                                     .argNames = {"W", "L"},
                                     .help = "play level L of world W, both from 0",
                                     .developer = true});
platform::StartHookRegistration hook(&PlayLevel);
platform::StartHookRegistration sceneHook(&OpenWorldScene);

}  // namespace
}  // namespace content
