// The sound chooser: the lists of its tabs, previews, the choice handed over on OK, cancel
// putting the sound setting back, and deleting one of the user's sounds.
#include <gtest/gtest.h>

#include "framework/audio/AudioManagerTestSupport.h"
#include "framework/audio/MireloAudioManager.h"
#include "framework/audio/chooser/OverlayChooseSoundController.h"
#include "framework/audio/chooser/SoundChooserFrame.h"
#include "framework/audio/chooser/SoundChooserToggleController.h"
#include "platform/audio/Audio.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "support/EngineFixture.h"

using framework::AudioElement;
using framework::OverlayChooseSoundController;
using framework::SoundChooserToggleController;
using namespace platform;
using Element = std::shared_ptr<AudioElement>;

namespace {

using audiotest::TestApp;

// Stock sounds for the chooser, one of them locked, and a substitute for deleted sounds.
class ChooserAudio : public framework::MireloAudioManager {
  public:
    // Its clip is 4410 samples at 44100 Hz, a tenth of a second. IsAvailable returning false is
    // what makes the chooser show a lock in place of the toggle and refuse to choose the sound,
    // though it can still be previewed.
    struct Locked : AudioElement {
        Locked()
            : AudioElement("Locked", "Locked", "",
                           AudioClip::Create("l", std::vector<float>(4410, 0.1f), 1, 44100), 1.0f,
                           framework::eAudioType::SoundEffect, framework::eLoadType::Static) {}
        bool IsAvailable() const override { return false; }
    };
    // Read when a tab is loaded, so a test that wants another list changes it before Open.
    std::vector<Element> stock;
    // Null unless a test sets it; the deletion test does so before it opens the chooser.
    Element substitute;
    std::vector<Element> GetSoundChooserStockSounds() override { return stock; }
    Element GetDeletedSoundSubstitute() override { return substitute; }
};

// The frame: loads tabs when told, and OK or cancel when the test says.
class TestFrame : public framework::SoundChooserFrame {
  public:
    // Kept so that a test can press OK or cancel by calling them. They are empty until the chooser
    // hands its actions over, and calling an empty std::function throws.
    std::function<void()> ok, cancel;
    std::function<void(int)> onTabLoaded;
    // Starts at a value that is neither a tab nor the -1 expected when there are no tabs, so a
    // chooser that never called Initialize would fail the check.
    int initialTab = -2;
    int current = 0;
    void SetOkAction(std::function<void()> f) override { ok = std::move(f); }
    void SetCancelAction(std::function<void()> f) override { cancel = std::move(f); }
    // Loads the first tab before it returns, so the chooser's fields must be wired by then. A
    // negative index, meaning no tabs, still loads tab 0: -1 gives LoadTab(0) while initialTab
    // keeps the -1 for the test.
    void Initialize(std::function<void(int)> loaded, int initialTabIndex, std::shared_ptr<Font>,
                    GameObject*, const std::string&) override {
        onTabLoaded = std::move(loaded);
        initialTab = initialTabIndex;
        LoadTab(initialTabIndex < 0 ? 0 : initialTabIndex);
    }
    int CurrentTabIndex() const override { return current; }
    void ReloadCurrentTab() override { LoadTab(current); }
    // The callback runs before current changes. Going from tab 0 to 1, it is passed 1 while
    // CurrentTabIndex still answers 0.
    void LoadTab(int tab) {
        onTabLoaded(tab);
        current = tab;
    }
};

// Builds one entry by code and wires the controller's fields. The toggle, the lock and the bin
// each sit on their own child object, so the chooser can show or hide one without the others and
// the tests can check each by itself.
Template EntryTemplate() {
    return Template{"SoundEntry", [](GameObject& go) {
                        auto* controller = go.AddComponent<SoundChooserToggleController>();
                        GameObject* box = GameObject::Create("box", go.transform());
                        controller->toggleSound = box->AddComponent<Toggle>();
                        GameObject* label = GameObject::Create("label", go.transform());
                        controller->textLabel = label->AddComponent<Text>();
                        controller->lockObject = GameObject::Create("lock", go.transform());
                        controller->trashBinObject = GameObject::Create("bin", go.transform());
                    }};
}

// SetUp makes the app and the stock, and Open builds the chooser around a given current sound.
// What the chooser reports through its callbacks is gathered in chosen and deleted. The frame is a
// plain member whose address the chooser holds, not a component.
class SoundChooser : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        app = GameObject::Create("App")->AddComponent<TestApp>();
        audio = GameObject::Create("Audio")->AddComponent<ChooserAudio>();
        audio->InitializeAudio();
        // Registering makes the sounds findable by id, which Sound() relies on. The order matters
        // too: the tests expect Bell, Drum, Horn and then Locked, which puts the locked entry at
        // index 3.
        for (const char* id : {"Bell", "Drum", "Horn"})
            audio->stock.push_back(audio->RegisterStockStaticSoundEffect(
                id, AudioClip::Create(id, std::vector<float>(44100, 0.1f), 1, 44100), 1.0f));
        audio->stock.push_back(
            audio->RegisterAudioElement(std::make_shared<ChooserAudio::Locked>()));
        Frames(1);  // the app's start-up (it registers the stored gallery, empty here)
    }
    // Everything is wired before InitializeSoundOverlay, because the frame loads a tab as soon as
    // it is initialized and its entries are made from these templates inside this list. A null
    // current opens the chooser with no sound selected.
    void Open(Element current) {
        GameObject* go = GameObject::Create("Chooser");
        chooser = go->AddComponent<OverlayChooseSoundController>();
        GameObject* list = GameObject::Create("list", go->transform());
        chooser->soundGroup = list;
        chooser->toggleGroup = list->AddComponent<ToggleGroup>();
        chooser->toggleGroup->allowSwitchOff = true;
        chooser->soundTemplate = EntryTemplate();
        chooser->addExternalSoundTemplate =
            Template{"Add", [](GameObject& g) { g.AddComponent<Text>(); }};
        chooser->overlayTabController = &frame;
        chooser->InitializeSoundOverlay(
            nullptr, "Sounds", std::move(current),
            [this](const Element& e) { chosen.push_back(e); },
            [this](const Element& e, const Element& s) {
                deleted.push_back({e, s});
            },
            nullptr);
        Frames(1);
    }
    // Gives the names in list order. Null entries are skipped, and so is the hidden entry, which
    // stands for a selection that is not listed and would otherwise look like a sound on offer.
    std::vector<std::string> Labels() const {
        std::vector<std::string> out;
        for (SoundChooserToggleController* t : chooser->SoundToggles())
            if (t && t != chooser->HiddenToggle())
                out.push_back(t->textLabel->text);
        return out;
    }
    Element Sound(const std::string& id) { return audio->FindAudioElementById(id); }
    // Counts channels rather than asking whether something plays: a new preview laid over an old
    // one would give 2, so a result of 1 after two previews shows that the first was stopped.
    int PlayingEffects() {
        int n = 0;
        for (const auto& c : audio->CommonAudioChannels())
            n += c.IsPlaying() ? 1 : 0;
        return n;
    }

    TestApp* app = nullptr;
    ChooserAudio* audio = nullptr;
    OverlayChooseSoundController* chooser = nullptr;
    TestFrame frame;
    std::vector<Element> chosen;
    // Pairs of the deleted sound and the one that takes its place.
    std::vector<std::pair<Element, Element>> deleted;
};

