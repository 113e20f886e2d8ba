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
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/input/Input.h"

namespace platform {

struct JournalEntry {
    double time = 0.0;
    InputEvent event;
    std::string tapPath;      // a named tap: the object whose centre is tapped
    bool tapIfShown = false;  // "tap?": left out when the object does not show
    int line = 0;             // the journal line it came from
};

struct JournalParseResult {
    std::vector<JournalEntry> entries;
    std::string error;  // "line N: ..." when the text is malformed
    bool ok() const { return error.empty(); }
};

JournalParseResult ParseInputJournal(const std::string& text);
// One journal line (no newline); times are written so that they read back exactly.
std::string FormatJournalEntry(const JournalEntry& entry);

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
    // nullptr when the file cannot be written, with `error` saying why.
    static std::unique_ptr<JournalRecorder> Open(const std::string& path, std::string& error);
    ~JournalRecorder();
    // Writes out what is left and closes the file; false when any of the journal could not be
    // written (a full disk). A write that failed during the session was said on stderr then,
    // once; otherwise `error` says why.
    bool Finish(std::string& error);

  private:
    JournalRecorder(std::FILE* file, std::string path);
    // "cannot write the input journal '<path>': <the system's reason>"
    std::string CannotWrite(int errorNumber) const;
    std::FILE* file_;
    std::string path_;
    bool failed_ = false;
};

}  // namespace platform
