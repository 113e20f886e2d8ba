#pragma once
// The timeline module: what the game may use.
//   TimelineAsset     timed steps: activate or deactivate an object, move an object (a camera)
//                     along a smooth path over a time, call an operation or an action
//   PlayableDirector  plays an asset on game time; starts when its object is activated (play on
//                     awake); time, duration, stopped callback
#include "platform/timeline/PlayableDirector.h"
#include "platform/timeline/TimelineAsset.h"
