#pragma once
// When the banner may show: never during a fade, nor while the scene's common UI shows a menu,
// the start panel or a tutorial, and only over the scenes that carry it.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace framework {
class MireloApp;
}

namespace game {

// What the banner rule asks of the common UI of the scene on screen.
class SceneUiState {
  public:
    virtual ~SceneUiState() = default;
    virtual bool IsShowingPopUp() const = 0;
    virtual bool IsStartVisible() const = 0;
    virtual bool IsShowingTutorial() const = 0;
};

// Scene controllers of the scenes that carry the banner (ball machine, level, sculptor, shop,
// universe, world) also derive from this.
class BannerScene {
  public:
    virtual ~BannerScene() = default;
};

class BannerRule {
  public:
    // The common UI of the scene on screen registers itself.
    void SetSceneUi(platform::Component* ui) { sceneUi = ui; }
    bool ShouldShowBannerNow(const framework::MireloApp& app) const;

  private:
    platform::Ref<platform::Component> sceneUi;
};

}  // namespace game
