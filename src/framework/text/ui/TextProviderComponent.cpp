// The scene-component half of TextProvider (the static lookup is in TextProvider.cpp), and the
// refresh of a scene's texts, which needs it.
#include "framework/text/MireloLanguageTools.h"
#include "framework/text/TextProvider.h"
#include "platform/ui/Text.h"

namespace framework {

TextProvider::TextProvider() = default;
TextProvider::~TextProvider() = default;

void TextProvider::Awake() {
    textComponent = GetComponent<platform::Text>();
}

void TextProvider::Start() {
    UpdateText();
}

void TextProvider::UpdateText() {
    if (textComponent)
        textComponent->text = GetText(idText);
}

void MireloLanguageTools::ReloadSceneTexts(const std::vector<TextProvider*>& sceneTexts) {
    for (TextProvider* text : sceneTexts) {
        if (text)
            text->UpdateText();
    }
}

}  // namespace framework
