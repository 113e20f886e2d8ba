// The user's gallery of added sounds in the preference store, and loading their files.
#include <gtest/gtest.h>

#include "platform/random/Random.h"

#include <filesystem>
#include <fstream>
#include <set>

#include "AudioManagerTestSupport.h"
#include "platform/resources/Resources.h"
#include "support/ScratchDir.h"

using framework::AudioElement;
using framework::MireloAudioManager;
using platform::Prefs;

namespace {
struct Entry {
    std::string id, name, file;
};
// Reads from index 0 and stops at the first index that gives no entry, so an entry behind a gap
// would be missing from the result. The one Entry is filled anew on each turn; push_back copies
// it.
std::vector<Entry> Stored() {
    std::vector<Entry> out;
    Entry e;
    for (int i = 0; MireloAudioManager::ReadSoundFromExternalGallery(i, e.id, e.name, e.file); ++i)
        out.push_back(e);
    return out;
}
std::vector<std::string> Ids(const std::vector<std::shared_ptr<AudioElement>>& elements) {
    std::vector<std::string> out;
    for (const auto& e : elements)
        out.push_back(e->Id());
    return out;
}
}  // namespace

class AudioGalleryTest : public audiotest::ManagerTest<> {};

TEST_F(AudioGalleryTest, AddingAndRemovingKeepTheStoredEntriesInOrderWithoutGaps) {
    MakeManager();
    // The stock sound sits in the same manager as the added ones. The id lists below show that the
    // gallery getters leave it out, and the lookup after the removal shows that it stays
    // registered.
    manager->RegisterStockStaticSoundEffect("Stock", audiotest::Clip(1), 1.0f);
    manager->AddNewSoundToExternalGallery("Bell", "/home/me/bell.ogg", "a");
    manager->AddNewSoundToExternalGallery("Drum", "/home/me/drum.wav", "b");
    manager->AddNewSoundToExternalGallery("Horn", "/home/me/horn.mp3", "c");
    EXPECT_EQ(app.added, 3);
    EXPECT_EQ(Prefs::GetString("SoundGallery/1/FriendlyName"), "Drum");
    EXPECT_EQ(Prefs::GetString("SoundGallery/2/Filename"), "/home/me/horn.mp3");
    EXPECT_EQ(manager->GetNumberOfSoundsInExternalGallery(), 3);
    EXPECT_EQ(Ids(manager->GetExternalGallery()), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(manager->GetExternalGalleryIndex("c"), 2);

    // Takes out the middle of three: "c" must move from index 2 to index 1, and all three keys at
    // index 2 must go. If they stayed, Stored() would return Horn twice.
    manager->RemoveSoundFromExternalGallery("b");
    const auto stored = Stored();
    // An ASSERT, since the lines below index into the vector and would read past its end if an
    // entry were lost.
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0].id, "a");
    EXPECT_EQ(stored[1].id, "c");
    EXPECT_EQ(stored[1].name, "Horn");
    EXPECT_FALSE(Prefs::HasKey("SoundGallery/2/Id"));
    EXPECT_FALSE(Prefs::HasKey("SoundGallery/2/FriendlyName"));
    EXPECT_FALSE(Prefs::HasKey("SoundGallery/2/Filename"));
    EXPECT_EQ(Ids(manager->GetSoundChooserExternalSounds()), (std::vector<std::string>{"a", "c"}));
    EXPECT_NE(manager->FindAudioElementById("Stock"), nullptr);

    manager->RemoveSoundFromExternalGallery("zzz");  // not there: nothing changes
    EXPECT_EQ(Stored().size(), 2u);
    // -1 is the answer for an id that is not in the gallery, here one that was removed before.
    EXPECT_EQ(manager->GetExternalGalleryIndex("b"), -1);
}

