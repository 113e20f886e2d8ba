#pragma once
// The virtual camera module: what the game may use.
//   PathCurve      a smooth curve through waypoints (Catmull-Rom), positions by normalised
//                  distance (0 at the first waypoint, 1 at the last), nearest point
//   SmoothPath     the scene component of a camera track: waypoints in its own space
//   VirtualCamera  a camera placement that follows and looks at targets, with a priority
//   TrackedDolly   the virtual camera's body on a track: a path position, or the track point
//                  nearest the follow target when automatic, with optional damping
//   CameraBrain    on the real camera: takes the live virtual camera's placement every frame
#include "platform/vcam/CameraBrain.h"
#include "platform/vcam/PathCurve.h"
#include "platform/vcam/SmoothPath.h"
#include "platform/vcam/TrackedDolly.h"
#include "platform/vcam/VirtualCamera.h"
