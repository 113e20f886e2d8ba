#pragma once
// The start scene's controller ("Start"): once per visit it sends the player on. While consent
// is needed it hands over to the consent scene (which comes back here); otherwise it registers
// with the application and goes to the intro on the first run, else to the world map where the
// player left off (the world of the stored placement, or the first world not yet clear).
#include "framework/app/InterfaceScene.h"
#include "game/progress/GameImports.h"

namespace framework {
class StartCoverController;
}

namespace game {

class InterfaceStart : public framework::InterfaceScene, public ImportsUser {
  public:
    bool IsInterfaceStart() const override { return true; }
    bool Redirected() const { return redirected; }
    void ProcessInitialRedirects(framework::StartCoverController* startCoverController);

  protected:
    void Start() override;
    void Update() override;

  private:
    bool redirected = false;
    bool registered = false;
    bool askingConsent = false;
};

}  // namespace game
