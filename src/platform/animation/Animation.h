#pragma once
// The animation module: what the game may use.
//   AnimationClip       key-framed tracks (local position, rotation, scale, colour, alpha, any
//                       number through a setter) and events that call operations by name
//   AnimatorController  parameters (bool, trigger, number), states with clips, transitions on
//                       conditions and exit times
//   Animator            the component that plays a controller: SetBool, SetTrigger, ResetTrigger,
//                       GetBool, speed (0 freezes), Play
//   AnimationBindings   where colour and alpha tracks go without a setter of their own
#include "platform/animation/AnimationBindings.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
