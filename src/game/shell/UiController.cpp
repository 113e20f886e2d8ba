/*
 * Drives the shared UI from a single current state. SetUiState stores the new state, keeps the one
 * before it, lets UpdateUi derive the visibility of the panels, and then pauses or resumes the
 * player. Menu buttons, the back key and finished rewards all go through SetUiState, while a few
 * helpers switch one panel directly until the next UpdateUi. InitializeUi has to fill the scene
 * slots first, since the settings button, the reward follow-up and the sculptor test compare
 * against them. The tutorial layer runs beside the state, tracked by its background image and
 * currentTutorial.
 */
#include "game/shell/UiController.h"

#include "framework/app/InterfaceScene.h"

#include "framework/text/MireloLanguageTools.h"
#include "framework/text/TextProvider.h"
#include "game/map/DialogBubble.h"
#include "game/progress/RewardManager.h"
#include "game/progress/RubblexApp.h"
#include "game/progress/RubblexAudioManager.h"
#include "game/progress/WorldInfo.h"
#include "game/progress/WorldInfoList.h"
#include "game/puzzle/VoxelDestructionController.h"
#include "game/shell/KeyHolderController.h"
#include "game/shell/TutorialManager.h"
#include "game/shell/TutorialStepController.h"
#include "game/shell/UiBallMachineController.h"
#include "game/shell/UiItemsController.h"
#include "game/shell/UiLevelController.h"
#include "game/shell/UiSculptorController.h"
#include "game/shell/UiShopController.h"
#include "game/shell/UiStartController.h"
#include "game/shell/UiUniverseController.h"
#include "game/shell/UiWorldController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {
namespace {
bool In(UiState s, std::initializer_list<UiState> states) {
    for (UiState t : states)
        if (s == t)
            return true;
    return false;
}
// Searching backwards from position 0 can match only at index 0, so this is a prefix test that
// doesn't scan the rest of the string.
bool StartsWith(const std::string& s, const char* prefix) {
    return s.rfind(prefix, 0) == 0;
}
}  // namespace

void UiController::Start() {
    Imports().banner.SetSceneUi(this);
}

void UiController::OnDestroy() {
    HideTutorial();
}

void UiController::InitializeUi(platform::Component* universe, platform::Component* world,
                                platform::Component* level, platform::Component* sculptor,
                                platform::Component* shop, platform::Component* ballMachine) {
    interfaceUniverse = universe;
    interfaceWorld = world;
    interfaceLevel = level;
    interfaceSculptor = sculptor;
    interfaceShop = shop;
    interfaceBallMachine = ballMachine;
}

// The null check matters: outside the sculptor the slot is empty, and a null scene would otherwise
// compare equal to it.
bool UiController::IsSculptorScene(const framework::InterfaceScene* scene) const {
    return scene && interfaceSculptor.Get() == scene;
}

// state

void UiController::SetUiState(UiState state) {
    // Just one step back is remembered. Going from WorldDefault to WorldMenu and cancelling leaves
    // WorldDefault current and WorldMenu previous, so a second cancel would reopen the menu.
    // Setting the current state again makes both equal.
    previousState = currentState;
    currentState = state;
    platform::Log::Info(std::string("ui: ") + UiStateName(previousState) + " -> " +
                        UiStateName(currentState));
    UpdateUi();
    // This has to follow the assignment above, since IsShowingPopUp reads currentState.
    RubblexApp::PausePlayer(IsShowingPopUp(), playerController.Get());
}

