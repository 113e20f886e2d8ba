// The rubblex program from the outside: options, the data folder, input journals, signals and
// links.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/prefs/Prefs.h"
#include "support/RunProgram.h"
#include "support/ScratchDir.h"
#include "support/TextColumns.h"

namespace {
// The arguments are one string, so a path with special characters has to be quoted by the caller.
testsupport::ProgramRun RunRubblex(const std::string& args) {
    return testsupport::RunProgram(RUBBLEX_EXE, args);
}

void WriteFile(const std::string& path, const std::string& text) {
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // a program is started on it.
    std::ofstream(path) << text;
}

// Another process holds the data folder's lock.
bool FolderLocked(const std::string& data) {
    // Opened without O_CREAT: before the game has made its lock file this fails, and the folder
    // counts as free.
    int fd = open((data + "/rubblex.lock").c_str(), O_RDONLY);
    // LOCK_NB makes flock return at once with an error instead of waiting while another process
    // holds the lock.
    bool locked = fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) != 0;
    if (fd >= 0)
        close(fd);  // lets go of our own lock, if we got it
    return locked;
}

// Starts the program in the background with its output in `outFile`, with `env` ("NAME=value")
// added to its environment; its process id.
pid_t StartRubblex(const std::vector<std::string>& args, const std::string& outFile,
                   std::vector<std::string> env = {}) {
    pid_t child = fork();
    if (child == 0) {
        signal(SIGINT, SIG_DFL);  // as a terminal would start it
        for (std::string& variable : env)
            putenv(variable.data());
        std::vector<char*> argv{const_cast<char*>(RUBBLEX_EXE)};
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        if (FILE* out = std::fopen(outFile.c_str(), "w")) {
            dup2(fileno(out), 1);
            dup2(fileno(out), 2);
        }
        execv(RUBBLEX_EXE, argv.data());
        _exit(127);
    }
    return child;
}

// Asks `done` every 10 ms for up to `seconds`; whether it said yes.
template <class Done>
bool WaitUntil(double seconds, Done done) {
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() >= until)
            return false;
        usleep(10000);
    }
    return true;
}

// Waits up to `seconds` for the process to end; its wait status, or nothing when it runs on.
std::optional<int> WaitFor(pid_t pid, double seconds) {
    int status = 0;
    if (WaitUntil(seconds, [&] { return waitpid(pid, &status, WNOHANG) == pid; }))
        return status;
    return std::nullopt;
}

// Ends a process that did not do what the test waited for.
void KillAndReap(pid_t pid) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}
}  // namespace

TEST(Program, HeadlessFramesLeaveAStore) {
    testsupport::ScratchDir dir;
    // The data folder does not exist yet; the program has to create it.
    auto r = RunRubblex("--headless --frames 60 --data-dir " + dir.File("data"));
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_TRUE(std::filesystem::exists(dir.File("data/prefs.db")));
}

TEST(Program, OptionErrorsStopWithAMessage) {
    // a folder of its own: another game on the default one would answer first
    testsupport::ScratchDir dir;
    struct Row {
        const char* args;
        int exitCode;
        const char* says;
    };
    for (Row row :
         {Row{"--bogus", 2, "unknown option '--bogus'"}, Row{"--headless --frames", 2, "needs N"},
          Row{"--headless --frames ten", 2, "whole number"},
          Row{"--headless --scene Nowhere --frames 1", 2, "no scene named"},
          Row{"--headless --frames=1 stray", 2, "unexpected argument 'stray'"},
          Row{"--headless --frames 1 -- --frames", 2, "unexpected argument '--frames'"},
          Row{"--version", 0, "rubblex "}, Row{"-V", 0, "rubblex "},
          Row{"--help", 0, "--data-dir DIR"}, Row{"-h", 0, "--data-dir DIR"}}) {
        auto r = RunRubblex("--data-dir " + dir.File("data") + " " + row.args);
        EXPECT_EQ(r.exitCode, row.exitCode) << row.args << ": " << r.out;
        EXPECT_NE(r.out.find(row.says), std::string::npos) << row.args << ": " << r.out;
    }
}

