/*
 * Builds the world catalogue from text and answers questions about it. ParseWorldCatalogue turns
 * lines into entries, Create turns entries into child objects, and InitializeWorldList then has
 * the children read their progress. A world's index is its child position under the list's object,
 * so the order of the lines decides which stored progress belongs to which world. Questions about
 * clear worlds and keys go to the store, not to the counts cached in WorldInfo.
 */
#include "game/progress/WorldInfoList.h"

#include <sstream>

#include "framework/tools/Blanks.h"
#include "framework/tools/Conversions.h"
#include "game/progress/ProgressStore.h"
#include "game/progress/WorldInfo.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Single.h"
#include "platform/render/MeshRenderer.h"

namespace game {
namespace {

void Plaster(platform::Transform* model, const std::shared_ptr<platform::Material>& plaster) {
    if (!model)
        return;
    for (platform::MeshRenderer* r :
         model->gameObject()->GetComponentsInChildren<platform::MeshRenderer>(true))
        r->sharedMaterial(plaster);
}
}  // namespace

WorldCatalogueParse ParseWorldCatalogue(const std::string& text) {
    WorldCatalogueParse result;
    std::istringstream in(text);
    std::string line;
    // Blank and comment lines are counted too, so the number in an error matches the line in the
    // text.
    for (int number = 1; std::getline(in, line); ++number) {
        // Cut before the blank test, so that a line holding only a comment is skipped. It also
        // means that no field can contain '#'.
        if (size_t hash = line.find('#'); hash != std::string::npos)
            line.erase(hash);
        if (framework::Trim(line).empty())
            continue;
        std::vector<std::string> fields;
        std::istringstream parts(line);
        // std::getline yields no field after a final '|', so five values and a closing '|' make 5
        // fields and fail the count below. With a space after that '|' there is a sixth field, but
        // it is empty and the test of fields[5] refuses it.
        for (std::string field; std::getline(parts, field, '|');)
            fields.push_back(std::string(framework::Trim(field)));
        auto where = "line " + std::to_string(number) + ": ";
        if (fields.size() != 6) {
            result.error =
                where + "needs 6 fields separated by '|', not " + std::to_string(fields.size());
            return result;
        }
        WorldCatalogueEntry entry;
        entry.internalName = fields[0];
        auto keys = framework::Conversions::ParseInt(fields[1]);
        auto levels = framework::Conversions::ParseInt(fields[2]);
        auto steps = framework::Conversions::ParseInt(fields[3]);
        auto offset = framework::Conversions::ParseFloat(fields[4]);
        // The tests for a missing number have to come before the dereferences. Zero is accepted
        // for keys, levels and steps, and the camera depth has no lower limit.
        if (entry.internalName.empty() || !keys || !levels || !steps || !offset || *keys < 0 ||
            *levels < 0 || *steps < 0 || fields[5].empty()) {
            result.error =
                where + "expected: name | keys | levels | steps | camera depth | text id";
            return result;
        }
        entry.requiredKeys = *keys;
        entry.numLevels = *levels;
        entry.numSteps = *steps;
        entry.dollyCameraOffset = *offset;
        entry.worldNameTextId = fields[5];
        result.worlds.push_back(entry);
    }
    // Text with nothing but blanks and comments is an error as well, so ok() on the result means
    // at least one world.
    if (result.worlds.empty())
        result.error = "the catalogue lists no world";
    return result;
}

WorldInfoList* WorldInfoList::Instance() {
    return platform::Single<WorldInfoList>::Get();
}

WorldInfoList* WorldInfoList::Create(const std::vector<WorldCatalogueEntry>& worlds) {
    // A second call hands back the first list and ignores its argument.
    if (WorldInfoList* existing = Instance())
        return existing;
    platform::GameObject* root = platform::GameObject::Create("WorldInfoList");
    // The order of the entries becomes the order of the children, which GetWorldInfo relies on.
    for (const WorldCatalogueEntry& entry : worlds) {
        platform::GameObject* child =
            platform::GameObject::Create(entry.internalName, root->transform());
        auto* info = child->AddComponent<WorldInfo>();
        info->requiredKeys = entry.requiredKeys;
        info->numLevels = entry.numLevels;
        info->numSteps = entry.numSteps;
        info->dollyCameraOffset = entry.dollyCameraOffset;
        info->worldNameTextId = entry.worldNameTextId;
    }
    return root->AddComponent<WorldInfoList>();
}

void WorldInfoList::Awake() {
    // A list that fails to claim the single place removes its whole object, worlds included, and
    // returns before it would be kept across loads.
    if (!platform::Single<WorldInfoList>::Claim(this)) {
        platform::Destroy(gameObject());
        return;
    }
    platform::DontDestroyOnLoad(gameObject());
}

void WorldInfoList::OnDestroy() {
    platform::Single<WorldInfoList>::Release(this);
}

int WorldInfoList::GetNumberOfWorlds() const {
    return transform()->childCount();
}

WorldInfo* WorldInfoList::GetWorldInfo(int worldIndex) const {
    if (worldIndex < 0 || worldIndex >= GetNumberOfWorlds())
        return nullptr;
    return transform()->GetChild(worldIndex)->gameObject()->GetComponent<WorldInfo>();
}

void WorldInfoList::InitializeWorldList() {
    // The index is handed down because a WorldInfo needs it as the key to its stored progress.
    for (int k = 0; k < GetNumberOfWorlds(); ++k)
        if (WorldInfo* info = GetWorldInfo(k))
            info->InitializeWorldInfo(k);
}

int WorldInfoList::GetFirstUnclearWorldIndex() const {
    for (int k = 0; k < GetNumberOfWorlds(); ++k)
        if (!ProgressStore().IsWorldClear(k))
            return k;
    return -1;
}

bool WorldInfoList::IsFirstWorldClear() const {
    return ProgressStore().IsWorldClear(0);
}

// A placement wins even when its world is already clear, and its index is passed on unchecked;
// without one the result can be -1. The caller has to bound it, as LoadNextWorld does.
int WorldInfoList::GetStartWorldIndex(const std::optional<PlayerPlacement>& placement) const {
    return placement ? placement->WorldIndex() : GetFirstUnclearWorldIndex();
}

bool WorldInfoList::HasAllKeys(int worldIndex) const {
    WorldInfo* info = GetWorldInfo(worldIndex);
    return info && ProgressStore().GetNumberOfKeys(worldIndex) >= info->requiredKeys;
}

void WorldInfoList::AssignMaterials(platform::Transform* transformWorlds,
                                    platform::Transform* transformBridges,
                                    const std::shared_ptr<platform::Material>& plaster) const {
    int first = GetFirstUnclearWorldIndex();
    // Going on with -1 would start the loop at world 0 and plaster a finished map.
    if (first < 0)
        return;
    // Bridge k - 1 belongs to world k. With 4 worlds and world 1 the first unclear, worlds 2 and 3
    // and bridges 1 and 2 turn to plaster, while bridge 0 keeps its look.
    for (int k = first + 1; k < GetNumberOfWorlds(); ++k) {
        if (transformWorlds && k < transformWorlds->childCount())
            Plaster(transformWorlds->GetChild(k), plaster);
        if (transformBridges && k - 1 < transformBridges->childCount())
            Plaster(transformBridges->GetChild(k - 1), plaster);
    }
}

std::string WorldInfoList::InternalName(int worldIndex) const {
    WorldInfo* info = GetWorldInfo(worldIndex);
    return info ? info->GetInternalWorldName() : "";
}

}  // namespace game
