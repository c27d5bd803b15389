// The headless backend: PNG snapshots read back, recorded message boxes, input scripts played
// inside a running loop.
#include <png.h>

#include <cstdio>
#include <filesystem>

#include "platform/backend/headless/script.h"
#include "platform/controls/message_box.h"
#include "platform/user/screen_surface.h"
#include "tests/platform/support/test_windows.h"

using namespace testwin;

namespace {

class BackendHeadless : public WindowTest {};

TEST_F(BackendHeadless, SnapshotIsAnRgbPngOfTheScreen) {
  Make(L"w", RECT{0, 0, 240, 320}, nullptr, RGB(10, 20, 30));
  HWND spot = Make(L"spot", RECT{100, 200, 101, 201}, nullptr, RGB(200, 150, 100));
  ASSERT_NE(spot, nullptr);
  headless::Pump();
  const std::string path = (std::filesystem::temp_directory_path() / "tallix_headless_snapshot.png").string();
  ASSERT_TRUE(headless::SaveSnapshot(path));

  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_file(&image, path.c_str()));
  EXPECT_EQ(image.width, 240u);
  EXPECT_EQ(image.height, 320u);
  image.format = PNG_FORMAT_RGB;
  std::vector<png_byte> rgb(PNG_IMAGE_SIZE(image));
  ASSERT_TRUE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr));
  auto at = [&](int x, int y) {
    const png_byte* p = &rgb[(static_cast<size_t>(y) * 240 + static_cast<size_t>(x)) * 3];
    return RGB(p[0], p[1], p[2]);
  };
  EXPECT_EQ(at(100, 200), RGB(200, 150, 100));
  EXPECT_EQ(at(101, 200), RGB(10, 20, 30));
  std::remove(path.c_str());
  EXPECT_FALSE(headless::SaveSnapshot("/nonexistent-folder/x.png"));
}

TEST_F(BackendHeadless, MessageBoxesAreRecordedAndAnsweredFromTheScript) {
  HWND owner = Make(L"Matrix", RECT{0, 0, 100, 100});
  headless::QueueMessageBoxAnswer(IDOK);
  EXPECT_EQ(MessageBox(owner, L"Do you want to delete this matrix?", L"Tallix", MB_OKCANCEL), IDOK);

  // The idle hook answers while the box is up.
  headless::SetIdleHook([](HWND) {
    headless::QueueMessageBoxAnswer(IDNO);
    return true;
  });
  EXPECT_EQ(MessageBox(owner, L"Save?", L"Tallix", MB_YESNO), IDNO);
  headless::SetIdleHook(nullptr);

  // Nobody answers: the box is a stall naming its text and owner, and it is cancelled.
  ExpectStalls expected;
  EXPECT_EQ(MessageBox(owner, L"Do you want to delete all matrix?", L"Tallix", MB_OKCANCEL), IDCANCEL);
  ASSERT_EQ(headless::Stalls().size(), 1u);
  EXPECT_NE(headless::Stalls()[0].find("delete all matrix"), std::string::npos);
  EXPECT_NE(headless::Stalls()[0].find("Matrix"), std::string::npos);
  headless::ClearStalls();

  ASSERT_EQ(headless::MessageBoxes().size(), 3u);
  EXPECT_EQ(headless::MessageBoxes()[0].text, L"Do you want to delete this matrix?");
  EXPECT_EQ(headless::MessageBoxes()[0].type, MB_OKCANCEL);
  EXPECT_EQ(headless::MessageBoxes()[2].answer, IDCANCEL);
}

// The window under a message box keeps the focus while the box is up, as a page does whose key
// brought it. The key that answers the box is the box's whole press: the window hears nothing of
// it, on the phone's drawn box as on the recorded one; the keys before it went to the box too, and
// the keys after it, and the next press of the same key, are the window's.
TEST_F(BackendHeadless, TheKeyThatAnswersAMessageBoxIsTheBoxsAndReachesNoWindowBelowIt) {
  HWND below = Make(L"Table", RECT{0, 0, 240, 320});
  SetActiveWindow(below);
  SetFocus(below);
  std::vector<std::pair<UINT, WPARAM>> heard;
  Behaviours()[below].handler = [&](HWND, UINT m, WPARAM w, LPARAM, LRESULT*) {
    if (m == WM_KEYDOWN || m == WM_KEYUP || m == WM_CHAR) heard.emplace_back(m, w);
    return false;
  };
  using Box = int (*)(HWND, LPCWSTR, LPCWSTR, UINT);
  struct Kind {
    const char* shows;
    Box show;
  };
  const Kind kinds[] = {{"the recorded box", &MessageBox}, {"the phone's box", &ShowPhoneMessageBox}};
  struct Case {
    UINT key;
    UINT type;
    int answer;
  };
  const Case cases[] = {{VK_RETURN, MB_OK, IDOK}, {VK_ESCAPE, MB_OKCANCEL, IDCANCEL}, {VK_F2, MB_YESNO, IDNO}};
  for (const Kind& kind : kinds) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(kind.shows) + ", key " + std::to_string(c.key));
      heard.clear();
      // A key the box does not take, the answer, then a key and a press of the answering key anew.
      headless::Key('5');
      headless::Key(c.key);
      headless::Key('7');
      headless::Key(c.key);
      EXPECT_EQ(kind.show(below, L"Please enter a number.", L"Tallix", c.type), c.answer);
      headless::Pump();
      const std::vector<std::pair<UINT, WPARAM>> expected = {{WM_KEYDOWN, '7'}, {WM_CHAR, '7'}, {WM_KEYUP, '7'},
                                                             {WM_KEYDOWN, c.key}, {WM_KEYUP, c.key}};
      std::vector<std::pair<UINT, WPARAM>> keys;
      for (const auto& h : heard)
        if (h.first != WM_CHAR || h.second == '7') keys.push_back(h);
      EXPECT_EQ(keys, expected);
    }
  }
  // A key held since before the box came only repeats while it is up: it answers nothing.
  heard.clear();
  headless::KeyDown(VK_RETURN);
  headless::Pump();
  headless::KeyDown(VK_RETURN);
  headless::KeyUp(VK_RETURN);
  headless::Key(VK_ESCAPE);
  EXPECT_EQ(MessageBox(below, L"Delete?", L"Tallix", MB_YESNO), IDNO);
}

