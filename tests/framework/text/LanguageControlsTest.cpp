// The settings screen's language list and the texts it refreshes, driven by taps.
#include <gtest/gtest.h>

#include "TextTestHost.h"
#include "framework/text/MireloLanguageTools.h"
#include "framework/text/ui/LanguageGroupController.h"
#include "framework/text/ui/LanguageToggleController.h"
#include "platform/core/Log.h"
#include "platform/resources/Resources.h"
#include "platform/ui/UiFixture.h"

using framework::LanguageGroupController;
using framework::LanguageToggleController;
using framework::MireloLanguage;
using framework::TextProvider;
using namespace platform;

namespace {

// Puts the language list and some labels on a test canvas, with a TestHost standing in as the
// application. Tests set the host's language, build the list, tap at computed screen points and
// then read back the host, the toggles and the label texts.
class LanguageControls : public uitest::UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        // The macro has to be a string literal, as it is joined to "/assets" at compile time. The
        // texts are the game's real ones, so a changed translation changes what these tests
        // expect.
        Resources::SetRoot(RUBBLEX_SOURCE_DIR "/assets");
        TextProvider::Host(&host);
    }

    // A label showing a text id, as screens carry them.
    Text* Label(const std::string& idText, Vector2 position) {
        RectTransform* rt = Element(idText, nullptr, {0.5f, 0.5f}, {800, 100}, position);
        Text* text = rt->gameObject()->AddComponent<Text>();
        auto* provider = rt->gameObject()->AddComponent<TextProvider>();
        // Setting the id after adding the component is early enough, because the provider fills
        // its text when its scene starts, on the next frame.
        provider->idText = idText;
        return text;
    }

    // One list entry: a toggle box with a check mark, and the language's name beside it.
    static Template EntryTemplate() {
        // The template is a name and a function that furnishes a new object with components. The
        // name turns up in the log when the template is unusable, as the last test shows.
        return Template{"LanguageEntry", [](GameObject& go) {
                            auto* rt = go.AddComponent<RectTransform>();
                            rt->sizeDelta = {100, 100};
                            go.AddComponent<Image>();
                            GameObject* check = CreateUiObject("check", go.transform());
                            check->GetComponent<RectTransform>()->sizeDelta = {60, 60};
                            auto* checkImage = check->AddComponent<Image>();
                            // The mark lies on top of the box, so it is taken out of hit testing
                            // and the tap reaches the box's own image.
                            checkImage->raycastTarget = false;
                            GameObject* label = CreateUiObject("label", go.transform());
                            auto* labelRt = label->GetComponent<RectTransform>();
                            labelRt->sizeDelta = {500, 100};
                            // LabelOf adds the same 350 to reach the label, so the two must change
                            // together.
                            labelRt->anchoredPosition = {350, 0};
                            auto* toggle = go.AddComponent<Toggle>();
                            toggle->graphic = checkImage;
                            auto* controller = go.AddComponent<LanguageToggleController>();
                            controller->toggle = toggle;
                            controller->textLabel = label->AddComponent<Text>();
                            // The name is a button of its own beside the toggle; the controller
                            // gets both, so that a tap on either can choose the language.
                            controller->buttonLabel = label->AddComponent<Button>();
                        }};
    }

    // The list, entries stacked 150 units apart from the top; then one frame so scenes start.
    void BuildList(std::function<void()> onChange = nullptr) {
        RectTransform* rt = Element("languages", nullptr, {0.5f, 0.5f}, {800, 800}, {-300, 0});
        group = rt->gameObject()->AddComponent<LanguageGroupController>();
        group->toggleGroup = rt->gameObject()->AddComponent<ToggleGroup>();
        group->languageToggleTemplate = EntryTemplate();
        // The entries exist only after this call, so they are placed afterwards.
        group->FillLanguageList(std::move(onChange));
        for (size_t i = 0; i < group->toggleControllers.size(); ++i) {
            // Five entries land at 300, 150, 0, -150 and -300. BoxOf repeats this sum, so a change
            // here must be made there too.
            group->toggleControllers[i]->GetComponent<RectTransform>()->anchoredPosition = {
                0, 300.0f - 150.0f * static_cast<float>(i)};
        }
        Frames(1);
    }

    // Screen points of an entry's toggle box and of its label (canvas and screen are 1080 x 1920).
    Vector2 BoxOf(int i) const {
        // Screen centre, plus the list's offset of -300, plus the entry's own height. Entry 4
        // gives x = 240 and y = 960 + 300 - 600 = 660, and its label is then at x = 590.
        return {540 - 300, 960 + 300.0f - 150.0f * static_cast<float>(i)};
    }
    Vector2 LabelOf(int i) const { return BoxOf(i) + Vector2{350, 0}; }

    // The toggles' states from the top of the list down; it reads group, so BuildList has to come
    // first.
    std::vector<bool> States() const {
        std::vector<bool> out;
        for (const auto& c : group->toggleControllers)
            out.push_back(c->toggle->isOn());
        return out;
    }

    // SetUp hands out the address of this object, so a test can change a field at any time and the
    // next lookup sees it.
    texttest::TestHost host;
    LanguageGroupController* group = nullptr;
};

