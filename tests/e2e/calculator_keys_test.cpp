// The calculator modes at a desktop keyboard, end to end: the whole program started headless and
// driven by typed keys only; what the display shows afterwards.
#include <gtest/gtest.h>

#include <cstring>
#include <cwchar>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "common/quorven_list_box.h"
#include "shell/frame_buttons_tables.h"
#include "shell/main_frame.h"
#include "tests/platform/support/fail_on_stall.h"
#include "tests/shell/main_frame_test_support.h"
#include "tests/shell/string_line_cases.h"
#include "tests/support/program.h"

namespace {

using e2e::Program;
using e2e::Typed;

// Keypad focus walks from the start focus (the pad's "C" key) to function keys of the grid.
const std::string kFocusToF4 = "key UP; key UP; key LEFT; key LEFT; key LEFT; key LEFT; key LEFT";  // sin in mode 1
const std::string kFocusToF0 = "key UP; key UP; key UP; key LEFT; key LEFT; key LEFT";  // the base key in mode 2

TEST(CalculatorKeys, TypedCalculationsInEveryCalculatorModeAndInputMode) {
  struct Case {
    const char* shows;
    int mode;
    const wchar_t* inputMode;
    std::string script;
    std::wstring line;
    std::wstring result;
    int width = 240;
    int height = 320;
  };
  const Case cases[] = {
      {"String-Standard: Return evaluates the typed line", 0, L"String-Standard", Typed("2+3*4") + "; key RETURN",
       L"2+3\u00D74", L"14"},
      {"Basic-Standard: the keys compute as they come", 0, L"Basic-Standard", Typed("2+3*4") + "; key RETURN", L"14", L""},
      // The answer of "=" starts the next calculation: an operator goes on from it, a number
      // typed after it is a new one, never appended to it.
      {"Basic-Standard: a digit after Return starts a new number", 0, L"Basic-Standard",
       Typed("1+2") + "; key RETURN; key 3", L"3", L""},
      {"Basic-Standard: a point after = too", 0, L"Basic-Standard", Typed("1+2=.5"), L"0.5", L""},
      {"Basic-Standard: and a calculation typed on from there", 0, L"Basic-Standard",
       Typed("1+2=45+1") + "; key RETURN", L"46", L""},
      {"Basic-Standard: an operator after Return goes on from the answer", 0, L"Basic-Standard",
       Typed("1+2") + "; key RETURN; " + Typed("*5=") + "; key RETURN", L"75", L""},
      // Back (Esc, or Backspace) after the answer drops the answer alone: "=" then repeats the last
      // operation on what is typed next. The pad's C (Space presses it: the keypad focus starts
      // there) forgets the operation too.
      {"Basic-Standard: Back after the answer keeps the operation for =", 0, L"Basic-Standard",
       Typed("1+2") + "; key RETURN; key ESC; " + Typed("5") + "; key RETURN", L"7", L""},
      {"Basic-Standard: = after Back repeats it on 0", 0, L"Basic-Standard",
       Typed("1+2") + "; key RETURN; key BACKSPACE; key RETURN", L"2", L""},
      {"Basic-Standard: = twice repeats the operation", 0, L"Basic-Standard",
       Typed("1+2") + "; key RETURN; key RETURN", L"5", L""},
      {"Basic-Standard: C after the answer forgets the operation", 0, L"Basic-Standard",
       Typed("1+2") + "; key RETURN; key SPACE; " + Typed("5") + "; key RETURN", L"5", L""},
      {"Basic-Standard: = after C shows 0", 0, L"Basic-Standard", Typed("1+2") + "; key RETURN; key SPACE; key RETURN",
       L"0", L""},
      // A failed operation ends its calculation: nothing of it, nor of the one before, is left
      // for an operator or a repeated "=" (the division is not repeated with the 2 of "+2").
      {"Basic-Standard: = after a failed division repeats nothing", 0, L"Basic-Standard",
       Typed("6+2") + "; key RETURN; " + Typed("1/0") + "; key RETURN; key 5; key RETURN", L"5", L""},
      {"Basic-Standard: an operator after a failure starts from 0", 0, L"Basic-Standard",
       Typed("6+2") + "; key RETURN; " + Typed("1/0+3") + "; key RETURN", L"3", L""},
      {"Basic-Standard: a failed line on the constants page leaves nothing to repeat", 0, L"Basic-Standard",
       Typed("6+2") + "; key RETURN; key TOOLS; key 3; key SPACE; " + Typed("1/0") +
           "; key RETURN; key TOOLS; key 1; key 5; key RETURN",
       L"5", L""},
      // Back after the answer keeps the operation across changes of mode: the display's calculation
      // is its own, and the converters' amounts use an evaluator of their own. The preferences
      // empty the line, and the calculation with it.
      {"Basic-Standard: Back after trigonometry and back keeps the operation", 0, L"Basic-Standard",
       Typed("1+2") + "; key RETURN; key TOOLS; key 2; key TOOLS; key 1; key ESC; key 5; key RETURN", L"7", L""},
      {"Basic-Standard: and after the tip page", 0, L"Basic-Standard",
       Typed("1+2") + "; key RETURN; key TOOLS; key 4; key TOOLS; key 1; key ESC; key 5; key RETURN", L"7", L""},
      {"Basic-Standard: and after the unit converter", 0, L"Basic-Standard",
       Typed("1+2") + "; key RETURN; key TOOLS; key 8; key TOOLS; key 1; key ESC; key 5; key RETURN", L"7", L""},
      {"Basic-Standard: an operation begun on the converter stays there", 0, L"Basic-Standard",
       Typed("1+2") + "; key RETURN; key TOOLS; key 8; " + Typed("12*") + "; key TOOLS; key 1; key 4; key RETURN",
       L"6", L""},
      {"Basic-Standard: the preferences empty the line and the calculation", 0, L"Basic-Standard",
       Typed("1+2") + "; key RETURN; key TOOLS; key *; wait 50; key RETURN; wait 50; " + Typed("+5") + "; key RETURN",
       L"5", L""},
      {"Basic-RPN: Back after an operation changes nothing", 0, L"Basic-RPN",
       "key 2; key RETURN; key 3; key +; key ESC; key 1; key +", L"6", L""},
      {"Basic-RPN: Return ends an entry", 0, L"Basic-RPN", "key 2; key RETURN; key 3; key RETURN; key 4; key *; key +",
       L"14", L""},
      {"a typed = evaluates as Return does", 0, L"String-Standard", Typed("7-9="), L"7\u22129", L"-2"},
      {"sin(30) in degrees", 1, L"String-Standard", kFocusToF4 + "; key SPACE; " + Typed("30)") + "; key RETURN",
       L"sin(30)", L"0.5"},
      {"division by zero", 0, L"String-Standard", Typed("1/0") + "; key RETURN", L"1\u00F70", L"Division error"},
      {"division by zero key by key", 0, L"Basic-Standard", Typed("1/0") + "; key RETURN", L"Division error", L""},
      {"binary refuses the digits 2 to 9", 2, L"String-Standard",
       kFocusToF0 + "; key SPACE; key SPACE; " + Typed("1201+1") + "; key RETURN", L"101+1", L"00000110"},
      {"octal refuses 8 and 9", 2, L"String-Standard",
       kFocusToF0 + "; key SPACE; key SPACE; key SPACE; " + Typed("789") + "; key RETURN", L"7", L"07"},
      {"statistics", 3, nullptr, Typed("2+3*4") + "; key RETURN", L"2+3\u00D74", L"14"},
      {"matrix", 4, nullptr, Typed("2+3*4") + "; key RETURN", L"2+3\u00D74", L"14"},
      {"finance", 5, nullptr, Typed("2+3*4") + "; key RETURN", L"2+3\u00D74", L"14"},
      {"brackets, a decimal point and a power on a landscape screen", 0, L"String-Standard",
       Typed("(1.5+2.5)^2") + "; key RETURN", L"(1.5+2.5)^2", L"16", 320, 240},
      {"the same on a doubled square screen", 0, L"Basic-Standard", Typed("(1.5+2.5)^2") + "; key RETURN", L"16", L"",
       480, 480},
  };
  for (const Case& c : cases) {
    Program tallix({.width = c.width, .height = c.height, .mode = c.mode, .inputMode = c.inputMode});
    tallix.Play(c.script);
    EXPECT_EQ(tallix.Mode(), c.mode) << c.shows;
    EXPECT_EQ(tallix.Line(), c.line) << c.shows;
    EXPECT_EQ(tallix.Result(), c.result) << c.shows;
  }
}

TEST(CalculatorKeys, TypedSignsPressTheKeysThatShowThem) {
  struct Case {
    const char* shows;
    int mode;
    std::string typed;
    std::wstring line;
  };
  const Case cases[] = {
      {"the pad's signs", 0, "1.5+2-3*4/5", L"1.5+2\u22123\u00D74\u00F75"},
      {"the grid's signs", 0, "(1,2)^3", L"(1,2)^3"},
      {"the base page has no decimal point", 2, "1.5", L"15"},
      {"the finance grid's brackets and comma", 5, "(1,2)", L"(1,2)"},
  };
  for (const Case& c : cases) {
    Program tallix({.mode = c.mode});
    tallix.Play(Typed(c.typed));
    EXPECT_EQ(tallix.Line(), c.line) << c.shows;
  }
}

// A typed "^" is the power operator in every calculator mode and input mode, also in the modes
// whose keys show no x^y and while the display's SHIFT would make the x^y key a root; the matrix
// mode, whose evaluator has no power, types nothing for it.
TEST(CalculatorKeys, TypedCaretIsThePowerInEveryCalculatorMode) {
  struct Case {
    const char* inputMode;
    std::string script;
    std::wstring line;
    std::wstring result;
  };
  const Case inputs[] = {
      {"String-Standard", Typed("2^3") + "; key RETURN", L"2^3", L"8"},
      {"Basic-Standard", Typed("2^3") + "; key RETURN", L"8", L""},
      {"Basic-RPN", "key 2; key RETURN; key 3; key ^", L"8", L""},
  };
  for (int mode = MODE_ARITHMETIC; mode <= MODE_FINANCE; ++mode) {
    for (const Case& c : inputs) {
      // Modes 3 to 5 type whole expressions whatever the input mode.
      if (mode > MODE_BASE_CONVERSION && std::string(c.inputMode) != "String-Standard") continue;
      const std::wstring input(c.inputMode, c.inputMode + std::strlen(c.inputMode));
      Program tallix({.mode = mode, .inputMode = input.c_str()});
      tallix.Play(c.script);
      const bool matrix = mode == MODE_MATRIX;
      EXPECT_EQ(tallix.Line(), matrix ? L"23" : c.line) << "mode " << mode << ", " << c.inputMode;
      EXPECT_EQ(tallix.Result(), matrix ? L"23" : c.result) << "mode " << mode << ", " << c.inputMode;
    }
  }
  // With SHIFT on the arithmetic keys' x^y key is the root; the typed sign stays the power. The
  // keypad focus walks to the shift key, which Space presses after the 2 (a digit puts SHIFT off).
  Program tallix;
  bool shifted = false;
  tallix.Play(e2e::Steps("key UP; key UP; key UP; key LEFT; key LEFT; key LEFT; key LEFT; key 2; key SPACE; wait 100") +
              e2e::Check([&] { shifted = tallix.Frame()->m_wndLED.GetShift(); }) + e2e::Steps(Typed("^3")));
  EXPECT_TRUE(shifted) << "SHIFT is on when the ^ is typed";
  EXPECT_EQ(tallix.Line(), L"2^3");
}

// The keypad focus on the display's line is drawn: a frame round the line, from Up four times
// from the start focus (the pad's C) until the focus leaves the line; Left and Right on it move
// the cursor and keep the frame.
TEST(CalculatorKeys, TheFocusOnTheDisplayLineIsDrawn) {
  struct Case {
    const char* shows;
    std::string keys;
    bool framed;
    int cursor;
  };
  const Case cases[] = {
      {"the start focus, the pad's C", "", false, 3},
      {"Up three times: the function grid's top row", "key UP; key UP; key UP", false, 3},
      {"Up four times: the line", "key UP; key UP; key UP; key UP", true, 3},
      {"Left and Right on the line move the cursor",
       "key UP; key UP; key UP; key UP; key LEFT; key LEFT; key RIGHT", true, 2},
      {"Down leaves the line", "key UP; key UP; key UP; key UP; key LEFT; key DOWN", false, 2},
  };
  for (const Case& c : cases) {
    Program tallix({.width = 480, .height = 640});
    tallix.Play(Typed("123") + (c.keys.empty() ? "" : "; " + c.keys) + "; wait 100");
    CLEDCtrl& led = tallix.Frame()->m_wndLED;
    // The left edge of the line's row, halfway down it.
    const CRect& arrow = led.m_rcIndicators[LED_RECT_LEFT_ARROW];
    CPoint edge(arrow.left, arrow.CenterPoint().y);
    led.ClientToScreen(&edge);
    EXPECT_EQ(tallix.Pixel(edge.x, edge.y) == RGB(0, 0, 0), c.framed) << c.shows;
    EXPECT_EQ(led.Line().cursor, c.cursor) << c.shows;
  }
}

TEST(CalculatorKeys, BackspaceEscAndSpace) {
  struct Case {
    const char* shows;
    int mode;
    std::string script;
    std::wstring line;
  };
  // The cursor walks on the display line: the keypad focus goes up to it first.
  const std::string kToLine = "key UP; key UP; key UP; key UP";
  const Case cases[] = {
      {"Backspace deletes one token", 0, Typed("12+3") + "; key BACKSPACE", L"12+"},
      {"Esc, the phone's Back, deletes one token", 0, Typed("12+3") + "; key ESC", L"12+"},
      {"a function and its bracket are one token", 1, kFocusToF4 + "; key SPACE; key 3; key BACKSPACE; key BACKSPACE",
       L""},
      {"Space presses the focused key (the start focus is C)", 0, Typed("12") + "; key SPACE", L""},
      {"Backspace in the middle: the token before the cursor", 0,
       Typed("123") + "; " + kToLine + "; key LEFT; key BACKSPACE", L"13"},
      {"Esc in the middle, the same", 0, Typed("123") + "; " + kToLine + "; key LEFT; key ESC", L"13"},
      {"Backspace at the start deletes nothing", 0,
       Typed("123") + "; " + kToLine + "; key LEFT; key LEFT; key LEFT; key BACKSPACE; key RETURN", L"123"},
      {"Esc at the start, nothing either", 0, Typed("123") + "; " + kToLine + "; key LEFT; key LEFT; key LEFT; key ESC",
       L"123"},
      {"Backspace after typing at the start", 0,
       Typed("12") + "; " + kToLine + "; key LEFT; key LEFT; key 3; key BACKSPACE", L"12"},
  };
  for (const Case& c : cases) {
    Program tallix({.mode = c.mode});
    tallix.Play(c.script);
    EXPECT_EQ(tallix.Line(), c.line) << c.shows;
  }
}

// The keys' delete key (the function grid's) deletes what Backspace deletes.
TEST(CalculatorKeys, TheDeleteKeyFollowsBackspacesRule) {
  struct Case {
    const char* shows;
    std::string cursor;  // arrow keys on the display line after "123"
    std::wstring line;
  };
  const Case cases[] = {
      {"at the end", "", L"12"},
      {"in the middle", "; key LEFT", L"13"},
      {"at the start", "; key LEFT; key LEFT; key LEFT", L"123"},
  };
  for (const Case& c : cases) {
    for (const char* key : {"delete key", "BACKSPACE"}) {
      Program tallix;
      tallix.Play(Typed("123") + "; key UP; key UP; key UP; key UP" + c.cursor);
      if (std::string(key) == "delete key") {
        const auto deleteKey = [](CMainFrame& f) { return e2e::FunctionKey(f, 15); };
        tallix.Play(std::vector<headless::ScriptStep>{e2e::TapAt(deleteKey)} + e2e::Steps("wait 100"));
      } else {
        tallix.Play("key BACKSPACE");
      }
      EXPECT_EQ(tallix.Line(), c.line) << c.shows << ", " << key;
    }
  }
}

// The lines of the default input mode, each pressed as a user presses it: typed keys, taps on the
// pad and the function grid (SHIFT first where the key is shifted), the functions list, the tools
// panel between modes, the constants page's lists; "=" by Return. What the line and the result
// line show then; the angle unit stays DEG whatever a line gave.
std::vector<headless::ScriptStep> TapStep(std::function<POINT(CMainFrame&)> where) {
  return std::vector<headless::ScriptStep>{e2e::TapAt(std::move(where))} + e2e::Steps("wait 20");
}

// The steps of the functions list's row `row` (the arithmetic F0 key opens it: its seven
// functions, then the macros), chosen by keys from its top.
std::vector<headless::ScriptStep> FunctionsListRow(int row) {
  std::string keys = "wait 100";
  for (int i = 0; i < 12; ++i) keys += "; key UP";
  for (int i = 0; i < row; ++i) keys += "; key DOWN";
  return TapStep([](CMainFrame& f) { return e2e::FunctionKey(f, 2); }) + e2e::Steps(keys + "; key RETURN; wait 50");
}

class StringLineKeys {
 public:
  explicit StringLineKeys(int mode) : mode_(mode) {}

