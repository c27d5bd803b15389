// "=" on the frame: the display's line with macros expanded goes to the engine and the formatted
// answer, or the error's text, comes back on the result line.
#include <gtest/gtest.h>

#include "pages/math/list_matrix_dlg.h"
#include "tests/shell/main_frame_test_support.h"

namespace {

using frame_test::MainFrameFixture;

const wchar_t kComma = 0x00B8;  // the display's digit-group mark under "United States"

class FrameEvaluateTest : public ::testing::Test, public MainFrameFixture {
 protected:
  void SetUp() override {
    StartScreen(240, 320);
    // Mf(α, β) = α×β, as the macro page stores it (display text).
    WriteFile("m.mcr", frame_test::MacroLine(L"Mf", 2, L"\x03B1,\x03B2", L"\x03B1\x00D7\x03B2"));
    ASSERT_TRUE(StartApp());
    frame = Frame();
  }
  void TearDown() override { Stop(); }
  // The line is cleared first, so the previous case's text cannot carry over. The result line's
  // text is returned.
  CString Run(const wchar_t* line) {
    frame->m_wndLED.ClearLine();
    frame->m_wndLED.SetLineText(line, TRUE);
    frame->Evaluate();
    return frame->m_wndLED.GetResult();
  }
  CMainFrame* frame = nullptr;
};

// One evaluation, given as the mode, base, word size and number format to set up, the line to
// type, and what "=" should show.
struct Case {
  const char* name;
  int mode;
  int base;      // BTN_BIN..BTN_HEX, or 0 to leave DEC
  int wordSize;  // BTN_8_BIT..BTN_32_BIT, or 0
  int format;    // BTN_FIX, BTN_NORM or BTN_SCI
  int fixDigits;
  const wchar_t* line;
  std::wstring expected;
  int formatAfter;  // the display's number format after "="
};

TEST_F(FrameEvaluateTest, ResultTexts) {
  // Builds 100,000,000,000 (1e11) with the display's group mark between each three digits.
  const std::wstring grouped = std::wstring(L"100") + kComma + L"000" + kComma + L"000" + kComma + L"000";
  // Macro examples: Mf(2,3) expands α×β to 2×3 = 6, so "+1" gives 7. "Mf(2,3,4)" drops the 4 and
  // gives 6. "Mf(Mf(1,2),3)" becomes Mf(2,3), which is 6.
  const Case cases[] = {
      {"sum", MODE_ARITHMETIC, 0, 0, BTN_NORM, 4, L"1+2", L"3", BTN_NORM},
      {"empty line", MODE_ARITHMETIC, 0, 0, BTN_NORM, 4, L"", L"Empty string", BTN_NORM},
      {"above 1e11 switches to SCI", MODE_ARITHMETIC, 0, 0, BTN_NORM, 4, L"1000000000000", L"1.0000000000e+012",
       BTN_SCI},
      {"exactly 1e11 stays NORM, grouped", MODE_ARITHMETIC, 0, 0, BTN_NORM, 4, L"100000000000", grouped, BTN_NORM},
      {"zero stays in FIX", MODE_ARITHMETIC, 0, 0, BTN_FIX, 4, L"0", L"0.0000", BTN_FIX},
      {"fixed quarter", MODE_ARITHMETIC, 0, 0, BTN_FIX, 4, L"1/4", L"0.2500", BTN_FIX},
      {"too long in FIX goes SCI", MODE_ARITHMETIC, 0, 0, BTN_FIX, 10, L"12345678901.5", L"1.2345678902e+010",
       BTN_SCI},
      {"complex in FIX shows NORM", MODE_ARITHMETIC, 0, 0, BTN_FIX, 4, L"3+2*i", L"3+2i", BTN_NORM},
      {"negative zero in FIX is zero", MODE_ARITHMETIC, 0, 0, BTN_FIX, 4, L"0*(-1)", L"0.0000", BTN_FIX},
      {"negative zero in SCI is zero", MODE_ARITHMETIC, 0, 0, BTN_SCI, 4, L"0*(-1)", L"0.0000000000e+000", BTN_SCI},
      {"an underflow shows 0 and stays NORM", MODE_ARITHMETIC, 0, 0, BTN_NORM, 4, L"1exp(-300)/1exp20", L"0",
       BTN_NORM},
      {"a complex underflow's part too", MODE_ARITHMETIC, 0, 0, BTN_NORM, 4, L"1exp(-300)/1exp20+2*i", L"2i",
       BTN_NORM},
      {"an imaginary part that underflows leaves a real number", MODE_ARITHMETIC, 0, 0, BTN_NORM, 4,
       L"2+1exp(-300)/1exp20*i", L"2", BTN_NORM},
      {"a difference that cancels", MODE_ARITHMETIC, 0, 0, BTN_NORM, 4, L"100-99.99", L"0.01", BTN_NORM},
      {"a quotient rounded once", MODE_ARITHMETIC, 0, 0, BTN_NORM, 4, L"40/9", L"4.44444444444444", BTN_NORM},
      {"minus one keeps its 1", MODE_ARITHMETIC, 0, 0, BTN_NORM, 4, L"3-1*i", L"3-1i", BTN_NORM},
      {"lone i", MODE_ARITHMETIC, 0, 0, BTN_NORM, 4, L"i", L"i", BTN_NORM},
      {"plus one drops its 1", MODE_ARITHMETIC, 0, 0, BTN_NORM, 4, L"3+i", L"3+i", BTN_NORM},
      {"tiny imaginary part in SCI form", MODE_ARITHMETIC, 0, 0, BTN_NORM, 4, L"3+0.00001*i",
       L"3.0000e+000 +1.0000e-005i", BTN_SCI},
      {"the root of a tiny negative number keeps its imaginary part", MODE_ARITHMETIC, 0, 0, BTN_NORM, 4,
       L"2\u221A(-1exp(-20))", L"1.0000e-010i", BTN_SCI},
      {"hex 10 in 8 bits", MODE_BASE_CONVERSION, BTN_HEX, BTN_8_BIT, BTN_NORM, 4, L"A", L"0A", BTN_NORM},
      {"hex 255 in 8 bits", MODE_BASE_CONVERSION, BTN_HEX, BTN_8_BIT, BTN_NORM, 4, L"FF", L"FF", BTN_NORM},
      {"hex 300 masked to 8 bits", MODE_BASE_CONVERSION, BTN_HEX, BTN_8_BIT, BTN_NORM, 4, L"12C", L"2C", BTN_NORM},
      {"bin 5 in 16 bits", MODE_BASE_CONVERSION, BTN_BIN, BTN_16_BIT, BTN_NORM, 4, L"101", L"0000000000000101",
       BTN_NORM},
      {"oct 7 in 8 bits", MODE_BASE_CONVERSION, BTN_OCT, BTN_8_BIT, BTN_NORM, 4, L"7", L"07", BTN_NORM},
      {"oct 255 in 8 bits", MODE_BASE_CONVERSION, BTN_OCT, BTN_8_BIT, BTN_NORM, 4, L"377", L"377", BTN_NORM},
      {"macro call", MODE_ARITHMETIC, 0, 0, BTN_NORM, 4, L"Mf(2,3)+1", L"7", BTN_NORM},
      {"macro with too few arguments", MODE_ARITHMETIC, 0, 0, BTN_NORM, 4, L"Mf(2)", L"Invalid macro", BTN_NORM},
      {"extra argument ignored", MODE_ARITHMETIC, 0, 0, BTN_NORM, 4, L"Mf(2,3,4)", L"6", BTN_NORM},
      {"nested call expanded first", MODE_ARITHMETIC, 0, 0, BTN_NORM, 4, L"Mf(Mf(1,2),3)", L"6", BTN_NORM},
      {"unclosed call closed at the end", MODE_ARITHMETIC, 0, 0, BTN_NORM, 4, L"Mf(2,3", L"6", BTN_NORM},
      {"argument left open", MODE_ARITHMETIC, 0, 0, BTN_NORM, 4, L"Mf(sin(2,3", L"Invalid macro", BTN_NORM},
      {"macro refused in base conversion too", MODE_BASE_CONVERSION, 0, 0, BTN_NORM, 4, L"Mf(2)", L"Invalid macro",
       BTN_NORM},
  };
  // Each case sets up its own mode, base and format. It ends back in DEC and arithmetic mode, so
  // the next case starts from decimal.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    frame->SetMode(c.mode);
    // A base or word size of 0 skips that button press.
    if (c.base) frame->m_wndLED.OnButton(c.base);
    if (c.wordSize) frame->m_wndLED.OnButton(c.wordSize);
    frame->m_wndLED.OnButton(c.format);
    // The global format is set to the pressed format. The check after the run then shows that an
    // automatic switch to SCI changes only the display's format.
    g_DisplayFormat = c.format;
    g_FixDigits = static_cast<BYTE>(c.fixDigits);
    EXPECT_EQ(std::wstring(Run(c.line).GetString()), c.expected);
    EXPECT_EQ(frame->m_wndLED.GetNumberFormat(), c.formatAfter);
    EXPECT_EQ(g_DisplayFormat, c.format);  // the user's choice survives an automatic switch
    frame->m_wndLED.OnButton(BTN_DEC);
    frame->SetMode(MODE_ARITHMETIC);
  }
}

