#pragma once
// The settings screen ("Settings"): the sound switch, the language list and the way to the
// about screen. Back goes to the scene kept under the screen when there is one (a level opened
// it from its menu), otherwise to the world map where the player left off (through the hook the
// game gives, `loadNextScene`).
#include <functional>

#include "framework/app/InterfaceScene.h"
#include "platform/core/Object.h"

namespace platform {
class Camera;
class Toggle;
}  // namespace platform

namespace framework {

class LanguageGroupController;

class InterfaceSettings : public InterfaceScene {
  public:
    platform::Ref<platform::Toggle> toggleSound;
    platform::Ref<LanguageGroupController> languageGroupController;
    platform::Ref<platform::Camera> mainCamera;  // not used by the code
    // what back does when no scene is kept under the screen: the game loads the world map (set
    // with the scene)
    std::function<void()> loadNextScene;

    void OnClickToggleSound(bool value);
    void OnClickLabelSound();
    void ApplySound();
    void OnClickAbout();
    void OnClickBack();
    void OnSceneBack() override { OnClickBack(); }

  protected:
    void Start() override;

  private:
    bool leaving = false;
};

}  // namespace framework
