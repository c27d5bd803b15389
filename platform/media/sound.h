// PlaySound: the phone's sound player. The program plays ".wav" click sounds by file name,
// asynchronously (SND_FILENAME | SND_ASYNC). The backend plays them (SDL audio on the desktop) or
// records them (headless). Program paths (backslashes, any letter case) are accepted.
#pragma once

#include "platform/core/messages.h"
#include "platform/core/types.h"

// Plays the named file (SND_FILENAME); a new sound replaces the one playing. A null `sound`
// stops what is playing. FALSE when there is no player or the file cannot be played.
BOOL PlaySound(LPCWSTR sound, HMODULE module, DWORD flags);
inline BOOL PlaySoundW(LPCWSTR sound, HMODULE module, DWORD flags) { return PlaySound(sound, module, flags); }
