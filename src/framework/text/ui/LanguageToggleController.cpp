/*
 * Turns a settings entry's toggle into a language switch. Awake wires the toggle and label to the
 * handlers, and Initialize fills in the entry and only then sets isEnabled. A tap on the label
 * goes through the toggle, so OnValueChanged is the one place that changes the language.
 */
#include "framework/text/ui/LanguageToggleController.h"

#include "framework/text/MireloLanguageTools.h"
#include "framework/text/TextProvider.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

namespace framework {

void LanguageToggleController::Awake() {
    if (toggle)
        toggle->onValueChanged.AddListener([this](bool value) { OnValueChanged(value); });
    if (buttonLabel)
        buttonLabel->onClick.AddListener([this] { OnClickLabel(); });
}

void LanguageToggleController::Initialize(platform::Transform* transformParent,
                                          platform::ToggleGroup* toggleGroup,
                                          MireloLanguage newLanguage,
                                          const std::string& languageLabel,
                                          std::function<void()> onChangeLanguage) {
    transform()->SetParent(transformParent, false);
    transform()->localScale(platform::Vector3::one());
    language = newLanguage;
    if (toggle) {
        toggle->group(toggleGroup);
        toggle->isOn(language == TextProvider::CurrentLanguage());
    }
    if (textLabel)
        textLabel->text = languageLabel;
    // Set after the toggle got its starting state, so showing the current language as on is not
    // taken for a choice by the player.
    isEnabled = true;
    onChangeLanguageCallback = std::move(onChangeLanguage);
}

void LanguageToggleController::OnClickLabel() {
    // Sets the toggle on instead of flipping it, so tapping the name of the chosen language does
    // not turn it off.
    if (toggle)
        toggle->isOn(true);
}

void LanguageToggleController::OnValueChanged(bool newValue) {
    if (!isEnabled || !newValue)
        return;
    // Once a language of the list is chosen, one entry stays on (the list may start with none
    // on, for a device language the game does not offer).
    if (toggle && toggle->group())
        toggle->group()->allowSwitchOff = false;
    // The language must change before the reload, because UpdateText fetches its text at that
    // moment; the callback comes last and finds the texts already refreshed.
    TextProvider::Host().Language(language);
    MireloLanguageTools::ReloadSceneTexts(
        platform::GameObject::FindObjectsOfType<TextProvider>(true));
    if (onChangeLanguageCallback)
        onChangeLanguageCallback();
}

}  // namespace framework
