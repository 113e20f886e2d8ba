#pragma once
// The render module: what the game and the other modules may use.
//   MeshRenderer    a mesh drawn with a material at its object's placement; world bounds
//   VoxelGridRenderer  mesh renderers in the cells of a grid drawn as one mesh of visible faces
//   Renderer        base of drawing components: material, shared material, visibility
//   Material        colour, main texture (offset, scale), lit or unlit, opaque or transparent
//   Light           the directional light: colour, intensity, direction = its forward axis
//   RenderSettings  the ambient light
//   ScreenCapture   the last frame as a texture, or a PNG written after this frame
//   RenderPipeline  the per-engine renderer: backend, UI overlays, the frame of each Render phase
//   DrawList2D      the UI's triangles, drawn over the scene
// Backends (the window module chooses): OpenGL 3.3 (OpenGlBackend.h), NullRenderBackend.
#include "platform/render/DrawList2D.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderPipeline.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer.h"
#include "platform/render/ScreenCapture.h"
#include "platform/render/VoxelGridRenderer.h"