TEST_F(AudioGalleryTest, StartUpRegistersTheStoredSoundsAndSkipsThoseWithAnEmptyValue) {
    // The static save function writes straight to the preferences, so the store can be filled
    // before a manager exists, as an earlier run would have left it.
    MireloAudioManager::SaveSoundToExternalGallery(0, "a", "Bell", "/s/bell.ogg");
    // The empty name keeps this entry from being registered, but it still holds index 1. The
    // reader goes past it to "c" at index 2.
    MireloAudioManager::SaveSoundToExternalGallery(1, "b", "", "/s/drum.ogg");
    MireloAudioManager::SaveSoundToExternalGallery(2, "c", "Horn", "/s/horn.ogg");
    // With only its Id key, index 3 does not count as an entry, so the stored list ends after
    // index 2. The next added sound takes index 3 and replaces this "d".
    Prefs::SetString("SoundGallery/3/Id", "d");  // incomplete: no entry
    MakeManager();
    manager->RegisterSoundsFromExternalGallery();
    EXPECT_EQ(Ids(manager->GetExternalGallery()), (std::vector<std::string>{"a", "c"}));
    for (const auto& e : manager->GetExternalGallery()) {
        EXPECT_TRUE(e->IsLoadTypeDynamicExternal());
        EXPECT_FLOAT_EQ(e->Pitch(), 1.0f);
    }

    // A sound added now goes after every stored entry, the skipped one included, and removing
    // one moves them all down: no stored entry is written over or lost.
    manager->AddNewSoundToExternalGallery("New", "/s/new.ogg", "n");
    EXPECT_EQ(Prefs::GetString("SoundGallery/1/Id"), "b");
    EXPECT_EQ(Prefs::GetString("SoundGallery/3/Id"), "n");
    // Removing index 0 moves b, c and n from 1, 2 and 3 to 0, 1 and 2. The unregistered "b" must
    // move too, so the shift has to work on the stored entries and not on the registered elements.
    manager->RemoveSoundFromExternalGallery("a");
    const auto stored = Stored();
    ASSERT_EQ(stored.size(), 3u);
    EXPECT_EQ(stored[0].id, "b");
    EXPECT_EQ(stored[1].id, "c");
    EXPECT_EQ(stored[2].id, "n");
}

TEST_F(AudioGalleryTest, ASoundAddedWithoutAnIdGetsAFreshHexId) {
    MakeManager();
    std::set<std::string> ids;
    for (int i = 0; i < 20; ++i) {
        // An empty id asks the manager to make one: 32 lower-case hex digits, as the two checks
        // below require.
        auto e = manager->AddNewSoundToExternalGallery("S", "/s/s.ogg", "");
        ASSERT_EQ(e->Id().size(), 32u);
        EXPECT_EQ(e->Id().find_first_not_of("0123456789abcdef"), std::string::npos) << e->Id();
        ids.insert(e->Id());
    }
    // The set drops duplicates, so 20 members mean that no id came twice.
    EXPECT_EQ(ids.size(), 20u);
    // The ids come from the program's generator: the same seed names a new sound the same.
    std::string named[2];
    for (std::string& id : named) {
        // Seeding again before each add puts the generator back to the same state. Anything else
        // that drew from it between the seeding and the making of the id would change the result.
        platform::Random::InitState(42);
        id = manager->AddNewSoundToExternalGallery("T", "/s/t.ogg", "")->Id();
        // The second round makes the same id, so the first sound has to be gone before it is
        // added.
        manager->RemoveSoundFromExternalGallery(id);
    }
    EXPECT_EQ(named[0], named[1]);
}

