/*
 * Tells the date and time for the current run and converts it to and from text. Now prefers a
 * fixed reading, then anchors, then the device's clock. An anchor pairs a frame time with a clock
 * reading, and later readings are that reading plus the frame time elapsed, so replaying the same
 * frame times and anchors gives the same answers. Record creates or hands over anchors, Follow
 * installs them, and Now may add more while recording. Format and Parse rest on the day-count
 * helpers, with seconds kept in UTC and the offset apart.
 */
#include "platform/time/WallClock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "platform/core/Engine.h"

namespace platform {
namespace {

// The run's clock: a fixed reading (tests, scripted runs), anchors it follows (a recorded run or
// its replay), or neither: the device's clock.
struct RunWallClock : EngineService {
    std::optional<LocalDateTime> reading;
    std::vector<WallClockAnchor> anchors;                  // in frame-time order
    std::function<void(const WallClockAnchor&)> onAnchor;  // recording: takes new anchors
};

RunWallClock& Run() {
    return Engine::Current().Service<RunWallClock>();
}

constexpr int64_t AHEAD_MS = 1000;  // the device's clock this far ahead is a new anchor

int64_t Milliseconds(const LocalDateTime& t) {
    return t.unixSeconds * 1000 + t.milliseconds;
}

LocalDateTime FromMilliseconds(int64_t ms, int utcOffsetSeconds) {
    LocalDateTime t;
    // Rounds down for times before 1970 so that milliseconds stay within 0 to 999: -1 ms becomes
    // second -1 and 999 ms.
    t.unixSeconds = ms >= 0 ? ms / 1000 : (ms - 999) / 1000;
    t.milliseconds = static_cast<int>(ms - t.unixSeconds * 1000);
    t.utcOffsetSeconds = utcOffsetSeconds;
    return t;
}

LocalDateTime DeviceNow() {
    using namespace std::chrono;
    auto ms = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    LocalDateTime t = FromMilliseconds(ms, 0);
    std::time_t now = static_cast<std::time_t>(t.unixSeconds);
    std::tm local{};
    // tm_gmtoff is the local offset east of UTC in seconds, daylight saving included. If the
    // conversion fails, the offset stays 0.
    if (localtime_r(&now, &local))
        t.utcOffsetSeconds = static_cast<int>(local.tm_gmtoff);
    return t;
}

// The reading of the anchors at frame time `now`.
LocalDateTime Following(const std::vector<WallClockAnchor>& anchors, double now) {
    // The list must not be empty and must be in time order: the last anchor at or before `now`
    // wins. Before the first anchor, that one is used and the elapsed time is negative, so the
    // reading counts backwards. An anchor at 2.0 read at 3.25 adds 1250 ms.
    const WallClockAnchor* anchor = &anchors.front();
    for (const WallClockAnchor& a : anchors) {
        if (a.at <= now)
            anchor = &a;
    }
    auto since = static_cast<int64_t>(std::llround((now - anchor->at) * 1000.0));
    return FromMilliseconds(Milliseconds(anchor->reading) + since,
                            anchor->reading.utcOffsetSeconds);
}

// Days from 1970-01-01 to a date of the proleptic Gregorian calendar.
int64_t DaysFromCivil(int64_t y, int m, int d) {
    // Years are counted from March, which puts the leap day last, so January and February belong
    // to the year before. 1970-01-01 becomes year 1969, era 4, year of era 369, day of year 306
    // and day of era 135080; 4 * 146097 + 135080 - 719468 is 0.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// The inverse of DaysFromCivil: day 0 gives 1970-01-01.
void CivilFromDays(int64_t z, int64_t& y, int& m, int& d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // Takes out the leap days before dividing by 365. The last term matters on the final day of an
    // era: for 146096 it gives 145999 / 365 = 399, where 146000 would give year 400.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = yoe + era * 400 + (m <= 2);
}

// `m` must be 1 to 12, as it indexes the table; Parse checks that first.
int DaysInMonth(int64_t y, int m) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return m == 2 && leap ? 29 : days[m - 1];
}

// Division in C++ rounds towards zero, so -1 / 86400 is 0; this gives -1, the day before.
int64_t FloorDiv(int64_t a, int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// Reads exactly `count` decimal digits at `pos`.
bool Digits(const std::string& s, size_t pos, size_t count, int& out) {
    // On failure `out` may be untouched or hold part of the number.
    if (pos + count > s.size())
        return false;
    out = 0;
    for (size_t i = pos; i < pos + count; ++i) {
        if (s[i] < '0' || s[i] > '9')
            return false;
        out = out * 10 + (s[i] - '0');
    }
    return true;
}

}  // namespace

LocalDateTime WallClock::Now() {
    Engine* engine = Engine::CurrentOrNull();
    // Neither lookup requires a run, so without an engine or this service the device's clock
    // answers.
    RunWallClock* run = engine ? engine->FindService<RunWallClock>() : nullptr;
    if (run && run->reading)
        return *run->reading;
    if (!run || run->anchors.empty())
        return DeviceNow();
    double now = engine->time().unscaledTime;
    LocalDateTime reading = Following(run->anchors, now);
    if (run->onAnchor) {
        LocalDateTime device = DeviceNow();
        // Only a device clock more than a second ahead, or a changed UTC offset, adds an anchor;
        // one that merely falls behind does not. Returning the device's reading matches what the
        // new anchor gives at this same frame time.
        if (Milliseconds(device) - Milliseconds(reading) > AHEAD_MS ||
            device.utcOffsetSeconds != reading.utcOffsetSeconds) {
            run->anchors.push_back({now, device});
            run->onAnchor(run->anchors.back());
            reading = device;
        }
    }
    return reading;
}

void WallClock::Set(std::optional<LocalDateTime> reading) {
    // nullopt uncovers the anchors or the device's clock again; anchors are kept meanwhile.
    Run().reading = reading;
}

void WallClock::Follow(std::vector<WallClockAnchor> anchors) {
    RunWallClock& run = Run();
    run.anchors = std::move(anchors);
    // The sort is stable, so of two anchors with equal times the one given later still wins in
    // Following.
    std::stable_sort(
        run.anchors.begin(), run.anchors.end(),
        [](const WallClockAnchor& a, const WallClockAnchor& b) { return a.at < b.at; });
}

void WallClock::Record(std::function<void(const WallClockAnchor&)> onAnchor) {
    RunWallClock& run = Run();
    if (!onAnchor) {
        run.onAnchor = nullptr;  // the recording ended; the clock goes on from its anchors
        return;
    }
    if (!run.anchors.empty()) {
        for (const WallClockAnchor& a : run.anchors)
            onAnchor(a);
        return;  // a replay: its anchors decide, the device's clock does not
    }
    // The first anchor ties the current frame time to the device's clock, giving Now a starting
    // point.
    run.anchors.push_back({Engine::Current().time().unscaledTime, DeviceNow()});
    // Called before the move below, which leaves the parameter unusable.
    onAnchor(run.anchors.back());
    run.onAnchor = std::move(onAnchor);
}

std::string WallClock::Format(const LocalDateTime& t) {
    int64_t local = t.unixSeconds + t.utcOffsetSeconds;
    // Rounding down keeps secs within 0 to 86399 before 1970 too: local second -1 is day -1 at
    // 23:59:59. Milliseconds are not written.
    int64_t days = FloorDiv(local, 86400);
    int64_t secs = local - days * 86400;
    int64_t y;
    int m, d;
    CivilFromDays(days, y, m, d);
    int offset = t.utcOffsetSeconds;
    char sign = offset < 0 ? '-' : '+';
    // The sign is already taken, so hours and minutes come from a positive number: -12600 prints
    // as -03:30.
    if (offset < 0)
        offset = -offset;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%04lld-%02d-%02dT%02d:%02d:%02d%c%02d:%02d",
                  static_cast<long long>(y), m, d, static_cast<int>(secs / 3600),
                  static_cast<int>(secs / 60 % 60), static_cast<int>(secs % 60), sign,
                  offset / 3600, offset / 60 % 60);
    return buffer;
}

std::optional<LocalDateTime> WallClock::Parse(const std::string& s) {
    // YYYY-MM-DDTHH:MM:SS then Z or ±HH:MM
    int y, mo, d, h, mi, se;
    // The length check comes first because the later tests index up to s[19].
    if (s.size() < 20 || !Digits(s, 0, 4, y) || s[4] != '-' || !Digits(s, 5, 2, mo) ||
        s[7] != '-' || !Digits(s, 8, 2, d) || s[10] != 'T' || !Digits(s, 11, 2, h) ||
        s[13] != ':' || !Digits(s, 14, 2, mi) || s[16] != ':' || !Digits(s, 17, 2, se))
        return std::nullopt;
    // The month is tested before DaysInMonth uses it. A leap second, written as 60, is refused.
    if (mo < 1 || mo > 12 || d < 1 || d > DaysInMonth(y, mo) || h > 23 || mi > 59 || se > 59)
        return std::nullopt;
    int offset = 0;
    if (s.size() == 20 && s[19] == 'Z') {
        offset = 0;
    } else {
        int oh, om;
        // Offsets reach at most 18 hours either way: +18:00 passes and +18:01 does not.
        if (s.size() != 25 || (s[19] != '+' && s[19] != '-') || !Digits(s, 20, 2, oh) ||
            s[22] != ':' || !Digits(s, 23, 2, om) || om > 59 || oh * 60 + om > 18 * 60)
            return std::nullopt;
        offset = (oh * 3600 + om * 60) * (s[19] == '-' ? -1 : 1);
    }
    LocalDateTime t;
    t.utcOffsetSeconds = offset;
    // The text gives local time, so the offset is subtracted to reach UTC:
    // 1970-01-01T01:00:00+01:00 is second 0.
    t.unixSeconds = DaysFromCivil(y, mo, d) * 86400 + h * 3600 + mi * 60 + se - offset;
    return t;
}

}  // namespace platform
