/*
 * Turns a session's input into lines of text and back, and ties both directions to the running
 * engine. ParseInputJournal reads the text into timed entries and run data, and the Format
 * functions write lines in the form it accepts, so a change to one side needs the same change on
 * the other. JournalPlayer hooks InputState's beforeFrame and injects the entries that are due,
 * while JournalRecorder hooks onApplied and writes each event as it takes effect. Both hooks hold
 * a raw pointer to their object, so they are taken down before that object goes.
 */
#include "platform/input/InputJournal.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/input/InputState.h"

namespace platform {
namespace {
// The whole word must be a number: "12px" stops before its end and is refused, as are an empty
// word, "inf" and "nan".
bool ParseNumber(const std::string& word, double& out) {
    const char* b = word.data();
    const char* e = b + word.size();
    auto [p, ec] = std::from_chars(b, e, out);  // locale independent
    // Positions are kept as floats: a number beyond their range would become infinite.
    return ec == std::errc() && p == e && std::isfinite(out) && std::fabs(out) <= 1e30;
}

std::string Number(double v) {
    char buf[64];
    auto [p, ec] =
        std::to_chars(buf, buf + sizeof buf, v);  // shortest text that reads back exactly
    return ec == std::errc() ? std::string(buf, p) : "0";
}

// A "#!" line's words after the mark; false with `why` when they do not read.
bool ParseRunLine(const std::vector<std::string>& w, JournalRun& run, std::string& why) {
    // The two arms give a temporary string, which the reference keeps alive to the end of the
    // function. An empty "#!" line thus falls through to the "expected" message.
    const std::string& what = w.empty() ? std::string() : w[0];
    if (what == "seed" && w.size() == 2) {
        uint64_t seed = 0;
        auto [p, ec] = std::from_chars(w[1].data(), w[1].data() + w[1].size(), seed);
        if (ec == std::errc() && p == w[1].data() + w[1].size()) {
            // A later seed or store line replaces an earlier one, while clock lines add up.
            run.seed = seed;
            return true;
        }
        why = "bad seed " + Log::Quote(w[1]);
        return false;
    }
    if (what == "store" && w.size() == 2) {
        uint64_t fingerprint = 0;
        auto [p, ec] = std::from_chars(w[1].data(), w[1].data() + w[1].size(), fingerprint, 16);
        // Base 16 takes no "0x" prefix, and the length check demands the leading zeros that
        // FormatJournalStore writes.
        if (ec == std::errc() && p == w[1].data() + w[1].size() && w[1].size() == 16) {
            run.store = fingerprint;
            return true;
        }
        why = "bad store fingerprint " + Log::Quote(w[1]) + " (16 hexadecimal digits)";
        return false;
    }
    if (what == "clock" && w.size() == 4) {
        WallClockAnchor anchor;
        std::optional<LocalDateTime> reading = WallClock::Parse(w[2]);
        double ms = -1;
        if (!ParseNumber(w[1], anchor.at) || anchor.at < 0) {
            why = "bad clock time " + Log::Quote(w[1]);
        } else if (!reading) {
            // The range is tested before the cast to int, so the cast cannot overflow; it then
            // refuses fractions such as 12.5.
            why = "bad clock reading " + Log::Quote(w[2]) + " (2027-01-05T00:54:25+01:00)";
        } else if (!ParseNumber(w[3], ms) || ms < 0 || ms > 999 || ms != static_cast<int>(ms)) {
            why = "bad clock milliseconds " + Log::Quote(w[3]) + " (0 to 999)";
        } else {
            // The milliseconds are set after the reading is copied in, since the copy would
            // overwrite them.
            anchor.reading = *reading;
            anchor.reading.milliseconds = static_cast<int>(ms);
            run.clock.push_back(anchor);
            return true;
        }
        return false;
    }
    why =
        "expected '#! seed <number>', '#! store <fingerprint>' or '#! clock <seconds> "
        "<date and time> <milliseconds>'";
    return false;
}
}  // namespace

JournalParseResult ParseInputJournal(const std::string& text) {
    JournalParseResult result;
    // A byte-order mark that some editors put first is no part of line 1.
    const bool bom = text.rfind("\xEF\xBB\xBF", 0) == 0;
    std::istringstream in(bom ? text.substr(3) : text);
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        // Blank and comment lines count too, so an error names the line an editor shows.
        ++lineNo;
        // Only a line whose first two characters are "#!" is run data. With a space before them it
        // is cut as an ordinary comment below.
        if (line.starts_with("#!")) {
            std::istringstream words(line.substr(2));
            std::vector<std::string> w;
            for (std::string word; words >> word;)
                w.push_back(word);
            std::string why;
            if (!ParseRunLine(w, result.run, why)) {
                result.error = "line " + std::to_string(lineNo) + ": " + why;
                result.entries.clear();
                result.run = {};
                return result;
            }
            continue;
        }
        // The cut comes before the words are split, so a tap path cannot hold a '#' either.
        if (auto hash = line.find('#'); hash != std::string::npos)
            line.erase(hash);
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string word; words >> word;)
            w.push_back(word);
        if (w.empty())
            continue;
        // One bad line voids the whole journal: entries and run data read so far are dropped, so a
        // caller never gets half a session.
        auto fail = [&](const std::string& why) {
            result.error = "line " + std::to_string(lineNo) + ": " + why;
            result.entries.clear();
            result.run = {};
            return result;
        };
        if (w.size() >= 2 && (w[1] == "tap" || w[1] == "tap?")) {
            JournalEntry entry;
            entry.line = lineNo;
            entry.tapIfShown = w[1] == "tap?";
            if (!ParseNumber(w[0], entry.time) || entry.time < 0)
                return fail("bad time " + Log::Quote(w[0]));
            // The path is the rest of the line: object names may hold spaces.
            size_t at = line.find(w[1], line.find(w[0]) + w[0].size());
            // The search for the kind starts after the time word. For "1.5 tap A B" it is found at
            // 4, the rest is " A B", and trimming leaves "A B" with its inner space.
            std::string path = line.substr(at + w[1].size());
            size_t b = path.find_first_not_of(" \t\r");
            size_t e = path.find_last_not_of(" \t\r");
            if (b == std::string::npos)
                return fail("expected <seconds> " + w[1] + " <object path>");
            entry.tapPath = path.substr(b, e - b + 1);
            // Equal times are allowed and keep their order in the file. JournalPlayer needs this
            // order, because it stops at the first entry that is not yet due.
            if (!result.entries.empty() && entry.time < result.entries.back().time)
                return fail("time goes backwards");
            result.entries.push_back(entry);
            continue;
        }
        // Every kind but the taps needs x and y, so the back key is written as "2 back 0 0".
        if (w.size() < 4 || w.size() > 5)
            return fail("expected <seconds> <kind> <x> <y> [<touch index>]");
        JournalEntry entry;
        double x = 0, y = 0, touch = 0;
        if (!ParseNumber(w[0], entry.time) || entry.time < 0)
            return fail("bad time " + Log::Quote(w[0]));
        if (!ParseNumber(w[2], x))
            return fail("bad x " + Log::Quote(w[2]));
        if (!ParseNumber(w[3], y))
            return fail("bad y " + Log::Quote(w[3]));
        if (w.size() == 5) {
            if (!ParseNumber(w[4], touch) || touch < 0 || touch > 9 ||
                touch != static_cast<int>(touch))
                return fail("bad touch index " + Log::Quote(w[4]) + " (0 to 9)");
        }
        const std::string& kind = w[1];
        if (kind == "down")
            entry.event.kind = InputEvent::Kind::Down;
        else if (kind == "move")
            entry.event.kind = InputEvent::Kind::Move;
        else if (kind == "up")
            entry.event.kind = InputEvent::Kind::Up;
        else if (kind == "back")
            entry.event.kind = InputEvent::Kind::Back;
        else if (kind == "wheel")
            entry.event.kind = InputEvent::Kind::Wheel;
        else
            return fail("unknown kind " + Log::Quote(kind) +
                        " (down, move, up, back, wheel, tap or tap?)");
        if (!result.entries.empty() && entry.time < result.entries.back().time)
            return fail("time goes backwards");
        // ParseNumber's 1e30 limit keeps both values within a float's range here.
        entry.event.position = {static_cast<float>(x), static_cast<float>(y)};
        entry.event.touch = static_cast<int>(touch);
        entry.line = lineNo;
        result.entries.push_back(entry);
    }
    return result;
}

