// The framework's screens: the sound switch, the about blocks and their actions, the back key
// on the about screen, the feedback offers, the tab overlay, the colour chooser and the
// other-apps catalogue.
#include <gtest/gtest.h>

#include "framework/app/MireloApp.h"
#include "framework/device/ui/MireloToast.h"
#include "framework/screens/InterfaceAbout.h"
#include "framework/screens/InterfaceApps.h"
#include "framework/screens/InterfaceFeedback.h"
#include "framework/screens/InterfaceSettings.h"
#include "framework/screens/OverlayChooseColour.h"
#include "framework/screens/OverlayTabController.h"
#include "framework/text/FrameworkSettings.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/prefs/Prefs.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "support/EngineFixture.h"

using namespace platform;
using framework::AboutBlock;

namespace {

// Answers the questions the framework asks of an app with fixed values. Tests fill blocks and apps
// before they create the screen that reads them. The return scene and the package name are checked
// later, in the scene loads and in the rating address.
class ScreensApp : public framework::MireloApp {
  public:
    std::vector<AboutBlock> blocks;
    std::vector<framework::AppListEntry> apps;
    void GetShareInfo(bool, std::string& t, std::string& n) const override {
        t.clear();
        n.clear();
    }
    std::vector<AboutBlock> GetAppAboutBlocks() const override { return blocks; }
    std::string GetSceneToReturnFromAbout() const override { return "Settings"; }
    std::string GetAppText(const std::string&) const override { return ""; }
    void GetFeedbackInfo(std::string& id) const override { id = "FeedbackDesc"; }
    std::string GetAppUrlPart() const override { return "test"; }
    int GetCurrentPrivacyPolicyVersion() const override { return 2; }
    std::string GetAppColor() const override { return "039AC8"; }
    std::string GetAndroidPackageName() const override { return "com.mirelo.test"; }
    std::vector<framework::AppListEntry> GetAppList() const override { return apps; }
};

// Names of the scenes loaded, in order. The list is static and outlives a single test, so SetUp
// clears it, and tests that loop clear it again for each pass.
std::vector<std::string>& Loads() {
    static std::vector<std::string> loads;
    return loads;
}

class Screens : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        AudioSystem::UseSilentOutput(true);
        Loads().clear();
        // An absolute path into the source tree, so the assets are found whatever directory the
        // tests run from. It is set before the framework's settings are loaded.
        Resources::SetRoot(std::string(RUBBLEX_SOURCE_DIR) + "/assets");
        framework::FrameworkSettings::Load();
        // Loading one of these scenes only notes its name, so a test can check where a screen
        // leads without building the next one. The name is captured by value because the callback
        // outlives the loop.
        for (const char* name : {"Start", "Settings", "Agreement"})
            SceneManager::RegisterScene(name, [name] { Loads().push_back(name); });
        GameObject* services = GameObject::Create("App");
        app = services->AddComponent<ScreensApp>();
        toast = services->AddComponent<framework::MireloToast>();
    }
    static Text* NewText(const std::string& name) {
        return CreateUiObject(name)->AddComponent<Text>();
    }
    ScreensApp* app = nullptr;
    framework::MireloToast* toast = nullptr;
};

TEST_F(Screens, TheSoundSwitchStoresTheSettingAndSilencesWhatPlays) {
    auto* settings = GameObject::Create("Settings")->AddComponent<framework::InterfaceSettings>();
    GameObject* box = CreateUiObject("Sound");
    box->AddComponent<Image>();
    auto* toggle = box->AddComponent<Toggle>();
    settings->toggleSound = toggle;
    // Lets the screen start and take the stored setting over into the toggle.
    Frames(2);
    EXPECT_TRUE(toggle->isOn());  // sound is on by default
    auto* music = GameObject::Create("Music")->AddComponent<AudioSource>();
    music->clip(AudioClip::Create("tone", std::vector<float>(44100, 0.1f), 1, 44100));
    // The clip lasts one second (44100 samples at 44100 Hz). Looping keeps it from ending by
    // itself, so the silence checked below can only come from the switch.
    music->loop(true);
    music->Play();
    Frames(1);
    // A click on the label flips the toggle, and the change of the toggle stores the setting and
    // stops the music.
    settings->OnClickLabelSound();
    EXPECT_FALSE(toggle->isOn());
    EXPECT_EQ(Prefs::GetString("settings/sound"), "no");
    EXPECT_FALSE(app->SoundEnabled());
    EXPECT_FALSE(music->isPlaying());
    toggle->isOn(true);  // the switch itself
    EXPECT_EQ(Prefs::GetString("settings/sound"), "yes");
    EXPECT_TRUE(app->SoundEnabled());
}

