#pragma once
// The shop's part of the common UI: its menu panel with the hammer-life display, and the way
// out (back to the world, or to the sculptor where coins are earned).
#include "game/shell/UiScenePanels.h"

namespace game {

class UiLifeController;

class UiShopController : public UiScenePanels {
  public:
    platform::Ref<UiLifeController> uiMenuLifeController;

    // Shows or hides the menu panel; when shown, fills its hammer-life display.
    void ShowShopMenu(bool show) { ShowMenu(show); }
    void OnMenuResume();
    void OnMenuExitToWorld();
    // loads the sculptor, where coins are earned
    void OnMoreCoins();

  protected:
    void FillMenu() override;
};

}  // namespace game
