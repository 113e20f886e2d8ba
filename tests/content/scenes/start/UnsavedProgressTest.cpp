// The game on a store it cannot write (a read-only data folder, a full disk), whose file-format
// bytes are damaged, that was emptied after a start kept its last good copy, or whose journal
// was lost with the latest changes, from the outside: the player's progress shows (their world map,
// not the first run's consent), and a message on screen says what happened.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "GameRun.h"
#include "platform/prefs/Prefs.h"

using platform::Prefs;
using startsupport::Game;
using startsupport::Scenes;

namespace {

void Played() {
    Prefs::SetString("gdpr/consent", "personalized");
    Prefs::SetInt("gdpr/privacyversion", 2);
    Prefs::SetString("misc/introplayed", "yes");
    Prefs::SetString("worlds/0/clear", "yes");  // the second world opens
    Prefs::SetInt("inventory/numcoins", 57);
}

// Runs the game as another user when the tests run as root, who may write anything.
std::string AsAPlayer() {
    return geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "";
}

}  // namespace

TEST(UnsavedProgress, TheProgressShowsAndTheScreenSaysWhatHappened) {
    struct Row {
        const char* what;
        std::function<void(const std::string& data)> block;
        std::string prefix;
        const char* says;  // the message on screen
    };
    const Row rows[] = {
        {"a read-only data folder",
         [](const std::string& data) {
             chmod((data + "/prefs.db").c_str(), 0666);
             chmod(data.c_str(), 0555);
         },
         AsAPlayer(), "toast: Progress cannot be saved: the game's data folder cannot be written"},
        {"a full disk", [](const std::string&) {}, "ulimit -f 0; ",
         "toast: Progress cannot be saved: there is no room left on this device"},
        {"damaged file-format bytes",
         [](const std::string& data) {
             std::fstream f(data + "/prefs.db", std::ios::in | std::ios::out | std::ios::binary);
             f.seekp(18);
             f.put('\x07');
         },
         "",
         "toast: Your saved progress was damaged. Everything that could still be read was kept."},
        {"emptied after a start that kept its copy",
         [](const std::string& data) {
             {
                 platform::Engine start;  // a start that finds the store whole
                 Prefs::Open(data + "/prefs.db");
                 Prefs::Close();
             }
             std::filesystem::resize_file(data + "/prefs.db", 0);
         },
         "", "toast: Your saved progress was damaged. It was brought back as it was saved on:"},
        {"its journal lost after a later start",
         [](const std::string& data) {
             namespace fs = std::filesystem;
             const std::string db = data + "/prefs.db", kept = data + "/../kept";
             fs::create_directories(kept);
             {
                 platform::Engine later;  // coins won, saved in the journal only
                 Prefs::Open(db);
                 for (int coins = 60; coins < 64; ++coins)
                     Prefs::SetInt("inventory/numcoins", coins);
                 // the folder as a device that lost prefs.db-wal leaves it
                 fs::copy_file(db, kept + "/prefs.db");
                 fs::copy_file(db + ".commits", kept + "/prefs.db.commits");
                 Prefs::Close();
             }
             for (const char* name : {"/prefs.db", "/prefs.db.commits"})
                 fs::copy_file(kept + name, data + name, fs::copy_options::overwrite_existing);
             fs::remove(db + "-wal");
             fs::remove(db + "-shm");
         },
         "", "toast: Your latest progress was lost: part of the saved game went missing."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Game game;
        std::filesystem::permissions(game.dir.path(), std::filesystem::perms(0755));
        game.Store(Played);
        row.block(game.dir.File("data"));
        auto run = game.Run("", 200, row.prefix);
        chmod(game.dir.File("data").c_str(), 0755);
        EXPECT_EQ(run.exitCode, 0) << run.out;
        std::vector<std::string> scenes = Scenes(run.out);
        ASSERT_FALSE(scenes.empty()) << run.out;
        EXPECT_EQ(scenes.front(), "World_01") << run.out;
        EXPECT_NE(run.out.find(row.says), std::string::npos) << run.out;
        // the next start finds the same progress, and nothing more to mend
        auto again = game.Run("", 30);
        EXPECT_EQ(Scenes(again.out).front(), "World_01") << again.out;
        EXPECT_EQ(again.out.find("damaged"), std::string::npos) << again.out;
        game.Store([] { EXPECT_EQ(Prefs::GetInt("inventory/numcoins", 0), 57); });
    }
}
