// The frame's painting: border, background and key faces from the skin's images, the focused key,
// and the one-button repaint of a press and its release.
#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/shell/key_faces_support.h"
#include "tests/shell/main_frame_test_support.h"

namespace {

using frame_test::MainFrameFixture;

// The colour of a pixel of a skin image, read with the image decoder on its own.
COLORREF ImagePixel(const wchar_t* path, int x, int y) {
  CSTScreenBuffer image;
  if (!image.LoadPng(path) || !image.GetBitmap()) return 0xFFFFFFFF;
  const BYTE* bgr = image.PixelAt(x, y);
  return RGB(bgr[2], bgr[1], bgr[0]);
}

class FramePaintTest : public ::testing::Test, public MainFrameFixture {
 protected:
  void Start(int width, int height) {
    StartScreen(width, height);
    ASSERT_TRUE(StartApp());
    frame = Frame();
    // TALLIX_FRAME_SNAPSHOTS=folder keeps a picture of each started frame for a look by eye.
    if (const char* folder = std::getenv("TALLIX_FRAME_SNAPSHOTS"))
      headless::SaveSnapshot(std::string(folder) + "/" +
                             ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".png");
  }
  void TearDown() override { Stop(); }
  CMainFrame* frame = nullptr;
};

TEST_F(FramePaintTest, PortraitBorderBackgroundAndKeyFaces) {
  Start(240, 320);
  EXPECT_EQ(ClientPixel(0, 0), g_BorderColors[0]);
  EXPECT_EQ(ClientPixel(1, 1), g_BorderColors[1]);
  EXPECT_EQ(ClientPixel(2, 2), frame->m_crBackground);
  // The background is the key colour of the LargeButtons image: its first stored pixel, the
  // bottom-left one of the picture.
  CSTScreenBuffer large;
  ASSERT_TRUE(large.LoadPng(frame->m_strLargeButtonsPath));
  EXPECT_EQ(frame->m_crBackground, ImagePixel(frame->m_strLargeButtonsPath, 0, large.GetHeight() - 1));

  struct Probe {
    const char* name;
    int x, y;                 // client point
    const CString* image;     // skin image path
    int imageX, imageY;       // the pixel of the image it shows
  };
  const Probe probes[] = {
      // "7": face 0, normal column.
      {"digit key", 3 + 2, 139 + 2, &frame->m_strLargeButtonsPath, 2, 2},
      // "C" has the keypad focus at start: face 2 from the focused column (x 94).
      {"focused clear key", 3 + 4 * 47 + 2, 139 + 2, &frame->m_strLargeButtonsPath, 94 + 2, 2 * 38 + 2},
      // "/": face 1.
      {"operator key", 3 + 3 * 47 + 2, 139 + 2, &frame->m_strLargeButtonsPath, 2, 38 + 2},
      // Function grid row 1: face 0 of SmallButtons.
      {"function key", 3 + 2, 54 + 28 + 2, &frame->m_strSmallButtonsPath, 2, 2},
      // The tools key: face 3.
      {"tools key", 3 + 2, 54 + 2, &frame->m_strSmallButtonsPath, 2, 3 * 28 + 2},
  };
  for (const Probe& p : probes) {
    SCOPED_TRACE(p.name);
    EXPECT_EQ(ClientPixel(p.x, p.y), ImagePixel(*p.image, p.imageX, p.imageY));
  }
}

TEST_F(FramePaintTest, KeysStillDrawWhileAPageHoldsTheButtonImageInItsContext) {
  Start(240, 320);
  // Pages and keyboards draw from the frame's "SmallButtons" through the buffer's own context.
  ASSERT_NE(frame->m_bufSmallButtons.GetDC(), nullptr);
  ASSERT_NE(frame->m_bufLargeButtons.GetDC(), nullptr);
  frame->Invalidate(TRUE);
  headless::Pump();
  EXPECT_EQ(ClientPixel(3 + 2, 54 + 28 + 2), ImagePixel(frame->m_strSmallButtonsPath, 2, 2));
  EXPECT_EQ(ClientPixel(3 + 2, 139 + 2), ImagePixel(frame->m_strLargeButtonsPath, 2, 2));
}

TEST_F(FramePaintTest, LandscapeKeysComeFromTheInnerWindowOfEachFace) {
  Start(320, 240);
  // Row 1, column 0 ("2"): face 0 from (1, 1) of the face.
  EXPECT_EQ(ClientPixel(3 + 2, 106 + 36 + 2), ImagePixel(frame->m_strLargeButtonsPath, 1 + 2, 1 + 2));
  // The landscape function grid's row 1, column 1: the arithmetic face 1 from y = 1 + 28.
  EXPECT_EQ(ClientPixel(4 + 39 + 1, 25 + 27 + 1), ImagePixel(frame->m_strSmallButtonsPath, 1, 1 + 28 + 1));
}

TEST_F(FramePaintTest, SquareScreensUseTheSquareFacesInThePortraitPlaces) {
  Start(240, 240);
  EXPECT_TRUE(frame->m_strLargeButtonsPath.Find(L"LargeButtonsSquare") >= 0);
  // Faces of 47 x 26 from (3, 138): "7" and the focused "C" (face 2, focused column).
  EXPECT_EQ(ClientPixel(3 + 2, 138 + 2), ImagePixel(frame->m_strLargeButtonsPath, 2, 2));
  EXPECT_EQ(ClientPixel(3 + 4 * 47 + 2, 138 + 2), ImagePixel(frame->m_strLargeButtonsPath, 94 + 2, 2 * 26 + 2));
}

TEST_F(FramePaintTest, VgaScreensDoubleEveryPlace) {
  Start(480, 640);
  EXPECT_TRUE(frame->m_strLargeButtonsPath.Find(L"_VGA") >= 0);
  EXPECT_EQ(ClientPixel(6 + 4, 278 + 4), ImagePixel(frame->m_strLargeButtonsPath, 4, 4));
  EXPECT_EQ(ClientPixel(6 + 4, 108 + 56 + 4), ImagePixel(frame->m_strSmallButtonsPath, 4, 4));
}

TEST_F(FramePaintTest, APressRepaintsItsKeyPressedAndTheReleaseFocused) {
  Start(240, 320);
  // "5" (row 1, column 1) under the keypad focus, pressed.
  const CRect cell(3 + 47, 139 + 38, 3 + 2 * 47, 139 + 2 * 38);
  frame->m_dwFocus = MakeFocus(FOCUS_BLOCK_PAD, 1, 1);
  g_NumberKeyStatesPortrait[1][1] = 1;
  frame->m_rcPressedCell = cell;
  frame->m_bCellPressed = TRUE;
  frame->m_bCellReleased = FALSE;
  frame->m_bFullRepaint = FALSE;
  frame->InvalidateRect(&cell, FALSE);
  headless::Pump();
  EXPECT_EQ(ClientPixel(cell.left + 2, cell.top + 2), ImagePixel(frame->m_strLargeButtonsPath, 47 + 2, 2));

  frame->m_bCellPressed = FALSE;
  frame->m_bCellReleased = TRUE;
  frame->InvalidateRect(&cell, FALSE);
  headless::Pump();
  EXPECT_EQ(ClientPixel(cell.left + 2, cell.top + 2), ImagePixel(frame->m_strLargeButtonsPath, 94 + 2, 2));
  // The painting of the release is done with it.
  EXPECT_FALSE(frame->m_bCellReleased);
  EXPECT_EQ(g_NumberKeyStatesPortrait[1][1], 0);
}

TEST_F(FramePaintTest, ASoftKeyThatChangesTheCategoryRepaintsEveryKey) {
  // The soft key's press marks the next painting as one key's; its release changes the category,
  // and that painting must still show the whole new grid.
  for (const auto& [width, height] : {std::pair{240, 320}, std::pair{320, 240}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    Start(width, height);
    for (UINT key : {VK_F2, VK_F1}) {
      headless::Key(key);
      headless::Pump();
      EXPECT_EQ(frame->m_nMode, key == VK_F2 ? MODE_TRIGONOMETRY : MODE_ARITHMETIC);
      EXPECT_EQ(frame_test::KeysWithoutFace(*frame, frame_test::FunctionGridPlace(*frame)),
                std::vector<std::string>{});
      EXPECT_EQ(frame_test::KeysWithoutFace(*frame, frame_test::NumberPadPlace(*frame)), std::vector<std::string>{});
    }
    Stop();
  }
}

TEST(FrameStretchedKey, TheMiddleHalfRepeatsBetweenTheQuarters) {
  // A source of 8 columns 0..7; a target 12 wide gets 0 1 | 2 3 4 5 2 3 4 5 | 6 7 with the end
  // quarters over the repeated middle.
  HDC screen = CreateCompatibleDC(nullptr);
  HBITMAP sourceBitmap = CreateCompatibleBitmap(screen, 8, 1);
  HDC source = CreateCompatibleDC(nullptr);
  HGDIOBJ oldSource = SelectObject(source, sourceBitmap);
  for (int x = 0; x < 8; ++x) SetPixel(source, x, 0, RGB(x * 10, 0, 0));
  HBITMAP targetBitmap = CreateCompatibleBitmap(screen, 12, 1);
  HDC target = CreateCompatibleDC(nullptr);
  HGDIOBJ oldTarget = SelectObject(target, targetBitmap);
  CMainFrame::BlitStretched(target, 0, 0, 12, 1, source, 0, 0, 8, 1, SRCCOPY);
  const int expected[12] = {0, 1, 4, 5, 2, 3, 4, 5, 2, 3, 6, 7};
  for (int x = 0; x < 12; ++x) {
    SCOPED_TRACE(x);
    EXPECT_EQ(GetPixel(target, x, 0), RGB(expected[x] * 10, 0, 0));
  }
  SelectObject(target, oldTarget);
  SelectObject(source, oldSource);
  DeleteObject(targetBitmap);
  DeleteObject(sourceBitmap);
  DeleteDC(target);
  DeleteDC(source);
  DeleteDC(screen);
}

}  // namespace
