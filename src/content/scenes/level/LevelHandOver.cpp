/*
 * Prepares a level for play and picks which level comes next, working from the world's map file
 * and the player's progress. The hand-over runs in two stages: it first looks up the world, the
 * map, the level and the treasure models, returning a message at the first one missing, and only
 * then writes to the shared SceneFlow, from which the level scene starts.
 */
#include "content/scenes/level/LevelHandOver.h"

#include "content/app/ApplicationObject.h"
#include "game/map/WorldMapFile.h"
#include "game/progress/RubblexApp.h"
#include "game/progress/WorldInfoList.h"
#include "game/puzzle/ResourceProvider.h"
#include "platform/resources/Resources.h"

namespace content {

std::optional<std::string> HandOverLevel(int worldIndex, int levelIndex) {
    // The application object carries the world catalogue: it comes first.
    const game::GameImports& imports = ApplicationImports();
    imports.app.EnsureInitialized();  // its start-up resets the hand-over
    std::string worldName = imports.worlds.InternalName(worldIndex);
    if (worldName.empty())
        return "there is no world " + std::to_string(worldIndex);
    auto map = game::LoadWorldMap(worldName);
    if (!map.map)
        return map.error;
    const game::WorldMapNode* node = map.map->Level(levelIndex);
    if (!node)
        return "world " + worldName + " has levels 0 to " +
               std::to_string(map.map->NumberOfLevels() - 1);

    // The order matters: names, models and solutions run in parallel by index, with the real
    // treasure at 0.
    std::vector<std::string> names{node->treasure};
    names.insert(names.end(), node->decoys.begin(), node->decoys.end());
    std::vector<const platform::Template*> models;
    for (const std::string& name : names) {
        std::string path = "Models/Worlds/" + worldName + "/treasures/" + name;
        const platform::Template* model = platform::Resources::LoadTemplate(path);
        if (!model)
            return "the treasure model \"" + path + "\" is missing";
        models.push_back(model);
    }

    std::vector<game::Solution> solutions;
    for (size_t i = 0; i < names.size(); ++i)
        solutions.emplace_back(*models[i],
                               imports.resources.LoadWorldThumbnail(worldName, names[i]));
    // Nothing above writes to the flow, so a failed lookup cannot leave it with half a level.
    game::SceneFlow& flow = imports.flow;
    flow.CurrentWorldIndex(worldIndex);
    flow.CurrentLevelIndex(levelIndex);
    // A replayed level gives no key once the world's keys are complete: on a map with 3 keys, a
    // count of 2 still allows one and a count of 3 does not.
    flow.CurrentLevelGivesKey(node->hasKey && imports.progress.GetNumberOfKeys(worldIndex) <
                                                  map.map->NumberOfKeys());
    flow.CurrentLevelSolutions(std::move(solutions));
    return std::nullopt;
}

int NextLevelToPlay(int worldIndex, int after) {
    const game::GameImports& imports = ApplicationImports();
    auto map = game::LoadWorldMap(imports.worlds.InternalName(worldIndex));
    // An empty map also ends here, which keeps the remainder below from dividing by zero.
    if (!map.map || map.map->NumberOfLevels() == 0)
        return -1;
    int n = map.map->NumberOfLevels();
    // The scan starts at level 0 and ignores `after`, so an earlier level left open wins over the
    // one that follows.
    for (int i = 0; i < n; ++i) {
        if (!imports.progress.IsLevelClear(worldIndex, i))
            return i;
    }
    // With 12 levels, 11 wraps to 0, and the default of -1 gives 0 as well.
    return (after + 1) % n;
}

}  // namespace content
