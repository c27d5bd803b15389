// The frame's own reading of a skin file, and a skin change handed to the frame.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "shell/single_instance.h"
#include "tests/shell/main_frame_test_support.h"

namespace {

using frame_test::MainFrameFixture;

// Each test starts its own screen and application. TearDown's Stop removes the program folder and
// resets the screen globals, even when an ASSERT ends the test early.
class FrameSkinTest : public ::testing::Test, public MainFrameFixture {
 protected:
  void TearDown() override { Stop(); }
  // The program's own form of the skin folder: backslashes throughout.
  CString Interfaces() {
    CString folder;
    GetAppPath(folder);
    // Expected paths are built from this folder plus a file name, so a comparison fails if the
    // frame joins the folder with forward slashes or drops the separator.
    return folder + L"Interfaces\\";
  }
};

TEST_F(FrameSkinTest, SkinFileLines) {
  struct Case {
    const char* name;
    int width, height;  // screen shape
    const char* file;
    // A pointer to a member picks which of the frame's path fields a case checks, so one loop can
    // cover several skin keys.
    CString CMainFrame::*path;
    const wchar_t* expected;  // file name in "Interfaces\"
  };
  // Traced through the VGA cases: "_VGA" goes in front of the last dot, so "a.b.png" becomes
  // "a.b_VGA.png". A name without a dot gets it appended ("name_VGA"), and so does ".png", whose
  // only dot is at the start (".png_VGA"). On a square screen, LargeButtonsSquare wins even though
  // a plain LargeButtons line follows it.
  const Case cases[] = {
      {"a key given twice takes its last line", 240, 320, "LargeButtons=a.png\nLargeButtons=b.png\n",
       &CMainFrame::m_strLargeButtonsPath, L"b.png"},
      {"keys match without regard to case, values are trimmed", 240, 320, "  smallbuttons =  s.png \r\n",
       &CMainFrame::m_strSmallButtonsPath, L"s.png"},
      {"VGA name before the last dot", 480, 640, "LargeFonts=a.b.png\n", &CMainFrame::m_strLargeFontsPath,
       L"a.b_VGA.png"},
      {"VGA name without a dot", 480, 640, "SmallFonts=name\n", &CMainFrame::m_strSmallFontsPath, L"name_VGA"},
      {"VGA name whose only dot comes first", 480, 640, "SmallFonts=.png\n", &CMainFrame::m_strSmallFontsPath,
       L".png_VGA"},
      {"square screens read the square keys", 240, 240, "LargeButtonsSquare=q.png\nLargeButtons=p.png\n",
       &CMainFrame::m_strLargeButtonsPath, L"q.png"},
      {"a line with = first is skipped", 240, 320, "=x.png\nLogo=l.png\nSmallFontsGeneral=g.png\n",
       &CMainFrame::m_strGeneralFontsPath, L"g.png"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The screen shape decides whether the VGA or square names are used, so each case starts a
    // fresh screen and program folder, and Stop at the end of the loop takes them down again.
    StartScreen(c.width, c.height);
    ASSERT_TRUE(StartApp());
    // The test file is written only after start-up, which read "default.inf". LoadSkin then reads
    // the file that g_SkinFile names.
    WriteFile("Interfaces/test.inf", c.file);
    g_SkinFile = L"test.inf";
    CMainFrame* frame = Frame();
    ASSERT_TRUE(frame->LoadSkin());
    // Both sides become std::wstring, so a failure prints the two paths as text.
    EXPECT_EQ(std::wstring((frame->*c.path).GetString()), std::wstring((Interfaces() + c.expected).GetString()));
    Stop();
  }
}

TEST_F(FrameSkinTest, TheGeometryStripIsReadUnderItsKey) {
  StartScreen(240, 320);
  ASSERT_TRUE(StartApp());
  WriteFile("Interfaces/test.inf", "SmallFontsGeonometry=g.png\nSmallFontsMatrix=m.png\n");
  g_SkinFile = L"test.inf";
  ASSERT_TRUE(Frame()->LoadSkin());
  // The geometry and matrix strips land at indexes 1 and 4 of the mode strip paths.
  EXPECT_EQ(Frame()->m_strModeFontsPath[1], Interfaces() + L"g.png");
  EXPECT_EQ(Frame()->m_strModeFontsPath[4], Interfaces() + L"m.png");
  g_SkinFile = L"missing.inf";
  // A skin file that does not exist makes LoadSkin fail, and the paths read before it stay as they
  // were.
  EXPECT_FALSE(Frame()->LoadSkin());
  EXPECT_EQ(Frame()->m_strModeFontsPath[1], Interfaces() + L"g.png");
}

TEST_F(FrameSkinTest, ASkinChangeWithoutTheButtonImagesKeepsThePictures) {
  StartScreen(240, 320);
  ASSERT_TRUE(StartApp());
  CMainFrame* frame = Frame();
  // The background colour comes from the LargeButtons image, so it must survive a skin that names
  // no such image.
  const COLORREF background = frame->m_crBackground;
  // A skin that names no key images: the paths it lacks stay and nothing is decoded again.
  WriteFile("Interfaces/bare.inf", "Logo=Logo.png\n");
  g_SkinFile = L"bare.inf";
  // SendMessage handles the change before it returns. The Pump that follows lets the repaint
  // happen before the border pixel is read.
  frame->SendMessage(WM_SKIN_CHANGED, 0, 0);
  headless::Pump();
  EXPECT_EQ(frame->m_crBackground, background);
  EXPECT_NE(frame->m_bufLargeButtons.GetBitmap(), nullptr);
  EXPECT_EQ(ClientPixel(0, 0), g_BorderColors[0]);
}

TEST_F(FrameSkinTest, TheProgramEndsWhenItsWindowIsClosed) {
  StartScreen(240, 320);
  ASSERT_TRUE(StartApp());
  // PostMessage only queues the close, so Run is the one that handles it. Run returns the exit
  // code 0, and the preferences file is written on the way out.
  Frame()->PostMessage(WM_CLOSE);
  CWinApp* app = AfxGetApp();
  EXPECT_EQ(app->Run(), 0);
  EXPECT_EQ(GetMainFrame(), nullptr);
  EXPECT_TRUE(Exists("preferences.dat"));
}

TEST(SingleInstance, ASecondStartFindsTheFirst) {
  // The process id in the lock name keeps test runs in separate processes from sharing one lock
  // file.
  const std::string path = (std::filesystem::temp_directory_path() /
                            ("tallix_lock_test_" + std::to_string(getpid()) + ".lock"))
                               .string();
  // A lock file left from an earlier run would otherwise decide the first result.
  std::filesystem::remove(path);
  {
    CSingleInstance first;
    // The first holder keeps the lock until its scope ends. A second object in the same process is
    // then told the program already runs, and once both are gone a new Acquire is FIRST again.
    ASSERT_EQ(first.Acquire(path), CSingleInstance::FIRST);
    CSingleInstance second;
    EXPECT_EQ(second.Acquire(path), CSingleInstance::ALREADY_RUNNING);
  }
  CSingleInstance again;
  EXPECT_EQ(again.Acquire(path), CSingleInstance::FIRST);
  std::filesystem::remove(path);

  // A link planted where the lock goes is not followed.
  const std::string target = path + ".target";
  std::filesystem::remove(target);
  // The link points at a target that does not exist yet. Acquire returning NO_LOCK and the target
  // staying absent show the lock file was neither created through the link nor followed.
  std::filesystem::create_symlink(target, path);
  CSingleInstance linked;
  EXPECT_EQ(linked.Acquire(path), CSingleInstance::NO_LOCK);
  EXPECT_FALSE(std::filesystem::exists(target));
  std::filesystem::remove(path);
}

}  // namespace