  // The steps a user takes for a code of the table (or one of its other steps).
  std::vector<headless::ScriptStep> StepsOf(int code) {
    switch (code) {
      case string_lines::TO_ARITHMETIC: return ToMode(0);
      case string_lines::TO_TRIGONOMETRY: return ToMode(1);
      case string_lines::MACRO_MA: return FunctionsListRow(7);  // the one macro stored
      case string_lines::INTEGRAL: return FunctionsListRow(1);
      case string_lines::DERIVATIVE: return FunctionsListRow(0);
      case string_lines::PLANCK_CONSTANT: return SendPlanckConstant();
      case BTN_EQUALS: return e2e::Steps("key RETURN");
      case BTN_DELETE: return e2e::Steps("key BACKSPACE");
      case BTN_CURSOR_LEFT: return FocusLine() + e2e::Steps("key LEFT");
      case BTN_CURSOR_BACK_10: {
        std::vector<headless::ScriptStep> steps = FocusLine();
        for (int i = 0; i < 10; ++i) steps = steps + e2e::Steps("key LEFT");
        return steps;
      }
      case BTN_NEGATIVE: return Pad(L'~');
      case BTN_CLEAR: return Pad(L'C');
      case BTN_MEMORY_STORE: return Pad(L'M');
      case BTN_MEMORY_RECALL: return Pad(L'R');
      case BTN_ANS: return Shift() + Pad(L'=');
      default: break;
    }
    if (code >= 0 && code < 20 && std::wcschr(L"0123456789/*-.+", KEYPAD_TEXT[code]))
      return e2e::Steps(e2e::Typed(std::string(1, static_cast<char>(KEYPAD_TEXT[code]))));
    for (const auto& [typedCode, sign] : {std::pair{BTN_OPEN_BRACKET, "("}, std::pair{BTN_CLOSE_BRACKET, ")"},
                                          std::pair{BTN_COMMA, ","}, std::pair{BTN_POWER, "^"}})
      if (code == typedCode) return e2e::Steps(e2e::Typed(sign));
    for (bool shifted : {false, true}) {
      for (int key = GRID_KEY_F0; key <= GRID_KEY_F9; ++key) {
        const FUNCTION_KEY_ACTION action = FunctionKeyAction(mode_, key, shifted);
        if (action.kind != FKEY_CODE || action.code != code) continue;
        return (shifted ? Shift() : std::vector<headless::ScriptStep>{}) +
               TapStep([key](CMainFrame& f) { return e2e::FunctionKey(f, key); });
      }
    }
    ADD_FAILURE() << "no key of mode " << mode_ << " gives code " << code;
    return {};
  }

