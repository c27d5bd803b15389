// The README's key table is the program's own table of desktop keys (shell/desktop_keys.cpp), and
// the program does what each of its rows says, played key by key into the whole program.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/backend/sdl/key_map.h"
#include "shell/desktop_keys.h"
#include "shell/main_frame.h"
#include "tests/platform/support/fail_on_stall.h"
#include "tests/support/program.h"

namespace {

using e2e::Program;

std::vector<std::string> ReadmeKeyTableRows() {
  std::ifstream in(std::string(TALLIX_SOURCE_DIR) + "/README.md");
  std::vector<std::string> rows;
  std::string line;
  bool inTable = false;
  while (std::getline(in, line)) {
    if (line.rfind("| PC key |", 0) == 0) {
      inTable = true;
    } else if (inTable && line.rfind("|---", 0) == 0) {
      continue;
    } else if (inTable && line.rfind("|", 0) == 0) {
      rows.push_back(line);
    } else if (inTable) {
      break;
    }
  }
  return rows;
}

TEST(ReadmeKeyTable, IsTheTableTheProgramWorksFrom) {
  std::vector<std::string> expected;
  for (int i = 0; i < DESKTOP_KEY_COUNT; ++i) expected.push_back(DesktopKeyReadmeRow(DESKTOP_KEYS[i]));
  EXPECT_EQ(ReadmeKeyTableRows(), expected);
}

headless::ScriptStep Press(UINT key) {
  headless::ScriptStep step;
  step.kind = headless::ScriptStep::Kind::KeyPress;
  step.vk = key;
  return step;
}

// What the display line shows for a sign typed after "1".
std::wstring ShownAfterOne(wchar_t sign) {
  switch (sign) {
    case L'-': return L"1\u2212";
    case L'*': return L"1\u00D7";
    case L'/': return L"1\u00F7";
    case L'=': return L"1";
    default: return std::wstring(L"1") + sign;
  }
}

// Plays `key` into the calculator (mode 0, "12" typed, the keypad focus on "C") and checks what
// the row says the calculator modes do with it.
void CheckInCalculator(const DESKTOP_KEY_STRUCT& row, UINT key) {
  const std::string shows = std::string(row.pcKeys) + ", key " + std::to_string(key);
  Program tallix;
  const DWORD startFocus = tallix.Frame()->m_dwFocus;
  const wchar_t sign = CharacterOfKey(key);
  switch (row.action) {
    case CALC_KEY_PAD:
    case CALC_KEY_GRID:
    case CALC_KEY_POWER:
      tallix.Play(e2e::Steps("key 1") + Press(key));
      EXPECT_EQ(tallix.Line(), ShownAfterOne(sign)) << shows;
      if (sign == L'=') {
        EXPECT_EQ(tallix.Result(), L"1") << shows;
      }
      return;
    case CALC_KEY_EVALUATE:
      tallix.Play(e2e::Steps(e2e::Typed("2+3")) + Press(key));
      EXPECT_EQ(tallix.Result(), L"5") << shows;
      return;
    case CALC_KEY_ACTION:
      tallix.Play(e2e::Steps(e2e::Typed("12")) + Press(key));
      EXPECT_EQ(tallix.Line(), L"") << shows << ": the focused key, C, was pressed";
      return;
    case CALC_KEY_BACK:
      tallix.Play(e2e::Steps(e2e::Typed("12")) + Press(key));
      EXPECT_EQ(tallix.Line(), L"1") << shows;
      return;
    case CALC_KEY_PHONE:
      break;
  }
  tallix.Play(e2e::Steps(e2e::Typed("12")) + Press(key));
  switch (key) {
    case VK_ESCAPE: EXPECT_EQ(tallix.Line(), L"1") << shows; break;
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN: EXPECT_NE(tallix.Frame()->m_dwFocus, startFocus) << shows; break;
    case VK_F1: EXPECT_EQ(tallix.Mode(), MODE_DATE_TIME) << shows; break;
    case VK_F2: EXPECT_EQ(tallix.Mode(), MODE_TRIGONOMETRY) << shows; break;
    case VK_CAPITAL: EXPECT_NE(tallix.Frame()->m_wndToolsPanel.m_hWnd, nullptr) << shows; break;
    default:  // keys the calculator has no use for: nothing typed, nothing changed
      EXPECT_EQ(tallix.Line(), L"12") << shows;
      EXPECT_EQ(tallix.Mode(), MODE_ARITHMETIC) << shows;
      break;
  }
}

TEST(ReadmeKeyTable, TheCalculatorDoesWhatEveryRowSays) {
  for (int i = 0; i < DESKTOP_KEY_COUNT; ++i) {
    const DESKTOP_KEY_STRUCT& row = DESKTOP_KEYS[i];
    if (row.typed)
      for (const wchar_t* c = row.typed; *c; ++c) CheckInCalculator(row, KeyOfCharacter(*c));
    for (UINT key : row.keys) {
      if (!key) break;
      CheckInCalculator(row, key);
    }
  }
}

// The rows of keys that are no phone keys, pressed as the desktop window gets them from the PC
// keyboard (its key map): F12 turns the screen, F10 and the menu key are the tools key.
TEST(ReadmeKeyTable, TheDesktopWindowsOwnKeysDoWhatTheirRowsSay) {
  struct Case {
    const char* row;  // the row's PC keys, as the README names them
    SDL_Keycode key;
    SDL_Scancode scancode;
    std::function<bool(Program&)> done;
  };
  const auto turned = [](Program&) {
    return GetSystemMetrics(SM_CXSCREEN) == 320 && GetSystemMetrics(SM_CYSCREEN) == 240;
  };
  const auto toolsPanel = [](Program& tallix) { return tallix.Frame()->m_wndToolsPanel.m_hWnd != nullptr; };
  const Case cases[] = {
      {"F12", SDLK_F12, SDL_SCANCODE_F12, turned},
      {"F10, Menu", SDLK_F10, SDL_SCANCODE_F10, toolsPanel},
      {"F10, Menu", SDLK_APPLICATION, SDL_SCANCODE_APPLICATION, toolsPanel},
  };
  for (const Case& c : cases) {
    bool inTable = false;
    for (int i = 0; i < DESKTOP_KEY_COUNT; ++i) inTable = inTable || std::string(DESKTOP_KEYS[i].pcKeys) == c.row;
    EXPECT_TRUE(inTable) << c.row;
    sdl::ResetKeyboard();
    Program tallix;
    tallix.Play(e2e::Steps("") + e2e::Check([&] {
                  SDL_Event press{};
                  press.type = SDL_KEYDOWN;
                  press.key.keysym.sym = c.key;
                  press.key.keysym.scancode = c.scancode;
                  sdl::HandleKeyboardEvent(press);
                  press.type = SDL_KEYUP;
                  sdl::HandleKeyboardEvent(press);
                }) +
                e2e::Steps("wait 100"));
    EXPECT_TRUE(c.done(tallix)) << c.row << ", " << SDL_GetKeyName(c.key);
    EXPECT_TRUE(tallix.Running()) << c.row;
    sdl::ResetKeyboard();
  }
}

}  // namespace
