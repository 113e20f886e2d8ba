/*
 * Sends each log line to stderr and to the registered sinks, with Info, Warning and Error all
 * ending in Write. The verbose flag gates only stderr: sinks receive Info lines even when it is
 * off.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <map>

namespace platform {
namespace {
struct LogState {
    std::map<int, Log::Sink> sinks;
    int nextId = 1;
    bool verbose = false;
};
// Built on first use, so static objects elsewhere can log while they are being constructed.
LogState& State() {
    static LogState state;
    return state;
}
}  // namespace

void Log::Info(const std::string& line) {
    Write(LogLevel::Info, line);
}
void Log::Warning(const std::string& line) {
    Write(LogLevel::Warning, line);
}
void Log::Error(const std::string& line) {
    Write(LogLevel::Error, line);
}

std::string Log::Quote(std::string_view text) {
    size_t keep = text.size();
    if (keep > MAX_QUOTE) {
        keep = MAX_QUOTE;
        // text[keep] is the first byte dropped. If a two-byte character fills bytes 79 and 80,
        // byte 80 is a continuation byte, so keep falls from 80 to 79 and the whole character
        // goes.
        while (keep > 0 && (static_cast<unsigned char>(text[keep]) & 0xC0) == 0x80)
            --keep;  // not inside a UTF-8 character
    }
    std::string quoted = "'";
    // Line breaks and other control bytes become spaces. Without the cast, UTF-8 bytes would be
    // negative where char is signed, and be blanked too.
    for (char c : text.substr(0, keep))
        quoted += static_cast<unsigned char>(c) < 0x20 ? ' ' : c;
    quoted += "'";
    if (keep < text.size())
        quoted += "... (" + std::to_string(text.size()) + " bytes)";
    return quoted;
}

void Log::Write(LogLevel level, const std::string& line) {
    LogState& s = State();
    if (level != LogLevel::Info || s.verbose) {
        const char* prefix =
            level == LogLevel::Error ? "error: " : (level == LogLevel::Warning ? "warning: " : "");
        std::fprintf(stderr, "rubblex: %s%s\n", prefix, line.c_str());
    }
    // With the copy, a sink added during delivery misses this line, and one removed by an earlier
    // sink still gets it.
    auto sinks = s.sinks;  // a sink may remove itself
    for (auto& [id, sink] : sinks)
        sink(level, line);
}

int Log::AddSink(Sink sink) {
    LogState& s = State();
    s.sinks[s.nextId] = std::move(sink);
    return s.nextId++;
}

void Log::RemoveSink(int id) {
    State().sinks.erase(id);
}
void Log::SetVerbose(bool verbose) {
    State().verbose = verbose;
}

}  // namespace platform
