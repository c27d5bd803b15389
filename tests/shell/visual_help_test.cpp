// The function-syntax tip: which call the cursor stands in (a case table over display lines), how
// a signature is cut around the current argument, and the strip as a child window of the frame:
// shown at the display's caret after a key, hidden at "=", on a mode change and with the setting
// off, kept on the screen at its right edge.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "common/app_environment.h"
#include "display_test_support.h"
#include "display_window_support.h"
#include "platform/backend/headless/headless.h"
#include "platform/files/paths.h"
#include "platform/mfc/afxwin.h"
#include "shell/led_ctrl.h"
#include "shell/visual_help_ctrl.h"

namespace {

constexpr int kKey1 = BTN_KEYPAD + 10;
constexpr int kKey2 = BTN_KEYPAD + 11;

// One token a character unless a map is given.
CString OneTokenEach(const std::wstring& text) { return CString(std::wstring(text.size(), L'1')); }

TEST(VisualHelpMatch, CursorFindsTheInnermostOpenKnownCall) {
  CVisualHelpCtrl tip;
  tip.m_arrSignatures.push_back(L"Mb(\u03B1, \u03B2)");  // a macro, appended after the built-ins
  struct Case {
    const char* name;
    std::wstring text;
    std::wstring tokens;  // empty: one token a character
    int cursor;           // token index; -1: after the last token
    std::wstring signature;  // empty: no tip
    int argument;
  };
  const Case cases[] = {
      {"second argument of gcd", L"gcd(12,", L"", -1, L"gcd(number1, number2)", 1},
      {"nearest open call wins", L"sin(cos(", L"", -1, L"cos(x)", 0},
      {"closed inner call gives the outer one", L"sin(cos(1),", L"", -1, L"sin(x)", 1},
      {"leading bracket is not part of the name", L"(sin(", L"", -1, L"sin(x)", 0},
      {"digit ends the name", L"2sin(", L"", -1, L"sin(x)", 0},
      {"operator ends the name", L"1\u2212sin(", L"", -1, L"sin(x)", 0},
      {"asin is not sin", L"asin(", L"", -1, L"asin(x)", 0},
      {"sinh is not sin", L"sinh(", L"", -1, L"sinh(x)", 0},
      {"cursor inside a closed call", L"gcd(1,2)", L"", 5, L"gcd(number1, number2)", 0},
      {"comma at the cursor is not yet passed", L"gcd(1,2)", L"", 5, L"gcd(number1, number2)", 0},
      {"commas inside a closed group do not count", L"gcd(1,(2,3),", L"", -1, L"gcd(number1, number2)", 2},
      {"root glyph with its index", L"2\u221A(", L"", -1, L"\u221A(x)", 0},
      {"summation's step argument", L"\u2211(x,x,1,10,", L"", -1,
       L"\u2211(expression, variable, start, end, [step])", 4},
      {"multi-character name", L"fnRoot(x,x,", L"", -1, L"fnRoot(expression, variable, lower, upper)", 2},
      {"macro signature", L"Mb(1,", L"", -1, L"Mb(\u03B1, \u03B2)", 1},
      {"key tokens", L"2sin(30)+cos(", L"1411114", -1, L"cos(x)", 0},
      {"cursor after a whole call token", L"sin(", L"4", 1, L"sin(x)", 0},
      {"map longer than its text", L"sin(", L"44", 2, L"sin(x)", 0},
      {"call closed before the cursor", L"sin(1)", L"", -1, L"", 0},
      {"unknown function", L"foo(", L"", -1, L"", 0},
      {"name without its bracket", L"sin", L"", -1, L"", 0},
      {"cursor at the start", L"sin(", L"", 0, L"", 0},
      {"empty line", L"", L"", 0, L"", 0},
      {"'^' counts as a name character (kept as designed)", L"2^sin(", L"", -1, L"", 0},
  };
  for (const Case& c : cases) {
    CString tokens = c.tokens.empty() ? OneTokenEach(c.text) : CString(c.tokens);
    int cursor = c.cursor < 0 ? tokens.GetLength() : c.cursor;
    SIGNATURE_MATCH_STRUCT match;
    bool found = FindSignatureAtCursor(tip.m_arrSignatures, CString(c.text), tokens, cursor, &match);
    if (c.signature.empty()) {
      EXPECT_FALSE(found) << c.name;
      continue;
    }
    ASSERT_TRUE(found) << c.name;
    EXPECT_EQ(tip.m_arrSignatures[match.signature].str(), c.signature) << c.name;
    EXPECT_EQ(match.argument, c.argument) << c.name;
  }
}

TEST(VisualHelpMatch, EntryWithoutABracketMatchesNoCall) {
  // An entry with no "(" has no call form: it must not match every call as an empty prefix would.
  const std::vector<CString> signatures = {L"Mb", L"sin(x)"};
  SIGNATURE_MATCH_STRUCT match;
  ASSERT_TRUE(FindSignatureAtCursor(signatures, L"sin(", L"1111", 4, &match));
  EXPECT_EQ(match.signature, 1);
  EXPECT_FALSE(FindSignatureAtCursor(signatures, L"Mb(", L"111", 3, &match));
}

TEST(VisualHelpMatch, SignatureIsCutAroundTheCurrentArgument) {
  struct Case {
    const char* name;
    std::wstring signature;
    int argument;
    std::wstring before, current, after;
  };
  const Case cases[] = {
      {"first of two", L"gcd(number1, number2)", 0, L"gcd(", L"number1", L", number2)"},
      {"last of two", L"gcd(number1, number2)", 1, L"gcd(number1, ", L"number2", L")"},
      {"middle of six", L"rate(nper, pmt, pv, fv, p/y, type=0)", 2, L"rate(nper, pmt, ", L"pv", L", fv, p/y, type=0)"},
      {"only argument", L"sin(x)", 0, L"sin(", L"x", L")"},
      {"past the last argument", L"sin(x)", 1, L"sin(x)", L"", L""},
      {"optional step", L"\u2211(expression, variable, start, end, [step])", 4,
       L"\u2211(expression, variable, start, end, ", L"[step]", L")"},
      {"macro without parameters", L"Mb()", 0, L"Mb()", L"", L""},
      {"no brackets at all", L"Mb", 0, L"Mb", L"", L""},
      {"no closing bracket", L"f(a", 0, L"f(a", L"", L""},
  };
  for (const Case& c : cases) {
    SIGNATURE_PARTS_STRUCT parts = SplitSignature(CString(c.signature), c.argument);
    EXPECT_EQ(parts.before.str(), c.before) << c.name;
    EXPECT_EQ(parts.current.str(), c.current) << c.name;
    EXPECT_EQ(parts.after.str(), c.after) << c.name;
  }
}

TEST(VisualHelpMatch, BuiltInTableHoldsFiftySignaturesInOrder) {
  CVisualHelpCtrl tip;
  ASSERT_EQ(tip.m_arrSignatures.size(), 50u);
  EXPECT_EQ(tip.m_arrSignatures.front(), L"ran(lower, upper)");
  EXPECT_EQ(tip.m_arrSignatures[24], L"\u2211(expression, variable, start, end, [step])");
  EXPECT_EQ(tip.m_arrSignatures[30], L"db(cost, salvalge, life, period, month=12)");
  EXPECT_EQ(tip.m_arrSignatures[38], L"\u221A(x)");
  EXPECT_EQ(tip.m_arrSignatures.back(), L"ln(x)");
}

class VisualHelpWindow : public DisplayTest {
 protected:
  void SetUp() override {
    DisplayTest::SetUp();
    savedScale_ = g_ScreenScale;
    savedSquare_ = g_SquareScreen;
    g_ScreenScale = 1;
    g_SquareScreen = FALSE;
    folder_ = MakeTempFolder();
    ASSERT_FALSE(folder_.empty());
    SetProgramFolder(folder_.wstring().c_str());
    headless::Start();
  }
  void TearDown() override {
    led_.reset();
    frame_.reset();
    EXPECT_TRUE(headless::Stalls().empty());
    AfxDeleteTemporaryObjects();
    headless::Stop();
    SetProgramFolder(nullptr);
    std::filesystem::remove_all(folder_);
    g_ScreenScale = savedScale_;
    g_SquareScreen = savedSquare_;
    DisplayTest::TearDown();
  }
  // The frame (at frameTop on the screen) with the display at (3, 3)-(237, 53) of its client area.
  CLEDCtrl& Open(int frameTop = 0) {
    frame_ = std::make_unique<CWnd>();
    EXPECT_TRUE(frame_->CreateEx(0, nullptr, L"frame", WS_VISIBLE, 0, frameTop, 240, 320 - frameTop, nullptr, nullptr));
    led_ = std::make_unique<CLEDCtrl>();
    EXPECT_TRUE(CreateDisplayWindow(*led_, frame_.get(), CRect(3, 3, 237, 53)));
    headless::Pump();
    return *led_;
  }
  CVisualHelpCtrl& Tip() { return led_->m_wndVisualHelp; }
  bool TipShown() { return Tip().m_hWnd != nullptr && Tip().IsWindowVisible(); }
  CRect TipScreenRect() {
    CRect r;
    Tip().GetWindowRect(&r);
    return r;
  }
  // Pixels of the tip within `tolerance` of a colour on every channel.
  int CountNear(COLORREF color, int tolerance) {
    CRect r = TipScreenRect();
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y) {
      for (int x = r.left; x < r.right; ++x) {
        COLORREF p = headless::ScreenPixel(x, y);
        n += std::abs(GetRValue(p) - GetRValue(color)) <= tolerance && std::abs(GetGValue(p) - GetGValue(color)) <= tolerance &&
                     std::abs(GetBValue(p) - GetBValue(color)) <= tolerance
                 ? 1
                 : 0;
      }
    }
    return n;
  }

