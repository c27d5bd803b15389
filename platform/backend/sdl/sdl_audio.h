// Plays ".wav" files through SDL audio, one at a time (a new sound replaces the playing one).
//
// The audio device opens with the first sound. Where the machine has none, that first try says so
// in one line on standard error (the audio libraries' own complaints are kept off it) and later
// sounds fail at once, silently, until CloseAudio.
#pragma once

#include "platform/core/types.h"

namespace sdl {

// `hostPath` is a host file path. Without SND_ASYNC the call returns when the sound has played.
// FALSE when there is no audio device or the file is not a readable WAV.
BOOL PlayWaveFile(const char* hostPath, DWORD flags);
void StopWave();
// Closes the audio device (on Stop); the next sound tries to open one again.
void CloseAudio();

}  // namespace sdl