TEST_F(LanguageControls, TextsFillAtStartAndRefreshOnReload) {
    host.language = MireloLanguage::Spanish;
    Text* title = Label("SettingsTitle", {0, 700});
    Text* world = Label("WorldNameCity", {0, 500});
    // A provider without a Text beside it must get through both the start and the reload without
    // harm.
    GameObject* bare = CreateUiObject("no text element", canvasObject->transform());
    bare->AddComponent<TextProvider>()->idText = "Share";
    EXPECT_EQ(title->text, "");  // not before its scene starts
    Frames(1);
    EXPECT_EQ(title->text, "Ajustes");
    EXPECT_EQ(world->text, "Ciudad");

    host.language = MireloLanguage::Russian;
    EXPECT_EQ(title->text, "Ajustes");  // texts follow a change only when reloaded
    framework::MireloLanguageTools::ReloadSceneTexts(
        GameObject::FindObjectsOfType<TextProvider>(true));
    EXPECT_EQ(title->text, "Настройки");
    EXPECT_EQ(world->text, "Город");
}

TEST_F(LanguageControls, ListShowsTheGamesLanguagesWithTheCurrentOneOn) {
    host.language = MireloLanguage::Polish;
    BuildList();
    std::vector<std::string> labels;
    for (const auto& c : group->toggleControllers)
        labels.push_back(c->textLabel->text);
    EXPECT_EQ(labels,
              (std::vector<std::string>{"English", "Español", "Polski", "Català", "Русский"}));
    // Polish is third in the list, hence index 2 is the one that is on.
    EXPECT_EQ(States(), (std::vector<bool>{false, false, true, false, false}));
    // Switching on the current entry while the list is built must not count as a choice by the
    // player.
    EXPECT_EQ(host.languageChanges, 0);
}

TEST_F(LanguageControls, NoEntryIsOnForALanguageTheGameDoesNotOffer) {
    host.language = MireloLanguage::German;
    BuildList();
    // The extra frames give a late default selection the chance to show itself; it would move the
    // language away from German.
    Frames(3);
    EXPECT_EQ(States(), std::vector<bool>(5, false));
    EXPECT_EQ(host.language, MireloLanguage::German);
}

TEST_F(LanguageControls, ChoosingAnEntrySwitchesStoresAndRefreshes) {
    host.language = MireloLanguage::English;
    Text* title = Label("SettingsTitle", {0, 800});
    int callbacks = 0;
    BuildList([&] { ++callbacks; });
    EXPECT_EQ(title->text, "Settings");

    Tap(BoxOf(4));
    EXPECT_EQ(host.language, MireloLanguage::Russian);
    // The tap turns English off and Russian on, two toggles in all, yet the host must see one
    // change and the callback must run once.
    EXPECT_EQ(host.languageChanges, 1);
    EXPECT_EQ(title->text, "Настройки");
    EXPECT_EQ(States(), (std::vector<bool>{false, false, false, false, true}));
    EXPECT_EQ(callbacks, 1);

    Tap(LabelOf(3));  // the name counts as the toggle
    EXPECT_EQ(host.language, MireloLanguage::Catalan);
    EXPECT_EQ(title->text, "Configuració");
    EXPECT_EQ(callbacks, 2);
}

