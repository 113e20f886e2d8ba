/*
 * Fills the sound chooser's list one tab at a time and keeps track of the user's choice.
 * InitializeSoundOverlay stores the sound and the callbacks, then gives the tab controller
 * OnTabLoaded, which builds the entries. The entries report back through OnSelectSound and
 * OnDeleteExternalSound, and a deletion reloads the tab so that the list is built anew. The
 * callbacks capture this object, so it must outlive their use. selectedSound follows the user's
 * choice, while currentSound stays the one the chooser was opened with unless that sound is
 * deleted.
 */
#include "framework/audio/chooser/OverlayChooseSoundController.h"

#include <algorithm>

#include "framework/app/MireloApp.h"
#include "framework/audio/MireloAudioManager.h"
#include "framework/audio/chooser/SoundChooserFrame.h"
#include "framework/audio/chooser/SoundChooserToggleController.h"
#include "framework/text/TextProvider.h"
#include "framework/tools/MireloTools.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/ToggleGroup.h"

namespace framework {
namespace {
// Without an application object the sound counts as on, and the setter below does nothing.
bool AppSoundEnabled() {
    const MireloApp* app = MireloApp::Instance();
    return !app || app->SoundEnabled();
}
void SetAppSoundEnabled(bool enabled) {
    if (MireloApp* app = MireloApp::Instance())
        app->SoundEnabled(enabled);
}
// Makes one entry from the template, or returns nullptr after logging an error. An object that
// lacks the controller is destroyed again, so a bad template leaves no stray object in the scene.
SoundChooserToggleController* NewEntry(const platform::Template& t) {
    platform::GameObject* entry = platform::Instantiate(t);
    auto* controller = entry ? entry->GetComponent<SoundChooserToggleController>() : nullptr;
    if (!controller) {
        platform::Log::Error("sound chooser: the entry template '" + t.name +
                             "' has no SoundChooserToggleController");
        if (entry)
            platform::Destroy(entry);
    }
    return controller;
}
}  // namespace

bool OverlayChooseSoundController::ShouldShowTabs() const {
    const MireloApp* app = MireloApp::Instance();
    return app && app->AllowExternalGallery();
}

std::vector<OverlayChooseSoundController::Element> OverlayChooseSoundController::GetTabSounds(
    int tabIndex) const {
    MireloAudioManager* manager = MireloAudioManager::Instance();
    if (!manager)
        return {};
    // Every index but the external one means the stock sounds, also the -1 that stands for a
    // chooser without tabs.
    return tabIndex == TAB_INDEX_EXTERNAL ? manager->GetSoundChooserExternalSounds()
                                          : manager->GetSoundChooserStockSounds();
}

void OverlayChooseSoundController::InitializeSoundOverlay(
    std::shared_ptr<platform::Font> titleFont, const std::string& titleText, Element sound,
    std::function<void(const Element&)> onOk,
    std::function<void(const Element&, const Element&)> onDeleteExternalSound,
    platform::GameObject* overlayBackground) {
    // Stays -1 when no tabs are shown. Otherwise the chooser opens on the tab that holds the
    // sound: 1 for one the user added, 0 for a stock sound or for none.
    int initialTab = -1;
    if (ShouldShowTabs())
        initialTab =
            sound && sound->IsLoadTypeDynamicExternal() ? TAB_INDEX_EXTERNAL : TAB_INDEX_DEFAULT;
    if (overlayTabController) {
        overlayTabController->SetOkAction([this] { OnOk(); });
        overlayTabController->SetCancelAction([this] { OnCancel(); });
    }
    // Previews are heard: the sound is on while the chooser is open.
    wasSoundEnabled = AppSoundEnabled();
    // The old setting has to be read before this call, or cancel would restore the value set here.
    SetAppSoundEnabled(true);
    // The move empties the parameter, so the initial tab is worked out before this line.
    selectedSound = currentSound = std::move(sound);
    onOkCallback = std::move(onOk);
    onDeleteExternalSoundCallback = std::move(onDeleteExternalSound);
    // Comes last because OnTabLoaded reads selectedSound to mark an entry, and the callbacks must
    // be in place by the time an entry can report.
    if (overlayTabController)
        overlayTabController->Initialize([this](int tab) { OnTabLoaded(tab); }, initialTab,
                                         std::move(titleFont), overlayBackground, titleText);
}

void OverlayChooseSoundController::OnOk() {
    if (MireloAudioManager* manager = MireloAudioManager::Instance())
        manager->StopAllSounds();
    // The sound handed over can be null: when the chooser was opened without one and nothing was
    // chosen, or when the chosen one was deleted without a substitute.
    if (onOkCallback)
        onOkCallback(selectedSound);
}

// The caller is not told of a cancel; neither of its callbacks runs here.
void OverlayChooseSoundController::OnCancel() {
    for (SoundChooserToggleController* toggle : soundToggles) {
        if (toggle)
            toggle->DisableCallback();
    }
    if (MireloAudioManager* manager = MireloAudioManager::Instance())
        manager->UnloadDynamicSounds(true, true);
    SetAppSoundEnabled(wasSoundEnabled);
}

// Clears the previous tab's entries and clips, builds an entry for each sound, makes sure that the
// toggle group has a selected member, and scrolls to the selection.
void OverlayChooseSoundController::OnTabLoaded(int tabIndex) {
    soundToggles.clear();
    // The hidden toggle may sit outside the toggle group, where deleting the group's children
    // would not reach it, so it is destroyed separately.
    if (SoundChooserToggleController* hidden = hiddenToggle.Get())
        platform::Destroy(hidden->gameObject());
    hiddenToggle = nullptr;
    if (toggleGroup)
        MireloTools::DeleteAllChildren(toggleGroup->transform());
    MireloAudioManager* manager = MireloAudioManager::Instance();
    if (manager)
        manager->UnloadDynamicSounds(true, true);

    const std::vector<Element> sounds = GetTabSounds(tabIndex);
    int selectedIndex = -1;
    platform::Transform* parent = soundGroup ? soundGroup->transform() : transform();
    for (size_t k = 0; k < sounds.size(); ++k) {
        const Element& sound = sounds[k];
        SoundChooserToggleController* entry = NewEntry(soundTemplate);
        if (!entry)
            break;  // every entry would fail alike
        // Compared by IsSameAs and not by pointer, so an equal sound held in another object is
        // still marked.
        const bool isOn = selectedSound && sound->IsSameAs(*selectedSound);
        if (isOn)
            selectedIndex = static_cast<int>(k);
        entry->Initialize(
            parent, toggleGroup, sound->FriendlyName(), isOn, sound,
            [this](const Element& e) { OnSelectSound(e); },
            [this](const Element& e) { OnDeleteExternalSound(e); });
        soundToggles.push_back(entry);
    }
    if (tabIndex == TAB_INDEX_EXTERNAL) {
        if (platform::GameObject* add = platform::Instantiate(addExternalSoundTemplate)) {
            // Added after the sounds, so it does not shift their indices. It is not put in
            // soundToggles, so FindToggleBySoundName does not consider it.
            add->transform()->SetParent(toggleGroup ? toggleGroup->transform() : parent, false);
            if (auto* label = add->GetComponentInChildren<platform::Text>())
                label->text = TextProvider::GetText("SoundUserAdd");
        }
        if (manager)
            manager->LoadDynamicExternalSounds(sounds);
    }
    // True when nothing is selected, when the selected sound is on the other tab, and when the
    // list is empty.
    if (selectedIndex < 0) {
        // The group keeps an invisible selected member, so no visible entry is on.
        platform::Transform* hiddenParent = soundGroup && soundGroup->transform()->parent()
                                                ? soundGroup->transform()->parent()
                                                : parent;
        if (SoundChooserToggleController* hidden = NewEntry(soundTemplate)) {
            hidden->InitializeHidden(hiddenParent, toggleGroup);
            hiddenToggle = hidden;
            soundToggles.push_back(hidden);
        }
    }
    if (scrollRect && soundGroup) {
        const int children = soundGroup->transform()->childCount();
        // At least 1, so a list with one child or none does not divide by zero.
        const float span = static_cast<float>(std::max(1, children - 1));
        // Index 0 gives 1 and the last child gives 0. With five children and index 2 selected, the
        // span is 4 and the position 1 - 2/4 = 0.5. No selection counts as index 0.
        scrollRect->verticalNormalizedPosition(
            1.0f - static_cast<float>(std::max(0, selectedIndex)) / span);
    }
}

void OverlayChooseSoundController::OnSelectSound(const Element& element) {
    MireloAudioManager* manager = MireloAudioManager::Instance();
    if (manager) {
        manager->StopAllSounds();
        // The second flag is false to keep the external clips, which OnTabLoaded loaded for the
        // whole tab; unloading them would take them from the other entries too.
        manager->UnloadDynamicSounds(true, false);
        manager->PlaySoundEffect(element, 1.0f);
    }
    // A locked sound previews but is not chosen.
    if (element && element->IsAvailable())
        selectedSound = element;
}

// Removes the sound from the gallery, puts the substitute wherever this object still held the
// deleted sound, and then tells the caller about both.
void OverlayChooseSoundController::OnDeleteExternalSound(const Element& element) {
    if (!element)
        return;
    MireloAudioManager* manager = MireloAudioManager::Instance();
    // The framework's manager offers no substitute, so with it a deleted selection becomes null.
    Element substitute = manager ? manager->GetDeletedSoundSubstitute() : nullptr;
    if (manager)
        manager->RemoveSoundFromExternalGallery(element->Id());
    if (selectedSound && selectedSound->IsSameAs(*element))
        selectedSound = substitute;
    if (currentSound && currentSound->IsSameAs(*element))
        currentSound = substitute;
    if (onDeleteExternalSoundCallback)
        onDeleteExternalSoundCallback(element, substitute);
    // Must follow the replacement above: the reload runs OnTabLoaded, which marks the entry that
    // matches selectedSound.
    if (overlayTabController)
        overlayTabController->ReloadCurrentTab();
}

SoundChooserToggleController* OverlayChooseSoundController::FindToggleBySoundName(
    const Element& element) const {
    if (!element)
        return nullptr;
    for (SoundChooserToggleController* toggle : soundToggles) {
        // Labels are compared, not ids, so sounds that share a friendly name cannot be told apart
        // here. The references and their labels may be null and are tested first.
        if (toggle && toggle->textLabel && toggle->textLabel->text == element->FriendlyName())
            return toggle;
    }
    return nullptr;
}

}  // namespace framework
