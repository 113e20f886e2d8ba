#pragma once
// What the intro asks of the world map it shows: its levels show their treasures, or turn them
// into stone markers.
#include "platform/core/Component.h"
#include "platform/core/Template.h"

namespace game {

class IntroWorldController : public platform::Component {
  public:
    virtual void ShowAllTreasuresInIntro() = 0;
    virtual void AllTreasuresToStoneInIntro(const platform::Template& levelMarkerTemplate) = 0;
};

}  // namespace game
