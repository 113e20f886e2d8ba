#pragma once
// Every text the player sees, looked up by id in the current language with the English
// fallback; and the component that fills a UI text element with the text of its id when its
// scene starts and again after a language change.
//
// The lookup (static, no UI needed) is defined in the text library; the component's hooks are
// defined in the text UI library (framework/text/ui/TextProviderComponent.cpp), which links the
// UI toolkit. Code that puts TextProvider components into scenes links rubblex_framework_text_ui.
#include <string>
#include <vector>

#include "framework/text/AboutBlock.h"
#include "framework/text/MireloLanguage.h"
#include "framework/text/TextHost.h"
#include "platform/core/Component.h"

namespace platform {
class Text;
}

namespace framework {

class TextTable;

class TextProvider : public platform::Component {
  public:
    static constexpr const char* APACHE_PLACEHOLDER_COPYRIGHT =
        "Copyright [yyyy] [name of copyright owner]";

    // the component
    std::string idText;
    platform::Text* textComponent = nullptr;

    TextProvider();
    ~TextProvider() override;
    // Sets the element's text to GetText(idText); nothing without a text element.
    void UpdateText();

    // the running application
    // Installs the application's answers (nullptr: back to the defaults). The host must
    // outlive its installation.
    static void Host(TextHost* host);
    static TextHost& Host();
    static MireloLanguage CurrentLanguage();

    // the table
    // Loads the framework's texts ("Texts/Framework/<code>") and the licence texts
    // ("Texts/Licenses/…") from the resource root; lookups load them on first use otherwise.
    // False when a file is missing or malformed (every good line is kept, errors are logged).
    static bool LoadTexts();
    static const std::vector<std::string>& LoadErrors();
    static const TextTable& Table();
    // The ids whose texts are put together at lookup time.
    static const std::vector<std::string>& ComposedIds();

    // lookups
    // The text of idText in the current language; the game's texts (through the host) for ids
    // the framework does not hold; "" for an id nobody knows.
    static std::string GetText(const std::string& idText);
    static std::string FormatLink(const std::string& text);
    static std::string GetLanguageName(MireloLanguage language);
    // The blocks of the about screen, in order; `appName` is not used.
    static std::vector<AboutBlock> GetAboutBlocks(
        const std::string& appName, const std::string& thanks,
        const std::vector<AboutBlock>& extraBlocksContent);
    static std::string GetApache20LicenseText(const std::string& copyright);
    static std::string GetOpenFontLicenseText();
    // The GNU GPL 2 with the font exception, for the TLWG Thai face.
    static std::string GetGplFontExceptionLicenseText();
    // A licence text of the resource folder "Texts/Licenses" ("" when missing).
    static std::string GetLicenseText(const std::string& name);

  protected:
    void Awake() override;
    void Start() override;
};

}  // namespace framework
