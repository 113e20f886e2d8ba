// The store's file when it is not what the game wrote: damaged, someone else's, read-only, full,
// or holding values the game cannot take. SQLite is used directly to make such files.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/core/Log.h"
#include "platform/prefs/Prefs.h"
#include "platform/prefs/backends/PrefsSqliteFile.h"
#include "platform/prefs/backends/PrefsStore.h"
#include "support/ScratchDir.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {
// Runs the statements over a connection of its own, closed before the function returns.
// sqlite3_open creates a missing file, so the same helper can make a foreign database or change an
// existing store. A failed ASSERT leaves this helper, not the test that called it.
void Sql(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* msg = nullptr;
    int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &msg);
    EXPECT_EQ(rc, SQLITE_OK) << (msg ? msg : "") << " in " << sql;
    // msg stays null when sqlite3_exec succeeds, and sqlite3_free takes null.
    sqlite3_free(msg);
    sqlite3_close(db);
}

// Counts the stores moved aside in the folder. A journal or shared-memory file moved along with
// its store is left out, so one damaged store counts as 1.
int AsideCount(const testsupport::ScratchDir& dir) {
    int n = 0;
    for (auto& e : fs::directory_iterator(dir.path())) {
        std::string name = e.path().filename().string();
        // With a start position of 0, rfind can match only at the beginning, which makes this a
        // prefix test.
        if (name.rfind("prefs.db.corrupt-", 0) == 0 && name.find("-wal") == std::string::npos &&
            name.find("-shm") == std::string::npos)
            ++n;
    }
    return n;
}

// A store of `n` keys written by the store itself, closed (so it is all in the main file).
void MakeStore(const std::string& path, int n) {
    // With n = 0 the result is an empty store that already has its prefs table, ready for rows
    // inserted through Sql.
    auto store = OpenSqlitePrefsStore(path);
    ASSERT_NE(store, nullptr);
    store->BeginBatch();
    // The value follows from the key's number, so a test can work out what to expect: level/2
    // holds forty 'c', level/9 forty 'j', and level/26 starts again at 'a'. No value is empty, so
    // an empty answer from GetString means a missing key.
    for (int i = 0; i < n; ++i)
        store->SetString("level/" + std::to_string(i), std::string(40, 'a' + i % 26));
    store->EndBatch();
}

