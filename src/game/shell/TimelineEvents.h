#pragma once
// Components that the intro's and the ending's timelines activate at their moments; each acts
// once, when its object becomes active.
#include "game/progress/GameImports.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Template.h"

namespace game {

class IntroWorldController;

// the intro's background music starts
class TimelineEventOnWizardGotWand : public platform::Component {
  protected:
    void OnEnable() override;
};

// the map's treasures turn to stone markers
class TimelineEventOnWizardMagic : public platform::Component {
  public:
    platform::Ref<IntroWorldController> worldController;
    platform::Template levelMarkerTemplate;

  protected:
    void OnEnable() override;
};

// the gate stands: every level shows its treasure
class TimelineEventOnMedievalGateCreated : public platform::Component {
  public:
    platform::Ref<IntroWorldController> worldController;

  protected:
    void OnEnable() override;
};

// the intro ends in the current world (world 0 on a first run)
class TimelineEventOnFinishTimeline : public platform::Component, public ImportsUser {
  protected:
    void OnEnable() override;
};

// the ending goes on to the universe map
class TimelineEventOnFinishEndTimeline : public platform::Component, public ImportsUser {
  public:
    platform::Ref<platform::GameObject> endPanel;

  protected:
    void OnEnable() override;
};

// A screen-filling effect of a sequence: it stays hidden for a player who asked for less motion.
class HiddenWithReducedMotion : public platform::Component, public ImportsUser {
  protected:
    void OnEnable() override;
};

}  // namespace game
