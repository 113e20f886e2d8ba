#pragma once
// The math module: what the game may use.
//   Mathf       scalar helpers (clamp, lerp, smooth steps, angles in degrees)
//   Vector2/3/4 vectors; Y up, +Z forward, left-handed
//   Quaternion  rotations; Euler degrees applied Z, then X, then Y; look rotations
//   Matrix4x4   affine and projective transforms (column vectors; OpenGL projections)
//   Color       float and 8-bit colours, HSV
//   Rect        rectangles (viewports, UI areas), origin bottom-left
//   Ray         origin and unit direction
//   Plane       infinite planes and ray hits on them
#include "platform/math/Color.h"
#include "platform/math/Mathf.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Plane.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Ray.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"
