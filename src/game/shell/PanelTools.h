#pragma once
// Small helpers of the panel controllers.
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Text.h"

namespace framework {
class TextProvider;
}

namespace game {

class ItemInventory;
class VoxelDestructionController;

// Shows or hides a panel that may be gone (a scene without it, or one being torn down).
inline void SetPanelActive(const platform::Ref<platform::GameObject>& panel, bool active) {
    if (platform::GameObject* o = panel.Get())
        o->SetActive(active);
}

// A reward of coins: its panel shows "xN" with the reward sound, and the coins go into the
// inventory (none before the application's start-up).
void ShowCoinsInRewardPanel(const platform::Ref<platform::GameObject>& panel,
                            const platform::Ref<platform::GameObject>& coinsContainer,
                            const platform::Ref<platform::Text>& coinsText, int numberOfCoins,
                            ItemInventory* inventory);

// A finished puzzle's panel title: the text of `rightId` after a right pick, of `wrongId` after
// a wrong one (nothing before a pick).
void ShowPickResult(framework::TextProvider* title, const VoxelDestructionController* puzzle,
                    const char* rightId, const char* wrongId);

}  // namespace game