TEST(Program, JournalsReplayTheSameSession) {
    testsupport::ScratchDir dir;
    WriteFile(dir.File("taps.journal"),
              "# two taps\n0.1 down 100 200\n0.15 up 100 200\n0.5 down 300 400\n0.6 up 300 400\n");
    std::string common = "--headless --frames 60 --seed 5 --scene DevTouches --data-dir ";
    auto first = RunRubblex(common + dir.File("data") + " --input " + dir.File("taps.journal") +
                            " --record " + dir.File("rec.journal"));
    ASSERT_EQ(first.exitCode, 0) << first.out;
    EXPECT_NE(first.out.find("touch 0 began 100 200"), std::string::npos) << first.out;
    EXPECT_NE(first.out.find("touch 0 ended 300 400"), std::string::npos) << first.out;
    // on a store like the one it was recorded on: a fresh one
    auto replay = RunRubblex(common + dir.File("again") + " --input " + dir.File("rec.journal"));
    EXPECT_EQ(replay.out, first.out);

    WriteFile(dir.File("bad.journal"), "0.1 down 1 2\n0.2 pinch 1 2\n");
    auto bad = RunRubblex("--headless --frames 60 --data-dir " + dir.File("fresh") + " --input " +
                          dir.File("bad.journal"));
    EXPECT_NE(bad.exitCode, 0);
    EXPECT_NE(bad.out.find("line 2"), std::string::npos) << bad.out;
    EXPECT_FALSE(std::filesystem::exists(dir.File("fresh")));  // nothing was written
}

TEST(Program, BadFoldersAndFilesStopWithAMessage) {
    testsupport::ScratchDir dir;
    // Starts with a space so that it can be appended to the arguments of a row.
    std::string data = " --headless --frames 5 --data-dir " + dir.File("data");
    std::filesystem::create_directories(dir.File("empty"));
    // Gives the folder some content, so the check must look for the game and not just for files.
    WriteFile(dir.File("empty/readme.txt"), "no game");
    struct Row {
        std::string args;
        int exitCode;
        const char* says;
    };
    // Assets without a game end with 1, an unusable --input with 2. /dev/zero never ends, so the
    // size limit has to stop the reading itself.
    for (const Row& row : {Row{"--assets /nonexistent" + data, 1, "'/nonexistent' holds no game"},
                           Row{"--assets " + dir.File("empty") + data, 1, "holds no game"},
                           Row{"--input " + dir.path().string() + data, 2, "is a folder"},
                           Row{"--input /dev/zero" + data, 2, "larger than 64 MB"}}) {
        auto r = RunRubblex(row.args);
        EXPECT_EQ(r.exitCode, row.exitCode) << row.args << ": " << r.out;
        EXPECT_NE(r.out.find(row.says), std::string::npos) << row.args << ": " << r.out;
    }
    EXPECT_FALSE(std::filesystem::exists(dir.File("data")));  // nothing was written
}

TEST(Program, AJournalThatCannotBeWrittenAndAWindowTooBigAreSaid) {
    testsupport::ScratchDir dir;
    std::string data = " --headless --frames 3 --data-dir " + dir.File("data");
    auto full = RunRubblex("--record /dev/full" + data);
    EXPECT_EQ(full.exitCode, 1) << full.out;
    EXPECT_NE(full.out.find("cannot write the input journal '/dev/full'"), std::string::npos)
        << full.out;

    // the largest picture side, keeping the shape
    auto big = RunRubblex("--window 16384x8192 --screenshot " + dir.File("big.png") + data);
    EXPECT_EQ(big.exitCode, 0) << big.out;
    EXPECT_NE(big.out.find("16384x8192 is more than the renderer draws (4096 on a side); "
                           "4096x2048 is used"),
              std::string::npos)
        << big.out;
    std::ifstream png(dir.File("big.png"), std::ios::binary);
    unsigned char header[24] = {};
    png.read(reinterpret_cast<char*>(header), sizeof header);
    auto word = [&](int at) {
        return header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3];
    };
    EXPECT_EQ(word(16), 4096);
    EXPECT_EQ(word(20), 2048);

    auto square = RunRubblex("--window 16384x16384" + data);
    EXPECT_EQ(square.exitCode, 0) << square.out;
    EXPECT_NE(square.out.find("16384x16384 is more than the renderer draws (4096 on a side); "
                              "4096x4096 is used"),
              std::string::npos)
        << square.out;
}

