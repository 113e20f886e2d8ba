/*
 * Flies a tapped coin to the counter and credits it on arrival. InitializeCoin supplies the target
 * and the UI, Collect detaches the coin and starts the routine, and the routine moves, pays and
 * cleans up in that order.
 */
#include "game/puzzle/Coin.h"

#include "game/progress/RubblexApp.h"
#include "game/progress/RubblexAudioManager.h"
#include "game/puzzle/PuzzleUi.h"
#include "platform/core/GameObject.h"
#include "platform/time/Time.h"

namespace game {
using platform::Vector3;

void Coin::InitializeCoin(platform::Camera*, platform::Transform* counter,
                          platform::Component* ui) {
    coinCounterTransform = counter;
    uiController = ui;
}

void Coin::Collect() {
    if (collecting)
        return;  // a second tap on a flying coin counts nothing
    collecting = true;
    initialPos = transform()->position();
    // The coin leaves its thrower, whose animation would otherwise keep placing it.
    if (platform::Transform* thrower = transform()->parent()) {
        // Remembered before the coin changes parent, since the link to the thrower is lost then
        // and the routine still has to destroy it.
        throwerObject = thrower->gameObject();
        transform()->SetParent(thrower->parent(), true);
    }
    RubblexAudioManager::PlayCoinCollect();
    StartRoutine(MoveToCoinCounter());
}

platform::Routine Coin::MoveToCoinCounter() {
    while (currentLerpTime <= lerpTime) {
        float t = currentLerpTime / lerpTime;
        // Read anew each frame, so the flight follows a counter that moves; if the counter is
        // gone, the last target stays.
        if (platform::Transform* counter = coinCounterTransform.Get())
            finalPos = counter->position();
        transform()->position(Vector3::Lerp(initialPos, finalPos, t));
        transform()->localScale(Vector3::Lerp(initialScale, finalScale, t));
        // With a lerpTime of 0.5 and frames of 0.125 seconds, t runs 0, 0.25, 0.5, 0.75, 1 and the
        // loop then ends.
        currentLerpTime += platform::Time::deltaTime();
        co_await platform::NextFrame();
    }
    if (ItemInventory* inventory = Imports().app.GetItemInventory())
        inventory->AddCoins(1);
    // Refreshed after the coin is added, so that the UI can show the new total.
    if (auto* ui = dynamic_cast<PuzzleUi*>(uiController.Get()))
        ui->UpdateItems();
    if (platform::GameObject* thrower = throwerObject.Get())
        platform::Destroy(thrower);
    platform::Destroy(gameObject());
}

}  // namespace game
