/*
 * Drives one row of a sound list. Toggle changes, label clicks and lock clicks all end in
 * OnSoundSelected, which hands the row's sound to the selection callback, while the bin reports to
 * a callback of its own. Awake wires the controls, and Initialize or InitializeHidden then fills
 * the row. The isEnabled flag mutes toggle changes and lock clicks until Initialize has run.
 */
#include "framework/audio/chooser/SoundChooserToggleController.h"

#include "framework/audio/AudioElement.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

namespace framework {

void SoundChooserToggleController::Awake() {
    if (toggleSound)
        toggleSound->onValueChanged.AddListener([this](bool value) { OnValueChanged(value); });
    if (buttonLabel)
        buttonLabel->onClick.AddListener([this] { OnClickLabel(); });
    if (buttonLock)
        buttonLock->onClick.AddListener([this] { OnClickLock(); });
    if (buttonDelete)
        buttonDelete->onClick.AddListener([this] { OnClickDelete(); });
}

void SoundChooserToggleController::Initialize(
    platform::Transform* transformParent, platform::ToggleGroup* toggleGroup,
    const std::string& text, bool isOn, Element soundElement,
    std::function<void(const Element&)> onSoundSelected,
    std::function<void(const Element&)> onExternalSoundDeleted) {
    transform()->SetParent(transformParent, false);
    transform()->localScale(platform::Vector3::one());
    resultSound = std::move(soundElement);
    onSoundSelectedCallback = std::move(onSoundSelected);
    onExternalSoundDeletedCallback = std::move(onExternalSoundDeleted);
    if (toggleSound) {
        toggleSound->group(toggleGroup);
        // Set without notifying, so building the list with the current sound already on does not
        // count as a choice by the user.
        toggleSound->SetIsOnWithoutNotify(isOn);
    }
    if (textLabel)
        textLabel->text = text;
    isEnabled = true;
    const bool available = resultSound && resultSound->IsAvailable();
    if (lockObject)
        lockObject->SetActive(!available);
    // A toggle on the row's own object stays active, because switching it off would hide the whole
    // row, lock included. A null sound counts as unavailable here.
    if (toggleSound && toggleSound->gameObject() != gameObject())
        toggleSound->gameObject()->SetActive(available);
    if (trashBinObject)
        trashBinObject->SetActive(resultSound && resultSound->IsLoadTypeDynamicExternal());
}

void SoundChooserToggleController::InitializeHidden(platform::Transform* transformParent,
                                                    platform::ToggleGroup* toggleGroup) {
    transform()->SetParent(transformParent, false);
    // Zero scale hides the row while its object stays active, so the toggle can still hold the
    // group's selection. isEnabled is not touched, so a fresh hidden row reports nothing.
    transform()->localScale(platform::Vector3::zero());
    if (toggleSound) {
        toggleSound->group(toggleGroup);
        toggleSound->SetIsOnWithoutNotify(true);
    }
    if (textLabel)
        textLabel->text = "";
    if (lockObject)
        lockObject->SetActive(false);
    if (trashBinObject)
        trashBinObject->SetActive(false);
}

// Switching off is ignored, so when the group moves from one row to another only the newly chosen
// row reports.
void SoundChooserToggleController::OnValueChanged(bool newValue) {
    if (isEnabled && newValue)
        OnSoundSelected();
}

void SoundChooserToggleController::OnClickLabel() {
    if (!toggleSound)
        return;
    // A toggle that is already on would raise no change, so the callback is called directly.
    // Calling it in the other branch as well would report the choice twice.
    if (toggleSound->isOn())
        OnSoundSelected();  // heard again
    else
        toggleSound->isOn(true);  // selects through OnValueChanged
}

// Reports the sound without switching the toggle on, so the group's selection stays where it was.
void SoundChooserToggleController::OnClickLock() {
    if (isEnabled)
        OnSoundSelected();
}

void SoundChooserToggleController::OnSoundSelected() {
    if (onSoundSelectedCallback)
        onSoundSelectedCallback(resultSound);
}

void SoundChooserToggleController::OnClickDelete() {
    if (onExternalSoundDeletedCallback)
        onExternalSoundDeletedCallback(resultSound);
}

}  // namespace framework
