#pragma once
// The world scene's map holder: the map graph of the world and its gates, and the intro's
// switch of every level between treasure and stone.
#include "game/map/MapGraph.h"
#include "game/progress/GameImports.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace game {

class WorldController : public platform::Component, public ImportsUser {
  public:
    platform::Ref<MapGraph> mapGraph;

    // The map's first child (the start gate) or its last (the final gate); none on an empty map.
    platform::Transform* GetGateTransform(bool start) const;
    void SwitchAllTreasuresInIntro(const platform::Template& levelMarkerTemplate,
                                   bool showTreasures);
    void ShowAllTreasuresInIntro() { SwitchAllTreasuresInIntro({}, true); }
    void AllTreasuresToStoneInIntro(const platform::Template& levelMarkerTemplate) {
        SwitchAllTreasuresInIntro(levelMarkerTemplate, false);
    }
};

// Holds the universe scene's map.
class WorldListController : public platform::Component {
  public:
    platform::Ref<MapGraph> mapGraph;
};

// On an animated train of a world's landscape: its animation's start plays the train's sound.
class CityTrainController : public platform::Component {
  public:
    void OnAnimationStart();

  protected:
    void Awake() override;
};

}  // namespace game