// Every panel's visibility follows from the state alone (and, for the shop tip and the world's
// gift box, from the live values they depend on).
void UiController::UpdateUi() {
    using S = UiState;
    const UiState s = currentState;
    if (auto* start = uiStartController.Get())
        start->Show(In(s, {S::IntroStart, S::WorldStart}));
    if (auto* items = uiItemsController.Get())
        items->Show(In(s, {S::UniverseDefault, S::WorldDefault, S::LevelDefault, S::ShopDefault,
                           S::LevelNext}));
    // Once a picture is picked the puzzle's pictures and its menu stay away, whatever state
    // follows (the back key, a resumed menu).
    const bool picked = IsPuzzlePicked();
    // The pick blocks just the two puzzle states: with a picture picked, LevelDefault gives no
    // menu button, while WorldDefault is unaffected.
    bool menu = In(s, {S::UniverseDefault, S::WorldDefault, S::LevelDefault, S::SculptorDefault,
                       S::ShopDefault}) &&
                !(picked && In(s, {S::LevelDefault, S::SculptorDefault}));
    if (auto* button = uiMenuButtonController.Get()) {
        button->Show(menu);
        // The tip needs both conditions at the moment of the update; a later change in coins or
        // hammers shows up only when UpdateUi runs again.
        button->ShowShopTip(s == S::WorldDefault && HasFewHammerUsesButCoins());
    } else if (auto* object = menuButton.Get()) {
        object->SetActive(menu);
    }
    if (auto* universe = uiUniverseController.Get()) {
        universe->ShowMenu(s == S::UniverseMenu);
        universe->ShowPlay(s == S::UniversePlayWorld);
    }
    if (auto* world = uiWorldController.Get()) {
        world->ShowMenu(s == S::WorldMenu);
        world->ShowPlay(s == S::WorldPlayLevel);
    }
    // The solutions depend on the pick as well as the state, so returning to LevelDefault after a
    // pick doesn't bring them back.
    if (auto* level = uiLevelController.Get()) {
        level->ShowLevelMenu(s == S::LevelMenu);
        level->ShowSolutions(s == S::LevelDefault && !picked);
        level->ShowLevelComplete(s == S::LevelNext);
    }
    if (auto* sculptor = uiSculptorController.Get()) {
        sculptor->ShowSolutions(s == S::SculptorDefault && !picked);
        sculptor->ShowStepComplete(In(s, {S::SculptorNext, S::SculptorNextAndExit}));
        // The progress display covers four states, so it stays up while the step-complete panel
        // comes and goes.
        sculptor->ShowSculptorProgress(In(s, {S::SculptorDefault, S::SculptorNext,
                                              S::SculptorNextAndExit, S::SculptorInterSteps}),
                                       interfaceSculptor.Get());
        sculptor->ShowExit(s == S::SculptorNextAndExit);
        sculptor->ShowSculptorMenu(s == S::SculptorMenu);
    }
    if (auto* shop = uiShopController.Get())
        shop->ShowShopMenu(s == S::ShopMenu);
    if (auto* machine = uiBallMachineController.Get()) {
        machine->ShowPanelStartReward(s == S::BallMachineDefault);
        machine->ShowPanelExitReward(s == S::BallMachineExit);
    }
    if (auto* gift = uiGiftBoxStart.Get())
        gift->ShowGiftBox(s == S::WorldStart, true);
    if (auto* gift = uiGiftBoxWorld.Get()) {
        // Unlike the start panel's box, this one appears only when the reward is due, and it
        // passes false so that no countdown loop is started. The null test comes before
        // IsAvailable because there may be no daily reward.
        RewardItem* reward = Imports().rewards.GetRewardBallMachine();
        gift->ShowGiftBox(reward && s == S::WorldDefault && reward->IsAvailable(), false);
    }
}

bool UiController::IsInGiftShowState() const {
    return currentState == UiState::WorldStart || currentState == UiState::WorldDefault;
}

void UiController::Update() {
    if (platform::Input::GetKeyUp(platform::KeyCode::Escape) && IsShowingPopUp()) {
        // The frame is recorded before OnCancel, which may return without doing anything during a
        // fade. The key press still counts as handled then, so HandledBackThisFrame reports true
        // to the scene.
        backHandledFrame = platform::Time::frameCount();
        OnCancel();
    }
}

bool UiController::HandledBackThisFrame() const {
    return backHandledFrame == platform::Time::frameCount();
}

void UiController::OnCancel() {
    // During a fade the state stays as it is and no click is played, so a menu can't be closed
    // halfway through a scene change.
    if (Imports().app.IsFading())
        return;
    RubblexAudioManager::PlayClick();
    SetUiState(previousState);
}

