#pragma once
// Input journals: a plain-text list of input events at their times, one a line:
//
//   <seconds> <kind> <x> <y> [<touch index>]
//
// seconds since start-up (real time of the frame loop); kind `down`, `move` or `up` for a touch,
// `back` for the back key, `wheel` with the amount in x; x and y in pixels from the bottom-left
// corner; touch index 0 when left out; `#` starts a comment. With the same seed, replaying a
// recorded journal replays the session exactly.
//
//   <seconds> tap <object path>
//
// taps (down, then up) the screen centre of a UI element or 3D object named by its path
// ("CommonUi/LevelMenu/Resume"; "/Root/Child" from a root; "Solutions/SolutionButton[1]" for the
// second child of that name). The program resolves the path when the tap is due; an object that
// is not there stops the run.
//
//   <seconds> tap? <object path>
//
// the same tap when the object shows at that moment, and nothing when it does not: scripted play
// that does not know which screen it is on (a long soak) taps what each screen would need.
//
// A recorded journal begins with its run, in lines of their own that older readers take for
// comments (each is optional):
//
//   #! seed 11                                   the random seed of the run
//   #! store 3f9a0c2e11b47d65                    the fingerprint of the store it started on
//   #! clock 0 2027-01-05T00:54:25+01:00 123     a wall-clock reading at a frame time
//
// A replay takes the seed, refuses a store with another fingerprint, and reads the wall clock
// from the clock lines (one at the start; one more wherever the device's clock went ahead).
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/input/Input.h"
#include "platform/time/WallClock.h"

namespace platform {

struct JournalEntry {
    double time = 0.0;
    InputEvent event;
    std::string tapPath;      // a named tap: the object whose centre is tapped
    bool tapIfShown = false;  // "tap?": left out when the object does not show
    int line = 0;             // the journal line it came from
};

// What a journal's "#!" lines say about the run it was recorded in.
struct JournalRun {
    std::optional<uint64_t> seed;
    std::optional<uint64_t> store;  // Prefs::Fingerprint of the starting store
    std::vector<WallClockAnchor> clock;

    friend bool operator==(const JournalRun&, const JournalRun&) = default;
};

struct JournalParseResult {
    std::vector<JournalEntry> entries;
    JournalRun run;
    std::string error;  // "line N: ..." when the text is malformed
    bool ok() const { return error.empty(); }
};

JournalParseResult ParseInputJournal(const std::string& text);
// One journal line (no newline); times are written so that they read back exactly.
std::string FormatJournalEntry(const JournalEntry& entry);
// The "#!" lines of a run (no newline at their end).
std::string FormatJournalSeed(uint64_t seed);
std::string FormatJournalStore(uint64_t fingerprint);
std::string FormatJournalClock(const WallClockAnchor& anchor);

// Feeds a journal into the engine's input at the events' times.
class JournalPlayer {
  public:
    // The screen point of an object path, or none when no such object shows.
    using TapResolver = std::function<std::optional<Vector2>(const std::string& path)>;

    explicit JournalPlayer(std::vector<JournalEntry> entries, TapResolver resolver = {});
    ~JournalPlayer();
    bool finished() const { return next_ >= entries_.size(); }
    // "line N: ..." once a named tap found nothing (the engine is asked to quit then).
    const std::string& error() const { return error_; }

  private:
    std::vector<JournalEntry> entries_;
    size_t next_ = 0;
    TapResolver resolver_;
    std::string error_;
};

// Writes every input event the engine applies to a journal file.
class JournalRecorder {
  public:
    // nullptr when the file cannot be written, with `error` saying why. The journal begins
    // with the run's seed and the fingerprint of its store, and the run's wall clock is recorded
    // in it from then on (WallClock::Record).
    static std::unique_ptr<JournalRecorder> Open(const std::string& path, uint64_t seed,
                                                 uint64_t storeFingerprint, std::string& error);
    ~JournalRecorder();
    // Writes out what is left and closes the file; false when any of the journal could not be
    // written (a full disk). A write that failed during the session was said on stderr then,
    // once; otherwise `error` says why.
    bool Finish(std::string& error);

  private:
    JournalRecorder(std::FILE* file, std::string path);
    void WriteLine(const std::string& line);
    // "cannot write the input journal '<path>': <the system's reason>"
    std::string CannotWrite(int errorNumber) const;
    std::FILE* file_;
    std::string path_;
    bool failed_ = false;
};

}  // namespace platform