void Overwrite(const std::string& path, long offset, const std::string& bytes) {
    // in together with out opens the file without truncating it, so the bytes around the written
    // range stay as they were. The file must already exist.
    std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(offset);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

struct Opened {
    std::unique_ptr<PrefsStore> store;
    std::string err;
};
// Opens the store with stderr captured for just the time of the open. What the store prints later,
// during reads and writes, is not in err, so a test that wants that text has to start a capture of
// its own.
Opened OpenCapturing(const std::string& path) {
    testing::internal::CaptureStderr();
    auto store = OpenSqlitePrefsStore(path);
    // Braced initialisers are evaluated left to right, and the open is already done here, so the
    // captured text is complete.
    return {std::move(store), testing::internal::GetCapturedStderr()};
}

struct ChildRun {
    int exitCode;  // -1 when it did not exit normally
    std::string err;
};
// Runs `body` in a child process (which ends with _exit) and collects its stderr.
ChildRun InChild(const std::function<void()>& body) {
    // A child process lets a test drop root, lower limits or be killed by a signal without harm to
    // the test run. Assertions made in the child would not reach the parent, so a body reports by
    // its exit code and through stderr.
    int pipeFd[2];
    if (pipe(pipeFd) != 0)
        return {-1, "no pipe"};
    pid_t child = fork();
    if (child == 0) {
        // Descriptor 2 itself is replaced, so text written straight to the descriptor reaches the
        // parent as well as text written through stderr.
        dup2(pipeFd[1], 2);
        close(pipeFd[0]);
        body();
        // A body that returns counts as success. _exit skips the exit handlers and the stdio
        // buffers inherited from the parent, which would otherwise be flushed twice.
        _exit(0);
    }
    // The parent has to close its own write end, or read would never see the end of the pipe and
    // the loop below would hang.
    close(pipeFd[1]);
    std::string err;
    char buf[512];
    // The pipe is drained before waitpid: a child that printed more than the pipe holds would
    // block in its write while the parent waited for it to end.
    for (ssize_t n; (n = read(pipeFd[0], buf, sizeof buf)) > 0;)
        err.append(buf, static_cast<size_t>(n));
    close(pipeFd[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // A child ended by a signal, such as the one from alarm, has no exit status and gives -1,
    // which matches none of the codes the tests expect.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, err};
}
}  // namespace

TEST(PrefsFile, ADamagedStoreIsFoundAtOpenAndWhatStillReadsIsCarriedOver) {
    testsupport::ScratchDir dir;
    std::string path = dir.File("prefs.db");
    // The store is not opened a second time before the damage, so there is no last good copy to
    // fill the gaps, and the rows of the wrecked page stay lost.
    MakeStore(path, 400);  // many pages: a table with inner pages and a key index
    // Wreck one leaf page in the middle of the file: the rest still reads.
    long size = static_cast<long>(fs::file_size(path));
    // Dividing first rounds down to the start of a page: a file of 40960 bytes has 10 pages, 10 /
    // 2 = 5, and the write covers bytes 20480 to 24575. The first page, with the header and the
    // schema, is not touched.
    Overwrite(path, (size / 4096 / 2) * 4096, std::string(4096, '\x5a'));

    auto opened = OpenCapturing(path);
    ASSERT_NE(opened.store, nullptr);
    EXPECT_EQ(std::count(opened.err.begin(), opened.err.end(), '\n'), 1) << opened.err;
    EXPECT_NE(opened.err.find("damaged"), std::string::npos) << opened.err;
    EXPECT_EQ(AsideCount(dir), 1);
    // A row may be missing, but one that is there must have its right value. The bounds after the
    // loop ask that most rows survive and that the damage did cost some.
    int kept = 0;
    for (int i = 0; i < 400; ++i) {
        std::string value = opened.store->GetString("level/" + std::to_string(i), "");
        if (!value.empty()) {
            EXPECT_EQ(value, std::string(40, 'a' + i % 26)) << i;
            ++kept;
        }
    }
    EXPECT_GT(kept, 300);
    EXPECT_LT(kept, 400);
    // The number in the message has to equal the number counted here, so the store may not claim
    // more or less than it carried over.
    EXPECT_NE(opened.err.find("the " + std::to_string(kept) + " values"), std::string::npos)
        << opened.err;
    // The fresh store is whole and takes writes; the next open finds nothing wrong.
    EXPECT_TRUE(opened.store->SetInt("after", 1));
    // The first store is closed before the next open, so what is read afterwards comes from the
    // file and not from the first store's memory.
    opened.store.reset();
    auto again = OpenCapturing(path);
    EXPECT_EQ(again.err, "");
    EXPECT_EQ(again.store->GetInt("after", 0), 1);
    EXPECT_EQ(AsideCount(dir), 1);
}

TEST(PrefsFile, FilesThatAreNotOurStoreAreMovedAside) {
    struct Row {
        const char* sql;
        const char* says;
        size_t saved;
    };
    // The first file lacks the prefs table. The second has one, but with two columns where the
    // store's own rows have three, so finding the table by name is not enough to accept a file.
    for (Row row : {Row{"CREATE TABLE scores(name, points); INSERT INTO scores VALUES('a', 1);",
                        "not ours", 0},
                    Row{"CREATE TABLE prefs(key TEXT PRIMARY KEY, value); INSERT INTO prefs "
                        "VALUES('inventory/numcoins', 5);",
                        "other columns", 0}}) {
        testsupport::ScratchDir dir;
        std::string path = dir.File("prefs.db");
        Sql(path, row.sql);
        auto opened = OpenCapturing(path);
        ASSERT_NE(opened.store, nullptr) << row.sql;
        EXPECT_NE(opened.err.find(row.says), std::string::npos) << opened.err;
        EXPECT_EQ(AsideCount(dir), 1) << row.sql;
        // The value 3 differs from the 5 in the second foreign file, so reading 3 after the reopen
        // proves the fresh store took the write.
        EXPECT_TRUE(opened.store->SetInt("inventory/numcoins", 3)) << row.sql;
        opened.store.reset();
        EXPECT_EQ(OpenCapturing(path).store->GetInt("inventory/numcoins", 0), 3);
    }
}

TEST(PrefsFile, StoredValuesTheGameCannotTakeReadAsTheDefault) {
    testsupport::ScratchDir dir;
    std::string path = dir.File("prefs.db");
    // This makes just the table. The rows are then inserted behind the store's back, with the
    // second column giving the kind: 0 for a number, 1 for a text.
    MakeStore(path, 0);
    Sql(path,
        "INSERT INTO prefs VALUES('big', 0, 4294967301);"   // 2^32 + 5
        "INSERT INTO prefs VALUES('huge', 0, 1e300);"       // a real
        "INSERT INTO prefs VALUES('low', 0, -2147483649);"  // below INT_MIN
        "INSERT INTO prefs VALUES('word', 0, 'twelve');"    // text as a number
        "INSERT INTO prefs VALUES('blob', 1, x'00ff');"     // bytes as text
        "INSERT INTO prefs VALUES('odd', 7, 1);"            // no such kind
        "INSERT INTO prefs VALUES('max', 0, 2147483647);"   // still fits
        "INSERT INTO prefs VALUES('min', 0, -2147483648);");
    std::vector<std::string> lines;
    // The sink writes into the local vector, so it must be removed before that vector goes. It is
    // also gone before the first Get, so the lines counted below all come from the open itself.
    int sink = Log::AddSink([&](LogLevel, const std::string& line) { lines.push_back(line); });
    testing::internal::CaptureStderr();
    auto store = OpenSqlitePrefsStore(path);
    testing::internal::GetCapturedStderr();
    Log::RemoveSink(sink);
    ASSERT_NE(store, nullptr);
    // The default -7 is none of the stored values. It also tells a range check from a plain cut to
    // 32 bits, which would turn 4294967301 into 5.
    for (const char* key : {"big", "huge", "low", "word", "odd"})
        EXPECT_EQ(store->GetInt(key, -7), -7) << key;
    EXPECT_EQ(store->GetString("blob", "none"), "none");
    EXPECT_EQ(store->GetInt("max", 0), 2147483647);
    // Written as a subtraction because 2147483648 does not fit an int, so -2147483648 would be an
    // expression of a wider type.
    EXPECT_EQ(store->GetInt("min", 0), -2147483647 - 1);
    // Five numbers and the blob make six. The two limits, max and min, still fit and must cause no
    // line.
    EXPECT_EQ(lines.size(), 6u);  // one line for each value left out
    for (const std::string& line : lines)
        EXPECT_NE(line.find("reads as its default"), std::string::npos) << line;
}

TEST(PrefsFile, DamageFoundByALaterWriteKeepsEverythingTheGameHolds) {
    testsupport::ScratchDir dir;
    std::string path = dir.File("prefs.db");
    MakeStore(path, 10);
    auto store = OpenSqlitePrefsStore(path);
    ASSERT_NE(store, nullptr);
    store->SetInt("inventory/numcoins", 12);
    // Another writer makes the store read its pages again; then the file's header is wrecked.
    Sql(path, "PRAGMA wal_checkpoint(TRUNCATE); INSERT INTO prefs VALUES('other', 0, 1);");
    // The first 100 bytes of an SQLite file are its database header.
    Overwrite(path, 0, std::string(100, '\x13'));

    testing::internal::CaptureStderr();
    // The write must succeed although the file under the open store is wrecked: the store has to
    // notice the damage, move the file aside and write a new one within this call.
    EXPECT_TRUE(store->SetInt("inventory/numcoins", 13));
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("damaged"), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_EQ(AsideCount(dir), 1);
    store.reset();
    auto reopened = OpenCapturing(path);
    EXPECT_EQ(reopened.err, "");
    EXPECT_EQ(reopened.store->GetInt("inventory/numcoins", 0), 13);
    // level/9 was not written since the open, so finding it shows that the new file got all the
    // store held and not just the latest change.
    EXPECT_EQ(reopened.store->GetString("level/9", ""), std::string(40, 'j'));
}

TEST(PrefsFile, AReadOnlyStoreShowsTheSavedProgress) {
    // SQLite may need to create journal files next to the store, so a file that is read-only in a
    // writable folder and one in a read-only folder are different cases.
    for (bool folderToo : {false, true}) {
        testsupport::ScratchDir dir;
        std::string path = dir.File("prefs.db");
        MakeStore(path, 3);
        fs::permissions(path,
                        fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        fs::permissions(dir.path(), folderToo ? fs::perms(0555) : fs::perms(0777));
        // Dropping root cannot be undone, hence the child. Its exit codes name the step that
        // failed: 3 root could not be dropped, 4 the saved text did not show, 5 the new number did
        // not read back.
        auto run = InChild([&] {
            if (geteuid() == 0 && setuid(65534) != 0)  // root writes anything; "nobody" does not
                _exit(3);
            testing::internal::CaptureStderr();
            auto store = OpenSqlitePrefsStore(path);
            std::string atOpen = testing::internal::GetCapturedStderr();
            // The inner capture kept this text from the parent's pipe, so it is passed on here.
            // The parent counts lines over the open and both writes together.
            std::fputs(atOpen.c_str(), stderr);
            if (!store || store->GetString("level/2", "") != std::string(40, 'c'))
                _exit(4);
            // Neither write can reach the file, yet the last value must read back in this run. Two
            // failed writes also check that the complaint is not repeated.
            store->SetInt("inventory/numcoins", 4);
            store->SetInt("inventory/numcoins", 5);
            _exit(store->GetInt("inventory/numcoins", 0) == 5 ? 0 : 5);
        });
        // The folder is made writable again, since files in a folder without write permission
        // cannot be deleted by an ordinary user.
        fs::permissions(dir.path(), fs::perms(0700));
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;  // said once
        EXPECT_NE(run.err.find("cannot be saved"), std::string::npos) << run.err;
        EXPECT_EQ(AsideCount(dir), 0);
    }
}

TEST(PrefsFile, AFullDiskIsSaidOnceAndNothingIsLostWhenWritingWorksAgain) {
    testsupport::ScratchDir dir;
    std::string path = dir.File("prefs.db");
    MakeStore(path, 0);
    auto run = InChild([&] {
        // A write past the file size limit raises SIGXFSZ, which ends the process by default.
        // Ignored, it leaves the write to fail with an error that the store can handle.
        std::signal(SIGXFSZ, SIG_IGN);
        auto store = OpenSqlitePrefsStore(path);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        rlimit full = limit;
        // Only the soft limit is lowered. An unprivileged process can raise it again up to the
        // hard limit, which is how the "disk" gets room back below.
        full.rlim_cur = 64 * 1024;  // files cannot grow past this: the disk is "full"
        setrlimit(RLIMIT_FSIZE, &full);
        // 200 texts of 1000 bytes are about 200000 bytes against a limit of 65536, so the writes
        // begin to fail partway through the loop.
        for (int i = 0; i < 200; ++i)
            store->SetString("filler/" + std::to_string(i), std::string(1000, 'x'));
        setrlimit(RLIMIT_FSIZE, &limit);
        // This one write has to bring along all the fillers that failed before it. The _exit that
        // follows runs no destructor, so nothing can be left for the closing of the store.
        store->SetInt("last", 1);
        _exit(0);
    });
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // One line when saving stops and one when it works again, however many writes failed in
    // between.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 2) << run.err;
    EXPECT_NE(run.err.find("cannot be saved now"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("saved again"), std::string::npos) << run.err;
    auto store = OpenCapturing(path).store;
    for (int i = 0; i < 200; ++i)
        ASSERT_EQ(store->GetString("filler/" + std::to_string(i), "").size(), 1000u) << i;
    EXPECT_EQ(store->GetInt("last", 0), 1);
}

TEST(PrefsFile, APipeADeviceOrAFolderInPlaceOfTheStoreIsRefusedAtOnce) {
    struct Row {
        const char* what;
        const char* file;  // what is made in place of a plain file
        std::function<void(const std::string&)> make;
        const char* says;
    };
    const Row rows[] = {
        {"a named pipe", "prefs.db", [](const std::string& p) { mkfifo(p.c_str(), 0600); },
         "is a named pipe, not a file"},
        {"a pipe for the journal", "prefs.db-wal",
         [](const std::string& p) { mkfifo(p.c_str(), 0600); }, "prefs.db-wal' is a named pipe"},
        {"a device", "prefs.db", [](const std::string& p) { fs::create_symlink("/dev/zero", p); },
         "is a device, not a file"},
        {"a folder", "prefs.db", [](const std::string& p) { fs::create_directory(p); },
         "is a folder, not a file"},
    };
    for (const Row& row : rows) {
        // Each row gets a folder of its own, with the odd thing under the store's name or, in the
        // second row, under its journal's name while the store itself does not exist.
        testsupport::ScratchDir dir;
        row.make(dir.File(row.file));
        auto run = InChild([&] {
            // If the open did hang, SIGALRM would end the child after 10 seconds and InChild would
            // return -1, so the test fails instead of hanging.
            alarm(10);  // a read of a pipe would wait for ever
            auto store = OpenSqlitePrefsStore(dir.File("prefs.db"));
            // Here a null store is the wanted result, so the codes are turned round: 0 means
            // refused.
            _exit(store ? 1 : 0);
        });
        EXPECT_EQ(run.exitCode, 0) << row.what << ": " << run.err;
        EXPECT_NE(run.err.find(row.says), std::string::npos) << row.what << ": " << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_EQ(AsideCount(dir), 0) << row.what;  // nothing is moved or made
        // is_regular_file follows the link to the device and is false for a missing path, so this
        // also shows that no store was created beside the journal pipe.
        EXPECT_FALSE(fs::is_regular_file(dir.File("prefs.db"))) << row.what;
    }
}

TEST(PrefsFile, AStoreThatCannotBeWrittenAtOpenShowsItsRowsAndIsWrittenOnceItCanBe) {
    // block makes the store unwritable and unblock takes that back, both inside the child. says is
    // the health expected for as long as the block lasts.
    struct Row {
        const char* what;
        std::function<void(const std::string&dir, const std::string&file)> block, unblock;
        PrefsHealth says;
    };
    auto mode = [](const std::string& path, int bits) { chmod(path.c_str(), bits); };
    // The limits are read before the fork, so the child's copy still holds the normal ones when
    // unblock puts them back.
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const Row rows[] = {
        {"a read-only folder", [&](auto& d, auto&) { mode(d, 0555); },
         [&](auto& d, auto&) { mode(d, 0755); }, PrefsHealth::NotWritable},
        {"a read-only file", [&](auto&, auto& f) { mode(f, 0444); },
         [&](auto&, auto& f) { mode(f, 0644); }, PrefsHealth::NotWritable},
        {"an emptied file in a read-only folder (its last good copy kept)",
         [&](auto& d, auto& f) {
             // With the main file emptied, the saved rows can come only from the last good copy,
             // and the read-only folder keeps the store from being rebuilt on the spot.
             fs::resize_file(f, 0);
             mode(d, 0555);
         },
         [&](auto& d, auto&) { mode(d, 0755); }, PrefsHealth::NotWritable},
        {"a full disk",
         [](auto&, auto&) {
             rlimit full{1, RLIM_INFINITY};  // no file can grow: the disk is "full"
             // This fills in the real hard limit, so that setrlimit below changes the soft one
             // alone and unblock may raise it again.
             getrlimit(RLIMIT_FSIZE, &full);
             full.rlim_cur = 1;
             setrlimit(RLIMIT_FSIZE, &full);
         },
         [&](auto&, auto&) { setrlimit(RLIMIT_FSIZE, &limit); }, PrefsHealth::NoRoom},
    };
    for (const Row& row : rows) {
        testsupport::ScratchDir dir;
        fs::permissions(dir.path(), fs::perms(0755));
        // The store lives in a folder inside the scratch folder, so its owner and mode can change
        // while the scratch folder stays as it is, open for the child to pass through.
        std::string folder = dir.File("data");
        fs::create_directory(folder);
        std::string path = folder + "/prefs.db";
        MakeStore(path, 3);
        OpenCapturing(path);   // a start that keeps its last good copy
        if (geteuid() == 0) {  // root writes anything; the child runs as "nobody", the owner
            // The child needs to own these files, because only the owner or root may change a
            // file's mode, and block and unblock do so after root is dropped.
            ASSERT_EQ(chown(folder.c_str(), 65534, 65534), 0);
            ASSERT_EQ(chown(path.c_str(), 65534, 65534), 0);
            ASSERT_EQ(chown(prefsfile::LastGoodPath(path).c_str(), 65534, 65534), 0);
        }
        auto run = InChild([&] {
            std::signal(SIGXFSZ, SIG_IGN);
            // The group goes first: once the user id has been dropped, the process may no longer
            // change its group.
            if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
                _exit(3);
            // Blocked after root is dropped and before the open, so the store meets the obstacle
            // at its very first access.
            row.block(folder, path);
            auto store = OpenSqlitePrefsStore(path);
            if (!store || store->GetString("level/2", "") != std::string(40, 'c'))
                _exit(4);  // the saved progress shows
            if (store->Health() != row.says)
                _exit(5);
            // While blocked, the new value must read back from memory, and the health must not
            // change to Saving because of it.
            store->SetInt("inventory/numcoins", 7);
            if (store->Health() != row.says || store->GetInt("inventory/numcoins", 0) != 7)
                _exit(6);
            row.unblock(folder, path);
            // The store is not told that writing works again. This next write has to find out, and
            // it must also save the 7 that was kept from before.
            store->SetInt("statistics/levelsclear", 2);
            _exit(store->Health() == PrefsHealth::Saving ? 0 : 7);
        });
        fs::permissions(folder, fs::perms(0755));
        EXPECT_EQ(run.exitCode, 0) << row.what << ": " << run.err;
        EXPECT_NE(run.err.find("progress cannot be saved"), std::string::npos)
            << row.what << ": " << run.err;
        EXPECT_NE(run.err.find("saved again"), std::string::npos) << row.what << ": " << run.err;
        // what was kept while it could not be written is in the file
        auto reopened = OpenCapturing(path);
        ASSERT_NE(reopened.store, nullptr) << row.what;
        EXPECT_EQ(reopened.err, "") << row.what;
        EXPECT_EQ(reopened.store->GetInt("inventory/numcoins", 0), 7) << row.what;
        EXPECT_EQ(reopened.store->GetInt("statistics/levelsclear", 0), 2) << row.what;
        EXPECT_EQ(reopened.store->GetString("level/2", ""), std::string(40, 'c')) << row.what;
        EXPECT_EQ(AsideCount(dir), 0) << row.what;
    }
}

TEST(PrefsFile, UnknownFileFormatBytesAreMendedOnceAndEveryRowIsKept) {
    // These two header bytes are 1 or 2 in the files SQLite writes, so 7 stands for a format that
    // SQLite does not know.
    for (long offset : {18L, 19L}) {  // the write and the read version
        testsupport::ScratchDir dir;
        std::string path = dir.File("prefs.db");
        MakeStore(path, 30);
        Overwrite(path, offset, "\x07");
        auto opened = OpenCapturing(path);
        ASSERT_NE(opened.store, nullptr) << offset;
        EXPECT_NE(opened.err.find("file-format bytes"), std::string::npos) << opened.err;
        for (int i = 0; i < 30; ++i)
            EXPECT_EQ(opened.store->GetString("level/" + std::to_string(i), ""),
                      std::string(40, 'a' + i % 26))
                << offset << ": " << i;
        // An ASSERT, because the next line dereferences the optional.
        ASSERT_TRUE(opened.store->Repaired()) << offset;
        EXPECT_EQ(opened.store->Repaired()->fromCopy, 0) << offset;  // nothing was lost
        EXPECT_TRUE(opened.store->SetInt("after", 1));
        opened.store.reset();
        // moved aside once: the next open finds a whole store
        auto again = OpenCapturing(path);
        EXPECT_EQ(again.err, "") << offset;
        EXPECT_EQ(again.store->GetInt("after", 0), 1) << offset;
        EXPECT_EQ(AsideCount(dir), 1) << offset;
        // The name of the working file must be gone after the repair, so nothing half made is left
        // beside the store.
        EXPECT_FALSE(fs::exists(path + ".mending")) << offset;
    }
}

TEST(PrefsFile, AStoreDamagedBeyondSalvageIsBroughtBackFromItsLastGoodCopy) {
    auto pageSwap = [](const std::string& path) {
        std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
        std::string a(4096, '\0'), b(4096, '\0');
        // The first page begins at 0, so 4096 is the start of the second. Pages two and three are
        // read one after the other and written back in reverse order, each whole in itself but in
        // the wrong place.
        f.seekg(4096);
        f.read(a.data(), 4096);
        f.read(b.data(), 4096);
        f.seekp(4096);
        f.write(b.data(), 4096);
        f.write(a.data(), 4096);
    };
    auto schemaBit = [](const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), {});
        size_t at = bytes.find("CREATE TABLE prefs");
        ASSERT_NE(at, std::string::npos);
        // "CREATE TABLE " is 13 characters long, so at + 13 is the 'p' of prefs. 0x70 ^ 0x04 is
        // 0x74, a 't', and the schema now names a table trefs.
        Overwrite(path, static_cast<long>(at + 13), std::string(1, bytes[at + 13] ^ 0x04));
    };
    struct Row {
        const char* what;
        std::function<void(const std::string&)> damage;
    };
    // The header keeps the page size in two bytes at offset 16, high byte first, so 00 03 means 3,
    // which is no valid size. That string needs its explicit length, since it begins with a zero
    // byte.
    const Row rows[] = {
        {"a byte of the header's magic", [](auto& p) { Overwrite(p, 3, "x"); }},
        {"the page size", [](auto& p) { Overwrite(p, 16, std::string("\x00\x03", 2)); }},
        {"one bit of the schema record", schemaBit},
        {"cut after its first page", [](auto& p) { fs::resize_file(p, 4096); }},
        {"two pages swapped", pageSwap},
        {"zero length", [](auto& p) { fs::resize_file(p, 0); }},
    };
    for (const Row& row : rows) {
        testsupport::ScratchDir dir;
        std::string path = dir.File("prefs.db");
        MakeStore(path, 200);  // several pages
        OpenCapturing(path);   // a start that finds it whole keeps a copy
        row.damage(path);

        auto opened = OpenCapturing(path);
        ASSERT_NE(opened.store, nullptr) << row.what;
        EXPECT_NE(opened.err.find("from its last good copy of "), std::string::npos)
            << row.what << ": " << opened.err;
        int kept = 0;
        for (int i = 0; i < 200; ++i)
            kept += opened.store->GetString("level/" + std::to_string(i), "") ==
                    std::string(40, 'a' + i % 26);
        // Unlike the test with one wrecked page, there is a copy here, so every row has to be
        // back.
        EXPECT_EQ(kept, 200) << row.what;
        std::optional<PrefsRepair> repair = opened.store->Repaired();
        ASSERT_TRUE(repair) << row.what;
        // How many rows the copy had to supply depends on the kind of damage, so the test asks for
        // at least one.
        EXPECT_GT(repair->fromCopy, 0) << row.what;
        // Only the length of the time stamp is compared, 16 characters, because the time itself
        // changes with each run.
        EXPECT_EQ(repair->copyMadeAt.size(), std::string("2027-01-04 22:46").size()) << row.what;
        opened.store.reset();
        auto again = OpenCapturing(path);
        EXPECT_EQ(again.err, "") << row.what;
        // The repair is reported by the store that made it. The next open finds a whole file and
        // has none to report.
        EXPECT_FALSE(again.store->Repaired()) << row.what;
    }
}

TEST(PrefsFile, ALostJournalIsNoticedByTheCommitCountNextToTheStore) {
    testsupport::ScratchDir dir;
    std::string path = dir.File("prefs.db");
    MakeStore(path, 3);  // closed: all in the file itself
    std::string copy = dir.File("copy");
    fs::create_directory(copy);
    {
        // The files are copied while this store is still open. Closing the last connection makes
        // SQLite move the journal into the main file, and the four changes would no longer be
        // missing from the copy.
        auto store = OpenCapturing(path).store;
        for (int i = 1; i <= 4; ++i)
            store->SetInt("inventory/numcoins", i);  // in the journal until it is copied over
        // the folder as a device that lost the journal would leave it
        fs::copy_file(path, copy + "/prefs.db");
        // The count is copied but the journal is not, so the copy's count is four commits ahead of
        // what its store file holds.
        fs::copy_file(path + ".commits", copy + "/prefs.db.commits");
    }
    std::vector<std::string> lines;
    int sink = Log::AddSink([&](LogLevel, const std::string& line) { lines.push_back(line); });
    auto lost = OpenCapturing(copy + "/prefs.db");
    auto whole = OpenCapturing(path);
    // Removed before the first ASSERT, which could leave the test early while the sink still
    // refers to the local vector.
    Log::RemoveSink(sink);
    ASSERT_NE(lost.store, nullptr);
    // MakeStore writes level keys only, so without the journal the coins key does not exist and
    // the default 0 comes back.
    EXPECT_EQ(lost.store->GetInt("inventory/numcoins", 0), 0);  // before the four
    EXPECT_EQ(lost.store->GetString("level/2", ""), std::string(40, 'c'));
    ASSERT_EQ(lines.size(), 1u);  // said for the copy only
    EXPECT_NE(lines[0].find("its last 4 saved changes are missing"), std::string::npos) << lines[0];
    EXPECT_EQ(whole.store->GetInt("inventory/numcoins", 0), 4);
    EXPECT_EQ(lost.store->LostCommits(), 4);  // what the game tells the player
    EXPECT_EQ(whole.store->LostCommits(), 0);
    // said once: the count follows the file again
    lost.store.reset();
    lines.clear();
    sink = Log::AddSink([&](LogLevel, const std::string& line) { lines.push_back(line); });
    // The earlier open must have set the count to match the file, so the same loss is not
    // announced at every start.
    OpenCapturing(copy + "/prefs.db");
    Log::RemoveSink(sink);
    EXPECT_TRUE(lines.empty());
}