  std::unique_ptr<CWnd> frame_;
  std::unique_ptr<CLEDCtrl> led_;

 private:
  std::filesystem::path folder_;
  int savedScale_ = 1;
  BOOL savedSquare_ = FALSE;
};

TEST_F(VisualHelpWindow, TypingACallShowsItsSignatureAtTheCaret) {
  CLEDCtrl& led = Open();
  led.SetLineText(L"gcd(", FALSE);
  led.OnButton(kKey1);
  led.OnButton(kKey2);
  led.OnButton(BTN_COMMA);
  headless::Pump();
  ASSERT_TRUE(TipShown());
  EXPECT_EQ(Tip().GetDlgCtrlID(), 4321);
  EXPECT_EQ(Tip().GetParent(), frame_.get());
  CString name;
  Tip().GetWindowText(name);
  EXPECT_EQ(name, L"VisualHelp");
  EXPECT_EQ(Tip().m_strSignature, L"gcd(number1, number2)");
  EXPECT_EQ(Tip().m_strPrefix, L"gcd(");
  EXPECT_EQ(Tip().m_nArgument, 1);
  // 21 characters of 5.5 pixels, 16 high, from the caret's x and 4 pixels above it.
  const CPoint caret = led.m_ptCaret;
  EXPECT_EQ(TipScreenRect(), CRect(caret.x, caret.y - 4, caret.x + 115, caret.y + 12));

  // A black one-pixel frame around a light-yellow strip; the current argument in dark red and
  // right of the start of the navy text.
  CRect r = TipScreenRect();
  EXPECT_EQ(headless::ScreenPixel(r.left, r.top), RGB(0, 0, 0));
  EXPECT_EQ(headless::ScreenPixel(r.right - 1, r.bottom - 1), RGB(0, 0, 0));
  EXPECT_EQ(headless::ScreenPixel(r.left + 1, r.top + 1), RGB(255, 255, 225));
  EXPECT_GT(CountNear(RGB(128, 0, 0), 40), 0);
  EXPECT_GT(CountNear(RGB(0, 0, 128), 40), 0);

  // Closing the call hides the tip.
  led.OnButton(kKey1);
  led.OnButton(BTN_CLOSE_BRACKET);
  EXPECT_FALSE(TipShown());
}