// Gives an empty string for events that have no journal form; the recorder then writes no line.
std::string FormatJournalEntry(const JournalEntry& entry) {
    const InputEvent& e = entry.event;
    const char* kind = "down";
    switch (e.kind) {
        case InputEvent::Kind::Down:
            kind = "down";
            break;
        case InputEvent::Kind::Move:
            kind = "move";
            break;
        case InputEvent::Kind::Up:
            kind = "up";
            break;
        case InputEvent::Kind::Back:
            kind = "back";
            break;
        case InputEvent::Kind::Wheel:
            kind = "wheel";
            break;
        case InputEvent::Kind::KeyDown:
        case InputEvent::Kind::KeyUp:
            return "";  // keys other than back are not journalled
    }
    // A float position is widened to double first, so 0.1f is written as 0.10000000149011612 and
    // reads back as the same float.
    std::string line =
        Number(entry.time) + " " + kind + " " + Number(e.position.x) + " " + Number(e.position.y);
    // Touch 0 is left out because the parser assumes it when the fifth word is absent.
    if (e.touch != 0)
        line += " " + std::to_string(e.touch);
    return line;
}

std::string FormatJournalSeed(uint64_t seed) {
    return "#! seed " + std::to_string(seed);
}

// Pads to 16 digits, the length ParseRunLine insists on: 255 becomes 00000000000000ff. The
// buffer's 17th byte is the closing null.
std::string FormatJournalStore(uint64_t fingerprint) {
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(fingerprint));
    return std::string("#! store ") + hex;
}

