#pragma once
// The engine's log: every line goes to stderr and to the sinks that listen (the framework's
// in-memory debug log is one).
#include <functional>
#include <string>
#include <string_view>

namespace platform {

enum class LogLevel { Info, Warning, Error };

struct Log {
    using Sink = std::function<void(LogLevel, const std::string&)>;
    static void Info(const std::string& line);
    static void Warning(const std::string& line);
    static void Error(const std::string& line);
    static void Write(LogLevel level, const std::string& line);
    // Returns an id for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
    // Info lines are quiet unless switched on (tests and scripted runs keep stderr clean).
    static void SetVerbose(bool verbose);
    // Text from a file or the command line as a message quotes it: in single quotes, on one
    // line, at most MAX_QUOTE bytes (cut at a character, "..." and the whole size after it).
    static constexpr size_t MAX_QUOTE = 80;
    static std::string Quote(std::string_view text);
};

}  // namespace platform
