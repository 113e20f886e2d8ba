/*
 * Passes the counter and the UI on to the thrower's coin, and does nothing when the coin reference
 * is empty.
 */
#include "game/puzzle/CoinThrower.h"

#include "game/puzzle/Coin.h"

namespace game {

void CoinThrower::InitializeCoinThrower(platform::Camera* cam,
                                        platform::Transform* coinCounterTransform,
                                        platform::Component* uiController) {
    if (Coin* c = coin.Get())
        c->InitializeCoin(cam, coinCounterTransform, uiController);
}

}  // namespace game
