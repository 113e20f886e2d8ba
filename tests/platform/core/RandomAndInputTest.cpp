/*
 * Checks the seeded random numbers, the turning of injected events into the input seen per frame,
 * and the journal text that replays such events. Events wait in order until the engine steps;
 * Input then shows the state of that frame. Journal text is parsed into timed entries, a player
 * feeds them to the engine as its time passes, and the format functions turn entries back into
 * text. Tests that play a journal from the start begin with a new engine.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/input/InputJournal.h"
#include "platform/input/InputState.h"
#include "platform/random/Random.h"
#include "support/EngineFixture.h"

using namespace platform;

TEST(Random, BoundsAndSeeds) {
    Engine engine;  // this test's run
    Random::InitState(7);
    // One counter for each of 2, 3, 4 and 5. With 20000 draws about 5000 fall on each, so the
    // limit of 4000 below leaves wide room for chance.
    std::vector<int> seen(4, 0);
    bool realLow = false, realHigh = false;
    for (int i = 0; i < 20000; ++i) {
        int v = Random::Range(2, 6);  // 2 .. 5
        ASSERT_GE(v, 2);
        ASSERT_LT(v, 6);
        ++seen[v - 2];
        float f = Random::Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        // The float range may return its upper bound, while the whole-number range above never
        // does.
        ASSERT_LE(f, 1.0f);
        // Each end zone is 0.001 wide in a range of 2, so about 10 of the 20000 draws should hit
        // it.
        realLow |= f < -0.999f;
        realHigh |= f > 0.999f;
        ASSERT_LE(Random::insideUnitSphere().sqrMagnitude(), 1.0f);
    }
    for (int n : seen)
        EXPECT_GT(n, 4000);
    EXPECT_TRUE(realLow && realHigh);
    // An empty range, and a reversed one on the next line, give the first argument back.
    EXPECT_EQ(Random::Range(3, 3), 3);
    EXPECT_EQ(Random::Range(5, 1), 5);

    Random::InitState(42);
    std::vector<int> a, b;
    for (int i = 0; i < 10; ++i)
        a.push_back(Random::Range(0, 1000));
    // Seeding again with the same number must restart the same sequence, whatever was drawn in
    // between.
    Random::InitState(42);
    for (int i = 0; i < 10; ++i)
        b.push_back(Random::Range(0, 1000));
    EXPECT_EQ(a, b);
}

namespace {
class InputFrames : public testsupport::EngineTest {
  protected:
    // The phases of the current frame's touches, in the order Input lists them.
    std::vector<TouchPhase> Phases() {
        std::vector<TouchPhase> out;
        for (const Touch& t : Input::touches())
            out.push_back(t.phase);
        return out;
    }
};
}  // namespace

TEST_F(InputFrames, TouchPhasesAcrossFrames) {
    // This only queues the event; the touch appears when the next frame applies it.
    InputInjector::TouchDown(0, {10, 20});
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // The first touch also reads as mouse button 0.
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    Frames(1);
    // With no new event a held touch turns from Began to Stationary by itself.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    InputInjector::TouchMove(0, {15, 30});
    InputInjector::TouchDown(1, {100, 100});
    Frames(1);
    EXPECT_EQ(Phases(), (std::vector<TouchPhase>{TouchPhase::Moved, TouchPhase::Began}));
    // The distance from the last place: (15 - 10, 30 - 20).
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(5, 10));
    InputInjector::TouchUp(0, {15, 30});
    Frames(1);
    EXPECT_EQ(Phases(), (std::vector<TouchPhase>{TouchPhase::Ended, TouchPhase::Stationary}));
    Frames(1);
    // An ended touch is shown for one frame and then leaves the list. Finger 1 moves up to index
    // 0, so an index is not a finger id.
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
}

TEST_F(InputFrames, ATapWithinOneFrameIsNotLost) {
    InputInjector::TouchDown(0, {1, 1});
    // Both events arrive before a single frame. The up is held back to the next frame, so the game
    // sees Began and Ended one after the other.
    InputInjector::TouchUp(0, {1, 1});
    InputInjector::Back();
    InputInjector::Wheel(2.0f);
    Frames(1);
    EXPECT_EQ(Phases(), (std::vector<TouchPhase>{TouchPhase::Began}));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));  // waits behind the touch
    Frames(1);
    EXPECT_EQ(Phases(), (std::vector<TouchPhase>{TouchPhase::Ended}));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_EQ(Input::mouseScrollDelta().y, 2.0f);
    Frames(1);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    // Back sends no release of its own: the key goes down for one frame and comes up in the next.
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
}

TEST(InputJournal, ParsesAndReportsTheBadLine) {
    // Comment lines, blank lines and a comment after an entry are skipped, which leaves five
    // entries. The last number, the touch index, may be left out.
    auto ok = ParseInputJournal(
        "# taps\n0.1 down 10 20\n\n0.2 up 10 20 # end\n0.3 move 5 5 2\n0.4 back 0 0\n0.5 wheel -1 "
        "0\n");
    ASSERT_TRUE(ok.ok()) << ok.error;
    ASSERT_EQ(ok.entries.size(), 5u);
    EXPECT_EQ(ok.entries[2].event.touch, 2);
    // A wheel entry carries its amounts in the position fields.
    EXPECT_EQ(ok.entries[4].event.position.x, -1.0f);

    struct Row {
        const char* text;
        const char* error;
    };
    // The expected errors are only beginnings of the full message. 1e40 is refused because it does
    // not fit a float.
    for (Row row :
         {Row{"0.1 down 1 2\n0.2 hop 1 2\n", "line 2: unknown kind 'hop'"},
          Row{"0.1 tap \n", "line 1: expected <seconds> tap <object path>"},
          Row{"0.1 tap? \n", "line 1: expected <seconds> tap? <object path>"},
          Row{"x down 1 2\n", "line 1: bad time 'x'"}, Row{"0.1 down 1\n", "line 1: expected"},
          Row{"0.1 down 1 2 -1\n", "line 1: bad touch index"},
          Row{"0.5 down 1 2\n0.2 up 1 2\n", "line 2: time goes backwards"},
          Row{"0.1 down 1 nan\n", "line 1: bad y"}, Row{"0.1 down 1 1e40\n", "line 1: bad y"}}) {
        auto r = ParseInputJournal(row.text);
        EXPECT_FALSE(r.ok()) << row.text;
        // Searching backwards from position 0 can match only there, so this asks whether the
        // message begins with the text.
        EXPECT_EQ(r.error.rfind(row.error, 0), 0u) << r.error;
        // One bad line discards the whole journal, including the good entries before it.
        EXPECT_TRUE(r.entries.empty());
    }
    // The run lines of a recorded journal; a plain comment that starts alike is none of them.
    auto run = ParseInputJournal(
        "#! seed 18446744073709551615\n#! store 00ff00ff00ff00ff\n"
        "#! clock 0 2027-01-05T12:00:00+01:00 250\n#! clock 3.5 2027-01-06T00:00:00Z 0\n"
        "# ! not a run line\n0.1 down 1 2\n");
    ASSERT_TRUE(run.ok()) << run.error;
    EXPECT_EQ(run.entries.size(), 1u);
    // The largest unsigned 64-bit number, which a signed type or a double could not hold exactly.
    EXPECT_EQ(run.run.seed, 18446744073709551615ull);
    EXPECT_EQ(run.run.store, 0x00ff00ff00ff00ffull);
    ASSERT_EQ(run.run.clock.size(), 2u);
    EXPECT_EQ(run.run.clock[0].reading.milliseconds, 250);
    // The offset +01:00 in seconds.
    EXPECT_EQ(run.run.clock[0].reading.utcOffsetSeconds, 3600);
    EXPECT_EQ(run.run.clock[1].at, 3.5);
    for (const JournalEntry& e : run.entries)  // the lines it would write read back the same
        EXPECT_EQ(FormatJournalEntry(e), "0.1 down 1 2");
    // Writes each run line from the parsed values and parses it again; the whole run part must
    // compare equal, including the clock offset and the milliseconds.
    EXPECT_EQ(ParseInputJournal(FormatJournalSeed(*run.run.seed) + "\n" +
                                FormatJournalStore(*run.run.store) + "\n" +
                                FormatJournalClock(run.run.clock[0]) + "\n" +
                                FormatJournalClock(run.run.clock[1]) + "\n")
                  .run,
              run.run);
    // Run lines are checked as strictly as entries: a date that does not exist, 1000 milliseconds
    // or an unknown word each fail with their line number.
    for (Row row : {Row{"0.1 down 1 2\n#! seed -3\n", "line 2: bad seed '-3'"},
                    Row{"#! store 12ab\n", "line 1: bad store fingerprint '12ab'"},
                    Row{"#! clock 0 2027-02-30T00:00:00Z 0\n", "line 1: bad clock reading"},
                    Row{"#! clock 0 2027-01-05T00:00:00Z 1000\n", "line 1: bad clock milli"},
                    Row{"#! clock -1 2027-01-05T00:00:00Z 0\n", "line 1: bad clock time"},
                    Row{"#! speed 2\n", "line 1: expected '#! seed <number>'"}}) {
        auto r = ParseInputJournal(row.text);
        EXPECT_FALSE(r.ok()) << row.text;
        EXPECT_EQ(r.error.rfind(row.error, 0), 0u) << r.error;
        EXPECT_FALSE(r.run.seed);
    }
    // A huge word is quoted short, cut at a whole character, with its size.
    std::string huge = std::string(10 << 20, '7') + "x";
    // Three places where a word is quoted: the time, a coordinate and the kind. The first two
    // words are over ten million bytes long, yet the message has to stay below 200.
    for (const std::string& text : {huge + " down 1 2\n", "0.1 down " + huge + " 2\n",
                                    "0.1 " + std::string(100, 'a') + "\xc3\xa9 1 2\n"}) {
        auto r = ParseInputJournal(text);
        EXPECT_FALSE(r.ok());
        EXPECT_LT(r.error.size(), 200u) << r.error.substr(0, 300);
        EXPECT_NE(r.error.find("'... ("), std::string::npos) << r.error.substr(0, 300);
    }
    // The text is 81 bytes long and its last character takes two. A cut at 80 would split that
    // character, so only the 79 letters are kept.
    EXPECT_EQ(Log::Quote(std::string(79, 'a') + "\xc3\xa9"),
              "'" + std::string(79, 'a') + "'... (81 bytes)");
    // A line break inside the quoted text becomes a blank, so a message stays on one line.
    EXPECT_EQ(Log::Quote("two\nlines"), "'two lines'");
}

// "tap?" taps what shows and leaves out what does not; a plain tap of nothing stops the journal.
TEST_F(InputFrames, NamedTapsIfShownAreLeftOutWhenNothingShows) {
    auto parsed = ParseInputJournal(
        "0.1 tap? Hidden\n0.2 tap?   Canvas/tap it \n0.3 tap Canvas/tap it\n0.4 tap Hidden\n"
        "0.5 tap Canvas/tap it\n");
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    ASSERT_EQ(parsed.entries.size(), 5u);
    EXPECT_TRUE(parsed.entries[1].tapIfShown);
    // Blanks around the path are cut off, while the one inside it belongs to the name.
    EXPECT_EQ(parsed.entries[1].tapPath, "Canvas/tap it");
    EXPECT_FALSE(parsed.entries[2].tapIfShown);
    EXPECT_EQ(parsed.entries[2].tapPath, "Canvas/tap it");

    // Ends the old engine first; assigning alone would build the new one while the old one still
    // lives.
    engine.reset();
    engine = std::make_unique<Engine>();
    // The function turns a path into a place on the screen, or into nothing when the object does
    // not show.
    JournalPlayer player(parsed.entries, [](const std::string& path) -> std::optional<Vector2> {
        if (path == "Canvas/tap it")
            return Vector2(50, 60);
        return std::nullopt;
    });
    int began = 0;
    for (int f = 1; f <= 60 && !engine->quitRequested(); ++f) {
        engine->Step();
        for (const Touch& t : Input::touches())
            began += t.phase == TouchPhase::Began && t.position == Vector2(50, 60);
    }
    // Entry 1 is left out and entries 2 and 3 tap. Entry 4 finds nothing and asks to quit, so
    // entry 5 is never played.
    EXPECT_EQ(began, 2);  // the two taps before the plain tap of nothing
    EXPECT_TRUE(engine->quitRequested());
    EXPECT_EQ(player.error(), "line 4: nothing to tap at 'Hidden'");
}

// A tap of a huge path that shows nothing is said with the path quoted short.
TEST_F(InputFrames, ANamedTapOfNothingQuotesAHugePathShort) {
    auto parsed = ParseInputJournal("0.1 tap Canvas/" + std::string(1 << 20, 'x') + "\n");
    ASSERT_TRUE(parsed.ok()) << parsed.error.substr(0, 200);
    JournalPlayer player(parsed.entries,
                         [](const std::string&) -> std::optional<Vector2> { return std::nullopt; });
    Frames(30);
    EXPECT_EQ(player.error().rfind("line 1: nothing to tap at 'Canvas/xxx", 0), 0u)
        << player.error().substr(0, 200);
    EXPECT_LT(player.error().size(), 200u);
    // The seven characters of "Canvas/" and 1048576 more.
    EXPECT_NE(player.error().find("'... (1048583 bytes)"), std::string::npos)
        << player.error().substr(0, 200);
}

TEST_F(InputFrames, JournalTapsReachTheGameAndRecordReplaysThem) {
    auto journal = ParseInputJournal(
        "0.1 down 100 200\n0.15 up 100 200\n0.5 down 300 400 1\n0.6 up 300 400 1\n");
    ASSERT_TRUE(journal.ok());
    // One touch change with the frame it was seen in, so two runs can be compared frame by frame.
    struct Seen {
        int frame;
        int id;
        TouchPhase phase;
        Vector2 pos;
    };
    // Plays the entries on a new engine and returns each touch change. If a list is given, it also
    // notes every event with the time at which it was applied, which makes a journal of the run.
    auto play = [&](std::vector<JournalEntry> entries, std::vector<JournalEntry>* recorded) {
        std::vector<Seen> seen;
        engine.reset();
        engine = std::make_unique<Engine>();
        auto player = std::make_unique<JournalPlayer>(std::move(entries));
        auto& state = engine->Service<InputState>();
        if (recorded)
            state.onApplied = [&](const InputEvent& e, double t) { recorded->push_back({t, e}); };
        for (int f = 1; f <= 60; ++f) {
            engine->Step();
            for (const Touch& t : Input::touches())
                if (t.phase != TouchPhase::Stationary)
                    seen.push_back({f, t.fingerId, t.phase, t.position});
        }
        player.reset();
        return seen;
    };
    std::vector<JournalEntry> recorded;
    auto first = play(journal.entries, &recorded);
    // Two taps with a Began and an Ended each; the frames in which a finger merely rests are
    // filtered out.
    ASSERT_EQ(first.size(), 4u);
    EXPECT_EQ(first[0].phase, TouchPhase::Began);
    EXPECT_EQ(first[0].pos, Vector2(100, 200));
    EXPECT_EQ(first[1].phase, TouchPhase::Ended);
    EXPECT_EQ(first[2].id, 1);
    EXPECT_EQ(first[3].phase, TouchPhase::Ended);

    // Through the text form and back: the same frames, touches and places.
    std::string text;
    for (auto& e : recorded)
        text += FormatJournalEntry(e) + "\n";
    auto reread = ParseInputJournal(text);
    ASSERT_TRUE(reread.ok());
    auto second = play(reread.entries, nullptr);
    ASSERT_EQ(second.size(), first.size());
    for (size_t i = 0; i < first.size(); ++i) {
        // Equal frames mean that the times written as text were exact enough to fall into the same
        // frame again.
        EXPECT_EQ(second[i].frame, first[i].frame);
        EXPECT_EQ(second[i].phase, first[i].phase);
        EXPECT_EQ(second[i].pos, first[i].pos);
    }
}