TEST_F(FrameEvaluateTest, AnswersGoIntoTheAnswerSlotAsComplexValuesErrorsLeaveItAlone) {
  Run(L"3+2*i");
  // g_Variables[1] holds the last answer. Real answers are stored there too, as complex values
  // with an imaginary part of 0.
  EXPECT_EQ(g_Variables[1].type, VALUE_COMPLEX);
  EXPECT_EQ(g_Variables[1].re, 3);
  EXPECT_EQ(g_Variables[1].im, 2);
  Run(L"5");
  EXPECT_EQ(g_Variables[1].type, VALUE_COMPLEX);
  EXPECT_EQ(g_Variables[1].re, 5);
  EXPECT_EQ(g_Variables[1].im, 0);
  EXPECT_EQ(frame->m_wndLED.m_dLastValue, 5);
  frame->m_wndLED.SetLineText(L"Mf(2)", TRUE);
  frame->m_wndLED.m_dLastValue = 5;  // typing clears it; here the line is put in directly
  // Mf(2) gives "Invalid macro". The answer slot and the last value keep the 5 from the previous
  // run.
  frame->Evaluate();
  EXPECT_EQ(g_Variables[1].re, 5);
  EXPECT_EQ(frame->m_wndLED.m_dLastValue, 5);
}

