/*
 * Lets the figure walk a map of worlds and records which one to play next. Start numbers the
 * nodes, builds the graph, places the figure and then connects the map to the UI; each frame after
 * that lets the map move the player. Arriving at a world node calls back here, where the choice is
 * written to the scene flow for the world scene to read.
 */
#include "game/shell/InterfaceUniverse.h"

#include "game/map/DialogBubble.h"
#include "game/map/MapGraph.h"
#include "game/map/MapNodeWorld.h"
#include "game/map/PlayerController.h"
#include "game/map/WorldController.h"
#include "game/progress/RubblexApp.h"
#include "game/progress/RubblexAudioManager.h"
#include "game/progress/WorldInfoList.h"
#include "game/shell/TutorialManager.h"
#include "game/shell/UiController.h"
#include "platform/camera/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace game {

void InterfaceUniverse::Start() {
    UiController* ui = uiController.Get();
    Imports().tutorials.InitializeForScene(ui);
    WorldListController* list = worldListController.Get();
    MapGraph* map = list ? list->mapGraph.Get() : nullptr;
    PlayerController* player = playerController.Get();
    if (ui && player) {
        ui->playerController = player;
        if (DialogHolder* holder = player->dialogHolder.Get())
            holder->InitializeDialogHolder(ui->dialogBubble.Get());
    }

    // World nodes count 0, 1, 2 … in child order; a step takes the number of the world after it.
    int counter = 0;
    for (int k = 0; map && k < map->transform()->childCount(); ++k) {
        MapNode* node = map->transform()->GetChild(k)->gameObject()->GetComponent<MapNode>();
        if (!node)
            continue;
        node->InitializeNode(counter, {}, worldMarkerTemplate, true);
        node->UpdateNode();
        // The counter rises after the node has been set up, so children in the order world, step,
        // world get 0, 1 and 1.
        if (dynamic_cast<MapNodeWorld*>(node))
            ++counter;
    }
    // Follows the loop because the graph is built from nodes that are numbered and updated, and
    // precedes the GetMapNode lookup below.
    UpdateMapGraph();

    SceneFlow& flow = Imports().flow;
    currentWorldIndex = flow.LastVisitedWorldIndex();
    MapNode* current = map ? map->GetMapNode(currentWorldIndex) : nullptr;
    if (map && !current) {
        // A last visited world behind the first one not clear (progress replaced): the figure
        // stands at the last world it can reach.
        platform::Log::Warning("universe: world " + std::to_string(currentWorldIndex) +
                               " is not on the walkable map");
        // Node 0 is kept only when the graph holds no world node. Otherwise the last one in the
        // list wins: with worlds 0, 1 and 2 on the map the figure stands at 2.
        current = map->GetMapNode(0);
        currentWorldIndex = 0;
        for (int i = 0; i < map->GetNumberOfMapNodes(); ++i) {
            if (auto* w = dynamic_cast<MapNodeWorld*>(map->GetMapNode(i))) {
                current = w;
                currentWorldIndex = w->WorldIndex();
            }
        }
    }
    if (player)
        player->InitializePlayer(map, current, std::nullopt);
    Imports().worlds.AssignMaterials(transformWorlds.Get(), transformBridges.Get(),
                                     materialPlaster);
    if (map)
        map->InitializeMapGraph(
            cam.Get(), player, [this](MapNode* n) { OnNodeReachedCallback(n); }, ui);
    if (ui) {
        ui->InitializeUi(this, nullptr, nullptr, nullptr, nullptr, nullptr);
        ui->SetUiState(UiState::UniverseDefault);
    }
    RubblexAudioManager::PlayBackgroundUniverse();
    platform::Transform* worldModels = transformWorlds.Get();
    // The remark is cleared only when a marker can be placed. With current world 2 and three
    // models, 3 < 3 fails, so no marker appears and the flag stays set.
    if (flow.RemarkNewAvailableWorld() && worldModels && newWorldAvailableTemplate &&
        currentWorldIndex + 1 < worldModels->childCount()) {
        flow.RemarkNewAvailableWorld(false);
        platform::Instantiate(newWorldAvailableTemplate,
                              worldModels->GetChild(currentWorldIndex + 1));
    }
    // The counterpart is in InterfaceWorld::Start, which passes false.
    Imports().progress.OnUniverseMap(true);
    Imports().app.OnSceneStarted(this);
}

void InterfaceUniverse::Update() {
    InterfaceScene::Update();
    WorldListController* list = worldListController.Get();
    if (MapGraph* map = list ? list->mapGraph.Get() : nullptr)
        map->CheckMovePlayer();
}

void InterfaceUniverse::UpdateMapGraph() {
    WorldListController* list = worldListController.Get();
    if (MapGraph* map = list ? list->mapGraph.Get() : nullptr)
        map->BuildGraph();
}

// Steps are ignored: the figure may stop there, but nothing is chosen.
void InterfaceUniverse::OnNodeReachedCallback(MapNode* reachedNode) {
    auto* world = dynamic_cast<MapNodeWorld*>(reachedNode);
    if (!world)
        return;
    // Stored before the UI state changes, so a play started from there finds the new world.
    StoreWorldInfoForNextPlay(world);
    if (UiController* ui = uiController.Get())
        ui->SetUiState(UiState::UniversePlayWorld);
}

void InterfaceUniverse::StoreWorldInfoForNextPlay(MapNodeWorld* world) {
    // The old index must be read before it is overwritten, since the comparison below gives the
    // walking direction. Going from world 1 to 3 enters at the start gate, from 3 to 1 at the
    // final gate, and choosing the same world again returns to the last level.
    int previous = currentWorldIndex;
    currentWorldIndex = world->WorldIndex();
    SceneFlow& flow = Imports().flow;
    flow.LastVisitedWorldIndex(currentWorldIndex);
    flow.CurrentWorldIndex(currentWorldIndex);
    flow.NextWorldInitialPosition(previous < currentWorldIndex   ? WorldInitialPosition::StartGate
                                  : currentWorldIndex < previous ? WorldInitialPosition::FinalGate
                                                                 : WorldInitialPosition::LastLevel);
}

}  // namespace game
