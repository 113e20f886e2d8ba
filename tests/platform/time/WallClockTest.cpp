// The calendar clock's text form: ISO 8601 local time with its offset, read back exactly, and
// every other text refused; the clock of a recorded run and its replay.
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/time/WallClock.h"

using platform::LocalDateTime;
using platform::WallClock;

TEST(WallClock, FormatsLocalTimeWithItsOffset) {
    platform::Engine engine;  // this test's run
    struct Case {
        LocalDateTime t;
        const char* text;
    } cases[] = {
        {{0, 0}, "1970-01-01T00:00:00+00:00"},
        {{1798155157, 3600}, "2026-12-25T00:32:37+01:00"},  // past midnight locally
        {{1798155157, -5 * 3600 - 1800}, "2026-12-24T18:02:37-05:30"},
        {{951782400, 0}, "2000-02-29T00:00:00+00:00"},  // a leap day
        {{-1, 0}, "1969-12-31T23:59:59+00:00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WallClock::Format(c.t), c.text);
        auto back = WallClock::Parse(c.text);
        ASSERT_TRUE(back) << c.text;
        EXPECT_EQ(*back, c.t) << c.text;
    }
}

TEST(WallClock, ReadsZuluAsUtc) {
    platform::Engine engine;  // this test's run
    auto t = WallClock::Parse("2026-12-24T23:32:37Z");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->unixSeconds, 1798155157);
    EXPECT_EQ(t->utcOffsetSeconds, 0);
}

TEST(WallClock, RefusesEveryOtherText) {
    platform::Engine engine;  // this test's run
    for (const char* text : {
             "",
             "garbage",
             "12/24/2026 11:32:37 PM",     // a culture's general form
             "24.12.2026 23:32:37",        // another one
             "2026-12-24 23:32:37+00:00",  // no T
             "2026-12-24T23:32:37",        // no offset
             "2026-12-24T23:32+00:00",     // no seconds
             "2026-13-01T00:00:00+00:00",  // month 13
             "2026-02-29T00:00:00+00:00",  // not a leap year
             "2026-12-24T24:00:00+00:00",  // hour 24
             "2026-12-24T23:60:00+00:00",
             "2026-12-24T23:32:37+19:00",   // offset beyond 18 hours
             "2026-12-24T23:32:37+01:00x",  // trailing text
             "２０２６-12-24T23:32:37+00:00",
         })
        EXPECT_FALSE(WallClock::Parse(text)) << text;
}

TEST(WallClock, AFixedReadingStandsInForTheDevice) {
    platform::Engine engine;  // this test's run
    WallClock::Set(LocalDateTime{1798155157, 3600});
    EXPECT_EQ(WallClock::Now(), (LocalDateTime{1798155157, 3600}));
    WallClock::Set(std::nullopt);
    EXPECT_GT(WallClock::Now().unixSeconds, 1700000000);
}

// A replay's clock: the latest anchor at or before the frame time plus the frame time since, to
// the millisecond, in the anchor's offset; a fixed reading still comes first.
TEST(WallClock, AReplayFollowsItsAnchorsWithTheFrameClock) {
    platform::Engine engine;                    // this test's run: frames of 1/60 s
    LocalDateTime noon{1798196400, 3600, 900};  // 2026-12-25T12:00:00.900+01:00
    LocalDateTime later{1798200000, 0, 0};      // an hour on, the offset changed
    WallClock::Follow({{2.0, later}, {0.0, noon}});
    EXPECT_EQ(WallClock::Now(), noon);
    for (int f = 0; f < 30; ++f)  // half a second: past the next whole second
        engine.Step();
    EXPECT_EQ(WallClock::Now(), (LocalDateTime{1798196401, 3600, 400}));
    EXPECT_EQ(WallClock::Format(WallClock::Now()), "2026-12-25T12:00:01+01:00");
    for (int f = 0; f < 120; ++f)
        engine.Step();
    EXPECT_EQ(WallClock::Now(), (LocalDateTime{1798200000, 0, 500}));
    WallClock::Set(noon);
    EXPECT_EQ(WallClock::Now(), noon);
}

// A recorded run's clock starts from the device's reading, tells each anchor, and a recording of
// a replay tells the replay's anchors and never reads the device.
TEST(WallClock, ARecordedRunTellsItsAnchors) {
    {
        platform::Engine engine;
        std::vector<platform::WallClockAnchor> told;
        WallClock::Record([&](const platform::WallClockAnchor& a) { told.push_back(a); });
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told[0].at, 0.0);
        engine.Step();
        LocalDateTime now = WallClock::Now();  // the anchor plus a frame: the device is behind it
        int64_t ms = (now.unixSeconds - told[0].reading.unixSeconds) * 1000 + now.milliseconds -
                     told[0].reading.milliseconds;
        EXPECT_EQ(ms, 17);
        EXPECT_EQ(told.size(), 1u);
        WallClock::Record(nullptr);  // the recording ends, the clock goes on
        EXPECT_EQ(WallClock::Now(), now);
    }
    platform::Engine engine;
    LocalDateTime noon{1798196400, 3600, 0};
    WallClock::Follow({{0.0, noon}});
    std::vector<platform::WallClockAnchor> told;
    WallClock::Record([&](const platform::WallClockAnchor& a) { told.push_back(a); });
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].reading, noon);
}
