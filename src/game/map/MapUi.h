#pragma once
// What the map asks of the scene's UI: whether a tap on the map is blocked because a pop-up or a
// tutorial shows. The common UI answers it; the map knows nothing more of the UI, so the UI may
// sit above it.
namespace game {

class MapUi {
  public:
    virtual ~MapUi() = default;
    virtual bool IsShowingPopUp() const = 0;
    virtual bool IsShowingTutorial() const = 0;
};

}  // namespace game
