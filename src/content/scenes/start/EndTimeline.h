#pragma once
// The ending's timeline, in seconds from the scene's start. Its music ("Music/End", made by
// tools/soundgen) plays once and has rung out before FINISH, when the universe map is loaded.
namespace content::end {

constexpr float SPELL_LIFTS = 2.5f;    // the haze goes
constexpr float FIRST_WORLD = 3.2f;    // the first world's stone falls, then one a second
constexpr float SKIPPABLE = 3.0f;      // from here a tap ends the sequence
constexpr float CLOSING_TEXT = 10.0f;  // the closing text's panel shows
constexpr float FINISH = 23.0f;        // the music has rung out: on to the universe

}  // namespace content::end
