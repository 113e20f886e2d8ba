// The world catalogue (the file, the queries over the stored progress, level names) and the
// player's placement in its stored text form.
#include <gtest/gtest.h>

#include "game/progress/PlayerPlacement.h"
#include "game/progress/RubblexApp.h"
#include "game/progress/WorldInfo.h"
#include "game/progress/WorldInfoList.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/Prefs.h"
#include "support/EngineFixture.h"

using namespace game;
using platform::Prefs;
using platform::Quaternion;
using platform::Vector3;

namespace {
// Five worlds over the stored progress. "Free" at index 2 needs no keys, which the key test uses;
// the others need 3 to 5.
class Catalogue : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The second field is the number of keys a world needs and the third its number of levels,
        // so Western needs 4 keys and has levels 0 to 28.
        auto parse = ParseWorldCatalogue(
            "# worlds\nMedieval | 3 | 29 | 28 | -60 | WorldNameMedieval\n"
            "Western | 4 | 29 | 28 | -60 | WorldNameWestern\nFree | 0 | 2 | 1 | -10 | "
            "WorldNameFree\n"
            "Jungle | 4 | 29 | 28 | -60 | WorldNameJungle\nCity | 5 | 29 | 28 | -60 | "
            "WorldNameCity\n");
        // A failure here leaves SetUp before `worlds` is set. GoogleTest then skips the test body,
        // so the null pointer is not used.
        ASSERT_TRUE(parse.ok()) << parse.error;
        worlds = WorldInfoList::Create(parse.worlds);
        worlds->InitializeWorldList();
    }
    WorldInfoList* worlds = nullptr;
};

// A plain TEST under its own suite name, because GoogleTest does not let TEST and TEST_F share
// one; the parser needs no engine.
TEST(CatalogueFile, BadLinesNameTheLine) {
    struct Row {
        const char* text;
        const char* error;
    };
    for (Row row : {Row{"A | 1 | 2 | 3 | 4\n", "line 1: needs 6 fields"},
                    Row{"\nA | x | 2 | 3 | 4 | T\n", "line 2: expected"},
                    Row{"A | -1 | 2 | 3 | 4 | T\n", "line 1: expected"},
                    Row{"A | 1 | 2 | 3 | 4 |\n", "line 1: needs 6 fields"},
                    Row{"# none\n", "the catalogue"}}) {
        auto parse = ParseWorldCatalogue(row.text);
        EXPECT_FALSE(parse.ok()) << row.text;
        EXPECT_EQ(parse.error.rfind(row.error, 0), 0u) << parse.error;
    }
}

TEST_F(Catalogue, TheWorldsInOrderWithTheirNames) {
    ASSERT_EQ(worlds->GetNumberOfWorlds(), 5);
    EXPECT_EQ(worlds->GetWorldInfo(1)->GetInternalWorldName(), "Western");
    EXPECT_EQ(worlds->GetWorldInfo(1)->requiredKeys, 4);
    // With five worlds the last index is 4; one past the end and a negative index both give null,
    // so callers must check.
    EXPECT_EQ(worlds->GetWorldInfo(5), nullptr);
    EXPECT_EQ(worlds->GetWorldInfo(-1), nullptr);
    // The shown name is the text of the world's name id (English: the table's fallback).
    WorldInfo* medieval = worlds->GetWorldInfo(0);
    // The suffix is the index plus one, padded to two digits: 0 gives 01, 11 gives 12, and 99
    // grows to 100. Index 99 lies beyond the world's 29 levels and still gets a name.
    std::string name = medieval->GetPublicWorldName();
    for (auto [index, suffix] : {std::pair{0, " - 01"}, {11, " - 12"}, {99, " - 100"}})
        EXPECT_EQ(medieval->GetLevelName(index), name + suffix);
}

