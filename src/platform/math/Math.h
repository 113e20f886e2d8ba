#pragma once
// The math module: what the game may use.
//   Mathf       scalar helpers (clamp, lerp, angles in degrees)
//   Vector2/3   vectors; Y up, +Z forward, left-handed
//   Quaternion  rotations; Euler degrees applied Z, then X, then Y
//   Matrix4x4   affine and projective transforms (column vectors)
//   Color       float and 8-bit colours
#include "platform/math/Color.h"
#include "platform/math/Mathf.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
