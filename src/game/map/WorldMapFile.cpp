/*
 * Turns a world map's text into nodes and edges, or into one error that names the place of the
 * first fault found. LoadWorldMap fetches the text and hands it to ParseWorldMap, which splits
 * each line with Fields, checks it and adds it to a local map. Edges are checked once all lines
 * are read, so an edge may stand above the nodes it joins. The map reaches the result only when
 * every check has passed.
 */
#include "game/map/WorldMapFile.h"

#include <set>
#include <sstream>

#include "framework/tools/Blanks.h"
#include "framework/tools/Conversions.h"
#include "platform/core/Log.h"
#include "platform/resources/Resources.h"

namespace game {
namespace {
std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> out;
    std::stringstream in(line);
    for (std::string f; std::getline(in, f, '|');)
        out.push_back(std::string(framework::Trim(f)));
    // getline yields no field after a final '|', so it is added here: "a|b|" gives three fields,
    // the last one empty. The field counts in ParseWorldMap rely on this.
    if (!line.empty() && line.back() == '|')
        out.push_back("");
    return out;
}

bool ParseVector(const std::string& s, platform::Vector3& out) {
    std::stringstream in(s);
    std::vector<std::string> parts;
    for (std::string w; in >> w;)
        parts.push_back(w);
    // Exactly three words, as in "35 0 0"; on any failure out keeps its old value.
    if (parts.size() != 3)
        return false;
    auto x = framework::Conversions::ParseFloat(parts[0]);
    auto y = framework::Conversions::ParseFloat(parts[1]);
    auto z = framework::Conversions::ParseFloat(parts[2]);
    if (!x || !y || !z)
        return false;
    out = {*x, *y, *z};
    return true;
}
}  // namespace

// The pointer leads into nodes, so it holds only as long as that vector is neither changed nor
// destroyed.
const WorldMapNode* WorldMapData::Find(const std::string& name) const {
    for (const WorldMapNode& n : nodes) {
        if (n.name == name)
            return &n;
    }
    return nullptr;
}

const WorldMapNode* WorldMapData::Level(int levelIndex) const {
    // The match is exact: index 3 finds "Level 3" but not "Level 03".
    return Find("Level " + std::to_string(levelIndex));
}

int WorldMapData::NumberOfLevels() const {
    int n = 0;
    for (const WorldMapNode& node : nodes)
        n += node.kind == WorldMapNode::Kind::Level;
    return n;
}

int WorldMapData::NumberOfKeys() const {
    int n = 0;
    for (const WorldMapNode& node : nodes)
        n += node.kind == WorldMapNode::Kind::Level && node.hasKey;
    return n;
}

