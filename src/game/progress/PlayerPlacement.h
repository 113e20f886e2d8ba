#pragma once
// Where the player last stood on a world map: world, node, position and rotation. Its text form
// "world/node/x y z/x y z w" is what the store keeps under "misc/lastplayerplacement".
#include <optional>
#include <string>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace game {

class SceneFlow;

// Where the player is put when a world map opens.
enum class WorldInitialPosition : int { StartGate = 0, LastLevel = 1, FinalGate = 2 };

class PlayerPlacement {
  public:
    // At the zero position with no turn; nothing is stored.
    static PlayerPlacement CreateNew(int worldIndex, int worldNodeIndex);
    // The placement of a text form. "" gives none; a malformed form, or one at the zero position,
    // gives none and erases the stored placement.
    static std::optional<PlayerPlacement> GetFromStore(const std::string& value);
    // The parse alone, without touching the store.
    static std::optional<PlayerPlacement> Parse(const std::string& value);

    // Sets all four, then Save(flow).
    void Update(int worldIndex, int worldNodeIndex, platform::Vector3 position,
                platform::Quaternion rotation, SceneFlow& flow);
    // Makes this the flow's placement, which writes it to the store at once.
    void Save(SceneFlow& flow) const;
    std::string GetAsString() const;

    int WorldIndex() const { return worldIndex; }
    void WorldIndex(int value) { worldIndex = value; }
    int WorldNodeIndex() const { return worldNodeIndex; }
    void WorldNodeIndex(int value) { worldNodeIndex = value; }
    platform::Vector3 Position() const { return position; }
    void Position(platform::Vector3 value) { position = value; }
    platform::Quaternion Rotation() const { return rotation; }
    void Rotation(platform::Quaternion value) { rotation = value; }

  private:
    int worldIndex = 0;
    int worldNodeIndex = 0;
    platform::Vector3 position;
    platform::Quaternion rotation = platform::Quaternion::identity();
};

}  // namespace game
