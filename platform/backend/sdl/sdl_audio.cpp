#include "platform/backend/sdl/sdl_audio.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "platform/core/messages.h"

namespace sdl {
namespace {

SDL_AudioDeviceID g_device = 0;
SDL_AudioSpec g_spec{};
bool g_noDevice = false;  // opening failed once: no more tries until CloseAudio

bool SameFormat(const SDL_AudioSpec& a, const SDL_AudioSpec& b) {
  return a.freq == b.freq && a.format == b.format && a.channels == b.channels;
}

// Standard error goes nowhere while it lives: the sound libraries under SDL (ALSA above all)
// print a dozen lines of their own for a missing device, on every try.
class QuietStandardError {
 public:
  QuietStandardError() : saved_(dup(STDERR_FILENO)) {
    std::fflush(stderr);
    const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (null >= 0) {
      dup2(null, STDERR_FILENO);
      close(null);
    }
  }
  ~QuietStandardError() {
    if (saved_ < 0) return;
    std::fflush(stderr);
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;

 private:
  int saved_;
};

// Opens a device for sounds of `wave`'s format; on failure says so once.
bool OpenDevice(const SDL_AudioSpec& wave) {
  {
    QuietStandardError quiet;
    if (SDL_WasInit(SDL_INIT_AUDIO) || SDL_InitSubSystem(SDL_INIT_AUDIO) == 0)
      g_device = SDL_OpenAudioDevice(nullptr, 0, &wave, &g_spec, 0);
  }
  if (g_device) return true;
  g_noDevice = true;
  std::fprintf(stderr, "sdl: no sound device, clicks stay silent (%s)\n", SDL_GetError());
  return false;
}

}  // namespace

BOOL PlayWaveFile(const char* hostPath, DWORD flags) {
  if (g_noDevice) return FALSE;
  SDL_AudioSpec wave{};
  Uint8* samples = nullptr;
  Uint32 length = 0;
  // Loading needs no audio device: SDL_LoadWAV works before the audio subsystem starts.
  if (!SDL_LoadWAV(hostPath, &wave, &samples, &length)) return FALSE;
  if (g_device && !SameFormat(g_spec, wave)) {
    SDL_CloseAudioDevice(g_device);
    g_device = 0;
  }
  if (!g_device && !OpenDevice(wave)) {
    SDL_FreeWAV(samples);
    return FALSE;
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
  g_noDevice = false;
  if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace sdl