WorldMapParseResult ParseWorldMap(const std::string& text, const std::string& fileName) {
    WorldMapParseResult result;
    WorldMapData map;
    std::set<std::string> names;
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    std::vector<int> edgeLines;  // the line of each edge, for a fault found once all are read
    // Reads lineNo by reference, so a caller can set it first to move the reported line. It
    // returns a copy of the result with the error set and no map.
    auto fail = [&](const std::string& why) {
        // 0: a fault of the whole file, at no line
        result.error = fileName + (lineNo > 0 ? ":" + std::to_string(lineNo) : "") + ": " + why;
        return result;
    };
    while (std::getline(in, line)) {
        // Blank and comment lines count too, so the number matches the one an editor shows.
        ++lineNo;
        // The cut comes before the split, so no name or other field can contain a '#'.
        if (auto hash = line.find('#'); hash != std::string::npos)
            line.erase(hash);
        if (framework::Trim(line).empty())
            continue;
        std::vector<std::string> f = Fields(line);
        // Blank lines were skipped above, so there is at least one field here.
        const std::string& kind = f[0];
        if (kind == "world") {
            if (f.size() != 2 || f[1].empty())
                return fail("expected: world | <name>");
            // If several world lines appear, the last one counts.
            map.worldName = f[1];
            continue;
        }
        if (kind == "edge") {
            if (f.size() != 3)
                return fail("expected: edge | <node> | <node>");
            map.edges.emplace_back(f[1], f[2]);
            // Kept in step with map.edges: the same index gives an edge and its line.
            edgeLines.push_back(lineNo);
            continue;
        }
        WorldMapNode node;
        if (kind == "gate")
            node.kind = WorldMapNode::Kind::Gate;
        else if (kind == "level")
            node.kind = WorldMapNode::Kind::Level;
        else if (kind == "step")
            node.kind = WorldMapNode::Kind::Step;
        else
            return fail("unknown kind " + platform::Log::Quote(kind) +
                        " (world, gate, level, step or edge)");
        // Counts the kind itself: "level | Level 0 | 35 0 0 | sword | axe shield | no | 0" has
        // seven fields, while a gate or a step has three.
        size_t expected = node.kind == WorldMapNode::Kind::Level ? 7 : 3;
        if (f.size() != expected)
            return fail(node.kind == WorldMapNode::Kind::Level
                            ? "expected: level | <name> | x y z | <treasure> | <decoys> | <key "
                              "yes/no> | <orientation>"
                            : "expected: " + kind + " | <name> | x y z");
        node.name = f[1];
        if (node.name.empty())
            return fail("a node needs a name");
        // Edges refer to nodes by name and Find returns the first match, so names have to be
        // unique.
        if (!names.insert(node.name).second)
            return fail("a second node named " + platform::Log::Quote(node.name));
        if (!ParseVector(f[2], node.position))
            return fail("bad position " + platform::Log::Quote(f[2]) + " (three numbers)");
        if (node.kind == WorldMapNode::Kind::Level) {
            node.treasure = f[3];
            if (node.treasure.empty())
                return fail("level " + platform::Log::Quote(node.name) + " has no treasure");
            // Blanks separate the decoys, so "axe shield" gives two and an empty field gives none;
            // a decoy's name cannot contain a blank.
            std::stringstream decoys(f[4]);
            for (std::string d; decoys >> d;)
                node.decoys.push_back(d);
            if (f[5] != "yes" && f[5] != "no")
                return fail("key must be yes or no, not " + platform::Log::Quote(f[5]));
            node.hasKey = f[5] == "yes";
            auto o = framework::Conversions::ParseFloat(f[6]);
            if (!o || (*o != 0 && *o != 90 && *o != 180 && *o != 270))
                return fail("orientation must be 0, 90, 180 or 270, not " +
                            platform::Log::Quote(f[6]));
            // Only the four whole values get this far, so the cast loses nothing.
            node.orientation = static_cast<int>(*o);
        }
        map.nodes.push_back(std::move(node));
    }
    for (size_t e = 0; e < map.edges.size(); ++e) {
        const auto& [a, b] = map.edges[e];
        if (!names.count(a) || !names.count(b)) {
            // lineNo stands at the end of the text by now; this points the error back at the
            // edge's own line.
            lineNo = edgeLines[e];
            return fail("an edge joins " + platform::Log::Quote(a) + " and " +
                        platform::Log::Quote(b) + ", which are not both nodes");
        }
    }
    if (map.worldName.empty()) {
        lineNo = 0;
        return fail("no 'world | <name>' line");
    }
    result.map = std::move(map);
    return result;
}

WorldMapParseResult LoadWorldMap(const std::string& worldName) {
    std::string path = "Maps/" + worldName;
    auto text = platform::Resources::LoadText(path);
    if (!text) {
        WorldMapParseResult r;
        r.error = path + ": the world map is missing from the assets folder '" +
                  platform::Resources::Root() + "'";
        return r;
    }
    // The path doubles as the file name, so an error reads like "Maps/Medieval:12: ...".
    return ParseWorldMap(*text, path);
}

}  // namespace game