TEST_F(VisualHelpWindow, TipHidesAtEqualsOnAModeChangeAndWithTheSettingOff) {
  CLEDCtrl& led = Open();
  led.SetLineText(L"sin(", FALSE);
  led.RedrawAndHelp();
  ASSERT_TRUE(TipShown());
  // "=" hides it, and its closing repaint does not bring it back; the next key does.
  led.OnButton(BTN_EQUALS);
  EXPECT_FALSE(TipShown());
  led.OnButton(kKey1);
  ASSERT_TRUE(TipShown());
  led.SetMode(13);  // even a mode that keeps the display's page
  EXPECT_FALSE(TipShown());

  led.RedrawAndHelp();
  led.HideVisualHelp();
  EXPECT_FALSE(TipShown());

  g_EnableTooltip = 0;
  led.OnButton(kKey1);
  EXPECT_FALSE(TipShown());
}

TEST_F(VisualHelpWindow, StripStaysOnTheScreenNearItsRightEdge) {
  Open();
  CVisualHelpCtrl& tip = Tip();
  const std::wstring thirty = L"Mzz(first, second, third, x1)";
  const std::wstring fifty = L"Mzz(first, second, third, fourth, fifth, sixth, x)";
  ASSERT_EQ(thirty.size() + 1, 30u);
  struct Case {
    const char* name;
    std::wstring signature;
    int scale;
    BOOL square;
    int caretX, caretY;
    CRect expected;  // screen pixels
  };
  const Case cases[] = {
      {"fits right of the caret", L"sin(x)", 1, FALSE, 20, 30, CRect(20, 26, 53, 42)},
      {"30 characters near the right edge", thirty + L")", 1, FALSE, 200, 30, CRect(75, 26, 240, 42)},
      {"wider than the screen starts at its left edge", fifty, 1, FALSE, 200, 30, CRect(0, 26, 275, 42)},
      {"square screen: 26 pixels lower", L"sin(x)", 1, TRUE, 20, 30, CRect(20, 52, 53, 68)},
      {"scale 2", L"sin(x)", 2, FALSE, 40, 60, CRect(40, 52, 106, 84)},
  };
  for (const Case& c : cases) {
    g_ScreenScale = c.scale;
    g_SquareScreen = c.square;
    tip.m_arrSignatures.push_back(CString(c.signature));
    CString call = CString(c.signature).Left(CString(c.signature).Find(L'(') + 1);
    tip.Show(frame_.get(), call, OneTokenEach(call.str()), call.GetLength(), c.caretX, c.caretY);
    tip.m_arrSignatures.pop_back();
    EXPECT_EQ(tip.m_strSignature.str(), c.signature) << c.name;
    EXPECT_TRUE(TipShown()) << c.name;
    EXPECT_EQ(TipScreenRect(), c.expected) << c.name;
  }
}

