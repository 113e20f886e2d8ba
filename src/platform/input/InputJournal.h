#pragma once
// Input journals: a plain-text list of input events at their times, one a line:
//
//   <seconds> <kind> <x> <y> [<touch index>]
//
// seconds since start-up (real time of the frame loop); kind `down`, `move` or `up` for a touch,
// `back` for the back key, `wheel` with the amount in x; x and y in pixels from the bottom-left
// corner; touch index 0 when left out; `#` starts a comment. With the same seed, replaying a
// recorded journal replays the session exactly.
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/input/Input.h"

namespace platform {

struct JournalEntry {
    double time = 0.0;
    InputEvent event;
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
    explicit JournalPlayer(std::vector<JournalEntry> entries);
    ~JournalPlayer();
    bool finished() const { return next_ >= entries_.size(); }

  private:
    std::vector<JournalEntry> entries_;
    size_t next_ = 0;
};

// Writes every input event the engine applies to a journal file.
class JournalRecorder {
  public:
    // nullptr with a message on stderr when the file cannot be written.
    static std::unique_ptr<JournalRecorder> Open(const std::string& path);
    ~JournalRecorder();

  private:
    explicit JournalRecorder(std::FILE* file);
    std::FILE* file_;
};

}  // namespace platform
