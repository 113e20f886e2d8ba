/*
 * Runs one world's map: it places the figure, reacts when it arrives at a level or a gate, and
 * moves the camera along a track between the gates. Start reads the world, the entry point and the
 * stored placement from the scene flow, sets up the nodes, and only then builds the graph and
 * places the player. Arrival at a level writes the placement, the solutions and the key flag back
 * to the flow for the level scene; arrival at a gate may clear the world and leaves the map. The
 * camera is a four-state machine fed by both the pan gesture and the frame update.
 */
#include "game/shell/InterfaceWorld.h"

#include <algorithm>

#include "framework/app/Scenes.h"
#include "game/map/DialogBubble.h"
#include "game/map/MapNodeGate.h"
#include "game/map/MapNodeLevel.h"
#include "game/map/PlayerController.h"
#include "game/map/WorldController.h"
#include "game/progress/RubblexApp.h"
#include "game/progress/RubblexAudioManager.h"
#include "game/progress/WorldInfo.h"
#include "game/progress/WorldInfoList.h"
#include "game/puzzle/ResourceProvider.h"
#include "game/shell/TutorialManager.h"
#include "game/shell/UiController.h"
#include "platform/camera/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/gestures/Gestures.h"
#include "platform/math/Mathf.h"
#include "platform/time/Time.h"
#include "platform/vcam/Vcam.h"

