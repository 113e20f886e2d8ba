#pragma once
// The ball machine scene's measures, shared with its tests and benchmark.
namespace content::ballmachine {

inline constexpr float GLOBE_RADIUS = 2.2f;  // the glass, as drawn
inline constexpr float INNER_RADIUS = 1.9f;  // where the walls keep the balls
inline constexpr float BALL_RADIUS = 0.3f;
inline constexpr int NUMBER_OF_BALLS = 24;
// the globe's centre
inline constexpr float GLOBE_X = 0.0f, GLOBE_Y = 4.7f, GLOBE_Z = 0.0f;

}  // namespace content::ballmachine
