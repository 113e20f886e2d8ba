/*
 * Fills a container with slots for the items of the shop inventory and keeps each slot in step
 * with the player's coins. The scene creates a slot from the template and hands it the item, the
 * UI and itself. A click runs in the slot, which makes the purchase and then asks the scene to
 * recheck all slots, because one purchase can put other items out of reach. During a visit a slot
 * changes one way only, from enabled to disabled.
 */
#include "game/shell/InterfaceShop.h"

#include "game/progress/RubblexApp.h"
#include "game/progress/RubblexAudioManager.h"
#include "game/progress/ShopInventory.h"
#include "game/shell/TutorialManager.h"
#include "game/shell/UiController.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace game {

// a slot

void ShopItemController::InitializeShopItem(const ShopItem* item, UiController* ui,
                                            InterfaceShop* shop) {
    shopItem = item;
    uiController = ui;
    interfaceShop = shop;
    if (item) {
        if (platform::Image* icon = imageIcon.Get())
            icon->sprite = item->Icon();
        if (platform::Text* price = textPrice.Get())
            price->text = std::to_string(item->Price());
        if (platform::Text* amount = textAmount.Get()) {
            // An amount of 3 reads "x3"; for a single item the label is hidden.
            if (item->Amount() > 1)
                amount->text = "x" + std::to_string(item->Amount());
            else
                amount->gameObject()->SetActive(false);
        }
    }
    UpdateStatus();
}

void ShopItemController::UpdateStatus() {
    ItemInventory* inventory = Imports().app.GetItemInventory();
    // Having exactly the price is enough: with a price of 50, 50 coins enable the slot and 49 do
    // not. A missing item or inventory counts as not affordable.
    isEnabled = shopItem && inventory && inventory->NumberOfCoins() >= shopItem->Price();
    if (isEnabled)
        return;  // coins only go down during a visit: a slot never needs enabling again
    // 51 of 255 gives an alpha of 0.2.
    if (platform::Image* icon = imageIcon.Get())
        icon->color.a = DISABLED_ICON_ALPHA / 255.0f;
    if (platform::Button* button = buttonPurchase.Get())
        button->interactable(false);
}

void ShopItemController::OnClick() {
    RubblexAudioManager::PlayVendingMachine();
    if (shopItem)
        shopItem->Purchase(uiController.Get());
    // Follows the purchase, so the recheck compares prices with the coins that are left.
    if (InterfaceShop* shop = interfaceShop.Get())
        shop->UpdateSlotStatus();
}

// the scene

void InterfaceShop::Start() {
    UiController* ui = uiController.Get();
    Imports().tutorials.InitializeForScene(ui);
    RubblexApp& app = Imports().app;
    ShopInventory* inventory = app.GetShopInventory();
    platform::Transform* container = transformItemContainer.Get();
    if (inventory && container && shopItemTemplate) {
        // Taken by reference because the slot keeps the item's address; a copy made by the loop
        // would be gone after its turn.
        for (const ShopItem& item : inventory->Items()) {
            platform::GameObject* slot = platform::Instantiate(shopItemTemplate, container);
            // Must come before InitializeShopItem, whose status check already reads the slot's
            // imports.
            HandImportsBelow(Imports(), slot);
            // "ShopItem1" … "ShopItem4": named in slot order, so taps can find them by path
            slot->name(shopItemTemplate.name + std::to_string(shopItemControllers.size() + 1));
            auto* controller = slot->GetComponent<ShopItemController>();
            if (!controller)
                continue;
            controller->InitializeShopItem(&item, ui, this);
            shopItemControllers.push_back(controller);
        }
    }
    if (platform::RectTransform* viewport = rectTransformItemViewport.Get())
        viewport->Stretch();
    if (ui) {
        ui->InitializeUi(nullptr, nullptr, nullptr, nullptr, this, nullptr);
        ui->SetUiState(UiState::ShopDefault);
    }
    RubblexAudioManager::PlayBackgroundShop();
    app.OnSceneStarted(this);
}

void InterfaceShop::UpdateSlotStatus() {
    for (const platform::Ref<ShopItemController>& slot : shopItemControllers)
        if (ShopItemController* controller = slot.Get())
            controller->UpdateStatus();
}

void InterfaceShop::OnSceneBack() {
    UiController* ui = uiController.Get();
    const RubblexApp& app = Imports().app;
    // A press the UI has already handled in this frame must not leave the shop as well.
    if (!ui || ui->GetUiState() != UiState::ShopDefault || ui->HandledBackThisFrame() ||
        ui->IsShowingTutorial() || app.IsFading())
        return;
    // Returns before OnClickExit, which plays its own click and would load the world instead.
    if (app.PreviousSceneName() == framework::Scenes::SCULPTOR) {
        RubblexAudioManager::PlayClick();
        Imports().flow.LoadRubblexScene(framework::Scenes::SCULPTOR);
        return;
    }
    OnClickExit();
}

void InterfaceShop::OnClickExit() {
    RubblexAudioManager::PlayClick();
    Imports().flow.LoadWorldScene();
}

}  // namespace game
