/*
 * Fills in result panels: one helper announces a coin reward and credits it, the other picks a
 * title by the puzzle's outcome, and both pass over null targets.
 */
#include "game/shell/PanelTools.h"

#include <string>

#include "framework/text/TextProvider.h"
#include "game/progress/RubblexApp.h"
#include "game/progress/RubblexAudioManager.h"
#include "game/puzzle/VoxelDestructionController.h"

namespace game {

// Each call credits the inventory again, so call it once per reward. With 5 coins the text reads
// "x5" and 5 goes to AddCoins, even if the text or panel is gone.
void ShowCoinsInRewardPanel(const platform::Ref<platform::GameObject>& panel,
                            const platform::Ref<platform::GameObject>& coinsContainer,
                            const platform::Ref<platform::Text>& coinsText, int numberOfCoins,
                            ItemInventory* inventory) {
    RubblexAudioManager::PlayReward();
    if (platform::Text* text = coinsText.Get())
        text->text = "x" + std::to_string(numberOfCoins);
    SetPanelActive(coinsContainer, true);
    SetPanelActive(panel, true);
    if (inventory)
        inventory->AddCoins(numberOfCoins);
}

void ShowPickResult(framework::TextProvider* title, const VoxelDestructionController* puzzle,
                    const char* rightId, const char* wrongId) {
    if (!title || !puzzle || !puzzle->Picked())
        return;
    title->idText = puzzle->PickedRight() ? rightId : wrongId;
    title->UpdateText();
}

}  // namespace game
