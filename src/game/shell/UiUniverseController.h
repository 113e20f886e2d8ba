#pragma once
#include "game/shell/UiScenePanels.h"

namespace game {

// The universe map's menu and its play-world panel.
class UiUniverseController : public UiScenePanels {};

}  // namespace game