TEST_F(Screens, AboutBlocksShowDetailsOpenAddressesCopyTheLogOrDoNothing) {
    // One block of each kind: the log marker, an address, a title alone and a title with details.
    // Their order gives the indices used with block() below.
    app->blocks = {AboutBlock("log", AboutBlock::COPY_LOG),
                   AboutBlock("site", "", "https://example.org/"), AboutBlock("plain"),
                   AboutBlock("licence", "the licence text")};
    EXPECT_EQ(app->blocks[0].Text(), "log");  // an action marker gets no link suffix
    // A block with details to show gets something added to its title, so the text differs from the
    // bare "licence".
    EXPECT_NE(app->blocks[3].Text(), "licence");
    auto* about = GameObject::Create("About")->AddComponent<framework::InterfaceAbout>();
    auto* blocks = about->gameObject()->AddComponent<framework::AboutBlockManager>();
    about->aboutBlockManager = blocks;
    blocks->content = CreateUiObject("Content")->transform();
    // The manager makes one of these for each of the app's blocks. The controller needs its text
    // field set here, as the title is written through it.
    blocks->aboutBlockTemplate =
        Template{"Block", [](GameObject& go) {
                     go.AddComponent<RectTransform>();
                     auto* c = go.AddComponent<framework::AboutBlockController>();
                     c->text = go.AddComponent<Text>();
                 }};
    GameObject* overlay = CreateUiObject("Overlay");
    blocks->detailsOverlay = overlay;
    blocks->textDetails = NewText("Details");
    Frames(2);
    ASSERT_EQ(blocks->content.Get()->childCount(), 4);
    // Children stand in the order of app->blocks, so block(3) is the licence.
    auto block = [&](int i) {
        return blocks->content.Get()
            ->GetChild(i)
            ->gameObject()
            ->GetComponent<framework::AboutBlockController>();
    };
    // A line known to the test, so that the log can be recognised in the clipboard.
    app->AddLineToLog("a line of the log");
    // Copying is confirmed by the toast alone; the marker must not be shown as details in the
    // overlay.
    block(0)->OnClick();
    EXPECT_NE(Device::ClipboardText().find("a line of the log"), std::string::npos);
    EXPECT_TRUE(toast->IsShowing());
    EXPECT_FALSE(overlay->activeSelf());
    block(1)->OnClick();
    EXPECT_EQ(Device::OpenedURLs(), std::vector<std::string>{"https://example.org/"});
    // A title alone does nothing: the overlay stays closed and the list of opened addresses, which
    // grows with each one opened, still holds the one from the block before.
    block(2)->OnClick();
    EXPECT_FALSE(overlay->activeSelf());
    EXPECT_EQ(Device::OpenedURLs().size(), 1u);
    block(3)->OnClick();
    EXPECT_TRUE(overlay->activeSelf());
    EXPECT_EQ(blocks->textDetails.Get()->text, "the licence text");

    // the back key closes the overlay first, then leaves for the settings
    InputInjector::Back();
    // Gives the injected key time to arrive and be handled. No scene load after the first press
    // shows that one press does one thing.
    Frames(2);
    EXPECT_FALSE(overlay->activeSelf());
    EXPECT_TRUE(Loads().empty());
    InputInjector::Back();
    Frames(2);
    EXPECT_EQ(Loads(), std::vector<std::string>{"Settings"});
}

TEST_F(Screens, RatingAndMailBothSwitchTheFeedbackOfferOffBeforeLeaving) {
    for (bool rate : {true, false}) {
        SCOPED_TRACE(rate ? "rate" : "mail");
        // The passes must not help each other: a "no" stored by the rating pass, or its opened
        // address, would otherwise satisfy the checks of the mail pass.
        Prefs::UseMemoryStore();
        Device::ClearOpenedURLs();
        Loads().clear();
        auto* feedback =
            GameObject::Create("Feedback")->AddComponent<framework::InterfaceFeedback>();
        Frames(2);
        // Switched on explicitly, so the "no" below must come from the click.
        app->ShowAskFeedback(true);
        rate ? feedback->OnRate() : feedback->OnContact();
        EXPECT_EQ(Prefs::GetString("misc/showaskfeedback"), "no");
        ASSERT_EQ(Device::OpenedURLs().size(), 1u);
        const std::string& url = Device::OpenedURLs()[0];
        // The rating address carries the app's package name as its id. For mail, rfind with
        // position 0 finds only a match at the very start, so it tests the prefix.
        if (rate)
            EXPECT_NE(url.find("id=com.mirelo.test"), std::string::npos) << url;
        else
            EXPECT_EQ(url.rfind("mailto:", 0), 0u) << url;
        // The scene change takes effect with the next frame, after the address has been opened.
        Frames(1);
        EXPECT_EQ(Loads(), std::vector<std::string>{"Start"});
    }
}