TEST_F(FrameEvaluateTest, TheValueOfAResultShownInSciSurvivesForReformatting) {
  Run(L"1000000000000");
  // The result text is in SCI form, but the exact value 1e12 is kept for reformatting.
  EXPECT_EQ(frame->m_wndLED.m_dLastValue, 1e12);
}

TEST_F(FrameEvaluateTest, BasicStandardOnlyPressesEquals) {
  g_InputMode = L"Basic-Standard";
  frame->m_wndLED.SetLineText(L"Mf(2)", TRUE);
  frame->Evaluate();
  // Only that the result is not the macro error is checked.
  EXPECT_NE(frame->m_wndLED.GetResult(), CString(L"Invalid macro"));
}

TEST_F(FrameEvaluateTest, ReformattingUsesTheLastValueAndKeepsTheUsersFormat) {
  Run(L"1/4");
  frame->m_wndLED.m_nFormat = BTN_FIX;  // as a tap on the format indicator leaves it
  g_FixDigits = 2;
  // Reformatting reuses the stored 0.25 with FIX and 2 digits to give "0.25". The user's NORM
  // choice in g_DisplayFormat is untouched.
  frame->SendMessage(WM_DISPLAY_REFORMAT);
  EXPECT_EQ(frame->m_wndLED.GetResult(), CString(L"0.25"));
  EXPECT_EQ(g_DisplayFormat, BTN_NORM);

  frame->m_wndLED.SetResult(L"");
  // With an empty result line, reformatting leaves it empty.
  frame->SendMessage(WM_DISPLAY_REFORMAT);
  EXPECT_TRUE(frame->m_wndLED.GetResult().IsEmpty());
}