namespace game {
namespace {
// Gives null when the player, its holder or the bubble is absent, so callers test the result
// before showing an icon.
DialogBubble* Bubble(PlayerController* player) {
    DialogHolder* holder = player ? player->dialogHolder.Get() : nullptr;
    return holder ? holder->GetDialogBubble() : nullptr;
}
}  // namespace

void InterfaceWorld::Start() {
    UiController* ui = uiController.Get();
    TutorialManager& tutorials = Imports().tutorials;
    tutorials.InitializeForScene(ui);
    SceneFlow& flow = Imports().flow;
    worldIndex = flow.CurrentWorldIndex();
    WorldInfo* world = Imports().worlds.GetWorldInfo(worldIndex);
    if (!worldController.Get())
        worldController = platform::GameObject::FindObjectOfType<WorldController>();
    WorldController* controller = worldController.Get();
    MapGraph* map = controller ? controller->mapGraph.Get() : nullptr;
    PlayerController* player = playerController.Get();
    if (ui && player) {
        ui->playerController = player;
        if (DialogHolder* holder = player->dialogHolder.Get())
            holder->InitializeDialogHolder(ui->dialogBubble.Get());
    }

    // The placement: where the figure last stood in this world, or a new one.
    std::optional<PlayerPlacement> placement = flow.LastLevelPlacement();
    // -1 equals no child index, so without a placement in this world InitializeNodes leaves the
    // current node null.
    int savedNode = -1;
    if (placement && placement->WorldIndex() == worldIndex) {
        savedNode = placement->WorldNodeIndex();
    } else {
        // A placement from another world says nothing about this map. Since there is no last level
        // to return to, that entry becomes the start gate; an entry by the final gate is kept.
        placement = PlayerPlacement::CreateNew(worldIndex, 0);
        if (flow.NextWorldInitialPosition() == WorldInitialPosition::LastLevel)
            flow.NextWorldInitialPosition(WorldInitialPosition::StartGate);
    }

    // The order matters: the nodes are set up and counted first, the counts are then compared with
    // the catalogue, and the graph is built from the finished nodes.
    MapNodes nodes = InitializeNodes(map, savedNode);
    FollowMapCounts(world, nodes.levelCoordinates);
    UpdateMapGraph();

    WorldInitialPosition entry = flow.NextWorldInitialPosition();
    // The saved index may point at a child that has no node; the figure then enters by the start
    // gate.
    if (entry == WorldInitialPosition::LastLevel && !nodes.current)
        entry = WorldInitialPosition::StartGate;
    // The placement goes in by reference: for a gate entry EntryNode rewrites it, and the player
    // is initialized with the result.
    MapNode* current = EntryNode(nodes, map, entry, placement);
    // Back at a cleared level: beside its treasure, never inside it (a placement stored on the
    // node by an older version included); nothing is saved.
    if (auto* level = dynamic_cast<MapNodeLevel*>(current);
        entry == WorldInitialPosition::LastLevel && level && level->IsClear() &&
        platform::Vector3::Distance(placement->Position(), level->transform()->position()) <
            PlayerController::DISTANCE_TO_DEST_VOXEL - 0.01f)
        placement = PlayerController::StandBeside(*placement, level->transform()->position());
    if (player) {
        player->InitializePlayer(map, current, placement);
        if (map)
            map->InitializeMapGraph(
                cam.Get(), player, [this](MapNode* n) { OnNodeReachedCallback(n); }, ui);
    }
    if (map) {
        // Marks the levels still to be played; cleared ones get no effect.
        map->IterateNodes([](MapNode* node) {
            if (auto* level = dynamic_cast<MapNodeLevel*>(node); level && !level->IsClear())
                level->EnableParticleEffectsSelect(true);
        });
    }
    CreatePanGesture();

    // The camera's track runs beside the map from gate to gate.
    if (platform::VirtualCamera* vcam = dollyCam.Get())
        trackedDolly = vcam->trackedDolly();
    // Both waypoints share height and depth, so the track runs along x alone, which
    // GetDollyPlayerProportion relies on. Without world data the depth is -60.
    if (platform::SmoothPath* path = dollyPath.Get()) {
        float depth = world ? world->dollyCameraOffset : -60.0f;
        path->waypoints(
            {{FirstWaypointX(), DOLLY_HEIGHT, depth}, {SecondWaypointX(), DOLLY_HEIGHT, depth}});
    }
    // Needs the trackedDolly fetched above; without it only the follow target would be set.
    TrackDolly();

    if (ui)
        ui->InitializeUi(nullptr, this, nullptr, nullptr, nullptr, nullptr);
    const ProgressStore& progress = Imports().progress;
    // An unreadable map counts as if the move tutorial had been made, so neither the question icon
    // nor the tutorial appears.
    bool moveMade = mapUnreadable || progress.HasMadeTutorial(TutorialManager::TUTORIAL_MOVE);
    // Cleared before ShowStartPanelOrMap reads it, so the start panel does not open over the move
    // tutorial.
    if (!moveMade)
        flow.ShowMenuInWorld(false);
    ShowStartPanelOrMap(ui);
    flow.LastVisitedWorldIndex(worldIndex);
    // Reset once the entry has been used, so coming back from a level or the shop finds the stored
    // placement. The universe scene sets it anew when a world is chosen there.
    flow.NextWorldInitialPosition(WorldInitialPosition::LastLevel);
    progress.OnUniverseMap(false);
    RubblexAudioManager::PlayBackgroundWorld();
    // InterfaceStart reads this flag: until a world's map has been started once, the intro is
    // loaded again at each launch.
    if (!flow.IntroPlayed())
        flow.IntroPlayed(true);
    if (!moveMade) {
        if (DialogBubble* bubble = Bubble(player))
            bubble->ShowIconQuestion();
        tutorials.ShowTutorialIfNotMade(TutorialManager::TUTORIAL_MOVE, 1.0f);
    }
    Imports().app.OnSceneStarted(this);
}

// Picks the node the figure starts on. For a gate entry it also moves the placement to that gate
// and passes it the flow; for the last level the placement stays as it was.
MapNode* InterfaceWorld::EntryNode(const MapNodes& nodes, MapGraph* map, WorldInitialPosition entry,
                                   std::optional<PlayerPlacement>& placement) {
    if (entry == WorldInitialPosition::LastLevel)
        return nodes.current;
    bool start = entry == WorldInitialPosition::StartGate;
    MapNodeGate* gate = start ? nodes.startGate : nodes.finalGate;
    if (!gate) {
        platform::Log::Error("world " + std::to_string(worldIndex) + ": the map has no " +
                             (start ? "start" : "final") + " gate");
        // With the gate missing, the placement is left unchanged and the map's own start node
        // stands in.
        return map ? map->GetStartNode() : nullptr;
    }
    // The index passed on is the gate's child index, the same numbering InitializeNodes compares
    // with the saved node. The two yaws are 180 degrees apart, so the figure faces opposite ways
    // at the two gates.
    placement->Update(worldIndex, start ? nodes.startChild : nodes.finalChild,
                      gate->transform()->position(),
                      platform::Quaternion::Euler(0, start ? 270.0f : 90.0f, 0), Imports().flow);
    return gate;
}

// Walks the map's children once to set up the nodes, find the gates, collect level positions and
// count levels and steps. k also counts children without a node, so a saved index must be a child
// index.
InterfaceWorld::MapNodes InterfaceWorld::InitializeNodes(MapGraph* map, int savedNode) {
    MapNodes nodes;
    // The counts are members that only grow in the loop, so they start from 0 here.
    numLevels = numSteps = 0;
    int children = map ? map->transform()->childCount() : 0;
    for (int k = 0; k < children; ++k) {
        MapNode* node = map->transform()->GetChild(k)->gameObject()->GetComponent<MapNode>();
        if (!node)
            continue;
        node->InitializeNode(worldIndex, levelVoxelTemplate, {}, true);
        if (auto* gate = dynamic_cast<MapNodeGate*>(node)) {
            (gate->isStart ? nodes.startGate : nodes.finalGate) = gate;
            (gate->isStart ? nodes.startChild : nodes.finalChild) = k;
        } else if (dynamic_cast<MapNodeLevel*>(node)) {
            // Kept in child order, while InterfaceLevel looks positions up by level index; the
            // levels must therefore stand among the children in index order.
            nodes.levelCoordinates.push_back(node->transform()->position());
            ++numLevels;
        } else if (dynamic_cast<MapNodeStep*>(node)) {
            ++numSteps;
        }
        if (k == savedNode)
            nodes.current = node;
    }
    return nodes;
}

// The map's node list decides; the catalogue's counts follow it.
void InterfaceWorld::FollowMapCounts(WorldInfo* world,
                                     const std::vector<platform::Vector3>& levels) {
    if (!world)
        return;
    // Stored even when the counts agree, because the level scene needs the positions to put the
    // figure beside a cleared level.
    world->LevelCoordinates(levels);
    if (world->numLevels == numLevels && world->numSteps == numSteps)
        return;
    platform::Log::Warning("world " + world->GetInternalWorldName() + ": the catalogue counts " +
                           std::to_string(world->numLevels) + " levels and " +
                           std::to_string(world->numSteps) + " steps, its map " +
                           std::to_string(numLevels) + " and " + std::to_string(numSteps) +
                           "; the map's nodes are used");
    world->numLevels = numLevels;
    world->numSteps = numSteps;
    // Runs after the new counts are set, so the world is initialized with the map's numbers.
    world->InitializeWorldInfo(worldIndex);
    // Stored again so that the map's positions hold whatever the initialization does to the list.
    world->LevelCoordinates(levels);
}

// The start panel the first time a map shows in a run (once the move tutorial was made),
// otherwise the map itself.
void InterfaceWorld::ShowStartPanelOrMap(UiController* ui) {
    if (!ui)
        return;
    SceneFlow& flow = Imports().flow;
    if (!flow.ShowMenuInWorld()) {
        ui->SetUiState(UiState::WorldDefault);
        return;
    }
    // Turned off as the panel opens, so the next map goes straight to its default state.
    flow.ShowMenuInWorld(false);
    // The panel's callback can come much later, so it holds a Ref and does nothing if the UI is
    // gone.
    platform::Ref<UiController> self = ui;
    ui->InitializeStart([self] {
        if (UiController* u = self.Get())
            u->SetUiState(UiState::WorldDefault);
    });
    ui->SetUiState(UiState::WorldStart);
}

void InterfaceWorld::Update() {
    InterfaceScene::Update();
    UiController* ui = uiController.Get();
    WorldController* controller = worldController.Get();
    // The figure stays put while the start panel is visible; the camera update below still runs.
    if (MapGraph* map = controller ? controller->mapGraph.Get() : nullptr;
        map && !(ui && ui->IsStartVisible()))
        map->CheckMovePlayer();
    UpdateState();
}

void InterfaceWorld::UpdateMapGraph() {
    WorldController* controller = worldController.Get();
    if (MapGraph* map = controller ? controller->mapGraph.Get() : nullptr)
        map->BuildGraph();
}

// arrival

void InterfaceWorld::OnNodeReachedCallback(MapNode* reachedNode) {
    if (!reachedNode)
        return;
    PlayerController* player = playerController.Get();
    if (auto* level = dynamic_cast<MapNodeLevel*>(reachedNode)) {
        // A cleared level offers no second play, and the stored placement is left alone.
        if (level->IsClear())
            return;
        // Stored before the hammer check, so a player sent away without hammer uses finds the
        // figure at this level after a trip to the shop.
        StoreLevelInfoForNextPlay(level);
        ItemInventory* inventory = Imports().app.GetItemInventory();
        // Exactly 0 uses left already blocks the level. Without an inventory the check is passed
        // over.
        if (inventory && inventory->CurrentHammerUsesLeft() <= 0) {
            if (DialogBubble* bubble = Bubble(player))
                bubble->ShowIconHammer();
            return;
        }
        if (UiController* ui = uiController.Get())
            ui->SetUiState(UiState::WorldPlayLevel);
        return;
    }
    auto* gate = dynamic_cast<MapNodeGate*>(reachedNode);
    if (!gate)
        return;
    SceneFlow& flow = Imports().flow;
    // Keys matter only at the final gate of a world not yet clear. The start gate and the gate of
    // a cleared world lead straight to the universe scene.
    if (!gate->isStart && !Imports().progress.IsWorldClear(worldIndex)) {
        const WorldInfoList& worlds = Imports().worlds;
        if (!worlds.HasAllKeys(worldIndex)) {
            RubblexAudioManager::PlayMissingKeys();
            if (DialogBubble* bubble = Bubble(player))
                bubble->ShowIconKey();
            return;
        }
        RubblexAudioManager::PlayGateOpen();
        // Marked clear before any scene loads, so the next scene finds the progress already
        // updated.
        Imports().progress.SetWorldClear(worldIndex, true);
        // With 5 worlds, index 4 gives 5 >= 5 and the end scene; index 3 gives 4 >= 5, which
        // fails, and the universe scene follows.
        if (worldIndex + 1 >= worlds.GetNumberOfWorlds()) {
            flow.LoadRubblexScene(framework::Scenes::END);
            return;
        }
        // Stays set until InterfaceUniverse has placed its marker on the newly opened world.
        flow.RemarkNewAvailableWorld(true);
    }
    flow.LoadRubblexScene(framework::Scenes::UNIVERSE);
}

// Leaves in the flow what the level scene will read: the level index, the solutions and the key
// flag. It also saves where the figure stands for the way back.
void InterfaceWorld::StoreLevelInfoForNextPlay(MapNodeLevel* level) {
    if (!level)
        return;
    SceneFlow& flow = Imports().flow;
    PlayerPlacement placement =
        flow.LastLevelPlacement().value_or(PlayerPlacement::CreateNew(worldIndex, 0));
    platform::Transform* figure = playerController.Get() ? playerController->transform() : nullptr;
    // The figure's own position is preferred to the node's, so it returns to the spot from which
    // it entered. The node's position is used only when there is no figure.
    placement.Update(worldIndex, GetMapNodeIndexInCompleteGraph(level),
                     figure ? figure->position() : level->transform()->position(),
                     figure ? figure->rotation() : platform::Quaternion::identity(), flow);
    flow.CurrentLevelIndex(level->GetLevelIndex());
    // The solutions: the real treasure first, then the decoys, each with its picture.
    const WorldInfoList& worlds = Imports().worlds;
    std::string worldName = worlds.InternalName(worldIndex);
    const ResourceProvider& provider = Imports().resources;
    std::vector<Solution> solutions;
    auto add = [&](const platform::Template& t) {
        solutions.emplace_back(t, provider.LoadWorldThumbnail(worldName, t.name));
    };
    // The template's name also selects its thumbnail within the world's set.
    add(level->treasureTemplate);
    for (const platform::Template& fake : level->fakeTreasureTemplates)
        add(fake);
    flow.CurrentLevelSolutions(std::move(solutions));
    // No key is given once the world has all of them. InterfaceLevel reads this flag to choose
    // between coins alone and a key with coins.
    flow.CurrentLevelGivesKey(level->hasKey && !worlds.HasAllKeys(worldIndex));
}

// Numbers nodes as start gate, levels, steps, final gate. With 4 levels, 6 steps and indexes from
// 0, the start gate is 0, the levels are 1 to 4, the steps 5 to 10 and the final gate 11.
// InitializeNodes reads the saved number as a child index, so the map's children must stand in
// this order.
int InterfaceWorld::GetMapNodeIndexInCompleteGraph(const MapNode* mapNode) const {
    // A missing or unknown node gives 0, the same number as the start gate.
    if (!mapNode)
        return 0;
    std::string name = mapNode->ToString();
    if (auto* gate = dynamic_cast<const MapNodeGate*>(mapNode))
        return gate->isStart ? 0 : numLevels + numSteps + 1;
    if (dynamic_cast<const MapNodeLevel*>(mapNode))
        return MapGraph::GetNodeLevelIndex(name) + 1;
    if (dynamic_cast<const MapNodeStep*>(mapNode))
        return numLevels + 1 + MapGraph::GetNodeStepIndex(name);
    return 0;
}

// camera

void InterfaceWorld::CreatePanGesture() {
    panGesture = std::make_shared<platform::PanGestureRecognizer>();
    panGesture->minimumNumberOfTouches(1);
    panGesture->threshold(0.1f);
    // The gesture is also handed to the shared gesture host, so its callback holds a Ref and stops
    // acting once this scene is gone.
    platform::Ref<InterfaceWorld> self = this;
    panGesture->stateUpdated = [self](platform::PanGestureRecognizer& g) {
        if (InterfaceWorld* world = self.Get())
            world->PanGestureCallback(g);
    };
    platform::GestureHost::Main().AddGesture(panGesture);
}

void InterfaceWorld::PanGestureCallback(platform::PanGestureRecognizer& gesture) {
    UpdateState(&gesture);
}

void InterfaceWorld::UpdateState() {
    UpdateState(nullptr);
}

// The pan's changes arrive through its callback (event); the frame's own call only lets the
// wait and the return go on.
void InterfaceWorld::UpdateState(const platform::PanGestureRecognizer* event) {
    using platform::GestureState;
    // The frame's call has no event and counts as Possible, which matches none of the pan branches
    // below. That is why the drag branch can use event without a null test.
    GestureState pan = event ? event->state() : GestureState::Possible;
    bool loading = Imports().flow.IsLoadingScene();
    float now = platform::Time::realtimeSinceStartup();
    switch (currentCameraState) {
        case CameraState::Following:
            if (pan == GestureState::Began) {
                // The camera must stop following the figure before the drag sets positions of its
                // own.
                FreeDolly();
                currentCameraState = CameraState::Dragging;
            }
            break;
        case CameraState::Dragging:
            if (pan == GestureState::Executing || pan == GestureState::Began) {
                // The minus sign moves the camera against the finger: a positive deltaX lowers the
                // path position. The clamp keeps it between the two waypoints.
                SetDollyPathPosition(
                    std::clamp(GetDollyPathPosition() - SPEED_DRAG * event->deltaX(), 0.0f, 1.0f));
            } else if (pan == GestureState::Ended || pan == GestureState::Cancelled) {
                // The wait counts from the end of the drag, not from its start.
                cameraWaitStart = now;
                currentCameraState = CameraState::Waiting;
            }
            break;
        case CameraState::Waiting:
            if (pan == GestureState::Began) {
                cameraWaitStart = 0;
                currentCameraState = CameraState::Dragging;
            } else if (!loading && now > cameraWaitStart + CAMERA_WAIT_RETURN_SECONDS) {
                // Reached only when the wait has run out and no scene is loading; the first step
                // back comes with a later update.
                currentCameraState = CameraState::Returning;
            }
            break;
        case CameraState::Returning:
            if (pan == GestureState::Began) {
                cameraWaitStart = 0;
                // A new pan takes the camera over in the middle of its return.
                currentCameraState = CameraState::Dragging;
            } else if (!loading && !event) {
                // Only the frame's call gets here, so a pan event arriving in the same frame
                // cannot add a second step. The target is computed anew each time because the
                // figure may be walking.
                float target = GetDollyPlayerProportion();
                float position = GetDollyPathPosition();
                if (std::abs(position - target) < CAMERA_RETURN_PRECISION) {
                    // Close enough to hand over: the automatic tracking takes the camera back
                    // without a visible jump.
                    TrackDolly();
                    currentCameraState = CameraState::Following;
                } else {
                    float t = platform::Time::deltaTime() * SPEED_CAMERA_RETURN;
                    // Each step covers a share t of the distance left, so the camera slows as it
                    // nears the target. With position 0.2, target 0.6 and t 0.1 the next positions
                    // are 0.24 and 0.276.
                    SetDollyPathPosition(
                        std::clamp(position + (target - position) * t, 0.0f, 1.0f));
                }
            }
            break;
    }
}

// Both the follow target and the automatic dolly are switched off, leaving the path position to
// the drag and return steps. TrackDolly restores both.
void InterfaceWorld::FreeDolly() {
    if (platform::VirtualCamera* vcam = dollyCam.Get())
        vcam->follow(nullptr);
    if (platform::TrackedDolly* dolly = trackedDolly.Get())
        dolly->autoDolly(false);
}

void InterfaceWorld::TrackDolly() {
    if (platform::TrackedDolly* dolly = trackedDolly.Get())
        dolly->autoDolly(true);
    // Without a player the camera keeps the follow target it had.
    if (platform::VirtualCamera* vcam = dollyCam.Get(); vcam && playerController.Get())
        vcam->follow(playerController->transform());
}

void InterfaceWorld::SetDollyPathPosition(float position) {
    if (platform::TrackedDolly* dolly = trackedDolly.Get())
        dolly->pathPosition(position);
}

float InterfaceWorld::GetDollyPathPosition() const {
    platform::TrackedDolly* dolly = trackedDolly.Get();
    return dolly ? dolly->pathPosition() : 0.0f;
}

// With no controller or gate the x falls back to 0 plus the offset, so the track still gets a
// first point.
float InterfaceWorld::FirstWaypointX() const {
    WorldController* controller = worldController.Get();
    platform::Transform* gate = controller ? controller->GetGateTransform(true) : nullptr;
    return (gate ? gate->position().x : 0.0f) + DOLLY_OFFSET_GATE_START;
}

float InterfaceWorld::SecondWaypointX() const {
    WorldController* controller = worldController.Get();
    platform::Transform* gate = controller ? controller->GetGateTransform(false) : nullptr;
    return (gate ? gate->position().x : 0.0f) + DOLLY_OFFSET_GATE_FINISH;
}

// Gives the figure's place along the track as a fraction: with waypoints at x 10 and 50, a figure
// at 20 is at 0.25. The result can leave the range 0 to 1 when the figure stands outside the
// waypoints.
float InterfaceWorld::GetDollyPlayerProportion() const {
    float s = FirstWaypointX(), f = SecondWaypointX();
    PlayerController* player = playerController.Get();
    // Equal waypoints would mean dividing by zero.
    if (!player || f == s)
        return 0.0f;
    return (player->transform()->position().x - s) / (f - s);
}

}  // namespace game
