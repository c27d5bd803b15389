// Clicks through SDL audio (run as part of the platform_sdl test): they play where there is a
// device, and a machine without one hears nothing and reads one line about it, however many clicks.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/backend/sdl/sdl_audio.h"
#include "platform/core/messages.h"
#include "tests/platform/support/saved_variable.h"

namespace {

const char kClick[] = TALLIX_SOURCE_DIR "/data/Sounds/Sound 01.wav";

// What the process wrote on standard error while `run` ran.
template <typename Run>
std::string StandardErrorOf(Run run) {
  char path[] = "/tmp/tallix_stderr_XXXXXX";
  const int file = mkstemp(path);
  std::fflush(stderr);
  const int saved = dup(STDERR_FILENO);
  dup2(file, STDERR_FILENO);
  run();
  std::fflush(stderr);
  dup2(saved, STDERR_FILENO);
  close(saved);
  close(file);
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  std::remove(path);
  return text.str();
}

TEST(BackendSdlAudio, ClicksPlayWhereThereIsADevice) {
  if (!std::getenv("TALLIX_SDL_TEST")) GTEST_SKIP() << "runs as the platform_sdl test";
  SavedVariable driver("SDL_AUDIODRIVER");
  driver.Set("dummy");
  const std::string said = StandardErrorOf([] {
    EXPECT_TRUE(sdl::PlayWaveFile(kClick, SND_FILENAME | SND_ASYNC));
    EXPECT_TRUE(sdl::PlayWaveFile(kClick, SND_FILENAME | SND_ASYNC));
  });
  EXPECT_EQ(said, "");
  EXPECT_FALSE(sdl::PlayWaveFile(TALLIX_SOURCE_DIR "/data/no such sound.wav", SND_FILENAME | SND_ASYNC));
  sdl::CloseAudio();
}

TEST(BackendSdlAudio, NoDeviceIsOneLineAndSilence) {
  if (!std::getenv("TALLIX_SDL_TEST")) GTEST_SKIP() << "runs as the platform_sdl test";
  SavedVariable driver("SDL_AUDIODRIVER");
  SavedVariable device("AUDIODEV");
  // ALSA names a device no machine has: the sound library complains at length on every try.
  driver.Set("alsa");
  device.Set("tallix_no_such_device");
  const std::string said = StandardErrorOf([] {
    for (int click = 0; click < 3; ++click) EXPECT_FALSE(sdl::PlayWaveFile(kClick, SND_FILENAME | SND_ASYNC));
  });
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_NE(said.find("no sound device"), std::string::npos) << said;
  sdl::CloseAudio();

  // After the device is closed (a new start of the window), a device is tried again.
  driver.Set("dummy");
  EXPECT_TRUE(sdl::PlayWaveFile(kClick, SND_FILENAME | SND_ASYNC));
  sdl::CloseAudio();
}

}  // namespace
