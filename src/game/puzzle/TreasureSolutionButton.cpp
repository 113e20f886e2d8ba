/*
 * Keeps one answer picture's verdict and hands it to a callback on each press. InitializeButton
 * has to come first: without a callback, a press only makes the click sound. Repeated presses are
 * not filtered here.
 */
#include "game/puzzle/TreasureSolutionButton.h"

#include "game/puzzle/VoxelDestructionController.h"

#include "game/progress/RubblexAudioManager.h"
#include "platform/ui/Image.h"

namespace game {

void TreasureSolutionButton::InitializeButton(VoxelDestructionController* controller, bool correct,
                                              const platform::Sprite& sprite,
                                              std::function<void(bool)> clickAction) {
    voxelDestructionController = controller;
    isCorrect = correct;
    onClick = std::move(clickAction);
    if (platform::Image* img = image.Get())
        img->sprite = sprite;
}

void TreasureSolutionButton::OnClick() {
    RubblexAudioManager::PlayClick();
    if (onClick)
        onClick(isCorrect);
}

}  // namespace game
