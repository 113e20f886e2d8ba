#pragma once
// The universe scene's controller: the map of all worlds, walkable up to the first world not yet
// clear. Arriving at a world chooses it (and how its map is entered); worlds not yet reached are
// plaster, and a world just opened gets a marker once.
#include <memory>

#include "framework/app/InterfaceScene.h"
#include "game/progress/RubblexApp.h"
#include "platform/core/Object.h"
#include "platform/core/Template.h"

namespace platform {
class Camera;
class Material;
}  // namespace platform

namespace game {

class MapNode;
class MapNodeWorld;
class PlayerController;
class UiController;
class WorldListController;

class InterfaceUniverse : public framework::InterfaceScene, public BannerScene, public ImportsUser {
  public:
    platform::Ref<PlayerController> playerController;
    platform::Ref<WorldListController> worldListController;
    platform::Template worldMarkerTemplate;
    platform::Template newWorldAvailableTemplate;
    platform::Ref<UiController> uiController;
    platform::Ref<platform::Camera> cam;
    std::shared_ptr<platform::Material> materialPlaster;
    platform::Ref<platform::Transform> transformWorlds;
    platform::Ref<platform::Transform> transformBridges;
    int currentWorldIndex = 0;

    void UpdateMapGraph();
    void OnNodeReachedCallback(MapNode* reachedNode);
    void StoreWorldInfoForNextPlay(MapNodeWorld* world);

  protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
