/*
 * Turns a placement into its slash-separated text and back. Reading splits the text into four
 * pieces and fills a placement from them, and GetFromStore adds the erasing of a stored text that
 * cannot be used. Saving goes through the scene flow, so the flow's placement and the stored one
 * change together.
 */
#include "game/progress/PlayerPlacement.h"

#include <vector>

#include "framework/tools/Conversions.h"
#include "game/progress/SceneFlow.h"

namespace game {
namespace {
using framework::Conversions;

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    size_t start = 0;
    for (;;) {
        size_t at = text.find(separator, start);
        // For the last piece `at` is npos, and substr cuts the oversized length at the end of the
        // text. Empty pieces are kept, so "a//b" gives three and "" gives one, which lets callers
        // check the exact count.
        pieces.push_back(text.substr(start, at - start));
        if (at == std::string::npos)
            return pieces;
        start = at + 1;
    }
}

// Exactly `count` pieces split at single spaces, each a float.
std::optional<std::vector<float>> Floats(const std::string& text, size_t count) {
    std::vector<std::string> pieces = Split(text, ' ');
    if (pieces.size() != count)
        return std::nullopt;
    std::vector<float> values;
    for (const std::string& piece : pieces) {
        auto value = Conversions::ParseFloat(piece);
        if (!value)
            return std::nullopt;
        values.push_back(*value);
    }
    return values;
}
}  // namespace

PlayerPlacement PlayerPlacement::CreateNew(int worldIndex, int worldNodeIndex) {
    PlayerPlacement placement;
    placement.worldIndex = worldIndex;
    placement.worldNodeIndex = worldNodeIndex;
    return placement;
}

std::optional<PlayerPlacement> PlayerPlacement::Parse(const std::string& value) {
    std::vector<std::string> pieces = Split(value, '/');
    if (pieces.size() != 4)
        return std::nullopt;
    PlayerPlacement placement;
    // An unreadable number counts as 0 and an unreadable rotation leaves no turn, so only the
    // piece count and the position can refuse a text. "1/5/2 0 3/0 0 0 1" gives world 1, node 5,
    // position (2, 0, 3).
    placement.worldIndex = Conversions::ParseInt(pieces[0]).value_or(0);
    placement.worldNodeIndex = Conversions::ParseInt(pieces[1]).value_or(0);
    if (auto p = Floats(pieces[2], 3))
        placement.position = {(*p)[0], (*p)[1], (*p)[2]};
    if (auto r = Floats(pieces[3], 4))
        placement.rotation = {(*r)[0], (*r)[1], (*r)[2], (*r)[3]};
    platform::Vector3 p = placement.position;
    // A position that failed to parse is still zero here, so this one test refuses both a
    // malformed position and a placement that was never given one.
    if (p.x == 0.0f && p.y == 0.0f && p.z == 0.0f)
        return std::nullopt;
    return placement;
}

std::optional<PlayerPlacement> PlayerPlacement::GetFromStore(const std::string& value) {
    // An empty text means that no placement is stored, so there is nothing to erase.
    if (value.empty())
        return std::nullopt;
    std::optional<PlayerPlacement> placement = Parse(value);
    if (!placement)
        SceneFlow::StorePlacement(std::nullopt);
    return placement;
}

void PlayerPlacement::Update(int world, int node, platform::Vector3 p, platform::Quaternion r,
                             SceneFlow& flow) {
    worldIndex = world;
    worldNodeIndex = node;
    position = p;
    rotation = r;
    Save(flow);
}

void PlayerPlacement::Save(SceneFlow& flow) const {
    flow.LastLevelPlacement(*this);
}

std::string PlayerPlacement::GetAsString() const {
    return std::to_string(worldIndex) + "/" + std::to_string(worldNodeIndex) + "/" +
           Conversions::Vector3ToString(position) + "/" + Conversions::QuaternionToString(rotation);
}

}  // namespace game
