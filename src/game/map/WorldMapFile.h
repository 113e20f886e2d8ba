#pragma once
// A world map as data: its nodes (gates, levels, steps) with their places, each level's treasure,
// decoys and key, and the paths between nodes. One text file per world under "Maps/<World>":
//
//   # kind  | name    | x y z     | treasure | decoys       | key | orientation
//   world   | Medieval
//   gate    | Start   | 0 0 0
//   level   | Level 0 | 35 0 0    | sword    | axe shield   | no  | 0
//   step    | Step 0  | 52 0 9
//   gate    | Finish  | 455 0 0
//   edge    | Start   | Level 0
//
// Fields are separated by '|' and trimmed; '#' starts a comment.
#include <optional>
#include <string>
#include <vector>

#include "platform/math/Vector3.h"

namespace game {

struct WorldMapNode {
    enum class Kind { Gate, Level, Step };
    Kind kind = Kind::Step;
    std::string name;  // "Start", "Finish", "Level 3", "Step 2"
    platform::Vector3 position;
    // levels only
    std::string treasure;
    std::vector<std::string> decoys;
    bool hasKey = false;
    int orientation = 0;  // degrees: 0, 90, 180 or 270
};

struct WorldMapData {
    std::string worldName;
    std::vector<WorldMapNode> nodes;
    std::vector<std::pair<std::string, std::string>> edges;

    const WorldMapNode* Find(const std::string& name) const;
    // The node "Level <index>", or nullptr.
    const WorldMapNode* Level(int levelIndex) const;
    int NumberOfLevels() const;
    int NumberOfKeys() const;
};

struct WorldMapParseResult {
    std::optional<WorldMapData> map;
    std::string error;  // "<file>:<line>: why" when there is no map
};

WorldMapParseResult ParseWorldMap(const std::string& text, const std::string& fileName);

// Reads "Maps/<worldName>" from the resources; the error names the file and line.
WorldMapParseResult LoadWorldMap(const std::string& worldName);

}  // namespace game
