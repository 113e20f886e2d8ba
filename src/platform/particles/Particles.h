#pragma once
// The particles module: what the game may use.
//   ParticleSystem          bursts and streams of particles simulated on game time: lifetime,
//                           speed, size, colour over life, gravity, sphere or cone shape, play on
//                           awake, Play / Stop / Clear / isPlaying, destroy or disable when done
//   ParticleBursts          bursts of an effect template sharing one system of that effect
//   Gradient                colour keys over 0..1
//   ParticleMesh            camera-facing quads of a system's particles as a mesh
//   ParticleSystemRenderer  draws its object's particle system through a mesh renderer with an
//                           unlit transparent material
#include "platform/particles/Gradient.h"
#include "platform/particles/ParticleBursts.h"
#include "platform/particles/ParticleMesh.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/particles/ParticleSystemRenderer.h"