TEST_F(Screens, AnOverlayWithoutTabsGivesTheBodyTheRowsRoomAndInactiveTabsAreDimmed) {
    GameObject* frame = CreateUiObject("Overlay");
    auto* tabs = frame->AddComponent<framework::OverlayTabController>();
    GameObject* header = CreateUiObject("Tabs", frame->transform());
    GameObject* body = CreateUiObject("Body", frame->transform());
    auto* bodyRect = body->GetComponent<RectTransform>();
    // The body fills the frame except for the top 100 units, which are left for the row of tabs.
    bodyRect->anchorMin = {0, 0};
    bodyRect->anchorMax = {1, 1};
    bodyRect->offsetMax({0, -100});
    tabs->tabHeader = header;
    tabs->rectTransformBody = bodyRect;
    for (int i = 0; i < 2; ++i) {
        auto* tab = CreateUiObject("Tab", header->transform())->AddComponent<framework::TabInfo>();
        tab->text = NewText("Label");
        tabs->tabInfoList.emplace_back(tab);
    }
    std::vector<std::pair<int, int>> loaded;  // (tab, current tab while loading)
    tabs->Initialize(
        [&](int tab) {
            loaded.push_back({tab, tabs->currentTabIndex});
        },
        -1, nullptr, nullptr, "Title");
    // The -1 passed above means no tabs: the row is hidden and the body's top edge moves from -100
    // to 0 to take its room. Tab 0 is loaded all the same.
    EXPECT_FALSE(header->activeSelf());
    EXPECT_EQ(bodyRect->offsetMax().y, 0.0f);
    // Makes tab 0 the current one, so that the click on tab 1 has a tab to leave.
    tabs->currentTabIndex = 0;
    tabs->OnTabClick(1);
    // The second pair is {1, 0}: the callback is told about tab 1 while tab 0 is still current.
    // The index moves on after the callback returns, so a loader can still tell which tab is being
    // left.
    EXPECT_EQ(loaded, (std::vector<std::pair<int, int>>{{0, 0}, {1, 0}}));
    EXPECT_EQ(tabs->currentTabIndex, 1);
    // The tab that was left fades to an alpha of 160/255, about 0.63, and the clicked one is
    // opaque.
    EXPECT_NEAR(tabs->tabInfoList[0].Get()->text.Get()->color.a, 160.0f / 255.0f, 1e-6);
    EXPECT_NEAR(tabs->tabInfoList[1].Get()->text.Get()->color.a, 1.0f, 1e-6);
    bool cancelled = false;
    tabs->onCancelCallback = [&] { cancelled = true; };
    tabs->OnClickBack();
    EXPECT_TRUE(cancelled);
    // Destruction is completed by the frame, so tabs, header and bodyRect must not be used after
    // it.
    Frames(1);
    EXPECT_EQ(GameObject::Find("Overlay"), nullptr);  // destroyed
}