TEST_F(FrameEvaluateTest, TheBaseCycleConvertsTheLineAndMovesTheBase) {
  frame->SetMode(MODE_BASE_CONVERSION);
  frame->m_wndLED.SetLineText(L"255", TRUE);
  // 255 in decimal converts to FF as the base moves from DEC to HEX.
  frame->SendMessage(WM_DISPLAY_CYCLE_BASE);
  EXPECT_EQ(frame->m_wndLED.GetBase(), BTN_HEX);
  CString expression;
  frame->m_wndLED.GetExpression(expression);
  EXPECT_EQ(expression, CString(L"FF"));

  frame->m_wndLED.SetLineText(L"", TRUE);
  // From HEX the cycle moves on to BIN, even when there is no line to convert.
  frame->SendMessage(WM_DISPLAY_CYCLE_BASE);
  EXPECT_EQ(frame->m_wndLED.GetBase(), BTN_BIN);
}

TEST(FrameBaseDigits, NegativeValuesWrapLikeARegister) {
  struct Row {
    const char* name;
    double value;
    int radix, bits;
    const wchar_t* expected;
  };
  // The widths match bits divided by bits per digit, rounded down. So 16 bits in octal gives five
  // digits (00011 for 9), and -2 in 8 bits gives 256 − 2 = 254, shown as fe.
  const Row rows[] = {
      {"minus two in 8-bit hex", -2, 16, 8, L"fe"},
      {"minus one in 16-bit binary", -1, 2, 16, L"1111111111111111"},
      {"2^32 + 5 wraps to 5", 4294967301.0, 16, 32, L"00000005"},
      {"fraction dropped", 9.75, 8, 16, L"00011"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(FormatBaseResult(r.value, r.radix, r.bits), CString(r.expected));
  }
}

TEST_F(FrameEvaluateTest, AMatrixResultGoesToTheMatrixPageAsVre) {
  frame->SetMode(MODE_MATRIX);
  ASSERT_NE(frame->m_pListMatrixDlg, nullptr);
  // Without a matrix on the page the result line stays empty.
  frame->m_pListMatrixDlg->DeleteAllMatrices();
  const double elements[] = {1, 2, 3, 4};
  SetMatrixVariable(2, 2, 2, elements);
  EXPECT_EQ(std::wstring(Run(L"VA*2").GetString()), L"");

  // Once the page holds a matrix, the result is named VRE and becomes its first entry. The result
  // line shows "[VRE]".
  ASSERT_TRUE(frame->m_pListMatrixDlg->AddMatrix(2, 2, 2));
  SetMatrixVariable(2, 2, 2, elements);
  EXPECT_EQ(std::wstring(Run(L"VA*2").GetString()), L"[VRE]");
  EXPECT_EQ(frame->m_pListMatrixDlg->GetMatrixName(0), CString(L"VRE"));
  EXPECT_NE(frame->m_wndNumberKeyboard.m_hWnd, nullptr);  // the pad comes up over the page
  // A scalar result in the matrix mode is shown as a number.
  EXPECT_EQ(std::wstring(Run(L"1+1").GetString()), L"2");
}

}  // namespace
