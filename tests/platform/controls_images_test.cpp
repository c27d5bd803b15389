// Image lists and icons from the program's resources: a bitmap cut into images with its magenta
// see-through, and an icon static showing the application icon.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/mfc/afxcmn.h"
#include "tests/platform/support/dialog_fixture.h"

namespace {

// Reads a bitmap and an icon from the source tree's resources folder and registers them, with a
// dialog template, as embedded resources by type and id. The tests then check that an image list
// and an icon static load them by id alone. ReadResourceFile returns the whole file as bytes, or
// an empty string when it cannot be opened.
std::string ReadResourceFile(const char* name) {
  std::ifstream in(std::filesystem::path(TALLIX_SOURCE_DIR) / "resources" / name, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

const char kIconDialog[] = R"(DIALOG 100 60
STYLE POPUP VISIBLE
ICON 1085 "128" 4 4 30 30
)";

class ControlsImages : public dialogtest::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    days_ = ReadResourceFile("bitmap_162_days.bmp");
    icon_ = ReadResourceFile("icon_128_app.png");
    // An empty string means the file could not be read, so the test stops here.
    ASSERT_FALSE(days_.empty());
    ASSERT_FALSE(icon_.empty());
    // The pointers point into days_ and icon_, members that keep these bytes alive as long as the
    // fixture.
    files_[0] = EmbeddedResource{L"BITMAP", 162, reinterpret_cast<const unsigned char*>(days_.data()), days_.size()};
    files_[1] = EmbeddedResource{L"ICON", 128, reinterpret_cast<const unsigned char*>(icon_.data()), icon_.size()};
    // Minus 1 leaves out the string's terminating NUL.
    files_[2] = EmbeddedResource{L"DIALOG", 930, reinterpret_cast<const unsigned char*>(kIconDialog), sizeof kIconDialog - 1};
    RegisterResources(files_, 3);
  }
  std::string days_, icon_;
  EmbeddedResource files_[3];
};

TEST_F(ControlsImages, ABitmapIsCutIntoImagesDrawnWithTheirKeyColourSeeThrough) {
  CImageList images;
  // Bitmap resource 162 is cut into images 18 pixels wide, with magenta as the see-through colour.
  ASSERT_TRUE(images.Create(162, 18, 3, RGB(255, 0, 255)));
  EXPECT_EQ(images.GetImageCount(), 2);
  CWnd window;
  ASSERT_TRUE(window.CreateEx(0, nullptr, L"canvas", WS_POPUP | WS_VISIBLE, 0, 0, 100, 40, nullptr, nullptr));
  headless::Pump();
  CDC* dc = window.GetDC();
  CRect all(0, 0, 100, 40);
  dc->FillSolidRect(&all, RGB(255, 255, 255));
  // Image 1 goes at x 0 and image 0 at x 20 on the white canvas, so white pixels show where
  // magenta was.
  images.Draw(dc, 1, CPoint(0, 0), ILD_TRANSPARENT);
  images.Draw(dc, 0, CPoint(20, 0), ILD_TRANSPARENT);
  window.ReleaseDC(dc);
  // Values read from the .bmp file by hand: image 1 is red, image 0 green, corners magenta.
  EXPECT_EQ(headless::ScreenPixel(0, 0), RGB(255, 255, 255));
  EXPECT_EQ(headless::ScreenPixel(3, 3), RGB(0xF8, 0xE1, 0xE0));
  EXPECT_EQ(headless::ScreenPixel(6, 3), RGB(0xD2, 0x40, 0x38));
  EXPECT_EQ(headless::ScreenPixel(23, 6), RGB(0x2E, 0xA0, 0x5A));
  EXPECT_EQ(headless::ScreenPixel(20, 17), RGB(255, 255, 255));
  // No resource 999 is registered, so Create fails.
  EXPECT_FALSE(images.Create(999, 18, 3, RGB(255, 0, 255)));
}

TEST_F(ControlsImages, AnIconStaticLoadsItsIconByTheIdInItsText) {
  CDialog dialog(930);
  ASSERT_TRUE(dialog.Create(930));
  headless::Pump();
  HICON icon = reinterpret_cast<HICON>(SendDlgItemMessage(dialog.m_hWnd, 1085, STM_GETICON, 0, 0));
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(IconSize(icon).cx, 32);
  EXPECT_EQ(IconSize(icon).cy, 32);
  RECT r{};
  GetWindowRect(GetDlgItem(dialog.m_hWnd, 1085), &r);
  // Counts the non-white pixels in the static's top-left 32 by 32 square.
  int inked = 0;
  for (int y = r.top; y < r.top + 32; ++y)
    for (int x = r.left; x < r.left + 32; ++x) inked += headless::ScreenPixel(x, y) != RGB(255, 255, 255);
  EXPECT_GT(inked, 50);
  dialog.DestroyWindow();
}

}  // namespace