TEST_F(BackendHeadless, APumpThatNeverGoesIdleIsReportedInsteadOfHanging) {
  HWND w = Make(L"Restless", RECT{0, 0, 10, 10});
  SetActiveWindow(w);
  Behaviours()[w].handler = [](HWND h, UINT m, WPARAM, LPARAM, LRESULT*) {
    if (m == WM_USER) PostMessage(h, WM_USER, 0, 0);
    return false;
  };
  PostMessage(w, WM_USER, 0, 0);
  ExpectStalls expected;
  headless::Pump();
  ASSERT_EQ(headless::Stalls().size(), 1u);
  EXPECT_NE(headless::Stalls()[0].find("Restless"), std::string::npos);
  headless::ClearStalls();
}

TEST(BackendHeadlessScript, ParsesStepsAndNamesTheBadOne) {
  std::vector<headless::ScriptStep> steps;
  std::string error;
  ASSERT_TRUE(headless::ParseScript("key 7; key star # a comment\ntap 10 20; wait 250; down F1; up f1; rotate; shot a.png",
                                    &steps, &error))
      << error;
  ASSERT_EQ(steps.size(), 8u);
  EXPECT_EQ(steps[0].vk, static_cast<UINT>('7'));
  EXPECT_EQ(steps[1].vk, VK_F8);
  EXPECT_EQ(steps[2].kind, headless::ScriptStep::Kind::Tap);
  EXPECT_EQ(steps[2].y, 20);
  EXPECT_EQ(steps[3].ms, 250u);
  EXPECT_EQ(steps[5].vk, VK_F1);
  EXPECT_EQ(steps[7].path, "a.png");

  struct Case {
    const char* script;
    const char* error;
  };
  const Case bad[] = {
      {"key 1; key PLUSMINUS", "step 2: unknown key \"PLUSMINUS\""},
      {"tap 10", "step 1: two coordinates expected"},
      {"wait -5", "step 1: a wait needs milliseconds"},
      {"jump 3", "step 1: unknown step \"JUMP\""},
      {"key 1 2", "step 1: unexpected \"2\""},
  };
  for (const Case& c : bad) {
    EXPECT_FALSE(headless::ParseScript(c.script, &steps, &error)) << c.script;
    EXPECT_EQ(error, c.error);
  }
}

// Plays a script inside a running message loop, as the screenshot tool does; true when every
// step was played.
bool PlayInLoop(const std::string& script) {
  std::vector<headless::ScriptStep> steps;
  std::string error;
  EXPECT_TRUE(headless::ParseScript(script, &steps, &error)) << error;
  headless::ScriptPlayer player(std::move(steps));
  headless::SetIdleHook([&](HWND) {
    if (player.Step()) return true;
    PostQuitMessage(0);
    return true;
  });
  MSG msg;
  while (GetMessage(&msg, nullptr, 0, 0)) {
    TranslateMessage(&msg);
    DispatchMessage(&msg);
  }
  headless::SetIdleHook(nullptr);
  return player.Done();
}

TEST_F(BackendHeadless, ScriptPlaysInsideTheLoopWithTimersFiringDuringWaits) {
  HWND w = Make(L"w", RECT{0, 0, 240, 320});
  SetFocus(w);
  int ticks = 0;
  std::wstring typed;
  Behaviours()[w].handler = [&](HWND, UINT m, WPARAM wp, LPARAM, LRESULT*) {
    if (m == WM_TIMER) ++ticks;
    if (m == WM_CHAR) typed += static_cast<wchar_t>(wp);
    return false;
  };
  SetTimer(w, 1, 40, nullptr);
  const ULONGLONG start = headless::Now();
  EXPECT_TRUE(PlayInLoop("key 5; wait 100; key 9"));
  EXPECT_EQ(typed, L"59");
  EXPECT_EQ(ticks, 2);  // at 40 and 80 ms
  EXPECT_EQ(headless::Now() - start, 100u);
}

// As on a real keyboard, a key's release goes to the window that has the focus once the press has
// been handled: a press that moved the focus (a dialog it closed, an editor it opened) does not
// take its release along.
TEST_F(BackendHeadless, AKeysReleaseGoesWhereItsPressMovedTheFocus) {
  HWND first = Make(L"first", RECT{0, 0, 240, 160});
  HWND second = Make(L"second", RECT{0, 160, 240, 320});
  SetFocus(first);
  std::vector<std::wstring> seen;
  const auto record = [&](const wchar_t* name) {
    return [&seen, name, second](HWND, UINT m, WPARAM, LPARAM, LRESULT*) {
      if (m == WM_KEYDOWN) {
        seen.push_back(std::wstring(L"down in ") + name);
        SetFocus(second);
      }
      if (m == WM_KEYUP) seen.push_back(std::wstring(L"up in ") + name);
      return false;
    };
  };
  Behaviours()[first].handler = record(L"first");
  Behaviours()[second].handler = record(L"second");
  EXPECT_TRUE(PlayInLoop("key 5"));
  EXPECT_EQ(seen, (std::vector<std::wstring>{L"down in first", L"up in second"}));
}

}  // namespace
