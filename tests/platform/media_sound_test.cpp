// PlaySound through the headless backend: recorded, never played.
#include <gtest/gtest.h>

#include "platform/backend/headless/headless.h"
#include "platform/media/sound.h"

namespace {

TEST(MediaSound, FileSoundsAreRecordedWithTheirFlags) {
  headless::Start();
  EXPECT_TRUE(PlaySoundW(L"\\Program\\Sounds\\Sound 01.wav", nullptr, SND_FILENAME | SND_ASYNC));
  EXPECT_FALSE(PlaySoundW(L"SystemStart", nullptr, SND_ASYNC));  // aliases are not played
  EXPECT_TRUE(PlaySoundW(nullptr, nullptr, 0));                // stopping is always fine
  ASSERT_EQ(headless::Sounds().size(), 1u);
  EXPECT_EQ(headless::Sounds()[0].path, L"\\Program\\Sounds\\Sound 01.wav");
  EXPECT_EQ(headless::Sounds()[0].flags, SND_FILENAME | SND_ASYNC);
  headless::Stop();
  EXPECT_FALSE(PlaySoundW(L"x.wav", nullptr, SND_FILENAME));  // no player without a backend
}

}  // namespace