// The program's help and its command's list every option within 80 columns, the program's
// developer options apart from the others and its commands after them.
TEST(Program, TheHelpsFitEightyColumns) {
    struct Row {
        const char* args;
        std::vector<const char*> says;
    };
    for (const Row& row : {Row{"--help", {"Developer options", "--play-level W L", "simulate "}},
                           Row{"simulate --help", {"--out DIR", "--languages LIST"}},
                           Row{"simulate -h", {"screenshots|video"}}}) {
        auto r = RunRubblex(row.args);
        EXPECT_EQ(r.exitCode, 0) << row.args << ": " << r.out;
        EXPECT_EQ(testsupport::LinesWiderThan(r.out, 80), std::vector<std::string>()) << row.args;
        for (const char* said : row.says)
            EXPECT_NE(r.out.find(said), std::string::npos) << row.args << ": " << r.out;
    }
}

// A scene that does not exist is said with the names there are, before anything is written.
TEST(Program, AnUnknownSceneListsTheScenesAndWritesNothing) {
    testsupport::ScratchDir dir;
    for (const std::string& scene : {std::string("Nope"), std::string(5000, 'N')}) {
        auto r = RunRubblex("--headless --frames 5 --data-dir " + dir.File("data") + " --scene " +
                            scene);
        EXPECT_EQ(r.exitCode, 2) << r.out.substr(0, 300);
        EXPECT_NE(r.out.find("rubblex: there is no scene named '"), std::string::npos)
            << r.out.substr(0, 300);
        for (const char* name : {"Start", "Settings", "World_00", "Level_05"})
            EXPECT_NE(r.out.find(name), std::string::npos) << r.out.substr(0, 300);
        std::string names = r.out.substr(r.out.find('\n') + 1);  // after the line of the name
        EXPECT_EQ(testsupport::LinesWiderThan(names, 80), std::vector<std::string>());
        EXPECT_FALSE(std::filesystem::exists(dir.File("data")));
    }
}

// A file or folder the program cannot use is named with the system's reason, once, and the run
// ends with its exit code.
TEST(Program, FileErrorsNameTheReasonOnce) {
    testsupport::ScratchDir dir;
    WriteFile(dir.File("taps.journal"), "0.1 down 100 200\n0.15 up 100 200\n");
    WriteFile(dir.File("a-file"), "not a folder");
    std::string data = " --headless --frames 30 --data-dir " + dir.File("data");
    std::string missing = dir.File("no/such.journal");
    const std::string noFile = std::strerror(ENOENT), full = std::strerror(ENOSPC);
    struct Row {
        std::string args;
        int exitCode;
        std::string says;
    };
    for (const Row& row : {
             Row{"--input " + missing + data, 2,
                 "cannot read the input journal '" + missing + "': " + noFile},
             Row{"--record " + missing + data, 1,
                 "cannot write the input journal '" + missing + "': " + noFile},
             Row{"--record /dev/full" + data, 1,
                 "cannot write the input journal '/dev/full': " + full},
             // the taps' lines fail as they are written, during the session
             Row{"--record /dev/full --input " + dir.File("taps.journal") + data, 1,
                 "cannot write the input journal '/dev/full': " + full},
             Row{"--screenshot /dev/full" + data, 1,
                 "cannot write the screenshot '/dev/full': " + full},
             Row{"--headless --frames 1 --data-dir " + dir.File("a-file/data"), 1,
                 "cannot create the data folder '" + dir.File("a-file/data") + "': "},
         }) {
        auto r = RunRubblex(row.args);
        EXPECT_EQ(r.exitCode, row.exitCode) << row.args << ": " << r.out;
        size_t said = r.out.find(row.says);
        EXPECT_NE(said, std::string::npos) << row.args << ": " << r.out;
        if (said != std::string::npos) {
            EXPECT_EQ(r.out.find(row.says, said + 1), std::string::npos) << "said twice: " << r.out;
        }
    }
}

