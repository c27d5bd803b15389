// Plays ".wav" files through SDL audio, one at a time (a new sound replaces the playing one).
#pragma once

#include "platform/core/types.h"

namespace sdl {

// `hostPath` is a host file path. Without SND_ASYNC the call returns when the sound has played.
// FALSE when audio cannot start or the file is not a readable WAV.
BOOL PlayWaveFile(const char* hostPath, DWORD flags);
void StopWave();
// Closes the audio device (on Stop).
void CloseAudio();

}  // namespace sdl
