// Every button code in every input mode, alone and in long mixed sequences: the line's text and
// token map always agree, the cursor and visible window stay inside the line, and the mode state
// stays within its codes.
#include <gtest/gtest.h>

#include <cstdint>
#include <cwchar>
#include <string>
#include <vector>

#include "display_test_support.h"
#include "shell/display_text.h"

namespace {

class ButtonSweepTest : public DisplayTest {
 protected:
  // Asserting inside this helper returns only from the helper, so callers that go on must check
  // HasFatalFailure.
  void ExpectSound(const RecordingDisplay& d, const std::string& where) {
    SCOPED_TRACE(where);
    for (int p = 0; p < LED_PAGE_COUNT; ++p) {
      for (int l = 0; l < LED_LINE_COUNT; ++l) {
        const LED_LINE_STRUCT& line = d.m_lines[p][l];
        const int count = line.tokens.GetLength();
        ASSERT_TRUE(IsTokenMapConsistent(line.text, line.tokens)) << p << "/" << l;
        ASSERT_GE(line.cursor, 0);
        // The cursor counts tokens, so it may stand right after the last one, at count, but never
        // beyond it.
        ASSERT_LE(line.cursor, count);
        ASSERT_GE(line.firstVisible, 0);
      }
    }
    ASSERT_GE(d.m_nLine, 0);
    ASSERT_LT(d.m_nLine, LED_LINE_COUNT);
    ASSERT_GE(d.GetBase(), BTN_BIN);
    ASSERT_LE(d.GetBase(), BTN_HEX);
    ASSERT_GE(d.GetNumberFormat(), BTN_FIX);
    ASSERT_LE(d.GetNumberFormat(), BTN_SCI);
    ASSERT_GE(d.GetAngleUnit(), BTN_DEG);
    ASSERT_LE(d.GetAngleUnit(), BTN_GRA);
    ASSERT_GE(d.GetWordSize(), BTN_8_BIT);
    ASSERT_LE(d.GetWordSize(), BTN_32_BIT);
    ASSERT_GE(d.m_nMemory, BTN_M1);
    ASSERT_LE(d.m_nMemory, BTN_M5);
  }
};

// The loops report a mode by its index in this array, taken as a pointer difference.
const wchar_t* const kModes[] = {L"String-Standard", L"Basic-Standard", L"Basic-RPN"};

TEST_F(ButtonSweepTest, EveryCodeAfterATypedLine) {
  for (const wchar_t* const& mode : kModes) {
    // The range runs from one below the first code to one past the last, so codes out of range are
    // pressed too.
    for (int code = -1; code <= BUTTON_CODE_COUNT; ++code) {
      // Calling SetUp again resets the global state that the previous press changed, such as the
      // input mode and the error.
      SetUp();
      g_InputMode = mode;
      RecordingDisplay d;
      d.OnButton(BTN_KEYPAD + 10);  // "1"
      d.OnButton(BTN_SIN);
      d.SetIndicatorFocus(TRUE);
      // A result string and last value are set, so keys that reuse the result have something to
      // act on.
      d.m_strResult = L"2.5000e-010";
      d.m_dLastValue = 2.5e-10;
      d.OnButton(code);
      ExpectSound(d, "mode " + std::to_string(&mode - kModes) + " code " + std::to_string(code));
    }
  }
}

TEST_F(ButtonSweepTest, CodesWithoutARowStillSetTheEngineState) {
  for (const wchar_t* mode : kModes) {
    for (int code : {24, 132, 141, 158}) {
      SetUp();
      g_InputMode = mode;
      RecordingDisplay d;
      // Every preset differs from the defaults, so the checks below show the press sent the
      // display's angle and word size to the engine globals and cleared shift.
      d.m_nAngle = BTN_GRA;
      d.m_nWordSize = BTN_32_BIT;
      d.m_bShift = TRUE;
      d.m_strResult = L"9";
      d.OnButton(code);
      EXPECT_FALSE(d.GetShift()) << code;
      EXPECT_EQ(g_AngleMode, ANGLE_GRAD);
      EXPECT_EQ(g_WordSize, 32);
      // The result is cleared only in String-Standard; the two Basic modes keep "9".
      EXPECT_EQ(d.GetResult().IsEmpty(), CString(mode) == L"String-Standard") << code;
      EXPECT_TRUE(d.GetLineText().IsEmpty());
    }
  }
}

TEST_F(ButtonSweepTest, LongMixedSequencesKeepTheLineSound) {
  for (const wchar_t* mode : kModes) {
    for (const wchar_t* convention : {L"United States", L"European"}) {
      SetUp();
      g_InputMode = mode;
      g_OutputMode = convention;
      RecordingDisplay d;
      d.SetIndicatorFocus(TRUE);
      // A fixed seed makes every run press the same 3000 codes.
      std::uint32_t state = 12345;
      for (int step = 0; step < 3000; ++step) {
        state = state * 1664525u + 1013904223u;
        // The low bits of this generator repeat on short cycles, so the code is taken from the
        // bits above the lowest eight.
        int code = static_cast<int>((state >> 8) % BUTTON_CODE_COUNT);
        // Before an indicator press, one of eight indicators is chosen, so the press has a target.
        if (code == BTN_PRESS_INDICATOR) d.SetFocusedIndicator(static_cast<int>(state % 8));
        // Every 97 steps the mode switches to one of 15 values, mixing mode changes into the
        // typing.
        if (step % 97 == 0) d.SetMode(static_cast<int>((state >> 4) % 15));
        d.OnButton(code);
        // The result is refreshed every 50 steps, because keys that use the result may consume it.
        if (step % 50 == 0) {
          d.m_strResult = L"-1.2500e-007";
          d.m_dLastValue = -1.25e-7;
        }
        ExpectSound(d, "step " + std::to_string(step) + " code " + std::to_string(code));
        // This stops the run at the first broken step instead of reporting thousands of follow-on
        // failures.
        if (HasFatalFailure()) return;
      }
    }
  }
}

// Every key that types into the line, at every cursor place of a few lines: it goes in whole where
// the cursor stands (after a multiplication sign where the line keeps a factor), and the line reads
// as an engine text that is explicit: read again from its own display glyphs it reads the same,
// with no sign of the sign key's left and its brackets balanced, whatever the engine then says.
TEST_F(ButtonSweepTest, EveryKeyAtEveryCursorPlaceReadsAsTheLineShows) {
  enum { K1 = 10, K2 = 11, K3 = 12, K4 = 5, K0 = 15 };
  // Five typed lines give cursor places between tokens of several kinds, including brackets,
  // functions and the sign key.
  const std::vector<int> lines[] = {
      {K1, K2, BTN_MULTIPLY, K3, BTN_PLUS, K4},
      {BTN_SIN, K3, K0, BTN_CLOSE_BRACKET, BTN_MINUS, K2, BTN_POWER, K3},
      {BTN_NEGATIVE, K2, BTN_CLOSE_BRACKET, BTN_MULTIPLY, BTN_ANS},
      {K2, 27, BTN_MINUS, K3, BTN_DIVIDE, 59, 33},
      {BTN_SQUARE_ROOT, BTN_NEGATIVE, K4, BTN_PLUS, 25},
  };
  std::vector<int> keys;
  // Only keys whose kind inserts text are kept; keys that move, delete or evaluate are left out.
  for (int code = 0; code < BUTTON_CODE_COUNT; ++code) {
    const ButtonKind kind = GetButton(code).kind;
    const bool typesIntoTheLine = kind == BUTTON_TOKEN || kind == BUTTON_RECIPROCAL || kind == BUTTON_POWER_OF_TEN ||
                                  kind == BUTTON_DECIMAL_POINT;
    if (typesIntoTheLine) keys.push_back(code);
  }
  for (const std::vector<int>& typed : lines) {
    for (int place = 0; place <= static_cast<int>(typed.size()) + 2; ++place) {
      for (int key : keys) {
        SetUp();
        RecordingDisplay d;
        for (int code : typed) d.OnButton(code);
        const int count = d.GetLineTokens().GetLength();
        if (place > count) continue;
        d.SetIndicatorFocus(TRUE);
        // The cursor starts after the last token, so count minus place left moves put it at place.
        for (int moved = count; moved > place; --moved) d.OnButton(BTN_CURSOR_LEFT);
        const std::wstring before = d.GetLineText().str();
        // The cursor place is turned into the character offset where the key's text must appear.
        const size_t at = static_cast<size_t>(TokenStart(d.GetLineTokens(), place));
        d.OnButton(key);
        SCOPED_TRACE(testing::Message() << "key " << key << " at place " << place << " of line " << (&typed - lines));
        ASSERT_TRUE(IsTokenMapConsistent(d.GetLineText(), d.GetLineTokens()));
        std::wstring inserted;
        // The decimal point starts from "." and every key then adds its button text.
        if (key == BTN_DECIMAL_POINT) inserted = L".";
        for (int t = 0; GetButton(key).text[t]; ++t) inserted += GetButton(key).text[t];
        const std::wstring after = d.GetLineText().str();
        std::wstring expected = before;
        expected.insert(at, inserted);
        std::wstring withFactor = before;
        withFactor.insert(at, std::wstring(1, GLYPH_MULTIPLY) + inserted);
        // Either the text went in exactly at the cursor, or a multiplication glyph was added in
        // front of it.
        ASSERT_TRUE(after == expected || after == withFactor);

        CString engine;
        // Open brackets are closed before conversion, so the engine text is the complete
        // expression the line stands for.
        DisplayToEvalText(WithOpenBracketsClosed(d.GetLineText()), engine);
        CString again;
        DisplayToEvalText(EvalToDisplayText(engine), again);
        ASSERT_EQ(again.str(), engine.str());
        int depth = 0;
        for (wchar_t c : engine.str()) {
          ASSERT_NE(c, SIGN_KEY_MARK);
          depth += c == L'(' ? 1 : c == L')' ? -1 : 0;
        }
        // Only a typed ")" may leave more closing brackets than opening ones, which closing the
        // open brackets cannot balance.
        ASSERT_TRUE(depth == 0 || inserted == L")");
        // The buffer is zeroed and at most one less than its size is copied, so it always ends in
        // a terminator.
        wchar_t work[EXPRESSION_BUFFER_SIZE] = {};
        std::wcsncpy(work, engine, EXPRESSION_BUFFER_SIZE - 1);
        // The error is cleared first, so an earlier press cannot leave an error behind; only
        // evaluating without a crash is checked here.
        ClearCalcError();
        CALC_VALUE_STRUCT value{};
        EvaluateExpression(&value, work, 0, 10);
        FreeCalcValue(&value);
      }
    }
  }
}

TEST_F(ButtonSweepTest, KeyDrivenErrorsShowTheEngineMessage) {
  g_InputMode = L"Basic-Standard";
  // 1 / 0 =
  display.OnButton(BTN_KEYPAD + 10);
  display.OnButton(BTN_DIVIDE);
  display.OnButton(BTN_KEYPAD + 15);
  display.OnButton(BTN_EQUALS);
  // A key-driven error is negative, from -ERROR_MESSAGE_COUNT to -1, and indexes the messages from
  // their end: -1 gives index ERROR_MESSAGE_COUNT - 1.
  int error = GetCalcError();
  ASSERT_LT(error, 0);
  ASSERT_GE(error, -ERROR_MESSAGE_COUNT);
  EXPECT_EQ(display.GetLineText(), CString(g_ErrorMessages[error + ERROR_MESSAGE_COUNT]));
  // The message becomes the line with one map entry for each character.
  EXPECT_EQ(display.GetLineTokens().GetLength(), display.GetLineText().GetLength());
}

}  // namespace
