#pragma once
// The device's calendar clock: local date and time with its offset from UTC, for what the game
// counts in days (the daily reward). Frame time never comes from here (see Time). Tests and
// scripted runs may put a fixed reading in place of the device's.
#include <cstdint>
#include <optional>
#include <string>

namespace platform {

struct LocalDateTime {
    int64_t unixSeconds = 0;   // seconds since 1970-01-01T00:00:00Z
    int utcOffsetSeconds = 0;  // local time minus UTC
    int milliseconds = 0;      // 0 to 999 past unixSeconds; the text form leaves it out

    friend bool operator==(const LocalDateTime&, const LocalDateTime&) = default;
};

class WallClock {
  public:
    // The device's reading (to the millisecond), or the one set for tests.
    static LocalDateTime Now();
    // A fixed reading in place of the device's until reset with nullopt.
    static void Set(std::optional<LocalDateTime> reading);

    // ISO 8601 local time with offset, to the second: "2026-12-24T23:32:37+01:00".
    // Milliseconds are left out.
    static std::string Format(const LocalDateTime& t);
    // Reads that form (an offset of "Z" is read as +00:00); anything else, a date that does not
    // exist or an offset beyond ±18:00 gives nullopt.
    static std::optional<LocalDateTime> Parse(const std::string& text);
};

}  // namespace platform
