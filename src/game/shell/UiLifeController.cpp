/*
 * Draws the hammer in hand as a bar whose fill and colour both follow the uses left, and switches
 * the stock display on or off beside it. The call without arguments reads the inventory and hands
 * its values to the overload that does the drawing, so callers can also pass values of their own.
 */
#include "game/shell/UiLifeController.h"

#include <string>

#include "framework/tools/MireloColorTools.h"
#include "game/progress/RubblexApp.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

UiLifeController::UiLifeController() {
    // The index is the number of uses left: 0 is black, 5 gives e46213 and 20 gives 37d108.
    static const char* const HEX[21] = {"000000", "ca2006", "cd2c08", "d43b0b", "dc4e0f", "e46213",
                                        "ec7817", "f38e1c", "f5a41f", "f5b622", "f5c524", "f2d125",
                                        "ead124", "d9d122", "c4d120", "abd11c", "92d118", "79d114",
                                        "5fd10f", "4ad10c", "37d108"};
    for (int i = 0; i < 21; ++i)
        colors[i] = framework::MireloColorTools::StringToColor(HEX[i]);
}

void UiLifeController::FillLife() {
    ItemInventory* inv = Imports().app.GetItemInventory();
    if (inv)
        FillLife(inv->HeldHammers());
}

void UiLifeController::FillLife(ItemInventory::Hammers hammers) {
    // The cast makes this a floating-point division; in whole numbers a part-used hammer would
    // give 0.
    if (platform::Image* image = imageLife.Get())
        image->fillAmount =
            hammers.usesLeft / static_cast<float>(ItemInventory::HAMMER_NUMBER_OF_USES);
    SetLifeColor(hammers.usesLeft);
    bool stock = hammers.stock > 0;
    if (platform::GameObject* p = plus.Get())
        p->SetActive(stock);
    if (platform::Text* text = textNumHammers.Get()) {
        text->gameObject()->SetActive(stock);
        if (stock)
            text->text = std::to_string(hammers.stock);
    }
}

void UiLifeController::SetLifeColor(int numHammerUses) {
    // The bounds match the 21 colours; outside them the bar keeps its last colour.
    if (numHammerUses < 0 || numHammerUses > 20)
        return;
    if (platform::Image* image = imageLife.Get())
        image->color = colors[numHammerUses];
}

}  // namespace game
