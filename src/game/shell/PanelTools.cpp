#include "game/shell/PanelTools.h"

#include <string>

#include "framework/audio/RubblexAudioManager.h"
#include "framework/text/TextProvider.h"
#include "game/progress/RubblexApp.h"
#include "game/puzzle/VoxelDestructionController.h"

namespace game {

void ShowCoinsInRewardPanel(const platform::Ref<platform::GameObject>& panel,
                            const platform::Ref<platform::GameObject>& coinsContainer,
                            const platform::Ref<platform::Text>& coinsText, int numberOfCoins,
                            ItemInventory* inventory) {
    framework::RubblexAudioManager::PlayReward();
    if (platform::Text* text = coinsText.Get())
        text->text = "x" + std::to_string(numberOfCoins);
    SetPanelActive(coinsContainer, true);
    SetPanelActive(panel, true);
    if (inventory)
        inventory->AddCoins(numberOfCoins);
}

void ShowPickResult(framework::TextProvider* title, const VoxelDestructionController* puzzle,
                    const char* rightId, const char* wrongId) {
    if (!title || !puzzle || !puzzle->picked)
        return;
    title->idText = puzzle->pickedRight ? rightId : wrongId;
    title->UpdateText();
}

}  // namespace game