std::string FormatJournalClock(const WallClockAnchor& anchor) {
    return "#! clock " + Number(anchor.at) + " " + WallClock::Format(anchor.reading) + " " +
           std::to_string(anchor.reading.milliseconds);
}

JournalPlayer::JournalPlayer(std::vector<JournalEntry> entries, TapResolver resolver)
    : entries_(std::move(entries)), resolver_(std::move(resolver)) {
    Engine::Current().Service<InputState>().beforeFrame = [this](double now) {
        // All entries due by now go in during one frame: at 1.02, those at 1.00 and 1.01 are both
        // injected. Once error_ is set, nothing more is played.
        while (error_.empty() && next_ < entries_.size() && entries_[next_].time <= now) {
            const JournalEntry& entry = entries_[next_];
            // Stepping on first means a skipped or failed tap is not tried again next frame.
            ++next_;
            if (entry.tapPath.empty()) {
                InputInjector::Inject(entry.event);
                continue;
            }
            std::optional<Vector2> point;
            // Without a resolver no tap finds a point, so "tap?" is skipped and "tap" ends the
            // run.
            if (resolver_)
                point = resolver_(entry.tapPath);
            if (!point && entry.tapIfShown)
                continue;  // nothing shows there now: this tap is left out
            if (!point) {
                error_ = "line " + std::to_string(entry.line) + ": nothing to tap at " +
                         Log::Quote(entry.tapPath);
                Engine::Current().Quit();
                return;
            }
            InputInjector::TouchDown(0, *point);
            InputInjector::TouchUp(0, *point);
        }
    };
}