TEST_F(Screens, TheColourChooserTicksPicksReportsAndRefusesExcludedColours) {
    GameObject* viewport = CreateUiObject("Viewport");
    auto* chooser = CreateUiObject("Chooser")->AddComponent<framework::OverlayChooseColour>();
    chooser->transformViewport = viewport->transform();
    // Holds the toggle group that the swatches share, so that ticking one colour unticks the one
    // before.
    chooser->stockTabContentTemplate =
        Template{"Stock", [](GameObject& go) {
                     go.AddComponent<RectTransform>();
                     go.AddComponent<framework::OverlayChooseColorPaletteController>()
                         ->toggleGroupPaletteGrid = go.AddComponent<ToggleGroup>();
                 }};
    // Background, tick and border are separate images because an excluded colour fades the first
    // and hides the last. The toggle's graphic is the tick, which therefore follows the toggle's
    // state.
    chooser->colorItemTemplate =
        Template{"Swatch", [](GameObject& go) {
                     go.AddComponent<RectTransform>();
                     auto* item = go.AddComponent<framework::OverlayChooseColorItem>();
                     item->imageBackground = go.AddComponent<Image>();
                     GameObject* tick = CreateUiObject("Tick", go.transform());
                     item->imageCheckmark = tick->AddComponent<Image>();
                     item->border = CreateUiObject("Border", go.transform())->AddComponent<Image>();
                     auto* toggle = go.AddComponent<Toggle>();
                     toggle->graphic = item->imageCheckmark.Get();
                     item->toggle = toggle;
                 }};
    // Toggles come in this order: red is 0, green is 1 and starts ticked, blue is 2 and is
    // excluded.
    std::vector<Color> colours{Color(1, 0, 0), Color(0, 1, 0), Color(0, 0, 1)};
    std::vector<Color> excluded{Color(0, 0, 1)};
    std::vector<Color> changed, chosen;
    // The first callback gets the colour when it is confirmed, the last one on each change of the
    // pick. The excluded colours are passed by address, so the vector must live as long as the
    // chooser uses it.
    chooser->ShowColorChooser(
        false, colours, nullptr, "", colours[1], [&](Color c) { chosen.push_back(c); }, &excluded,
        nullptr, [&](Color c) { changed.push_back(c); });
    Frames(1);
    const auto& toggles = chooser->ToggleButtons();
    ASSERT_EQ(toggles.size(), 3u);
    EXPECT_FALSE(toggles[0].Get()->isOn());
    EXPECT_TRUE(toggles[1].Get()->isOn());  // the initial colour is ticked
    // the excluded colour: faded, no border, not pickable
    auto* blue = toggles[2].Get()->GetComponent<framework::OverlayChooseColorItem>();
    // 32/255 is about 0.13, faint but still visible.
    EXPECT_NEAR(blue->imageBackground.Get()->color.a, 32.0f / 255.0f, 1e-6);
    EXPECT_FALSE(blue->border.Get()->gameObject()->activeSelf());
    EXPECT_FALSE(toggles[2].Get()->interactable());
    // Forgets what opening the chooser may have reported, so that what follows comes from the
    // pick.
    changed.clear();
    toggles[0].Get()->isOn(true);
    // Only the last report is checked; a pick may report more than once.
    ASSERT_FALSE(changed.empty());
    EXPECT_EQ(changed.back(), colours[0]);
    // Confirming hands over the current pick, red, and not the green it opened with.
    chooser->OnColorChosen();
    EXPECT_EQ(chosen, std::vector<Color>{colours[0]});
}

TEST_F(Screens, TheCatalogueShowsHeadingsAndAppsAndBackReturnsWhereItCameFrom) {
    // The first pass has no entries and no scene to return to, the second has both, so each
    // default is checked beside its opposite.
    for (bool empty : {true, false}) {
        SCOPED_TRACE(empty ? "the default empty list" : "a heading and this game");
        Loads().clear();
        Device::ClearOpenedURLs();
        app->apps.clear();
        if (!empty)
            app->apps = {{"Our games", -1},
                         {"", static_cast<int>(framework::AppInfo::AppId::Rubblex)}};
        app->SceneToReturnFromApps(empty ? "" : "Settings");
        auto* apps = GameObject::Create("Apps")->AddComponent<framework::InterfaceApps>();
        apps->content = CreateUiObject("Content")->transform();
        apps->slotTextTemplate = Template{
            "Heading", [](GameObject& go) {
                go.AddComponent<framework::SlotTextController>()->text = go.AddComponent<Text>();
            }};
        apps->slotAppTemplate = Template{"App", [](GameObject& go) {
                                             auto* slot =
                                                 go.AddComponent<framework::SlotAppController>();
                                             slot->textName = go.AddComponent<Text>();
                                             slot->button = go.AddComponent<Button>();
                                         }};
        Frames(2);
        // One row for each entry in list order, so the heading is child 0 and the game child 1.
        ASSERT_EQ(apps->content.Get()->childCount(), empty ? 0 : 2);
        if (!empty) {
            auto* heading = apps->content.Get()
                                ->GetChild(0)
                                ->gameObject()
                                ->GetComponent<framework::SlotTextController>();
            EXPECT_EQ(heading->text.Get()->text, "Our games");
            auto* row = apps->content.Get()
                            ->GetChild(1)
                            ->gameObject()
                            ->GetComponent<framework::SlotAppController>();
            // The entry's text was empty, so this name was looked up from the id. The address
            // opened by the click is found the same way.
            EXPECT_EQ(row->textName.Get()->text, "Rubblex");
            row->OnClick();
            ASSERT_EQ(Device::OpenedURLs().size(), 1u);
            EXPECT_NE(Device::OpenedURLs()[0].find("com.mirelo.rubblex"), std::string::npos);
        }
        apps->ClickBack();
        Frames(1);
        // An empty return scene falls back to "Start".
        EXPECT_EQ(Loads(), std::vector<std::string>{empty ? "Start" : "Settings"});
    }
}

}  // namespace
