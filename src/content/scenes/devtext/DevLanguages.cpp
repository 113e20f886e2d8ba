// Developer scene "DevLanguages": a settings-like panel whose title is a text component of the
// current language, above the settings title in Russian, Polish, Japanese, Thai and Hindi, each
// with the language's own name, so missing glyphs and bad shaping show at a glance.
#include <string>

#include "framework/text/MireloLanguage.h"
#include "framework/text/TextProvider.h"
#include "framework/text/TextTable.h"
#include "platform/core/Scene.h"
#include "platform/ui/Ui.h"

namespace content {
namespace {

using namespace platform;
using framework::MireloLanguage;
using framework::TextProvider;

Text* Label(Transform* parent, const std::string& name, const std::string& s, int size) {
    GameObject* go = CreateUiObject(name, parent);
    auto* t = go->AddComponent<Text>();
    t->text = s;
    t->fontSize = size;
    t->alignment = TextAnchor::MiddleLeft;
    t->raycastTarget = false;
    return t;
}

// The text of an id in one language, whatever the current language is.
std::string TextIn(const std::string& id, MireloLanguage language) {
    const std::string* text = TextProvider::Table().Lookup(id, language);
    return text ? *text : "";
}

void BuildDevLanguages() {
    GameObject* canvasObject = CreateUiObject("Canvas");
    canvasObject->AddComponent<Canvas>();

    GameObject* background = CreateUiObject("Background", canvasObject->transform());
    background->GetComponent<RectTransform>()->Stretch();
    background->AddComponent<Image>()->color = {0.12f, 0.20f, 0.32f, 1};

    GameObject* panel = CreateUiObject("Panel", canvasObject->transform());
    auto* rt = panel->GetComponent<RectTransform>();
    rt->anchorMin = {0, 1};
    rt->anchorMax = {1, 1};
    rt->pivot = {0.5f, 1};
    rt->sizeDelta = {-80, 0};
    rt->anchoredPosition = {0, -80};
    panel->AddComponent<Image>()->color = {0.05f, 0.07f, 0.12f, 0.9f};
    auto* layout = panel->AddComponent<VerticalLayoutGroup>();
    layout->padding = {50, 50, 40, 40};
    layout->spacing = 30;
    layout->childControlHeight = true;
    panel->AddComponent<ContentSizeFitter>()->verticalFit =
        ContentSizeFitter::FitMode::PreferredSize;

    // filled by its text component when the scene starts, in the current language
    Text* title = Label(panel->transform(), "Title", "", 80);
    title->color = {1.0f, 0.80f, 0.25f, 1};
    title->gameObject()->AddComponent<TextProvider>()->idText = "SettingsTitle";

    for (MireloLanguage language :
         {MireloLanguage::Russian, MireloLanguage::Polish, MireloLanguage::Japanese,
          MireloLanguage::Thai, MireloLanguage::Hindi}) {
        Label(panel->transform(), "Row",
              TextIn("SettingsTitle", language) + " · " + TextIn("SettingsLanguage", language) +
                  " · <color=aqua>" + TextProvider::GetLanguageName(language) + "</color>",
              56);
    }
}

struct Registration {
    Registration() { SceneManager::RegisterScene("DevLanguages", &BuildDevLanguages); }
} registration;

}  // namespace
}  // namespace content
