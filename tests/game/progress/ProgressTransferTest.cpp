// The progress file: an export carries every stored key of the game and an import restores
// them exactly; a file that is damaged, edited, foreign or malformed is refused and the store
// stays as it was.
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "framework/tools/MireloTools.h"
#include "game/progress/ProgressTransfer.h"
#include "game/progress/RubblexApp.h"
#include "game/progress/WorldInfoList.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/Prefs.h"
#include "support/EngineFixture.h"
#include "support/GameApp.h"
#include "support/ScratchDir.h"

using game::ProgressTransfer;
using platform::Prefs;

namespace {

// Checks the progress file by comparing the whole store before and after each transfer. The
// fixture starts a two-world game, Play fills the store with progress, and Snapshot turns the
// store into a map that one comparison can check. The tests then export to text or to a file,
// change the store, import, and compare the maps. An empty string returned from an export or
// import means success; any other text means it was refused.
class Transfer : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        testsupport::CreateGameApp(testsupport::TwoWorlds());
        Frames(1);
    }
    // A player well into the game.
    static void Play() {
        game::ProgressStore().SetLevelClear(0, 0, true);
        game::ProgressStore().SetLevelClear(0, 28, true);
        // A false flag is stored as "no" and does not leave the key absent, so the export has to
        // carry it too.
        game::ProgressStore().SetLevelClear(1, 3, false);
        game::ProgressStore().SetWorldClear(0, true);
        game::ProgressStore().SetNumberOfKeys(1, 2);
        game::ProgressStore().SetMadeTutorial("Break", true);
        Prefs::SetInt("statistics/hammerhits", 412);
        // A stored zero differs from a missing key, and the round trip has to keep that
        // difference.
        Prefs::SetInt("statistics/smallestleveltimems", 0);
        Prefs::SetInt("inventory/numcoins", 87);
        Placement().Save(game::RubblexApp::Instance()->Flow());
        Prefs::SetString("rewards/BallMachine", "2026-12-24T10:00:00+01:00");
        Prefs::SetString("settings/language", "ru");
        Prefs::SetString("settings/reducedmotion", "yes");
        Prefs::SetString("misc/introplayed", "yes");
    }
    // On the second world's seventh node.
    static game::PlayerPlacement Placement() {
        // Built afresh on each call with the same values, so its text form is the one Play stored
        // and the tests can search an export for it.
        game::PlayerPlacement placement = game::PlayerPlacement::CreateNew(1, 7);
        placement.Position({12.5f, 0, -3});
        return placement;
    }
    // Every key of the game with its value as text ("" for absent).
    static std::map<std::string, std::string> Snapshot() {
        std::map<std::string, std::string> values;
        for (const game::ProgressKey& k : ProgressTransfer::ExportableKeys()) {
            // Asking HasKey first keeps a missing key apart from a stored default: a time of 0
            // becomes "int 0", a missing one "<absent>". The int and text prefixes keep the number
            // 5 and the text "5" apart.
            if (!Prefs::HasKey(k.key))
                values[k.key] = "<absent>";
            else
                values[k.key] = k.isInt ? "int " + std::to_string(Prefs::GetInt(k.key, 0))
                                        : "text " + Prefs::GetString(k.key, "");
        }
        return values;
    }
    testsupport::ScratchDir dir;
};

TEST_F(Transfer, ExportThenImportRestoresEveryKey) {
    Play();
    auto played = Snapshot();
    std::string path = dir.File("progress.txt");
    ASSERT_EQ(ProgressTransfer::ExportToFile(path), "");

    // the store moves on: more played, a key that was absent now set, one removed
    game::ProgressStore().SetLevelClear(1, 5, true);
    // The three edits cover the ways a store can differ: a changed value, a missing key and an
    // additional key. The last one means an import must also remove keys that were absent at
    // export, not just write those in the file.
    Prefs::SetInt("inventory/numcoins", 3);
    Prefs::DeleteKey("rewards/BallMachine");
    Prefs::SetInt("statistics/levelsfailed", 9);
    // Without this check, the comparison after the import could pass even if the import did
    // nothing.
    ASSERT_NE(Snapshot(), played);

    ASSERT_EQ(ProgressTransfer::ImportFromFile(path), "");
    EXPECT_EQ(Snapshot(), played);
    // what the game holds in memory follows the store
    game::RubblexApp* app = game::RubblexApp::Instance();
    EXPECT_TRUE(app->Flow().IntroPlayed());
    EXPECT_EQ(app->GetItemInventory()->NumberOfCoins(), 87);
    ASSERT_TRUE(app->Flow().LastLevelPlacement().has_value());
}

TEST_F(Transfer, TheExportNamesTheGameAndCountsAndSealsItsLines) {
    Play();
    std::string text = ProgressTransfer::ExportText();
    // rfind with position 0 can match only at the very start, so this is a prefix test. The count
    // itself is left open.
    EXPECT_EQ(text.rfind("app:rubblex\nformat:1\ncount:", 0), 0u) << text;
    // Each entry begins with its type, s/ for text and i/ for a whole number, followed by the key,
    // a colon and the value.
    EXPECT_NE(text.find("s/worlds/0/levels/28/clear:yes\n"), std::string::npos);
    EXPECT_NE(text.find("i/worlds/1/numberofkeys:2\n"), std::string::npos);
    EXPECT_NE(text.find("s/misc/lastplayerplacement:" + Placement().GetAsString() + "\n"),
              std::string::npos);
    EXPECT_EQ(text.find("gdpr/"), std::string::npos);  // the consent stays with the device
    size_t crc = text.rfind("crc:");
    ASSERT_NE(crc, std::string::npos);
    // The last "crc:" must be followed by exactly eight characters and a newline, 13 characters in
    // all, so nothing may come after the checksum line.
    EXPECT_EQ(text.size() - crc, std::string("crc:01234567\n").size());
}

