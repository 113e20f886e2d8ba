#pragma once
#include <functional>

#include "game/shell/UiScenePanels.h"

namespace game {

class UiController;

// The world map's menu (world name, progress, keys) and its play-level panel.
class UiWorldController : public UiScenePanels {
  protected:
    void FillMenu() override;
};

}  // namespace game
