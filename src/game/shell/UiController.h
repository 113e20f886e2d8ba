#pragma once
// The root of the common UI that every game scene carries: one UiState decides which panel of
// which scene kind shows. Scene controllers tell it who they are (InitializeUi) and set the first
// state; buttons and game events move the state. It also hands rewards over to the panels, shows
// the tutorial layer, and cancels menus with the back key.
#include <functional>
#include <string>

#include "game/map/MapUi.h"
#include "game/progress/RubblexApp.h"
#include "game/progress/ShopInventory.h"
#include "game/puzzle/PuzzleUi.h"
#include "game/shell/UiState.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Template.h"

namespace platform {
class Image;
class Text;
class Transform;
}  // namespace platform

namespace framework {
class InterfaceScene;
}

namespace game {

class DialogBubble;
class TutorialStepController;
class UiBallMachineController;
class UiBallmachineRewardController;
class UiItemsController;
class UiLevelController;
class UiMenuButtonController;
class UiSculptorController;
class UiShopController;
class UiStartController;
class UiUniverseController;
class UiWorldController;
class VoxelDestructionController;
class WorldInfo;

class UiController : public platform::Component,
                     public SceneUiState,
                     public ItemsView,
                     public PuzzleUi,
                     public MapUi,
                     public ImportsUser {
  public:
    static constexpr int MIN_HAMMER_PRICE = ShopInventory::MIN_HAMMER_PRICE;
    static constexpr int FEW_HAMMER_USES = 5;

    // the sub-controllers and shared pieces (set with the template)
    platform::Ref<UiWorldController> uiWorldController;
    platform::Ref<UiUniverseController> uiUniverseController;
    platform::Ref<UiLevelController> uiLevelController;
    platform::Ref<UiSculptorController> uiSculptorController;
    platform::Ref<UiShopController> uiShopController;
    platform::Ref<UiStartController> uiStartController;
    platform::Ref<UiMenuButtonController> uiMenuButtonController;
    platform::Ref<UiItemsController> uiItemsController;
    platform::Ref<UiBallMachineController> uiBallMachineController;
    platform::Ref<UiBallmachineRewardController> uiGiftBoxStart;
    platform::Ref<UiBallmachineRewardController> uiGiftBoxWorld;
    platform::Ref<platform::Component> playerController;
    platform::Ref<platform::Transform> transformTutorial;
    platform::Ref<platform::Image> imageTutorialBackground;
    platform::Ref<DialogBubble> dialogBubble;
    platform::Ref<platform::GameObject> menuButton;
    platform::Template keyHolderTemplate;
    // remembered between a level's key reward and its coin reward
    platform::Ref<VoxelDestructionController> voxelDestructionController;

    // The scene controllers: each scene passes itself in its own slot and none in the others.
    void InitializeUi(platform::Component* interfaceUniverse, platform::Component* interfaceWorld,
                      platform::Component* interfaceLevel, platform::Component* interfaceSculptor,
                      platform::Component* interfaceShop,
                      platform::Component* interfaceBallMachine);
    platform::Component* GetInterfaceUniverse() const { return interfaceUniverse.Get(); }
    platform::Component* GetInterfaceWorld() const { return interfaceWorld.Get(); }
    platform::Component* GetInterfaceLevel() const { return interfaceLevel.Get(); }
    platform::Component* GetInterfaceShop() const { return interfaceShop.Get(); }
    platform::Component* GetInterfaceBallMachine() const { return interfaceBallMachine.Get(); }
    bool IsSculptorScene(const framework::InterfaceScene* scene) const;

    // state
    UiState GetUiState() const { return currentState; }
    UiState GetPreviousUiState() const { return previousState; }
    void SetUiState(UiState state);
    void UpdateUi();
    bool IsShowingPopUp() const override { return IsMenuState(currentState); }
    bool IsInGiftShowState() const;
    void OnCancel();
    // Whether this frame's back key already closed a menu (the scene then leaves it alone).
    bool HandledBackThisFrame() const;
    void OnPopupClose();
    void OnMenu();
    // Whether the scene's puzzle (level or sculptor) has had its one pick.
    bool IsPuzzlePicked() const;
    // The menus' settings button. Over a level or the sculptor, whose stone lives only in the
    // scene, the scene is kept under the settings screen and comes back as it was.
    void OnSettings();
    // The scene came back from under the settings screen: texts in the language chosen there,
    // panels, the banner rule's UI and the pause as the state says.
    void OnSceneReturned();

    // panels and values
    void ShowLevelSolutions() override;
    void HideLevelSolutions() override;
    void ShowSculptorSolutions() override;
    void HideSculptorSolutions() override;
    void HideMenuButton() override;
    void UpdateItems() override;
    void ShowItemsHammers(ItemInventory::Hammers hammers);
    void ShowTutorialIfNotMade(const std::string& tutorialId, float waitBeforeSeconds) override;
    void HideItems();
    void FillCoins(platform::Text* textCoins) const;
    void FillProgress(platform::Text* textProgress) const;
    void FillKeysPanel(platform::Transform* keysContainer, const WorldInfo* worldInfo) const;
    bool HasFewHammerUsesButCoins() const;

    // rewards
    void RewardLevelKeyAndCoins(VoxelDestructionController* controller);
    void RewardLevelCoins(VoxelDestructionController* controller);
    void RewardSculptorCoins(int numberOfCoins);
    void HideRewardSculptorCoins();
    void RewardBallMachineCoins(int numberOfCoins);
    void ShowBallMachineReward();
    void UpdateUiAfterReward();

    // start panel
    void InitializeStart(std::function<void()> onPlay);
    bool IsStartVisible() const override;
    void ClickStartPlay();

    // tutorial layer
    void ShowTutorial(const std::string& tutorialId, std::function<void()> onTutorialFinishCallback,
                      float waitBeforeSeconds);
    bool IsShowingTutorial() const override;
    void HideTutorial();

  protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    platform::Routine LaunchTutorial(std::function<void()> onTutorialFinishCallback,
                                     float waitBeforeSeconds);

    platform::Ref<platform::Component> interfaceUniverse, interfaceWorld, interfaceLevel,
        interfaceSculptor, interfaceShop, interfaceBallMachine;
    platform::Ref<TutorialStepController> currentTutorial;
    UiState previousState = UiState::Start;
    UiState currentState = UiState::Start;
    int backHandledFrame = -1;
};

}  // namespace game
