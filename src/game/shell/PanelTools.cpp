/*
 * Presents a coin reward and books it in one call, so a caller must not add the same coins itself.
 */
#include "game/shell/PanelTools.h"

#include <string>

#include "framework/audio/RubblexAudioManager.h"
#include "game/progress/RubblexApp.h"

namespace game {

void ShowCoinsInRewardPanel(const platform::Ref<platform::GameObject>& panel,
                            const platform::Ref<platform::GameObject>& coinsContainer,
                            const platform::Ref<platform::Text>& coinsText, int numberOfCoins) {
    framework::RubblexAudioManager::PlayReward();
    if (platform::Text* text = coinsText.Get())
        text->text = "x" + std::to_string(numberOfCoins);
    SetPanelActive(coinsContainer, true);
    SetPanelActive(panel, true);
    // Without an app or an inventory the panel still shows the amount, but no coins are added.
    if (RubblexApp* app = RubblexApp::Instance(); app && app->GetItemInventory())
        app->GetItemInventory()->AddCoins(numberOfCoins);
}

}  // namespace game
