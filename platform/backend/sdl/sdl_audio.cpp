#include "platform/backend/sdl/sdl_audio.h"

#include <SDL.h>

#include "platform/core/messages.h"

namespace sdl {
namespace {

SDL_AudioDeviceID g_device = 0;
SDL_AudioSpec g_spec{};

bool SameFormat(const SDL_AudioSpec& a, const SDL_AudioSpec& b) {
  return a.freq == b.freq && a.format == b.format && a.channels == b.channels;
}

}  // namespace

BOOL PlayWaveFile(const char* hostPath, DWORD flags) {
  if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return FALSE;
  SDL_AudioSpec wave{};
  Uint8* samples = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV(hostPath, &wave, &samples, &length)) return FALSE;
  if (g_device && !SameFormat(g_spec, wave)) {
    SDL_CloseAudioDevice(g_device);
    g_device = 0;
  }
  if (!g_device) {
    g_device = SDL_OpenAudioDevice(nullptr, 0, &wave, &g_spec, 0);
    if (!g_device) {
      SDL_FreeWAV(samples);
      return FALSE;
    }
  }
  SDL_ClearQueuedAudio(g_device);
  const int queued = SDL_QueueAudio(g_device, samples, length);
  SDL_FreeWAV(samples);
  if (queued != 0) return FALSE;
  SDL_PauseAudioDevice(g_device, 0);
  if (!(flags & SND_ASYNC))
    while (SDL_GetQueuedAudioSize(g_device) > 0) SDL_Delay(5);
  return TRUE;
}

void StopWave() {
  if (g_device) SDL_ClearQueuedAudio(g_device);
}

void CloseAudio() {
  if (g_device) SDL_CloseAudioDevice(g_device);
  g_device = 0;
  if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace sdl
