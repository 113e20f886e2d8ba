#pragma once
// The shop scene's controller: one slot per item of the shop's inventory, each with its icon,
// price and amount; a slot the player cannot afford is faded and does not react.
#include <vector>

#include "framework/app/InterfaceScene.h"
#include "game/progress/RubblexApp.h"
#include "platform/core/Object.h"
#include "platform/core/Template.h"

namespace platform {
class Button;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace platform

namespace game {

class InterfaceShop;
class ShopItem;
class UiController;

// One slot of the shop.
class ShopItemController : public platform::Component, public ImportsUser {
  public:
    static constexpr int DISABLED_ICON_ALPHA = 51;  // of 255

    platform::Ref<platform::Image> imageIcon;
    platform::Ref<platform::Text> textPrice;
    platform::Ref<platform::Text> textAmount;
    platform::Ref<platform::Button> buttonPurchase;

    void InitializeShopItem(const ShopItem* item, UiController* ui, InterfaceShop* shop);
    // Fades the icon and disables the button when the player's coins are fewer than the price.
    void UpdateStatus();
    // the slot's button: the vending machine's sound, the purchase, the slots' status
    void OnClick();
    bool IsEnabled() const { return isEnabled; }
    const ShopItem* Item() const { return shopItem; }

  private:
    const ShopItem* shopItem = nullptr;  // owned by the application's shop inventory
    platform::Ref<UiController> uiController;
    platform::Ref<InterfaceShop> interfaceShop;
    bool isEnabled = false;
};

class InterfaceShop : public framework::InterfaceScene, public BannerScene, public ImportsUser {
  public:
    platform::Ref<platform::RectTransform> rectTransformItemViewport;
    platform::Ref<platform::Transform> transformItemContainer;
    platform::Template shopItemTemplate;  // carries a ShopItemController
    platform::Ref<UiController> uiController;

    void UpdateSlotStatus();
    // the shop's exit button: back to the current world
    void OnClickExit();
    // The back key with no menu open leaves the shop for the scene it was opened from: the
    // sculptor, or the world map.
    void OnSceneBack() override;
    const std::vector<platform::Ref<ShopItemController>>& Slots() const {
        return shopItemControllers;
    }

  protected:
    void Start() override;

  private:
    std::vector<platform::Ref<ShopItemController>> shopItemControllers;
};

}  // namespace game
