// "Basic-Standard" and "Basic-RPN" end to end: the hand-calculator key sequences played into the
// whole program as a user's keys (typed signs, taps on the function grid and the pad, the tools
// panel between keys); what the display's line shows afterwards.
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "shell/main_frame.h"
#include "tests/platform/support/fail_on_stall.h"
#include "tests/support/basic_key_sequences.h"
#include "tests/support/program.h"

namespace {

using e2e::Program;
using headless::ScriptStep;

// A function-grid key by mode and key word: its portrait cell (2..11 are F0..F9) and whether
// SHIFT goes first.
struct GRID_KEY_STRUCT {
  int mode;
  const char* key;
  bool shifted;
  int cell;
};
constexpr GRID_KEY_STRUCT kGridKeys[] = {
    {0, "exp", false, 5},  {0, "x^y", false, 8}, {0, "x2", false, 9},    {0, "x3", false, 10},
    {0, "10^x", true, 6},  {0, "sqrt", true, 9}, {0, "cbrt", true, 10},  {0, "%", true, 11},
    {0, "xroot", true, 8},
    {1, "tan", false, 8},  {1, "pi", false, 11}, {1, "asin", true, 6},   {1, "1/x", true, 11},
    {2, "base", false, 2}, {2, "word", true, 2}, {2, "A", false, 6},     {2, "B", false, 7},
    {2, "C", false, 8},    {2, "D", false, 9},   {2, "E", false, 10},    {2, "F", false, 11},
};
constexpr int kShiftCell = 1;

// The pad keys a user taps.
constexpr struct {
  const char* key;
  wchar_t sign;
} kPadKeys[] = {{"neg", L'~'}, {"clear", L'C'}, {"M", L'M'}, {"R", L'R'}};

std::vector<ScriptStep> TapGridCell(int cell) {
  return std::vector<ScriptStep>{e2e::TapAt([cell](CMainFrame& frame) { return e2e::FunctionKey(frame, cell); })} +
         e2e::Steps("wait 20");
}

std::vector<ScriptStep> StepsOfKey(const std::string& key, int mode) {
  if (key.rfind("tools:", 0) == 0) return e2e::Steps("key TOOLS; key " + key.substr(6) + "; wait 50");
  if (key.rfind("typed:", 0) == 0) return e2e::Steps(e2e::Typed(key.substr(6)) + "; key RETURN");
  if (key == "enter") return e2e::Steps("key RETURN");
  if (key == "back") return e2e::Steps("key BACKSPACE");
  // The answer key is the pad's "=" under SHIFT.
  if (key == "ans")
    return TapGridCell(kShiftCell) +
           std::vector<ScriptStep>{e2e::TapAt([](CMainFrame& frame) { return e2e::PadKey(frame, L'='); })} +
           e2e::Steps("wait 20");
  for (const GRID_KEY_STRUCT& grid : kGridKeys) {
    if (grid.mode != mode || key != grid.key) continue;
    std::vector<ScriptStep> steps = grid.shifted ? TapGridCell(kShiftCell) : std::vector<ScriptStep>{};
    return steps + TapGridCell(grid.cell);
  }
  for (const auto& pad : kPadKeys) {
    if (key != pad.key) continue;
    const wchar_t sign = pad.sign;
    return std::vector<ScriptStep>{e2e::TapAt([sign](CMainFrame& frame) { return e2e::PadKey(frame, sign); })} +
           e2e::Steps("wait 20");
  }
  EXPECT_TRUE(key.size() == 1 && std::strchr("0123456789+-*/=.()", key[0])) << key << " is no key of mode " << mode;
  return e2e::Steps(e2e::Typed(key));
}

TEST(BasicKeys, KeySequencesShowWhatAHandCalculatorShows) {
  for (const BASIC_KEY_SEQUENCE_STRUCT& c : kBasicKeySequences) {
    Program tallix({.mode = c.mode, .inputMode = c.inputMode});
    std::vector<ScriptStep> steps = e2e::Steps("wait 100");
    std::istringstream keys(c.keys);
    for (std::string key; keys >> key;) steps = steps + StepsOfKey(key, c.mode);
    tallix.Play(steps);
    EXPECT_EQ(tallix.Mode(), c.mode) << c.shows;
    EXPECT_EQ(tallix.Line(), c.line) << c.shows << ": " << c.keys;
  }
}

}  // namespace
