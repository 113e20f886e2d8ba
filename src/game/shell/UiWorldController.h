#pragma once
#include <string>

#include "game/shell/UiScenePanels.h"

namespace game {

class UiController;
class UiLifeController;

// The world map's menu (world name, progress, keys, the way to the universe) and its play-level
// panel (the level's name).
class UiWorldController : public UiScenePanels {
  public:
    platform::Ref<platform::GameObject> universeButton;
    platform::Ref<UiLifeController> uiPlayLifeController;
    // On the play panel: shows while the level offered hands out a key.
    platform::Ref<platform::GameObject> keyBadge;

    void OnPlayLevel();
    void OnUniverse();
    void OnMoreCoins();
    void OnShop();
    // The camera stops following the figure while the scene fades out.
    void LoadNewScene(const std::string& sceneName);

  protected:
    void FillMenu() override;
    void FillPlay() override;
};

}  // namespace game
