/*
 * Checks the key-value preference storage through PrefsStore objects and through the static Prefs
 * calls. One shared routine runs against the memory and the SQLite store, and later tests reopen a
 * database file in a scratch directory to see what outlived a close, a corrupt file or a killed
 * process. The two crash tests fork a child that writes until SIGKILL ends it, and the parent then
 * reads the file the child left. Each test builds its own Engine first and keeps it for the whole
 * body.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/prefs/Prefs.h"
#include "platform/prefs/backends/PrefsStore.h"
#include "support/ScratchDir.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {
// Needs a store that holds none of these keys. What it leaves behind matters too: the disk test
// reopens the file and expects "many" under inventory/numcoins, the placement string, and no
// "empty" key.
void RoundTrip(PrefsStore& store) {
    EXPECT_FALSE(store.HasKey("inventory/numcoins"));
    EXPECT_EQ(store.GetInt("inventory/numcoins", 7), 7);
    EXPECT_TRUE(store.SetInt("inventory/numcoins", 42));
    EXPECT_TRUE(store.SetString("player/placement", "Medieval;3;1.5,0,-2"));
    // Quotes, a semicolon and a comment mark would break or end a statement that had the value
    // pasted into its text, so this must come back unchanged.
    EXPECT_TRUE(store.SetString("text/quote", "it's \"odd\"; DROP TABLE prefs; --"));
    EXPECT_TRUE(store.SetString("empty", ""));
    EXPECT_EQ(store.GetInt("inventory/numcoins", 0), 42);
    EXPECT_EQ(store.GetString("player/placement", ""), "Medieval;3;1.5,0,-2");
    EXPECT_EQ(store.GetString("text/quote", ""), "it's \"odd\"; DROP TABLE prefs; --");
    EXPECT_TRUE(store.HasKey("empty"));
    // One kind a key: reading it as the other kind answers the default.
    EXPECT_EQ(store.GetString("inventory/numcoins", "none"), "none");
    EXPECT_EQ(store.GetInt("player/placement", -1), -1);
    // Writing the other kind replaces both value and kind: the integer read below gives its
    // default -1, not the 42 stored earlier.
    EXPECT_TRUE(store.SetString("inventory/numcoins", "many"));
    EXPECT_EQ(store.GetInt("inventory/numcoins", -1), -1);
    EXPECT_TRUE(store.DeleteKey("empty"));
    EXPECT_FALSE(store.HasKey("empty"));
}
}  // namespace

TEST(Prefs, RoundTripsInMemoryAndOnDisk) {
    Engine engine;  // this test's run
    auto memory = MakeMemoryPrefsStore();
    RoundTrip(*memory);

    testsupport::ScratchDir dir;
    std::string path = dir.File("prefs.db");
    {
        // The inner scope destroys this store before the file is opened again, so the later checks
        // read what reached the disk.
        auto store = OpenSqlitePrefsStore(path);
        ASSERT_NE(store, nullptr);
        RoundTrip(*store);
        store->SetString("unicode/ключ", "值 ✓");
    }
    auto reopened = OpenSqlitePrefsStore(path);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->GetString("inventory/numcoins", ""), "many");
    EXPECT_EQ(reopened->GetString("player/placement", ""), "Medieval;3;1.5,0,-2");
    EXPECT_EQ(reopened->GetString("unicode/ключ", ""), "值 ✓");
    EXPECT_FALSE(reopened->HasKey("empty"));
    EXPECT_TRUE(reopened->DeleteAll());
    EXPECT_FALSE(reopened->HasKey("player/placement"));
    // The second store is let go before the third open, so the last check sees what DeleteAll left
    // in the file.
    reopened.reset();
    EXPECT_FALSE(OpenSqlitePrefsStore(path)->HasKey("player/placement"));
}

TEST(Prefs, StaticEntryPointsUseTheOpenStore) {
    Engine engine;  // this test's run
    testsupport::ScratchDir dir;
    ASSERT_TRUE(Prefs::Open(dir.File("prefs.db")));
    Prefs::SetInt("statistics/levelsclear", 3);
    Prefs::Close();
    EXPECT_FALSE(Prefs::HasKey("statistics/levelsclear"));  // a fresh in-memory store
    ASSERT_TRUE(Prefs::Open(dir.File("prefs.db")));
    EXPECT_EQ(Prefs::GetInt("statistics/levelsclear"), 3);
    Prefs::Close();
    // The parent folder does not exist, so opening fails and returns false, yet the set and get
    // that follow must still work.
    EXPECT_FALSE(Prefs::Open(dir.File("no/such/folder/prefs.db")));
    Prefs::SetInt("still", 1);  // the game goes on in memory
    EXPECT_EQ(Prefs::GetInt("still"), 1);
    Prefs::Close();
}

// The fingerprint a journal keeps of the store it was recorded on: the same values in any order
// and in either store agree; a value, its kind or where a key ends changes it.
TEST(Prefs, TheFingerprintFollowsEveryKeyKindAndValue) {
    Engine engine;  // this test's run
    // A leading "#" marks an integer: "#10" stores the int 10 while "10" stores a string of the
    // same digits. Starting from a new memory store on each call keeps the keys of one set out of
    // the next.
    auto fingerprint = [](const std::vector<std::pair<std::string, std::string>>& sets) {
        Prefs::UseMemoryStore();
        for (const auto& [key, value] : sets) {
            if (value.starts_with("#"))
                Prefs::SetInt(key, std::stoi(value.substr(1)));
            else
                Prefs::SetString(key, value);
        }
        return Prefs::Fingerprint();
    };
    const uint64_t base = fingerprint({{"inventory/numcoins", "#10"}, {"settings/sound", "no"}});
    EXPECT_EQ(fingerprint({{"settings/sound", "no"}, {"inventory/numcoins", "#10"}}), base);
    // In the third set, key and value joined give "settings/soundno" just as in the base set, so a
    // hash that ignored where the key ends would not tell them apart.
    for (const auto& other : std::vector<std::vector<std::pair<std::string, std::string>>>{
             {{"inventory/numcoins", "#11"}, {"settings/sound", "no"}},  // a value
             {{"inventory/numcoins", "10"}, {"settings/sound", "no"}},   // its kind
             {{"inventory/numcoins", "#10"}, {"settings/soun", "dno"}},  // where a key ends
             {{"inventory/numcoins", "#10"}},                            // a key fewer
             {}}) {
        EXPECT_NE(fingerprint(other), base) << other.size();
    }
    testsupport::ScratchDir dir;
    // Written in the opposite order to the base set, then closed and reopened, so the fingerprint
    // is taken from values read back from the file.
    ASSERT_TRUE(Prefs::Open(dir.File("prefs.db")));
    Prefs::SetString("settings/sound", "no");
    Prefs::SetInt("inventory/numcoins", 10);
    Prefs::Close();
    ASSERT_TRUE(Prefs::Open(dir.File("prefs.db")));
    EXPECT_EQ(Prefs::Fingerprint(), base);
    Prefs::Close();
}

TEST(Prefs, ACorruptStoreIsMovedAsideAndReplaced) {
    Engine engine;  // this test's run
    testsupport::ScratchDir dir;
    std::string path = dir.File("prefs.db");
    {
        std::ofstream out(path, std::ios::binary);
        out << "this is not a database, just some bytes that happen to be here";
    }
    // Capture begins right before the open, so the single newline expected below means that
    // recovering from the bad file prints one line and no more.
    testing::internal::CaptureStderr();
    auto store = OpenSqlitePrefsStore(path);
    std::string err = testing::internal::GetCapturedStderr();
    ASSERT_NE(store, nullptr);
    EXPECT_NE(err.find("moved to"), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_TRUE(store->SetInt("fresh", 1));
    int asideCount = 0;
    for (auto& e : fs::directory_iterator(dir.path())) {
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test.
        if (e.path().filename().string().rfind("prefs.db.corrupt-", 0) == 0) {
            ++asideCount;
            std::ifstream in(e.path());
            std::string text((std::istreambuf_iterator<char>(in)), {});
            EXPECT_EQ(text.rfind("this is not a database", 0),
                      0u);  // the bad file is kept, untouched
        }
    }
    EXPECT_EQ(asideCount, 1);
}

TEST(Prefs, AKilledWriterKeepsEverythingItCommitted) {
    Engine engine;  // this test's run
    testsupport::ScratchDir dir;
    std::string path = dir.File("prefs.db");
    // The child sends its counter here after both writes of a round have returned, so a number the
    // parent reads stands for data that must survive.
    int pipeFd[2];
    ASSERT_EQ(pipe(pipeFd), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(pipeFd[0]);
        auto store = OpenSqlitePrefsStore(path);
        for (int i = 0;; ++i) {
            store->SetInt("counter/" + std::to_string(i), i);
            store->SetString("last", std::to_string(i));
            // Report each committed pair; the parent kills us in the middle of the next one.
            if (write(pipeFd[1], &i, sizeof i) != sizeof i)
                _exit(1);
        }
    }
    // With the parent's write end closed, read reports end of file if the child dies early;
    // otherwise the loop below could wait forever.
    close(pipeFd[1]);
    int committed = -1, value = 0;
    // Stops after receiving 300, or at a short read. The child may be further on by then, as the
    // pipe buffers numbers the parent has not read.
    while (committed < 300 && read(pipeFd[0], &value, sizeof value) == sizeof value)
        committed = value;
    kill(child, SIGKILL);
    int status = 0;
    // Waiting here makes sure the child is gone before its database is opened in this process.
    waitpid(child, &status, 0);
    close(pipeFd[0]);
    ASSERT_TRUE(WIFSIGNALED(status));

    auto store = OpenSqlitePrefsStore(path);
    ASSERT_NE(store, nullptr);
    for (int i = 0; i <= committed; ++i)
        ASSERT_EQ(store->GetInt("counter/" + std::to_string(i), -1), i) << i;
    // At least, not equal: the child kept writing after the last number the parent read.
    EXPECT_GE(std::stoi(store->GetString("last", "-1")), committed);
}

TEST(Prefs, ABatchIsWrittenWholeOrNotAtAll) {
    Engine engine;  // this test's run
    // The first pass kills the child while the outer batch is open, the second just after it has
    // closed.
    for (bool killedInside : {true, false}) {
        testsupport::ScratchDir dir;
        std::string path = dir.File("prefs.db");
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Prefs::Open(path);
            // Written before the batch opens, so it is stored on its own. The batch deletes it,
            // and whether it is still there afterwards tells if that deletion was written.
            Prefs::SetInt("before", 1);
            {
                PrefsBatch action;
                Prefs::SetInt("inventory/currenthammerusesleft", 20);
                {
                    PrefsBatch inner;  // nested: still one write, at the outer end
                    Prefs::SetInt("inventory/numhammers", 2);
                }
                Prefs::SetInt("statistics/hammersspent", 1);
                Prefs::DeleteKey("before");
                if (Prefs::GetInt("inventory/numhammers") != 2 || Prefs::HasKey("before"))
                    _exit(3);  // reads see the batch at once
                // SIGKILL runs no destructors, so the outer batch never reaches its end and
                // nothing set inside it may appear in the file.
                if (killedInside)
                    raise(SIGKILL);
            }
            // Ends the child without Prefs::Close, so the batch must have been written when its
            // scope ended. An _exit(3) above would instead fail the parent's WIFSIGNALED check.
            raise(SIGKILL);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << status;
        auto store = OpenSqlitePrefsStore(path);
        ASSERT_NE(store, nullptr);
        int expected = killedInside ? -1 : 1;
        EXPECT_EQ(store->GetInt("inventory/currenthammerusesleft", -1), killedInside ? -1 : 20);
        EXPECT_EQ(store->GetInt("inventory/numhammers", -1), killedInside ? -1 : 2);
        EXPECT_EQ(store->GetInt("statistics/hammersspent", -1), expected);
        EXPECT_EQ(store->HasKey("before"), killedInside);
    }
}