TEST_F(SoundChooser, ListsTheStockSoundsWithTheCurrentOneOnAndPreviewsWhatIsSelected) {
    // Off beforehand, so that finding it on after Open shows the chooser switched it on.
    app->SoundEnabled(false);
    Open(Sound("Drum"));
    EXPECT_EQ(frame.initialTab, -1) << "this app shows no tabs";
    EXPECT_EQ(Labels(), (std::vector<std::string>{"Bell", "Drum", "Horn", "Locked"}));
    EXPECT_EQ(chooser->HiddenToggle(), nullptr);
    EXPECT_TRUE(chooser->FindToggleBySoundName(Sound("Drum"))->toggleSound->isOn());
    EXPECT_FALSE(chooser->FindToggleBySoundName(Sound("Bell"))->toggleSound->isOn());
    EXPECT_TRUE(app->SoundEnabled()) << "previews are heard";
    auto* locked = chooser->SoundToggles()[3].Get();
    EXPECT_TRUE(locked->lockObject->activeSelf());
    EXPECT_FALSE(locked->toggleSound->gameObject()->activeSelf());
    EXPECT_FALSE(chooser->SoundToggles()[0]->trashBinObject->activeSelf()) << "stock sounds stay";

    // Selecting plays the sound; a locked sound previews but is not chosen.
    chooser->FindToggleBySoundName(Sound("Horn"))->OnClickLabel();
    EXPECT_EQ(chooser->SelectedSound(), Sound("Horn"));
    EXPECT_EQ(PlayingEffects(), 1);
    EXPECT_EQ(audio->CommonAudioChannels()[0].Source()->clip()->name(), "Horn");
    // The lock plays the locked sound but leaves Horn selected, and Horn is what OK then hands
    // over.
    locked->OnClickLock();
    EXPECT_EQ(chooser->SelectedSound(), Sound("Horn"));
    EXPECT_EQ(PlayingEffects(), 1) << "the earlier preview stopped";

    // OK reports the choice once and stops the preview. The setting was off before Open and is now
    // left on, unlike after cancel.
    frame.ok();
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0], Sound("Horn"));
    EXPECT_EQ(PlayingEffects(), 0);
    EXPECT_TRUE(app->SoundEnabled()) << "after OK the sound stays on";
}

