#pragma once
// The audio module, entry by entry:
//   AudioClip      a sound decoded into memory (wav, ogg, mp3), or made from samples
//   AudioSource    a voice on a scene object: clip, pitch, volume, loop, mute, time, play, stop,
//                  pause, one-shots, is playing
//   AudioListener  master volume and pause of every voice
//   AudioSystem    the engine's audio service: silent output for headless runs, the mixer rate
//   AudioMixer     the mixer itself (voices resampled by pitch), for tools and benchmarks
// With no sound device, SDL_AUDIODRIVER=dummy or headless runs, voices play silently: they
// advance with the frame loop, so time and isPlaying read the same as with sound.
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
