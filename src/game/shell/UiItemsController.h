#pragma once
// The items bar of the level: the hammer life and the coins.
#include "game/progress/GameImports.h"
#include "game/progress/ItemInventory.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class Text;
}

namespace game {

class UiLifeController;

class UiItemsController : public platform::Component, public ImportsUser {
  public:
    platform::Ref<platform::Component> uiController;  // the common UI
    platform::Ref<platform::GameObject> itemsPanel;
    platform::Ref<UiLifeController> uiLifeController;
    platform::Ref<platform::Text> textNumCoins;

    void Show(bool show);
    // Only while this object is active in the scene.
    void UpdateValues();
    // The hammer bar with given values (a punishment's drain), only while active.
    void ShowHammers(ItemInventory::Hammers hammers);
};

}  // namespace game
