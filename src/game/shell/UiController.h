#pragma once
// The root of the common UI: follows one UiState and shows each panel from it. The level's and
// the sculptor's panels, the items bar, the menu button and the tutorial layer are wired here.
#include <functional>
#include <string>

#include "game/shell/UiState.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class Image;
}

namespace game {

class UiItemsController;
class UiLevelController;

class UiController : public platform::Component {
  public:
    // set with the scene
    platform::Ref<UiLevelController> uiLevelController;
    platform::Ref<UiItemsController> uiItemsController;
    platform::Ref<platform::GameObject> menuButton;
    platform::Ref<platform::GameObject> sculptorSolutionsPanel;
    platform::Ref<platform::Image> imageTutorialBackground;

    UiState GetUiState() const { return currentState; }
    UiState GetPreviousUiState() const { return previousState; }
    void SetUiState(UiState state);
    bool IsShowingPopUp() const { return IsMenuState(currentState); }
    // A tutorial shows while its dimming layer is enabled.
    bool IsShowingTutorial() const;

    void ShowLevelSolutions();
    void HideLevelSolutions();
    void ShowSculptorSolutions();
    void HideSculptorSolutions();
    void HideMenuButton();
    void UpdateItems();

    // The menu button: opens the level menu in a level scene.
    void OnMenu();
    // Back to the state before the menu (not during a fade).
    void OnCancel();

  private:
    void UpdateUi();
    UiState previousState = UiState::Start;
    UiState currentState = UiState::Start;
};

}  // namespace game
