#pragma once
#include <functional>

#include "game/shell/UiScenePanels.h"

namespace game {

class UiController;

// The shop's menu panel.
class UiShopController : public UiScenePanels {
  public:
    void ShowShopMenu(bool show) { ShowMenu(show); }
};

}  // namespace game