void UiController::OnPopupClose() {
    // Takes the same step back as OnCancel, but without the click sound and without the fade
    // check.
    SetUiState(previousState);
}

bool UiController::IsPuzzlePicked() const {
    // The level's puzzle is looked up first and the sculptor's only if that gave nothing. Scenes
    // with neither count as not picked.
    const VoxelDestructionController* vdc = nullptr;
    if (const UiLevelController* level = uiLevelController.Get())
        vdc = level->voxelDestructionController.Get();
    if (const UiSculptorController* sculptor = uiSculptorController.Get(); !vdc && sculptor)
        vdc = sculptor->voxelDestructionController.Get();
    return vdc && vdc->Picked();
}

void UiController::OnMenu() {
    const std::string& scene = platform::SceneManager::GetActiveScene().name();
    // Level scenes are recognised by their name prefix because there are many of them, whereas the
    // sculptor is a single scene matched by its full name.
    const bool puzzleScene =
        scene == framework::Scenes::SCULPTOR || StartsWith(scene, framework::Scenes::LEVEL_PREFIX);
    if (puzzleScene && IsPuzzlePicked())
        return;  // the menu would bring back a picked puzzle's pictures
    RubblexAudioManager::PlayClick();
    // The active scene's name selects the menu. A scene that matches none of the branches plays
    // the click but keeps its state.
    if (scene == framework::Scenes::UNIVERSE)
        SetUiState(UiState::UniverseMenu);
    else if (scene == framework::Scenes::SCULPTOR)
        SetUiState(UiState::SculptorMenu);
    else if (scene == framework::Scenes::SHOP)
        SetUiState(UiState::ShopMenu);
    else if (StartsWith(scene, framework::Scenes::WORLD_PREFIX))
        SetUiState(UiState::WorldMenu);
    else if (StartsWith(scene, framework::Scenes::LEVEL_PREFIX))
        SetUiState(UiState::LevelMenu);
}

void UiController::OnSettings() {
    RubblexAudioManager::PlayClick();
    // A filled level or sculptor slot marks a puzzle scene, which is why InitializeUi must pass
    // null for the slots that don't apply.
    if (interfaceLevel || interfaceSculptor)
        Imports().flow.LoadRubblexSceneOver(framework::Scenes::SETTINGS);
    else
        Imports().flow.LoadRubblexScene(framework::Scenes::SETTINGS);
}

void UiController::OnSceneReturned() {
    framework::MireloLanguageTools::ReloadSceneTexts(
        platform::GameObject::FindObjectsOfType<framework::TextProvider>(true));
    Imports().banner.SetSceneUi(this);
    Imports().tutorials.InitializeForScene(this);
    // UpdateUi is called directly instead of SetUiState so that previousState survives. If the
    // settings were opened from LevelMenu, cancelling that menu afterwards still leads back to the
    // state before it.
    UpdateUi();
    RubblexApp::PausePlayer(IsShowingPopUp(), playerController.Get());
}

// panels and values

void UiController::ShowLevelSolutions() {
    // Overrides the panel directly without touching the state; the next UpdateUi decides its
    // visibility afresh from the state and the pick. The hide and show helpers below work the same
    // way.
    if (UiLevelController* level = uiLevelController.Get())
        level->ShowSolutions(true);
}
void UiController::HideLevelSolutions() {
    if (UiLevelController* level = uiLevelController.Get())
        level->ShowSolutions(false);
}
void UiController::ShowSculptorSolutions() {
    if (UiSculptorController* sculptor = uiSculptorController.Get())
        sculptor->ShowSolutions(true);
}
void UiController::HideSculptorSolutions() {
    if (UiSculptorController* sculptor = uiSculptorController.Get())
        sculptor->ShowSolutions(false);
}
void UiController::HideMenuButton() {
    if (UiMenuButtonController* button = uiMenuButtonController.Get())
        button->Show(false);
    else if (platform::GameObject* object = menuButton.Get())
        object->SetActive(false);
}
void UiController::UpdateItems() {
    if (UiItemsController* items = uiItemsController.Get())
        items->UpdateValues();
}
void UiController::ShowItemsHammers(ItemInventory::Hammers hammers) {
    if (UiItemsController* items = uiItemsController.Get())
        items->ShowHammers(hammers);
}
void UiController::ShowTutorialIfNotMade(const std::string& tutorialId, float waitBeforeSeconds) {
    Imports().tutorials.ShowTutorialIfNotMade(tutorialId, waitBeforeSeconds);
}
void UiController::HideItems() {
    if (UiItemsController* items = uiItemsController.Get())
        items->Show(false);
}

