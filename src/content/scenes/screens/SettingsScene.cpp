// The settings screen ("Settings"): sound and reduced-motion switches, the language list, the
// progress export and import, the ads consent, the about screen and the maker's other games.
#include "content/app/ApplicationObject.h"
#include "content/scenes/screens/ScreenParts.h"
#include "content/ui/CommonUiParts.h"
#include "content/ui/Look.h"
#include "framework/app/Scenes.h"
#include "framework/screens/InterfaceSettings.h"
#include "framework/text/TextProvider.h"
#include "framework/text/ui/LanguageGroupController.h"
#include "framework/text/ui/LanguageToggleController.h"
#include "game/progress/RubblexApp.h"
#include "game/shell/SettingsExtras.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace content {
using namespace platform;
using namespace content::screens;

namespace {

// A switch: a box with a tick, at the given anchors.
Toggle* Switch(const std::string& name, Transform* parent, const Anchors& a) {
    // The box is what takes the tap; the tick drawn on it ignores raycasts and serves as the
    // toggle's graphic.
    Image* box = UiImage(name, parent, a, Color(0.82f, 0.84f, 0.88f));
    Image* tick = UiImage("On", box->transform(), Fill(14, 14, 14, 14), look::GREEN);
    tick->raycastTarget = false;
    auto* toggle = box->gameObject()->AddComponent<Toggle>();
    toggle->graphic = tick;
    return toggle;
}

// A row of the card: a label (a button over it) and a switch at the right.
Toggle* SwitchRow(Transform* card, const std::string& name, float y, const std::string& idText,
                  std::function<void()> onLabel) {
    // The offset y is measured from the card's top edge, so rows further down have more negative
    // values. The label's 660 and the switch's 120 leave 80 free in the 860 wide row.
    GameObject* row = UiObject(name, card, At(0.5f, 1, {0, y}, {860, 130}));
    Image* labelPlate =
        UiImage("Label", row->transform(), At(0, 0.5f, {0, 0}, {660, 130}), Color(1, 1, 1, 0));
    labelPlate->gameObject()->AddComponent<Button>()->onClick.AddListener(std::move(onLabel));
    Text* label = UiLocalText("Text", labelPlate->transform(), Fill(), idText, 56, INK,
                              TextAnchor::MiddleLeft);
    label->resizeTextForBestFit = true;
    label->resizeTextMinSize = 30;
    label->resizeTextMaxSize = 56;
    return Switch("Switch", row->transform(), At(1, 0.5f, {0, 0}, {120, 120}));
}

// One language row. The toggle sits on the root, whose transparent image takes taps across the
// row, while the label carries a button of its own that is handed to the controller.
Template LanguageEntryTemplate() {
    return {
        "LanguageEntry", [](GameObject& go) {
            go.AddComponent<RectTransform>()->sizeDelta = {860, 100};
            Image* back = go.AddComponent<Image>();
            back->color = Color(1, 1, 1, 0);
            Image* box = UiImage("Box", go.transform(), At(1, 0.5f, {0, 0}, {90, 90}),
                                 Color(0.82f, 0.84f, 0.88f));
            box->raycastTarget = false;
            Image* tick = UiImage("On", box->transform(), Fill(12, 12, 12, 12), look::GREEN);
            tick->raycastTarget = false;
            auto* toggle = go.AddComponent<Toggle>();
            toggle->graphic = tick;
            GameObject* label = UiObject("Label", go.transform(), At(0, 0.5f, {0, 0}, {700, 100}));
            auto* text = label->AddComponent<Text>();
            text->fontSize = 50;
            text->color = INK;
            text->alignment = TextAnchor::MiddleLeft;
            auto* controller = go.AddComponent<framework::LanguageToggleController>();
            controller->toggle = toggle;
            controller->textLabel = text;
            controller->buttonLabel = label->AddComponent<Button>();
        }};
}

void BuildSettingsScene() {
    Canvas* canvas = ScreenCanvas();
    Transform* root = canvas->transform();
    auto* controller =
        GameObject::Create("InterfaceSettings")->AddComponent<framework::InterfaceSettings>();
    controller->mainCanvas = canvas;
    const game::GameImports& imports = ApplicationImports();
    // The capture refers to the object ApplicationImports returned, not to the local name, so it
    // stays valid after this builder returns as long as that object lives.
    controller->loadNextScene = [&imports] { imports.flow.LoadNextWorld(imports.worlds); };
    auto* extras = controller->gameObject()->AddComponent<game::SettingsExtras>();
    ScreenTitle(root, "SettingsTitle");
    BackButton(root, ui::On(controller, [](framework::InterfaceSettings& s) { s.OnClickBack(); }));

    Image* card = Card("Card", root, Fill(50, 60, 50, 220));
    Transform* t = card->transform();
    controller->toggleSound = SwitchRow(
        t, "Sound", -90, "SettingsSound",
        ui::On(controller, [](framework::InterfaceSettings& s) { s.OnClickLabelSound(); }));
    // The row's click handler is needed before its switch exists, so both share this holder, which
    // is filled once SwitchRow has returned. Until then, or if the toggle is gone, a tap on the
    // label does nothing.
    auto flipMotion = std::make_shared<Ref<Toggle>>();
    Toggle* motion = SwitchRow(t, "ReducedMotion", -230, "SettingsReducedMotion", [flipMotion] {
        if (Toggle* toggle = flipMotion->Get())
            toggle->isOn(!toggle->isOn());
    });
    *flipMotion = motion;
    extras->toggleReducedMotion = motion;

    UiLocalText("LanguageTitle", t, At(0.5f, 1, {0, -380}, {860, 90}), "SettingsLanguage", 48,
                look::PURPLE, TextAnchor::MiddleLeft);
    GameObject* list = UiObject("Languages", t, At(0.5f, 1, {0, -470}, {860, 520}));
    // With the pivot at the top, the list's upper edge stays at -470 and the entries run down from
    // there. Five entries of 100 with gaps of 4 take 516 of the 520 units.
    list->GetComponent<RectTransform>()->pivot = {0.5f, 1};
    auto* layout = list->AddComponent<VerticalLayoutGroup>();
    layout->spacing = 4;
    auto* languages = list->AddComponent<framework::LanguageGroupController>();
    languages->toggleGroup = list->AddComponent<ToggleGroup>();
    languages->languageToggleTemplate = LanguageEntryTemplate();
    controller->languageGroupController = languages;

    struct Action {
        const char* name;
        const char* idText;
        Color color;
        std::function<void()> onClick;
    };
    // The order matters: the loop below places the buttons by index, with the last entry alone in
    // the bottom row and the others in pairs.
    const Action actions[] = {
        {"Export", "SettingsExport", look::BLUE,
         ui::On(extras, [](game::SettingsExtras& e) { e.OnClickExport(); })},
        {"Import", "SettingsImport", look::BLUE,
         ui::On(extras, [](game::SettingsExtras& e) { e.OnClickImport(); })},
        {"Consent", "SettingsConsent", look::PURPLE,
         ui::On(extras, [](game::SettingsExtras& e) { e.OnClickConsent(); })},
        {"MoreGames", "SettingsMoreGames", look::PURPLE,
         ui::On(extras, [](game::SettingsExtras& e) { e.OnClickMoreGames(); })},
        {"About", "SettingsAbout", look::GREEN,
         ui::On(controller, [](framework::InterfaceSettings& s) { s.OnClickAbout(); })},
    };
    // Rows are stacked upwards from the card's bottom edge. About (4) takes the full width at y
    // 60; MoreGames (3) and Consent (2) share y 210, and Import (1) and Export (0) share y 360.
    // Even indices go left and odd ones right. A new action needs the literal 4 changed in all
    // three places, and an even last index to keep the pairs whole.
    float y = 60;
    for (int i = 4; i >= 0; --i) {
        float x = i == 4 ? 0.0f : (i % 2 == 0 ? -220.0f : 220.0f);
        float w = i == 4 ? 860.0f : 420.0f;
        UiLocalButton(actions[i].name, t, At(0.5f, 0, {x, y}, {w, 130}), actions[i].idText,
                      actions[i].color, actions[i].onClick);
        // An even index completes its row, so only then does y move up, by the button's 130 and a
        // gap of 20.
        if (i % 2 == 0)
            y += 150;
    }
    // Kept last, when the controller and the extras component are already in the scene.
    BindSceneImports();
}

SceneRegistration registration(framework::Scenes::SETTINGS, &BuildSettingsScene);

}  // namespace
}  // namespace content