 private:
  std::vector<headless::ScriptStep> Pad(wchar_t sign) {
    return TapStep([sign](CMainFrame& f) { return e2e::PadKey(f, sign); });
  }
  std::vector<headless::ScriptStep> Shift() {
    return TapStep([](CMainFrame& f) { return e2e::FunctionKey(f, GRID_KEY_SHIFT); });
  }
  // The keypad focus goes up from the pad to the display, whose line the arrows then walk.
  std::vector<headless::ScriptStep> FocusLine() {
    if (lineFocused_) return {};
    lineFocused_ = true;
    return e2e::Steps("key UP; key UP; key UP; key UP");
  }
  std::vector<headless::ScriptStep> ToMode(int mode) {
    mode_ = mode;
    lineFocused_ = false;  // a new mode starts with the focus on the pad
    return e2e::Steps("key TOOLS; key " + std::to_string(mode + 1) + "; wait 50");
  }
  // The constants list, opened on the page and walked by keys to Planck's constant (the 6th of
  // the first group), then the page's key that sends it to the line.
  std::vector<headless::ScriptStep> SendPlanckConstant() {
    const auto hotSpot = [](int spot) {
      return [spot](CMainFrame& f) { return e2e::CentreOf(f.m_wndConverter, f.m_wndConverter.m_rcHotSpots[spot]); };
    };
    std::string keys = "wait 100";
    for (int i = 0; i < 20; ++i) keys += "; key UP";
    for (int i = 0; i < 5; ++i) keys += "; key DOWN";
    return TapStep(hotSpot(HOTSPOT_FROM)) + e2e::Steps(keys + "; key RETURN; wait 100") +
           TapStep(hotSpot(HOTSPOT_TO));
  }

