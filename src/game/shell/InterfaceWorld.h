#pragma once
// The world scene's controller: sets the map up from the stored progress, places the player's
// figure, runs the camera that rides a track beside the map (following the figure, dragged by a
// pan, returning after a wait) and decides what a node reached means: a level to play, a gate to
// pass or the way back to the universe.
#include <memory>
#include <optional>
#include <vector>

#include "framework/app/InterfaceScene.h"
#include "game/progress/RubblexApp.h"
#include "platform/core/Object.h"
#include "platform/core/Template.h"
#include "platform/math/Vector3.h"

namespace platform {
class Camera;
class PanGestureRecognizer;
class SmoothPath;
class TrackedDolly;
class VirtualCamera;
}  // namespace platform

namespace game {

class MapGraph;
class MapNode;
class MapNodeGate;
class MapNodeLevel;
class PlayerController;
class UiController;
class WorldController;
class WorldInfo;

enum class CameraState : int { Following = 0, Dragging = 1, Waiting = 2, Returning = 3 };

class InterfaceWorld : public framework::InterfaceScene, public BannerScene, public ImportsUser {
  public:
    static constexpr float SPEED_DRAG = 0.00025f;
    static constexpr float SPEED_CAMERA_RETURN = 1.0f;
    static constexpr float CAMERA_RETURN_PRECISION = 0.0001f;
    static constexpr float CAMERA_WAIT_RETURN_SECONDS = 1.5f;
    static constexpr int DOLLY_OFFSET_GATE_START = 10;
    static constexpr int DOLLY_OFFSET_GATE_FINISH = 20;
    static constexpr float DOLLY_HEIGHT = 81.0f;

    platform::Ref<platform::Camera> cam;
    platform::Ref<PlayerController> playerController;
    platform::Template levelVoxelTemplate;
    platform::Ref<UiController> uiController;
    platform::Ref<platform::VirtualCamera> dollyCam;
    platform::Ref<platform::SmoothPath> dollyPath;
    platform::Ref<platform::TrackedDolly> trackedDolly;
    std::shared_ptr<platform::PanGestureRecognizer> panGesture;
    platform::Ref<WorldController> worldController;
    // The world's map file did not read: the scene says so, and no tutorial asks for a walk.
    bool mapUnreadable = false;

    void OnNodeReachedCallback(MapNode* reachedNode);
    void StoreLevelInfoForNextPlay(MapNodeLevel* level);
    int GetMapNodeIndexInCompleteGraph(const MapNode* mapNode) const;
    void UpdateMapGraph();

    // camera
    void CreatePanGesture();
    void PanGestureCallback(platform::PanGestureRecognizer& gesture);
    void UpdateState();
    void FreeDolly();
    void TrackDolly();
    void SetDollyPathPosition(float position);
    float GetDollyPathPosition() const;
    float GetDollyPlayerProportion() const;
    CameraState CurrentCameraState() const { return currentCameraState; }

  protected:
    void Start() override;
    void Update() override;

  private:
    // What the map's nodes tell at the start: the gates, the levels' places, the figure's node.
    struct MapNodes {
        std::vector<platform::Vector3> levelCoordinates;
        MapNode* current = nullptr;
        MapNodeGate* startGate = nullptr;
        MapNodeGate* finalGate = nullptr;
        int startChild = 0;
        int finalChild = 0;
    };
    // start-up steps, in their order
    MapNodes InitializeNodes(MapGraph* map, int savedNode);
    void FollowMapCounts(WorldInfo* world, const std::vector<platform::Vector3>& levels);
    // The node the figure starts on, and the placement moved to it when the world is entered
    // at a gate.
    MapNode* EntryNode(const MapNodes& nodes, MapGraph* map, WorldInitialPosition entry,
                       std::optional<PlayerPlacement>& placement);
    void ShowStartPanelOrMap(UiController* ui);

    void UpdateState(const platform::PanGestureRecognizer* event);
    float FirstWaypointX() const;
    float SecondWaypointX() const;

    CameraState currentCameraState = CameraState::Following;
    float cameraWaitStart = 0.0f;
    int worldIndex = 0;
    int numLevels = 0;
    int numSteps = 0;
};

}  // namespace game
