#pragma once
// Developer scenes, opened with --scene NAME: test pictures for the renderer and the UI.
//   DevCubes   a 10 x 10 x 10 grid of lit cubes, its camera and its light
namespace content {

// Registers every developer scene (it also happens at start-up; calling again is harmless).
void RegisterDevScenes();

// Scene builders, for scenes that start from one of these and add their own objects.
void BuildDevCubes();

}  // namespace content
