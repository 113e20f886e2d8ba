#pragma once
// The hammer in hand as a filled bar coloured from green (20 uses) to red (1) and black (0),
// with the hammers in stock beside it.
#include <array>

#include "game/progress/GameImports.h"
#include "game/progress/ItemInventory.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Color.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace game {

class UiLifeController : public platform::Component, public ImportsUser {
  public:
    platform::Ref<platform::Image> imageLife;
    platform::Ref<platform::Text> textNumHammers;
    platform::Ref<platform::GameObject> plus;
    std::array<platform::Color, 21> colors;

    UiLifeController();
    // The inventory's hammer in hand and stock.
    void FillLife();
    // Given values: a punishment drains the bar from what the player had to what is left.
    void FillLife(ItemInventory::Hammers hammers);
    void SetLifeColor(int numHammerUses);
};

}  // namespace game
