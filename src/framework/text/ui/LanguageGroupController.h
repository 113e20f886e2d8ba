#pragma once
// The language list of the settings screen: one exclusive toggle per language the game
// offers, in the game's order, each labelled with the language's own name.
#include <functional>
#include <vector>

#include "framework/text/MireloLanguage.h"
#include "platform/core/Component.h"
#include "platform/core/Template.h"

namespace platform {
class ToggleGroup;
}

namespace framework {

class LanguageToggleController;

class LanguageGroupController : public platform::Component {
  public:
    platform::ToggleGroup* toggleGroup = nullptr;
    platform::Template languageToggleTemplate;  // one entry, carrying a LanguageToggleController
    std::vector<platform::Ref<LanguageToggleController>> toggleControllers;

    // Creates one entry per offered language under this object; the settings screen passes no
    // callback. The group may have no entry on: when the current language is not offered (a
    // device language the game does not list), none is until the player chooses one. The entry
    // that is on cannot be switched off.
    void FillLanguageList(std::function<void()> onChangeLanguage = nullptr);
    // Before the screen loads another scene: the toggle changes that leaving causes are not
    // choices.
    void OnBeforeLoadScene();

    virtual std::string GetLanguageLabel(MireloLanguage language);
};

}  // namespace framework