TEST(Program, AJournalMayBeginWithAByteOrderMark) {
    testsupport::ScratchDir dir;
    // The literal is split after the mark because a hex escape takes in as many hex digits as
    // follow: in one piece, the 0 of "0.1" would become part of \xBF.
    WriteFile(dir.File("bom.journal"),
              "\xEF\xBB\xBF"
              "0.1 down 100 200\n0.15 up 100 200\n");
    auto r = RunRubblex("--headless --frames 30 --scene DevTouches --data-dir " + dir.File("d") +
                        " --input " + dir.File("bom.journal"));
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_NE(r.out.find("touch 0 began 100 200"), std::string::npos) << r.out;
}

TEST(Program, ASecondGameOnOneDataFolderStops) {
    testsupport::ScratchDir dir;
    std::string data = dir.File("data");
    std::filesystem::create_directories(data);
    // The first game holds the folder while it runs (in the background, by the shell).
    std::string first = std::string(RUBBLEX_EXE) + " --headless --frames 100000 --data-dir " +
                        data + " >/dev/null 2>&1 & echo $! > " + dir.File("pid");
    ASSERT_EQ(std::system(first.c_str()), 0);
    auto held = [&] { return FolderLocked(data); };
    // Waits up to 5 s, 500 times 10 ms; starting the second game earlier could let it take the
    // folder first.
    for (int i = 0; i < 500 && !held(); ++i)  // until the first game holds the folder
        usleep(10000);
    auto second = RunRubblex("--headless --frames 5 --data-dir " + data);
    std::ifstream pidFile(dir.File("pid"));
    int pid = 0;
    pidFile >> pid;
    // Must hold before the kill: process id 0 would signal the test's own process group.
    ASSERT_GT(pid, 0);
    kill(pid, SIGTERM);
    EXPECT_EQ(second.exitCode, 1) << second.out;
    EXPECT_NE(second.out.find("already running"), std::string::npos) << second.out;
    // The game is the shell's child, not ours, so waitpid cannot wait for it; the released lock
    // shows that it has ended.
    for (int i = 0; i < 500 && held(); ++i)
        usleep(10000);
    auto after = RunRubblex("--headless --frames 5 --data-dir " + data);  // free again
    EXPECT_EQ(after.exitCode, 0) << after.out;
}

TEST(Program, ADataFolderThatLooksLikeAUriIsAPlainFolder) {
    testsupport::ScratchDir dir;
    // Put unescaped into an SQLite URI, the part after "?" would be read as a parameter, and
    // mode=memory would leave no prefs.db on disk.
    std::string data = dir.File("file:store?mode=memory");
    auto r = RunRubblex("--headless --frames 5 --data-dir '" + data + "'");
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_TRUE(std::filesystem::exists(data + "/prefs.db"));
}