TEST_F(Transfer, ABadFileIsRefusedAndTheStoreStaysAsItWas) {
    Play();
    std::string good = ProgressTransfer::ExportText();
    // The text holds 87 coins and the store now 5, so an import that wrongly went through would
    // show up in the snapshot.
    Prefs::SetInt("inventory/numcoins", 5);  // now differs from the file
    auto before = Snapshot();

    // Works on a copy, so each case starts from the same good text. If the pattern is missing, the
    // expectation fails and replace then throws out_of_range, so no case can run on unchanged
    // text.
    auto replace = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return text.replace(at, from.size(), to);
    };
    // Re-seals a changed body, as an editor that knows the format would.
    auto resealed = [&](const std::string& body) {
        // The checksum covers everything before the last "crc:", including the newline ahead of
        // it.
        std::string text = body.substr(0, body.rfind("crc:"));
        // Eight hex digits, padded with zeros, and the terminating null.
        char crc[9];
        std::snprintf(crc, sizeof crc, "%08X",
                      framework::MireloTools::Crc32Value(
                          reinterpret_cast<const uint8_t*>(text.data()), text.size()));
        return text + "crc:" + crc + "\n";
    };
    struct Case {
        const char* what;
        std::string text;
    };
    // The unsealed cases must fail on the file's form or checksum. The resealed ones carry a valid
    // checksum, so only the check of their content can refuse them: with two worlds, index 2 is
    // one too far, and 30 keys exceed a world's 29 levels. Swapping one line for another leaves
    // the number of lines unchanged, so the count cannot be the reason either.
    const Case cases[] = {
        {"empty", ""},
        {"a changed value", replace("i/inventory/numcoins:87", "i/inventory/numcoins:99")},
        {"cut short", good.substr(0, good.size() / 2)},
        {"no checksum", good.substr(0, good.rfind("crc:"))},
        {"another game's", resealed(replace("app:rubblex", "app:othergame"))},
        {"a newer format", resealed(replace("format:1", "format:2"))},
        {"an unknown key", resealed(replace("s/misc/introplayed:", "s/misc/cheat:"))},
        {"a text where a number goes",
         resealed(replace("i/inventory/numcoins:87", "i/inventory/numcoins:many"))},
        {"a number typed as text",
         resealed(replace("i/inventory/numcoins:", "s/inventory/numcoins:"))},
        {"binary noise", std::string("\x89PNG\r\n\x1a\n\0\0\0", 11)},
        // sealed well, but holding what the game cannot have
        {"a placement on a world past the last",
         resealed(replace(Placement().GetAsString(), "2/7/12.5 0 -3/0 0 0 1"))},
        {"a placement on a node past the map's last",
         resealed(replace(Placement().GetAsString(), "1/59/12.5 0 -3/0 0 0 1"))},
        {"a malformed placement", resealed(replace(Placement().GetAsString(), "1/7/1 2/0 0 0 1"))},
        {"negative coins", resealed(replace("i/inventory/numcoins:87", "i/inventory/numcoins:-5"))},
        {"a hammer of 21 uses",
         resealed(replace("i/inventory/numcoins:87", "i/inventory/currenthammerusesleft:21"))},
        {"more keys than the world has levels",
         resealed(replace("i/worlds/1/numberofkeys:2", "i/worlds/1/numberofkeys:30"))},
        {"a last visited world past the last",
         resealed(replace("i/inventory/numcoins:87", "i/misc/lastvisitedworldindex:2"))},
        {"a clear flag that is neither yes nor no",
         resealed(replace("s/worlds/0/levels/28/clear:yes", "s/worlds/0/levels/28/clear:1"))},
        {"a reward date that is no date",
         resealed(replace("s/rewards/BallMachine:2026-12-24T10:00:00+01:00",
                          "s/rewards/BallMachine:2026/12/24 10:00:00"))},
        {"an unknown language",
         resealed(replace("s/settings/language:ru", "s/settings/language:xx"))},
    };
    // The cases share one store and nothing resets it between them, so each refusal must leave it
    // untouched for the next.
    for (const Case& c : cases) {
        EXPECT_NE(ProgressTransfer::ImportText(c.text), "") << c.what;
        EXPECT_EQ(Snapshot(), before) << c.what;
    }
    // more lines than the count says
    std::string extra = good.substr(0, good.rfind("crc:")) + "s/misc/introplayed:no\n";
    // The bare "crc:" is there for resealed to cut off, so the new checksum covers the added line
    // while the count still has its old value.
    EXPECT_NE(ProgressTransfer::ImportText(resealed(extra + "crc:")), "");
    EXPECT_EQ(Snapshot(), before);
    // files: missing, and too big
    EXPECT_NE(ProgressTransfer::ImportFromFile(dir.File("missing.txt")), "");
    std::string big = dir.File("big.txt");
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the import reads it. It is one byte over the limit.
    std::ofstream(big) << std::string(ProgressTransfer::MAX_FILE_BYTES + 1, 'x');
    EXPECT_NE(ProgressTransfer::ImportFromFile(big), "");
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(Transfer, AnExportIntoAFolderThatCannotBeWrittenFailsAndLeavesNoFile) {
    std::string path = dir.File("no-such-folder/progress.txt");
    EXPECT_NE(ProgressTransfer::ExportToFile(path), "");
    // Opening the path for reading must fail, which shows that no partial file was left behind.
    EXPECT_FALSE(std::ifstream(path).good());
}

}  // namespace