TEST_F(VisualHelpWindow, TapOnATokenShowsTheCallThatEnclosesIt) {
  CLEDCtrl& led = Open();
  led.SetLineText(L"sin(cos(", FALSE);
  led.RedrawAndHelp();
  ASSERT_EQ(Tip().m_strSignature, L"cos(x)");
  // Inside "cos", before its "(": the cursor goes before the tapped token and the tip looks at
  // the text up to and including it, which is still inside sin's call.
  const std::vector<int>& w = led.Line().widths;
  int x = 3 + led.m_rcIndicators[LED_RECT_EXPRESSION].left + w[0] + w[1] + w[2] + w[3] + w[4] + w[5] / 2;
  int y = 3 + led.m_rcIndicators[LED_RECT_EXPRESSION].CenterPoint().y;
  headless::Tap(x, y);
  headless::Pump();
  EXPECT_EQ(led.Line().cursor, 5);
  ASSERT_TRUE(TipShown());
  EXPECT_EQ(Tip().m_strSignature, L"sin(x)");
}

TEST_F(VisualHelpWindow, CaretInScreenPixelsPlacesTheStripInsideALowerFrame) {
  CLEDCtrl& led = Open(30);
  led.SetLineText(L"cos(", FALSE);
  led.RedrawAndHelp();
  ASSERT_TRUE(TipShown());
  const CPoint caret = led.m_ptCaret;
  EXPECT_EQ(caret, CPoint(3 + 16 + led.Line().widths[0] + led.Line().widths[1] + led.Line().widths[2] +
                              led.Line().widths[3],
                          30 + 3 + 12));
  EXPECT_EQ(TipScreenRect().TopLeft(), CPoint(caret.x, caret.y - 4));
}

}  // namespace
