#pragma once
// The world catalogue: one object for the whole run whose children are the worlds in order
// (child k carries the WorldInfo of world k).
#include <optional>
#include <string>
#include <vector>

#include "game/progress/PlayerPlacement.h"
#include "platform/core/Component.h"

namespace platform {
class Material;
class Transform;
}  // namespace platform

namespace game {

class WorldInfo;

// One world as the catalogue file describes it.
struct WorldCatalogueEntry {
    std::string internalName;
    int requiredKeys = 0;
    int numLevels = 0;
    int numSteps = 0;
    float dollyCameraOffset = 0.0f;
    std::string worldNameTextId;
};

// Lines "name | requiredKeys | numLevels | numSteps | dollyCameraOffset | nameTextId"; '#'
// starts a comment. A bad line gives an error naming it, and no catalogue.
struct WorldCatalogueParse {
    std::vector<WorldCatalogueEntry> worlds;
    std::string error;
    bool ok() const { return error.empty(); }
};
WorldCatalogueParse ParseWorldCatalogue(const std::string& text);

class WorldInfoList : public platform::Component {
  public:
    static WorldInfoList* Instance();
    // Makes the catalogue's object with one child per world (kept across loads).
    static WorldInfoList* Create(const std::vector<WorldCatalogueEntry>& worlds);

    int GetNumberOfWorlds() const;
    // nullptr outside the catalogue.
    WorldInfo* GetWorldInfo(int worldIndex) const;
    void InitializeWorldList();
    // -1 when every world is clear.
    int GetFirstUnclearWorldIndex() const;
    bool IsFirstWorldClear() const;
    // The world of the player's placement, else the first world not clear.
    int GetStartWorldIndex(const std::optional<PlayerPlacement>& placement) const;
    // The world's internal name; "" outside the catalogue.
    std::string InternalName(int worldIndex) const;
    // From the stored key count, not the cached one.
    bool HasAllKeys(int worldIndex) const;
    // The worlds after the first unclear one, and the bridges to them, turn to plaster.
    void AssignMaterials(platform::Transform* transformWorlds,
                         platform::Transform* transformBridges,
                         const std::shared_ptr<platform::Material>& materialPlaster) const;

  protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
