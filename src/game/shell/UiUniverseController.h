#pragma once
#include "game/shell/UiScenePanels.h"

namespace game {

class UiLifeController;

// The universe map's menu (coins) and its play-world panel (the world's name, progress, keys).
class UiUniverseController : public UiScenePanels {
  public:
    platform::Ref<platform::Text> textMenuNumCoins;
    platform::Ref<platform::Transform> playKeysContainer;
    platform::Ref<UiLifeController> uiMenuLifeController;

    void OnPlayWorld();
    void OnMoreCoins();

  protected:
    void FillMenu() override;
    void FillPlay() override;
};

}  // namespace game
