#pragma once
// The audio module, entry by entry:
//   AudioClip      a sound: decoded whole (wav, ogg, mp3), decoded at its first play, streamed
//                  from its file (ogg), or made from samples
//   AudioSource    a voice on a scene object: clip, pitch, volume, loop, mute, time, play, stop,
//                  pause, one-shots, is playing
//   AudioListener  master volume and pause of every voice
//   AudioSystem    the engine's audio service: the one choice of output, the mixer rate
//   AudioOutput    where the mix goes: the sound device, or the silent output
//   AudioDecoder   what a file holds, decoded whole or as a stream
//   AudioMixer     the mixer itself (voices resampled by pitch), for tools and benchmarks
// With no sound device, SDL_AUDIODRIVER=dummy or headless runs, voices play silently: they
// advance with the frame loop, so time and isPlaying read the same as with sound, and nothing is
// decoded for them.
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDecoder.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