TEST_F(Catalogue, TheFirstUnclearWorldSkipsNothing) {
    EXPECT_EQ(worlds->GetFirstUnclearWorldIndex(), 0);
    EXPECT_FALSE(worlds->IsFirstWorldClear());
    ProgressStore().SetWorldClear(0, true);
    ProgressStore().SetWorldClear(1, true);
    ProgressStore().SetWorldClear(3, true);  // a later clear world does not count
    // Worlds 0, 1 and 3 are clear, so the first gap is 2. That world needs no keys, yet it still
    // counts as unclear until it is marked.
    EXPECT_EQ(worlds->GetFirstUnclearWorldIndex(), 2);
    EXPECT_TRUE(worlds->IsFirstWorldClear());
    EXPECT_EQ(worlds->GetStartWorldIndex(std::nullopt), 2);  // no placement
    for (int k = 0; k < 5; ++k)
        ProgressStore().SetWorldClear(k, true);
    // With all five clear there is no such world, and -1 is passed on by GetStartWorldIndex as
    // well; it must not be used as an index.
    EXPECT_EQ(worlds->GetFirstUnclearWorldIndex(), -1);
    EXPECT_EQ(worlds->GetStartWorldIndex(std::nullopt), -1);
}

TEST_F(Catalogue, KeysAreCountedFromTheStore) {
    EXPECT_TRUE(worlds->HasAllKeys(2));  // a world that needs none
    EXPECT_FALSE(worlds->HasAllKeys(0));
    WorldInfo* medieval = worlds->GetWorldInfo(0);
    // This setter changes the cached count alone, while OnKeyReceived raises it to 3 and writes
    // that to the store.
    medieval->NumKeysPlayer(2);
    medieval->OnKeyReceived();
    EXPECT_EQ(medieval->NumKeysPlayer(), 3);
    EXPECT_EQ(Prefs::GetInt("worlds/0/numberofkeys"), 3);
    EXPECT_TRUE(worlds->HasAllKeys(0));
    // The stored count decides, not the cached one.
    medieval->NumKeysPlayer(0);
    // The cache now says 0 but the store still holds 3, which meets the 3 keys needed.
    EXPECT_TRUE(worlds->HasAllKeys(0));
    // An index outside the list is answered with false.
    EXPECT_FALSE(worlds->HasAllKeys(9));
}

TEST_F(Catalogue, InitialisingReadsClearedLevelsAndKeys) {
    ProgressStore().SetLevelClear(1, 0, true);
    ProgressStore().SetLevelClear(1, 28, true);
    ProgressStore().SetLevelClear(1, 29, true);  // not a level of the world
    ProgressStore().SetLevelClear(1, 3, false);
    ProgressStore().SetNumberOfKeys(1, 2);
    // SetUp already ran this once on a store without these entries; calling it again must pick up
    // what was written since.
    worlds->InitializeWorldList();
    // Levels 0 and 28 count. Level 29 is past the last of 29 levels, and level 3 is stored as not
    // clear.
    EXPECT_EQ(worlds->GetWorldInfo(1)->NumLevelsCleared(), 2);
    EXPECT_EQ(worlds->GetWorldInfo(1)->NumKeysPlayer(), 2);
    EXPECT_EQ(worlds->GetWorldInfo(0)->NumLevelsCleared(), 0);
    // "Not clear" is written as a value of its own, so the mere presence of the key does not mean
    // that a level is clear.
    EXPECT_EQ(Prefs::GetString("worlds/1/levels/3/clear"), "no");
    EXPECT_FALSE(ProgressStore().IsLevelClear(1, 3));
}