void UiController::FillCoins(platform::Text* textCoins) const {
    const ItemInventory* inventory = Imports().app.GetItemInventory();
    if (textCoins && inventory)
        textCoins->text = std::to_string(inventory->NumberOfCoins());
}

void UiController::FillProgress(platform::Text* textProgress) const {
    WorldInfo* info = Imports().worlds.GetWorldInfo(Imports().flow.CurrentWorldIndex());
    if (textProgress && info)
        textProgress->text =
            std::to_string(info->NumLevelsCleared()) + "/" + std::to_string(info->numLevels);
}

void UiController::FillKeysPanel(platform::Transform* keysContainer,
                                 const WorldInfo* worldInfo) const {
    if (!keysContainer || !worldInfo)
        return;
    // Old slots are removed from the last to the first, because immediate destruction shrinks the
    // child list and a forward loop would skip entries. This also makes repeated calls rebuild the
    // row instead of extending it.
    for (int i = keysContainer->childCount() - 1; i >= 0; --i)
        platform::DestroyImmediate(keysContainer->GetChild(i)->gameObject());
    if (!keyHolderTemplate)
        return;
    // One slot is made per required key, and the first ones are marked as owned: with 3 required
    // and 2 held, slots 0 and 1 get true and slot 2 gets false. Keys beyond the required number
    // add no slot.
    for (int i = 0; i < worldInfo->requiredKeys; ++i) {
        platform::GameObject* slot = platform::Instantiate(keyHolderTemplate, keysContainer);
        if (auto* holder = slot->GetComponent<KeyHolderController>())
            holder->InitializeKey(i < worldInfo->NumKeysPlayer());
    }
}

// Both limits are inclusive: exactly FEW_HAMMER_USES (5) uses left still counts as few, 6 does
// not, and coins equal to the lowest hammer price are enough.
bool UiController::HasFewHammerUsesButCoins() const {
    const ItemInventory* inventory = Imports().app.GetItemInventory();
    return inventory && inventory->GetTotalNumberOfHammerUses() <= FEW_HAMMER_USES &&
           inventory->NumberOfCoins() >= MIN_HAMMER_PRICE;
}

// rewards

void UiController::RewardLevelKeyAndCoins(VoxelDestructionController* controller) {
    // Stored before the panel opens, because the coins are paid later, when the animation ends,
    // and that step needs to find the puzzle again. Without a level panel there is no animation to
    // wait for, so the coins are paid at once.
    voxelDestructionController = controller;
    // The reward panel's animation ends in OnRewardAnimationFinished, which pays the coins.
    if (UiLevelController* level = uiLevelController.Get())
        level->ShowRewardKey();
    else
        RewardLevelCoins(controller);
}

void UiController::RewardLevelCoins(VoxelDestructionController* controller) {
    // The payout comes before the state change: LevelNext shows the items bar, which reads the
    // coin count from the inventory as it opens. A null controller skips the payout but still
    // moves the UI on.
    if (controller)
        controller->RewardCoins();
    UpdateUiAfterReward();
}

void UiController::RewardSculptorCoins(int numberOfCoins) {
    if (UiSculptorController* sculptor = uiSculptorController.Get())
        sculptor->ShowRewardCoins(numberOfCoins);
}

