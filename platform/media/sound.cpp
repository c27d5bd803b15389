#include "platform/media/sound.h"

#include "platform/backend/backend.h"

BOOL PlaySound(LPCWSTR sound, HMODULE, DWORD flags) {
  platform::Backend* backend = platform::GetBackend();
  if (!backend) return FALSE;
  if (!sound) {
    backend->StopSound();
    return TRUE;
  }
  // Only file names are played; the program has no sound resources or aliases.
  if (!(flags & SND_FILENAME)) return FALSE;
  return backend->PlaySoundFile(sound, flags);
}