TEST_F(LanguageControls, TappingTheLabelOfTheChosenEntryChangesNothing) {
    host.language = MireloLanguage::Spanish;
    BuildList();
    Tap(LabelOf(1));
    EXPECT_EQ(host.languageChanges, 0);
    EXPECT_EQ(States(), (std::vector<bool>{false, true, false, false, false}));
}

// A tap on the tick box of the entry that is on leaves it on and the language as it is, whether
// the list opened with it on or the player has just chosen it (after a language the game does
// not offer, with no entry on).
TEST_F(LanguageControls, TheChosenEntryCannotBeSwitchedOff) {
    struct Case {
        MireloLanguage start;
        int choose;  // the entry tapped first, -1 for none
        int chosen;  // the entry then on, tapped twice
        MireloLanguage language;
    };
    // In the first case the list opens with Spanish on and nothing is chosen first. In the second,
    // German leaves all entries off until entry 4 is tapped. In the third, the choice moves from
    // English to entry 3.
    const Case cases[] = {
        {MireloLanguage::Spanish, -1, 1, MireloLanguage::Spanish},
        {MireloLanguage::German, 4, 4, MireloLanguage::Russian},
        {MireloLanguage::English, 3, 3, MireloLanguage::Catalan},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        // Set before the list is built, because the list takes its opening state from the host's
        // language.
        host.language = c.start;
        BuildList();
        if (c.choose >= 0)
            Tap(BoxOf(c.choose));
        // Taken after the first choice, since the host lives through all the cases and its count
        // adds up: 0 for the first case, 1 for the second, 2 for the third.
        int changes = host.languageChanges;
        std::vector<bool> on(5, false);
        on[static_cast<size_t>(c.chosen)] = true;
        // Checked after each of two taps: an entry that flipped would be off after the first and
        // on again after the second, so a single check at the end would miss it.
        for (int tap = 0; tap < 2; ++tap) {
            Tap(BoxOf(c.chosen));
            EXPECT_EQ(States(), on);
            EXPECT_TRUE(group->toggleControllers[c.chosen]->toggle->graphic->enabled());
        }
        EXPECT_EQ(host.language, c.language);
        EXPECT_EQ(host.languageChanges, changes);
        // The next case builds its list at the same place, so this one has to be gone before new
        // taps land there.
        Destroy(group->gameObject());
        Frames(1);
    }
}

TEST_F(LanguageControls, LeavingTheScreenTakesNoMoreChoices) {
    host.language = MireloLanguage::Spanish;
    BuildList();
    group->OnBeforeLoadScene();
    Tap(BoxOf(2));
    // The toggle itself still answers the tap; what has ended is the link from it to the host's
    // language.
    EXPECT_TRUE(group->toggleControllers[2]->toggle->isOn());
    EXPECT_EQ(host.language, MireloLanguage::Spanish);
    EXPECT_EQ(host.languageChanges, 0);
}

TEST_F(LanguageControls, ATemplateWithoutControllerIsReported) {
    RectTransform* rt = Element("languages", nullptr, {0.5f, 0.5f}, {800, 800});
    auto* list = rt->gameObject()->AddComponent<LanguageGroupController>();
    // The empty function leaves the object without a controller, so the list has nothing it could
    // keep.
    list->languageToggleTemplate = Template{"Plain", [](GameObject&) {}};
    std::vector<std::string> lines;
    int sink = Log::AddSink([&](LogLevel, const std::string& line) { lines.push_back(line); });
    list->FillLanguageList();
    // The sink refers to a local vector, so it is removed before the test can end.
    Log::RemoveSink(sink);
    EXPECT_TRUE(list->toggleControllers.empty());
    // One report for the template, not one for each language in the list.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("'Plain' has no LanguageToggleController"), std::string::npos);
}

}  // namespace