void UiController::HideRewardSculptorCoins() {
    if (UiSculptorController* sculptor = uiSculptorController.Get())
        sculptor->HideRewardCoins();
}

void UiController::RewardBallMachineCoins(int numberOfCoins) {
    if (UiBallMachineController* machine = uiBallMachineController.Get())
        machine->ShowRewardCoins(numberOfCoins);
}

void UiController::ShowBallMachineReward() {
    SetUiState(UiState::BallMachineReward);
}

void UiController::UpdateUiAfterReward() {
    // The running scene is matched against the slots to choose the follow-up state. Null is
    // rejected first, since it would equal an empty slot.
    platform::Component* scene = Imports().app.CurrentInterfaceScene();
    if (!scene)
        return;
    if (scene == interfaceSculptor.Get())
        SetUiState(UiState::SculptorNextAndExit);
    else if (scene == interfaceLevel.Get())
        SetUiState(UiState::LevelNext);
    else if (scene == interfaceBallMachine.Get())
        SetUiState(UiState::BallMachineExit);
}

// start panel

void UiController::InitializeStart(std::function<void()> onPlay) {
    if (UiStartController* start = uiStartController.Get())
        start->InitializeStart(std::move(onPlay));
}

bool UiController::IsStartVisible() const {
    UiStartController* start = uiStartController.Get();
    return start && start->IsVisible();
}

void UiController::ClickStartPlay() {
    if (UiStartController* start = uiStartController.Get())
        start->OnClickPlay();
}

// tutorial layer

void UiController::ShowTutorial(const std::string& tutorialId,
                                std::function<void()> onTutorialFinishCallback,
                                float waitBeforeSeconds) {
    platform::Transform* layer = transformTutorial.Get();
    if (!layer)
        return;
    // The first panel with a matching id wins. If none matches, nothing is shown and the finish
    // callback is never called.
    for (int i = 0; i < layer->childCount(); ++i) {
        auto* step = layer->GetChild(i)->gameObject()->GetComponent<TutorialStepController>();
        if (step && step->tutorialId == tutorialId) {
            // Must be set before the routine starts, because LaunchTutorial takes the panel from
            // this field and not from a parameter.
            currentTutorial = step;
            platform::Log::Info("tutorial: \"" + tutorialId + "\"");
            StartRoutine(LaunchTutorial(std::move(onTutorialFinishCallback), waitBeforeSeconds));
            return;
        }
    }
}

platform::Routine UiController::LaunchTutorial(std::function<void()> onTutorialFinishCallback,
                                               float waitBeforeSeconds) {
    // The background goes on before the wait, so IsShowingTutorial is already true during the
    // delay.
    if (platform::Image* background = imageTutorialBackground.Get())
        background->gameObject()->SetActive(true);
    // The length is scaled by the current time scale: 2 seconds become 1 at scale 0.5 and 0 at
    // scale 0.
    co_await platform::WaitForSeconds(waitBeforeSeconds * platform::Time::timeScale());
    // Read again after the wait, since HideTutorial may have cleared it meanwhile; the panel then
    // stays closed and the callback isn't run.
    TutorialStepController* step = currentTutorial.Get();
    if (!step)
        co_return;
    platform::Ref<UiController> self = this;
    // HideTutorial runs before the callback so that a callback which starts another tutorial
    // doesn't have its background and currentTutorial cleared afterwards. The callback runs even
    // if this UI is gone by then.
    step->Show([self, callback = std::move(onTutorialFinishCallback)] {
        if (UiController* ui = self.Get())
            ui->HideTutorial();
        if (callback)
            callback();
    });
}

bool UiController::IsShowingTutorial() const {
    platform::Image* background = imageTutorialBackground.Get();
    return background && background->isActiveAndEnabled();
}

void UiController::HideTutorial() {
    // Clears the background and the reference only; the panel switches itself off in
    // OnClickFinish. Clearing the reference also cancels a launch that is still waiting.
    if (platform::Image* background = imageTutorialBackground.Get())
        background->gameObject()->SetActive(false);
    currentTutorial = nullptr;
}

}  // namespace game
