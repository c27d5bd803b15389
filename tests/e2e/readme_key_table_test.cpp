// The README's key table is the program's own table of desktop keys (shell/desktop_keys.cpp), and
// the program does what each of its rows says, played key by key into the whole program.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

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

// The one row that is no phone key: the desktop window turns the screen itself (F12), as the
// scripts' "rotate" does.
TEST(ReadmeKeyTable, TheScreenTurns) {
  Program tallix;
  tallix.Play("rotate; wait 50");
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 320);
  EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 240);
  EXPECT_TRUE(tallix.Running());
}

}  // namespace
