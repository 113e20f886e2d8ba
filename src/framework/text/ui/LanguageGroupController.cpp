#include "framework/text/ui/LanguageGroupController.h"

#include "framework/text/TextProvider.h"
#include "framework/text/ui/LanguageToggleController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/ToggleGroup.h"

namespace framework {

void LanguageGroupController::FillLanguageList(std::function<void()> onChangeLanguage) {
    // While the entries are made, and for as long as none is on, the group may be empty:
    // otherwise it would turn its first entry on at start, which would choose that language for
    // the player.
    if (toggleGroup)
        toggleGroup->allowSwitchOff = true;
    for (MireloLanguage language : TextProvider::Host().GetAvailableLanguageCodes()) {
        platform::GameObject* entry = platform::Instantiate(languageToggleTemplate, transform());
        auto* controller = entry ? entry->GetComponent<LanguageToggleController>() : nullptr;
        if (!controller) {
            platform::Log::Error("LanguageGroupController: the entry template '" +
                                 languageToggleTemplate.name + "' has no LanguageToggleController");
            if (entry)
                platform::Destroy(entry);
            return;  // every entry would fail alike
        }
        controller->Initialize(transform(), toggleGroup, language, GetLanguageLabel(language),
                               onChangeLanguage);
        toggleControllers.push_back(controller);
    }
    // The entry of the chosen language cannot be switched off; a tap on it changes nothing.
    if (toggleGroup)
        toggleGroup->allowSwitchOff = !toggleGroup->AnyTogglesOn();
}

void LanguageGroupController::OnBeforeLoadScene() {
    for (LanguageToggleController* controller : toggleControllers) {
        // A row may have gone since it was listed, so it is asked before it is used.
        if (controller && controller->IsAlive())
            controller->DisableCallback();
    }
}

// FillLanguageList takes its labels through this virtual method, so a derived class can word them
// differently.
std::string LanguageGroupController::GetLanguageLabel(MireloLanguage language) {
    return TextProvider::GetLanguageName(language);
}

}  // namespace framework
