#pragma once
// The device's calendar clock: local date and time with its offset from UTC, for what the game
// counts in days (the daily reward) and the consent's date. Frame time never comes from here
// (see Time). Tests and scripted runs may put a fixed reading in place of the device's.
//
// A recorded run (--record) and its replay (--input) share one clock: it follows the run's frame
// clock (real time of the frame) from readings taken at given frame times, so every reading the
// game makes in the replay is the one it made when recorded.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct LocalDateTime {
    int64_t unixSeconds = 0;   // seconds since 1970-01-01T00:00:00Z
    int utcOffsetSeconds = 0;  // local time minus UTC
    int milliseconds = 0;      // 0 to 999 past unixSeconds; the text form leaves it out

    friend bool operator==(const LocalDateTime&, const LocalDateTime&) = default;
};

// A reading of the device's clock at a frame time of the run (seconds since start-up).
struct WallClockAnchor {
    double at = 0.0;
    LocalDateTime reading;

    friend bool operator==(const WallClockAnchor&, const WallClockAnchor&) = default;
};

class WallClock {
  public:
    // The device's reading (to the millisecond), or the one set for tests.
    static LocalDateTime Now();
    // A fixed reading in place of the device's until reset with nullopt.
    static void Set(std::optional<LocalDateTime> reading);

    // From now on the clock reads the latest anchor at or before the frame time (the first one
    // before it) plus the frame time since, to the millisecond: a replay's clock.
    static void Follow(std::vector<WallClockAnchor> anchors);
    // A recorded run's clock: the same, from a reading of the device's clock taken now and a
    // new one whenever the device's clock has gone ahead of it by more than a second (a device
    // that slept, a date set forward). `onAnchor` is told each one; when the clock already
    // follows anchors (a replay being recorded again) it is told those. nullptr ends the
    // recording; the clock goes on from its anchors.
    static void Record(std::function<void(const WallClockAnchor&)> onAnchor);

    // ISO 8601 local time with offset, to the second: "2026-12-24T23:32:37+01:00".
    // Milliseconds are left out.
    static std::string Format(const LocalDateTime& t);
    // Reads that form (an offset of "Z" is read as +00:00); anything else, a date that does not
    // exist or an offset beyond ±18:00 gives nullopt.
    static std::optional<LocalDateTime> Parse(const std::string& text);
};

}  // namespace platform
