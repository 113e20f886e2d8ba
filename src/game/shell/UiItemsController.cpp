/*
 * Shows or hides the items bar and copies the hammer life and coin count into it on request,
 * leaving the display untouched while its own object is inactive.
 */
#include "game/shell/UiItemsController.h"

#include <string>

#include "game/progress/RubblexApp.h"
#include "game/shell/UiLifeController.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

namespace game {

void UiItemsController::Show(bool show) {
    if (platform::GameObject* panel = itemsPanel.Get())
        panel->SetActive(show);
    // Values are filled after the panel is switched on, because UpdateValues returns early if this
    // object is inactive, as it would be when it sits inside a hidden panel.
    if (show)
        UpdateValues();
}

void UiItemsController::UpdateValues() {
    if (!gameObject()->activeInHierarchy())
        return;
    if (UiLifeController* life = uiLifeController.Get())
        life->FillLife();
    const ItemInventory* inventory = Imports().app.GetItemInventory();
    if (platform::Text* text = textNumCoins.Get(); text && inventory)
        text->text = std::to_string(inventory->NumberOfCoins());
}

void UiItemsController::ShowHammers(ItemInventory::Hammers hammers) {
    if (!gameObject()->activeInHierarchy())
        return;
    if (UiLifeController* life = uiLifeController.Get())
        life->FillLife(hammers);
}

}  // namespace game