TEST_F(AudioGalleryTest, AnAddedFileLoadsFromItsOwnPathAFrameLaterAndABrokenOneOnlyLogs) {
    testsupport::ScratchDir dir;
    // The blank, the '#' and the "%20" in the new name would change meaning if the path were
    // treated as a URL. The file is found only if the path is used exactly as given.
    std::filesystem::copy_file(std::string(RUBBLEX_SOURCE_DIR) + "/assets/Sounds/Effects/Click.ogg",
                               dir.File("my click #1 %20.ogg"));
    std::ofstream(dir.File("letter.ogg")) << "Dear sound, ...";
    // The unnamed stream is destroyed at the end of the statement, which leaves an empty, closed
    // file. Together with the text posing as .ogg and the path never created, it makes three ways
    // for a load to fail.
    std::ofstream(dir.File("empty.wav"));
    MakeManager();
    auto good = manager->AddNewSoundToExternalGallery("Click", dir.File("my click #1 %20.ogg"), "");
    auto letter = manager->AddNewSoundToExternalGallery("Letter", dir.File("letter.ogg"), "");
    auto empty = manager->AddNewSoundToExternalGallery("Empty", dir.File("empty.wav"), "");
    auto missing = manager->AddNewSoundToExternalGallery("Gone", dir.File("gone.mp3"), "");
    EXPECT_EQ(good->GetAudioClip(), nullptr) << "an external clip comes only from its load";

    // The capture has to exist before the load starts, or the failure lines checked below would be
    // missed.
    audiotest::LogCapture log;
    manager->LoadDynamicExternalSounds(manager->GetExternalGallery());
    EXPECT_EQ(good->GetClip(), nullptr) << "the load returns at once";
    Frames(2);
    // An ASSERT, since the next line dereferences the clip.
    ASSERT_NE(good->GetClip(), nullptr);
    EXPECT_GT(good->GetClip()->length(), 0.01f);
    for (const auto& bad : {letter, empty, missing}) {
        SCOPED_TRACE(bad->FriendlyName());
        EXPECT_EQ(bad->GetClip(), nullptr);
        EXPECT_TRUE(log.Has("\"" + bad->FriendlyName() + "\"")) << "a line names the sound";
        manager->PlaySoundEffect(bad, 1.0f);  // plays nothing, and nothing breaks
    }
    manager->PlaySoundEffect(good, 1.0f);
    EXPECT_TRUE(manager->CommonAudioChannels()[0].IsPlaying());

    // Loaded clips are not loaded again; unloading drops them, and the next load reads again.
    auto clip = good->GetClip();
    // The clip is still held, so this call must leave it alone. The pointer comparison below would
    // show a second read, which would give a new clip object.
    good->LoadClipFromExternalFile(*manager);
    Frames(2);
    EXPECT_EQ(good->GetClip(), clip);
    // The local `clip` still holds a reference, so the channel does not fall silent because its
    // clip died: the unload itself has to stop it.
    manager->UnloadDynamicSounds(false, true);
    EXPECT_EQ(good->GetClip(), nullptr);
    EXPECT_FALSE(manager->CommonAudioChannels()[0].IsPlaying());

    // A sound removed while its file loads is left alone when the load ends.
    good->LoadClipFromExternalFile(*manager);
    manager->RemoveSoundFromExternalGallery(good->Id());
    // A weak pointer watches the element without keeping it alive. Once `good` is reset and the
    // gallery has let go, a strong reference kept by the finished load would be the reason for it
    // not to expire.
    std::weak_ptr<AudioElement> weak = good;
    good.reset();
    Frames(2);
    EXPECT_TRUE(weak.expired());
}

TEST_F(AudioGalleryTest, ElementsKeepTheirClipsAsTheirLoadTypeSays) {
    MakeManager();
    auto clip = audiotest::Clip(1);
    auto stock = AudioElement::CreateStockStaticSound("S", "Stock", clip, 1.3f);
    // Unloading has no effect on a static element: its clip was handed in at creation, and there
    // is no file to read it from again. The external load below must likewise leave the clip in
    // place.
    stock->UnloadAudioClip();
    EXPECT_EQ(stock->GetAudioClip(), clip) << "a static clip stays";
    stock->LoadClipFromExternalFile(*manager);
    Frames(2);
    EXPECT_EQ(stock->GetClip(), clip);

    // A resources element of the base has no path, so no clip; a derived one names its file.
    auto dynamic = AudioElement::CreateStockDynamicSound("D", "Dynamic", "Click", 1.0f);
    EXPECT_EQ(dynamic->GetAudioClip(), nullptr);
    struct FromResources : AudioElement {
        FromResources()
            : AudioElement("R", "R", "Click", nullptr, 1.0f, framework::eAudioType::SoundEffect,
                           framework::eLoadType::DynamicResources) {}
        // "Click" becomes "Sounds/Effects/Click", a path relative to the resource root set below
        // and without a file extension.
        std::string GetSoundPath() const override { return "Sounds/Effects/" + Filename(); }
    };
    platform::Resources::SetRoot(std::string(RUBBLEX_SOURCE_DIR) + "/assets");
    auto fromResources = std::make_shared<FromResources>();
    // GetAudioClip() loads the clip when none is held, while GetClip() only returns what is there.
    // That is why the check after the unload uses GetClip(): the other call would load the clip
    // again.
    ASSERT_NE(fromResources->GetAudioClip(), nullptr);
    fromResources->UnloadAudioClip();
    EXPECT_EQ(fromResources->GetClip(), nullptr);
    EXPECT_NE(fromResources->GetAudioClip(), nullptr) << "loaded again at the next need";

    // No friendly name is passed, so the id serves as one.
    auto music = AudioElement::CreateStockStaticBackgroundMusic("M", clip, 0.75f);
    EXPECT_EQ(music->FriendlyName(), "M");
    EXPECT_EQ(music->Type(), framework::eAudioType::BackgroundMusic);
    // Name, file and load type all differ from the stock sound; only the id "S" is shared, and
    // that alone decides IsSameAs.
    auto twin = AudioElement::CreateExternalSound("S", "Other", "/x.ogg");
    EXPECT_TRUE(twin->IsSameAs(*stock)) << "the same id is the same sound";
    EXPECT_FALSE(twin->IsSameAs(*music));
}