TEST_F(SoundChooser, CancelPutsTheSoundSettingBackAndChoosesNothing) {
    app->SoundEnabled(false);
    Open(Sound("Bell"));
    // A selection that differs from the sound it opened with, so that cancel has something to
    // discard.
    chooser->FindToggleBySoundName(Sound("Drum"))->OnClickLabel();
    frame.cancel();
    EXPECT_TRUE(chosen.empty());
    EXPECT_FALSE(app->SoundEnabled());
    // The stored setting is put back as well, not just the one in memory.
    EXPECT_EQ(Prefs::GetString("settings/sound"), "no");
    // Entries no longer answer.
    chooser->FindToggleBySoundName(Sound("Horn"))->OnValueChanged(true);
    // Still Drum, the last selection before cancel: neither the Horn just switched on nor the Bell
    // it opened with.
    EXPECT_EQ(chooser->SelectedSound(), Sound("Drum"));
}

TEST_F(SoundChooser, WithNoListedSoundSelectedAnInvisibleEntryHoldsTheSelection) {
    // Emptied before Open, so the tab has no entries and there is no current sound either.
    audio->stock.clear();
    Open(nullptr);
    EXPECT_TRUE(Labels().empty());
    ASSERT_NE(chooser->HiddenToggle(), nullptr);
    EXPECT_TRUE(chooser->HiddenToggle()->toggleSound->isOn());
    EXPECT_EQ(chooser->HiddenToggle()->transform()->localScale().x, 0.0f);
}

TEST_F(SoundChooser, TheUsersTabListsAddedSoundsAndDeletingTheSelectedOneTakesTheSubstitute) {
    // With external sounds allowed there are tabs, and the chooser opens on the one that holds the
    // current sound.
    app->allowExternal = true;
    audio->substitute = Sound("Bell");
    // The last argument is the id, which is also what the stored gallery is checked by below.
    auto mine = audio->AddNewSoundToExternalGallery("Mine", "/nowhere/mine.ogg", "m");
    audio->AddNewSoundToExternalGallery("Yours", "/nowhere/yours.ogg", "y");
    Open(mine);
    EXPECT_EQ(frame.initialTab, OverlayChooseSoundController::TAB_INDEX_EXTERNAL);
    EXPECT_EQ(Labels(), (std::vector<std::string>{"Mine", "Yours"}));
    EXPECT_TRUE(chooser->SoundToggles()[0]->trashBinObject->activeSelf());
    EXPECT_TRUE(chooser->SoundToggles()[0]->toggleSound->isOn());

    // Deleting the selected sound moves both the selected and the current sound to Bell, so
    // neither is left naming a sound that is gone.
    chooser->SoundToggles()[0]->OnClickDelete();
    ASSERT_EQ(deleted.size(), 1u);
    EXPECT_EQ(deleted[0].first, mine);
    EXPECT_EQ(deleted[0].second, Sound("Bell"));
    EXPECT_EQ(chooser->SelectedSound(), Sound("Bell"));
    EXPECT_EQ(chooser->CurrentSound(), Sound("Bell"));
    EXPECT_EQ(audio->GetNumberOfSoundsInExternalGallery(), 1);
    // The stored gallery closes the gap: "y" was at index 1 and moves to 0 once "m" is removed.
    EXPECT_EQ(Prefs::GetString("SoundGallery/0/Id"), "y");
    Frames(1);
    EXPECT_EQ(Labels(), (std::vector<std::string>{"Yours"})) << "the tab was loaded again";
    EXPECT_NE(chooser->HiddenToggle(), nullptr) << "the substitute is not on this tab";
}

}  // namespace