TEST(Placement, TextFormsBothWays) {
    PlayerPlacement p = PlayerPlacement::CreateNew(2, 5);
    p.Position({12.5f, 0, -3});
    // Four parts joined by '/': world, node, position as x y z, and rotation as x y z w, here the
    // identity.
    EXPECT_EQ(p.GetAsString(), "2/5/12.5 0 -3/0 0 0 1");

    struct Row {
        const char* text;
        bool some;
        int world, node;
        Vector3 position;
        Quaternion rotation;
    };
    const Quaternion id = Quaternion::identity();
    // An unreadable world number falls back to 0, and a rotation that is malformed or lacks a
    // number to the identity. A bad position or a wrong number of parts rejects the whole text. A
    // position of 0 0 0 is rejected too, although it is well formed.
    for (Row row : {
             Row{"3/7/1.5 0 -2/0 0.7071 0 0.7071",
                 true,
                 3,
                 7,
                 {1.5f, 0, -2},
                 {0, 0.7071f, 0, 0.7071f}},
             Row{"x/7/1 2 3/0 0 0 1", true, 0, 7, {1, 2, 3}, id},
             Row{"3/7/1 2 3/bad", true, 3, 7, {1, 2, 3}, id},
             Row{"3/7/1 2 3/0 0 1", true, 3, 7, {1, 2, 3}, id},
             Row{"3/7/1.5 0/0 0 0 1", false},
             Row{"3/7/0 0 0/0 0 0 1", false},
             Row{"3/7/1 2 3", false},
             Row{"3/7/1 2 3/0 0 0 1/9", false},
             Row{"3/7/1  2 3/0 0 0 1", false},  // two spaces: four pieces
             Row{"///", false},
         }) {
        auto parsed = PlayerPlacement::Parse(row.text);
        ASSERT_EQ(parsed.has_value(), row.some) << row.text;
        if (!parsed)
            continue;
        EXPECT_EQ(parsed->WorldIndex(), row.world) << row.text;
        EXPECT_EQ(parsed->WorldNodeIndex(), row.node) << row.text;
        EXPECT_EQ(parsed->Position(), row.position) << row.text;
        Quaternion r = parsed->Rotation();
        // Compared exactly, component by component: 0.7071 read from text must be the same float
        // as the literal.
        EXPECT_TRUE(r.x == row.rotation.x && r.y == row.rotation.y && r.z == row.rotation.z &&
                    r.w == row.rotation.w)
            << row.text;
        // what is written reads back
        auto again = PlayerPlacement::Parse(parsed->GetAsString());
        // For the rows with a fallback, the text written here already holds the replacement
        // values, and it is that text which must survive the second trip.
        ASSERT_TRUE(again) << parsed->GetAsString();
        EXPECT_EQ(again->GetAsString(), parsed->GetAsString());
    }
}

TEST_F(Catalogue, AMalformedStoredPlacementIsErasedWhenRead) {
    // The position has two numbers instead of three, so this text does not parse.
    Prefs::SetString("misc/lastplayerplacement", "3/7/1.5 0/0 0 0 1");
    EXPECT_FALSE(PlayerPlacement::GetFromStore(Prefs::GetString("misc/lastplayerplacement")));
    // The default "?" tells an emptied value from a missing key: the key is still there and holds
    // "".
    EXPECT_EQ(Prefs::GetString("misc/lastplayerplacement", "?"), "");
    // An empty value is no placement and writes nothing.
    Prefs::DeleteKey("misc/lastplayerplacement");
    // The key was deleted just before, so HasKey would reveal even the writing of an empty string.
    EXPECT_FALSE(PlayerPlacement::GetFromStore(""));
    EXPECT_FALSE(Prefs::HasKey("misc/lastplayerplacement"));
    // Saving stores the text form at once.
    game::ProgressStore progress;
    game::SceneFlow flow{progress};
    PlayerPlacement p = PlayerPlacement::CreateNew(1, 4);
    // One call sets the position, hands the placement to the flow and stores its text, as the
    // three checks below confirm. The position is not 0 0 0, which could not be read back.
    p.Update(1, 4, {3, 0, 1}, Quaternion::identity(), flow);
    ASSERT_TRUE(flow.LastLevelPlacement());
    EXPECT_EQ(flow.LastLevelPlacement()->GetAsString(), "1/4/3 0 1/0 0 0 1");
    EXPECT_EQ(Prefs::GetString("misc/lastplayerplacement"), "1/4/3 0 1/0 0 0 1");
}

}  // namespace
