#pragma once
// The gestures module: what the game may use.
//   PanGestureRecognizer  a drag of one or more fingers: touch counts, movement threshold,
//                         states began / executing / ended, movement since the last update
//   GestureHost           the scene component that feeds the frame's touches to its recognisers
#include "platform/gestures/GestureHost.h"
#include "platform/gestures/PanGestureRecognizer.h"
