#pragma once
#include <functional>

#include "game/progress/GameImports.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class Image;
class Text;
class Transform;
}  // namespace platform

namespace game {

class UiController;

// A scene kind's menu panel and play panel (world and universe maps, shop).
class UiScenePanels : public platform::Component, public ImportsUser {
  public:
    platform::Ref<platform::GameObject> menuPanel;
    platform::Ref<platform::GameObject> playPanel;
    platform::Ref<platform::Text> textMenuTitle;
    platform::Ref<platform::Text> textProgress;
    platform::Ref<platform::Transform> keysContainer;
    platform::Ref<platform::Text> textPlayName;
    platform::Ref<UiController> uiController;

    void ShowMenu(bool show);
    void ShowPlay(bool show);

  protected:
    // Fills the panel's values when it shows.
    virtual void FillMenu() {}
    virtual void FillPlay() {}
};

}  // namespace game