  int mode_;
  bool lineFocused_ = false;
};

TEST(CalculatorKeys, StringLinesGiveWhatTheyReadAs) {
  for (const string_lines::Case& c : string_lines::Cases()) {
    Program tallix({.mode = c.mode, .prepare = [](const std::filesystem::path& folder) {
                      std::ofstream(folder / "m.mcr", std::ios::binary)
                          << frame_test::MacroLine(string_lines::kMacroName, 1, string_lines::kMacroParameters,
                                                   string_lines::kMacroFormula);
                    }});
    StringLineKeys keys(c.mode);
    std::vector<headless::ScriptStep> steps = e2e::Steps("wait 100");
    for (int code : c.codes) steps = steps + keys.StepsOf(code);
    tallix.Play(steps);
    EXPECT_EQ(tallix.Line(), c.line) << c.name;
    EXPECT_EQ(tallix.Result(), c.shown) << c.name;
    EXPECT_EQ(tallix.Frame()->m_wndLED.GetAngleUnit(), BTN_DEG) << c.name;
  }
}

TEST(CalculatorKeys, NothingTypedIsLostOrTypedTwice) {
  Program tallix;
  // Keys rolled into each other, as fast typists press them: each is typed once, in order.
  tallix.Play("down 2; down +; up 2; down 3; up +; up 3");
  EXPECT_EQ(tallix.Line(), L"2+3");

  // A key typed right after a tap on the pad comes after the tapped key.
  const CRect five = [&] {
    CMainFrame* frame = tallix.Frame();
    CRect pad = frame->m_rcNumberKeys;
    frame->ClientToScreen(&pad);
    return CRect(pad.left + pad.Width() / 5, pad.top + pad.Height() / 4, pad.left + 2 * pad.Width() / 5,
                 pad.top + pad.Height() / 2);
  }();
  tallix.Play("tap " + std::to_string(five.CenterPoint().x) + " " + std::to_string(five.CenterPoint().y) + "; key 6");
  EXPECT_EQ(tallix.Line(), L"2+356");

  // Return held long is still no action key: the focused function key is not pressed, shifted or not.
  tallix.Play("key SPACE; " + Typed("2+2") + "; key UP; key UP; down RETURN; wait 1000; up RETURN");
  EXPECT_EQ(tallix.Line(), L"2+2");
  EXPECT_EQ(tallix.Result(), L"4");
}

TEST(CalculatorKeys, ToolsKeyAndSoftKeysChangeTheMode) {
  struct Case {
    const char* shows;
    int mode;
    std::string script;
    int after;
  };
  const Case cases[] = {
      {"the tools panel's 2: trigonometry", 0, "key TOOLS; key 2", 1},
      {"the tools panel's 7: base conversion", 1, "key TOOLS; key 7", 2},
      {"the tools panel's 9: currencies", 0, "key TOOLS; key 9", 8},
      {"the tools key again closes the panel", 0, "key TOOLS; key TOOLS", 0},
      {"right soft key: the next category", 0, "key F2", 1},
      {"left soft key from the first: the last", 0, "key F1", 14},
      {"the right soft key steps over to the tip page", 2, "key F2", 6},
      {"from a mode outside the order, the first", 4, "key F2", 0},
  };
  for (const Case& c : cases) {
    Program tallix({.mode = c.mode});
    tallix.Play(c.script);
    EXPECT_EQ(tallix.Mode(), c.after) << c.shows;
    EXPECT_EQ(tallix.Line(), L"") << c.shows << ": no key reached the display";
  }
}

TEST(CalculatorKeys, ZeroInTheToolsPanelOpensAboutAndTypesNothing) {
  Program tallix;
  bool aboutShown = false;
  tallix.Play(e2e::Steps("key TOOLS; key 0; wait 100") + e2e::Check([&] { aboutShown = tallix.Shows(L"About"); }) +
              e2e::Steps("key F1"));  // its "Close" soft key
  EXPECT_TRUE(aboutShown);
  EXPECT_FALSE(tallix.Shows(L"About"));
  EXPECT_EQ(tallix.Line(), L"");
}

// A key that a menu or dialog takes never reaches the calculator below, also when it is let go
// after the dialog has gone.
TEST(CalculatorKeys, KeysOfTheSettingsDialogAndItsMenuStayThere) {
  struct Case {
    const char* shows;
    std::string script;
    std::wstring line;  // saving the settings clears the display
  };
  const Case cases[] = {
      {"the exit menu's 1 (save), let go after the dialog closed", "key TOOLS; key *; wait 50; key F2; down 1; up 1", L""},
      {"the exit menu's 2 (no save)", "key TOOLS; key *; wait 50; key F2; down 2; wait 50; up 2", L"12"},
      {"digits and signs typed in the dialog", "key TOOLS; key *; wait 50; key 5; key 7; key +; key F2; key 2", L"12"},
      {"Backspace in the dialog, then Return, its OK", "key TOOLS; key *; wait 50; key BACKSPACE; key RETURN", L""},
  };
  for (const Case& c : cases) {
    Program tallix;
    tallix.Play(Typed("12"));
    tallix.Play(c.script);
    EXPECT_EQ(tallix.Windows().size(), 2u) << c.shows << ": only the frame and the status strip are left";
    EXPECT_EQ(tallix.Line(), c.line) << c.shows;
    EXPECT_EQ(tallix.Result(), L"") << c.shows;
    EXPECT_EQ(tallix.Mode(), 0) << c.shows;
  }
}

}  // namespace