JournalPlayer::~JournalPlayer() {
    // The engine may already be gone when the player is destroyed; then there is no hook to clear.
    if (Engine* e = Engine::CurrentOrNull())
        e->Service<InputState>().beforeFrame = nullptr;
}

std::unique_ptr<JournalRecorder> JournalRecorder::Open(const std::string& path, uint64_t seed,
                                                       uint64_t storeFingerprint,
                                                       std::string& error) {
    // Mode "w" empties a journal already at this path.
    std::FILE* f = std::fopen(path.c_str(), "w");
    if (!f) {
        error = "cannot write the input journal " + Log::Quote(path) + ": " + std::strerror(errno);
        return nullptr;
    }
    std::fputs("# rubblex input journal: <seconds> <kind> <x> <y> [<touch index>]\n", f);
    // The constructor is private, so std::make_unique could not call it.
    auto recorder = std::unique_ptr<JournalRecorder>(new JournalRecorder(f, path));
    recorder->WriteLine(FormatJournalSeed(seed));
    recorder->WriteLine(FormatJournalStore(storeFingerprint));
    // The plain pointer stays valid when the unique_ptr is handed to the caller, since the
    // recorder itself does not move.
    JournalRecorder* self = recorder.get();
    WallClock::Record([self](const WallClockAnchor& a) { self->WriteLine(FormatJournalClock(a)); });
    return recorder;
}

JournalRecorder::JournalRecorder(std::FILE* file, std::string path)
    : file_(file), path_(std::move(path)) {
    Engine::Current().Service<InputState>().onApplied = [this](const InputEvent& e, double now) {
        std::string line = FormatJournalEntry({now, e});
        if (!line.empty())
            WriteLine(line);
    };
}

void JournalRecorder::WriteLine(const std::string& line) {
    if (!file_ || failed_)
        return;
    std::fputs(line.c_str(), file_);
    std::fputc('\n', file_);
    // a killed session keeps what it recorded
    if (std::fflush(file_) != 0) {
        // From here WriteLine returns at once, so a full disk is reported once and not for every
        // event.
        failed_ = true;
        Log::Error(CannotWrite(errno) + "; the rest of the session is not recorded");
    }
}

// An error number of 0 is replaced by EIO, as the system's text for 0 would not describe a
// failure.
std::string JournalRecorder::CannotWrite(int errorNumber) const {
    return "cannot write the input journal " + Log::Quote(path_) + ": " +
           std::strerror(errorNumber ? errorNumber : EIO);
}

JournalRecorder::~JournalRecorder() {
    // Both hooks come down before the file is closed, so no late event is written to a closed
    // file.
    if (Engine* e = Engine::CurrentOrNull()) {
        e->Service<InputState>().onApplied = nullptr;
        WallClock::Record(nullptr);
    }
    // Null after Finish, which has closed the file already.
    if (file_)
        std::fclose(file_);
}

// Call it at most once: it uses file_ without a null check and leaves it null.
bool JournalRecorder::Finish(std::string& error) {
    if (Engine* e = Engine::CurrentOrNull()) {
        e->Service<InputState>().onApplied = nullptr;
        WallClock::Record(nullptr);
    }
    // ferror reports an earlier failure without setting errno, so a stale value is cleared first.
    // If writeError then stays 0, the second ferror test still marks the journal as not whole.
    errno = 0;
    int writeError = std::fflush(file_) != 0 || std::ferror(file_) ? errno : 0;
    bool whole = writeError == 0 && !std::ferror(file_);
    // fclose stands first in the condition so that the file is closed in every case; its error
    // counts only when none came before.
    if (std::fclose(file_) != 0 && whole) {
        writeError = errno;
        whole = false;
    }
    file_ = nullptr;
    if (whole && !failed_)
        return true;
    // Empty after a failure during the session, because WriteLine has logged that one.
    error = failed_ ? "" : CannotWrite(writeError) + "; it is not whole";
    return false;
}

}  // namespace platform
