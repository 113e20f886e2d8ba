// Developer option --play-level W L: fills the hand-over state as the world map does (the level's
// solutions, the real treasure first, with their pictures) and opens the level scene of world W.
#include <charconv>
#include <string>

#include "content/app/ApplicationObject.h"
#include "game/map/WorldMapFile.h"
#include "game/progress/RubblexApp.h"
#include "game/progress/WorldNames.h"
#include "game/puzzle/ResourceProvider.h"
#include "platform/app/Options.h"
#include "platform/app/Runner.h"
#include "platform/resources/Resources.h"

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
    std::string worldName = game::WorldInternalName(*world);
    if (worldName.empty())
        return "--play-level: there is no world " + args[0];
    auto map = game::LoadWorldMap(worldName);
    if (!map.map)
        return map.error;
    const game::WorldMapNode* node = map.map->Level(*level);
    if (!node)
        return "--play-level: world " + worldName + " has levels 0 to " +
               std::to_string(map.map->NumberOfLevels() - 1);

    platform::GameObject* appObject = CreateApplicationObject();
    auto* app = appObject->GetComponent<game::RubblexApp>();
    app->EnsureInitialized();  // its start-up resets the hand-over: it must come first
    auto* provider = game::ResourceProvider::Instance();
    std::vector<game::Solution> solutions;
    std::vector<std::string> names{node->treasure};
    names.insert(names.end(), node->decoys.begin(), node->decoys.end());
    for (const std::string& name : names) {
        std::string path = "Models/Worlds/" + worldName + "/treasures/" + name;
        const platform::Template* model = platform::Resources::LoadTemplate(path);
        if (!model)
            return "--play-level: the treasure model \"" + path + "\" is missing";
        solutions.emplace_back(
            *model, provider ? provider->LoadWorldThumbnail(worldName, name) : platform::Sprite{});
    }
    app->CurrentWorldIndex(*world);
    app->CurrentLevelIndex(*level);
    app->CurrentLevelGivesKey(node->hasKey &&
                              game::RubblexApp::GetNumberOfKeys(*world) < map.map->NumberOfKeys());
    app->CurrentLevelSolutions(std::move(solutions));
    scene = game::RubblexApp::SceneName("Level_", *world);
    return std::nullopt;
}

platform::OptionRegistration option({"play-level",
                                     {"W", "L"},
                                     "play level L of world W, both from 0 (developer option)"});
platform::StartHookRegistration hook(&PlayLevel);

}  // namespace
}  // namespace content