// SIGTERM or SIGINT ends a run that would go on for hours after the frame, as closing the window
// does: exit code 0, the store closed (its write-ahead log folded in and gone, the session's
// values there), the folder's lock let go, and the screenshot of the last frame written.
TEST(Program, ASignalEndsTheRunPromptlyAndCleanly) {
    struct Row {
        int signal;
        bool screenshot;
    };
    for (Row row : {Row{SIGTERM, false}, Row{SIGINT, false}, Row{SIGTERM, true}}) {
        SCOPED_TRACE(std::string(strsignal(row.signal)) + (row.screenshot ? ", offscreen" : ""));
        testsupport::ScratchDir dir;
        std::string data = dir.File("data");
        std::vector<std::string> args{"--headless", "--frames", "100000000",
                                      "--data-dir", data,       "--verbose"};
        if (row.screenshot)
            args.insert(args.end(), {"--screenshot", dir.File("last.png")});
        pid_t pid = StartRubblex(args, dir.File("out"));
        ASSERT_GT(pid, 0);
        // Signalled once its first scene runs (a slow machine may take seconds to get there).
        if (!WaitUntil(30.0, [&] {
                return ReadFile(dir.File("out")).find("\" started") != std::string::npos;
            })) {
            KillAndReap(pid);
            FAIL() << "the first scene never started: " << ReadFile(dir.File("out"));
        }
        ASSERT_TRUE(FolderLocked(data)) << "the game does not hold its data folder";
        kill(pid, row.signal);
        std::optional<int> status = WaitFor(pid, 10.0);
        if (!status) {
            KillAndReap(pid);
            FAIL() << "still running 10 s after the signal";
        }
        std::string out = ReadFile(dir.File("out"));
        ASSERT_TRUE(WIFEXITED(*status)) << "ended by a signal: " << out;
        EXPECT_EQ(WEXITSTATUS(*status), 0) << out;
        EXPECT_FALSE(FolderLocked(data));
        EXPECT_FALSE(std::filesystem::exists(data + "/prefs.db-wal"));
        {
            platform::Engine engine;  // a run of its own that reads the store the program left
            ASSERT_TRUE(platform::Prefs::Open(data + "/prefs.db"));
            EXPECT_EQ(platform::Prefs::GetInt("misc/numappstarts", 0), 1);
            platform::Prefs::Close();
        }
        EXPECT_EQ(row.screenshot, std::filesystem::exists(dir.File("last.png")));
    }
}

// A link tapped in a real window reaches the desktop's opener, here a fake xdg-open found first
// on PATH that writes down its argument; a headless run with the same opener only logs it.
TEST(Program, LinksReachTheDesktopsOpenerFromAWindowOnly) {
    testsupport::ScratchDir dir;
    std::string opened = dir.File("opened.txt");
    std::filesystem::create_directories(dir.File("bin"));
    WriteFile(dir.File("bin/xdg-open"), "#!/bin/sh\nprintf '%s\\n' \"$@\" >> '" + opened + "'\n");
    std::filesystem::permissions(dir.File("bin/xdg-open"), std::filesystem::perms::owner_all);
    const char* systemPath = std::getenv("PATH");
    std::string path = "PATH=" + dir.File("bin") + ":" + (systemPath ? systemPath : "/usr/bin");
    std::string journal = dir.File("rate.txt");
    WriteFile(journal, "1.0 tap Canvas/Card/Rate\n");  // the feedback screen's store page

    auto headless = testsupport::RunProgram(path + " " + RUBBLEX_EXE,
                                            "--headless --frames 120 --scene Feedback --verbose "
                                            "--data-dir " +
                                                dir.File("headless") + " --input " + journal);
    ASSERT_EQ(headless.exitCode, 0) << headless.out;
    size_t logged = headless.out.find("OpenURL: ");
    ASSERT_NE(logged, std::string::npos) << headless.out;
    std::string url = headless.out.substr(logged + 9, headless.out.find('\n', logged) - logged - 9);
    EXPECT_FALSE(std::filesystem::exists(opened)) << "a headless run started the opener";

    pid_t pid = StartRubblex(
        {"--scene", "Feedback", "--data-dir", dir.File("window"), "--input", journal, "--verbose"},
        dir.File("out"), {path, "SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"});
    ASSERT_GT(pid, 0);
    bool reached = WaitUntil(30.0, [&] { return !ReadFile(opened).empty(); });
    kill(pid, SIGTERM);
    if (!WaitFor(pid, 10.0))
        KillAndReap(pid);
    ASSERT_TRUE(reached) << "the opener was never started: " << ReadFile(dir.File("out"));
    WaitUntil(5.0, [&] { return ReadFile(opened).find('\n') != std::string::npos; });
    EXPECT_EQ(ReadFile(opened), url + "\n");
}
