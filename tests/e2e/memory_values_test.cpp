// The memories keep values: what M stores is the value of the result, whole, whatever the
// result line shows of it (15 digits, FIX, powers of ten, the European point), and R gives it
// back at full precision, also after the program starts again. The whole program, driven by
// typed keys and taps on the pad.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "common/settings.h"
#include "shell/main_frame.h"
#include "tests/platform/support/fail_on_stall.h"
#include "tests/support/program.h"

namespace {

using e2e::Program;
using headless::ScriptStep;

// Keys written with blanks between them: "M", "C", "R" the pad's memory keys and clear, "FIX" a
// tap on the display's format indicator (NORM to FIX), "base" the base page's next base,
// "restart" the program ended and started again; any other word is typed.
std::vector<ScriptStep> StepsOf(const std::string& key) {
  if (key == "M" || key == "C" || key == "R") {
    const wchar_t sign = static_cast<wchar_t>(key[0]);
    return std::vector<ScriptStep>{e2e::TapAt([sign](CMainFrame& frame) { return e2e::PadKey(frame, sign); })} +
           e2e::Steps("wait 20");
  }
  if (key == "base") {
    return std::vector<ScriptStep>{e2e::TapAt([](CMainFrame& frame) { return e2e::FunctionKey(frame, 2); })} +
           e2e::Steps("wait 20");
  }
  if (key == "FIX") {
    return std::vector<ScriptStep>{e2e::TapAt([](CMainFrame& frame) {
             return e2e::CentreOf(frame.m_wndLED, frame.m_wndLED.m_rcIndicators[LED_RECT_FORMAT]);
           })} +
           e2e::Steps("wait 20");
  }
  return e2e::Steps(e2e::Typed(key));
}

void PlayKeys(Program& tallix, const std::string& keys, int mode) {
  std::istringstream words(keys);
  for (std::string key; words >> key;) {
    if (key == "restart") {
      tallix.Restart(mode);
      continue;
    }
    tallix.Play(StepsOf(key));
  }
}

// The settings of the first start, with another output convention and input mode.
std::function<void(const std::filesystem::path&)> Settings(const wchar_t* outputMode, const wchar_t* inputMode) {
  return [outputMode, inputMode](const std::filesystem::path&) {
    g_OutputMode = outputMode;
    g_InputMode = inputMode;
    CPreferencesEngine().Save();
    e2e::SetFirstStartState();
  };
}

TEST(MemoryValues, RGivesBackTheWholeValueMStored) {
  const struct {
    const char* shows;
    const wchar_t* outputMode;
    const wchar_t* inputMode;
    int mode;
    const char* keys;
    const wchar_t* result;  // the result line, "" for the key-driven modes
    const wchar_t* line;
  } cases[] = {
      {"a third, as many digits as it holds", L"United States", L"String-Standard", 0, "1/3= M C R *3=", L"1",
       L"0.3333333333333333\u00D73"},
      {"FIX shows four decimals, M keeps all", L"United States", L"String-Standard", 0, "FIX 2/3= M C R *3=",
       L"2.0000", L"0.6666666666666666\u00D73"},
      {"a European result in powers of ten", L"European", L"String-Standard", 0, "1/700000= M C R *7=",
       L"1.0000000000e-005", L"1\u00B84285714285714286exp\u22126\u00D77"},
      {"across a restart", L"United States", L"String-Standard", 0, "1/3= M restart R *3=", L"1",
       L"0.3333333333333333\u00D73"},
      {"across a restart under European marks", L"European", L"String-Standard", 0, "1/700000= M restart R *7=",
       L"1.0000000000e-005", L"1\u00B84285714285714286exp\u22126\u00D77"},
      {"the Basic modes keep it across a restart", L"United States", L"Basic-Standard", 0, "1/3= M restart R *3=",
       L"", L"1"},
      {"under European marks too", L"European", L"Basic-Standard", 0, "1/700000= M restart R *7=", L"",
       L"1\u00B80000000000E-005"},
      {"and in the base page's base", L"United States", L"Basic-Standard", 2, "255 M restart base R", L"", L"FF"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shows);
    Program tallix({.mode = c.mode, .prepare = Settings(c.outputMode, c.inputMode)});
    PlayKeys(tallix, c.keys, c.mode);
    EXPECT_EQ(tallix.Result(), c.result) << c.keys;
    EXPECT_EQ(tallix.Line(), c.line) << c.keys;
  }
}

}  // namespace
