// The formula line as a window on the headless screen: a tap makes it active and reports it to
// the page, a tap on a token moves the cursor there, the text is drawn in its syntax colours with
// a cursor frame, and a long line scrolls so the cursor stays in view, at scale 1 and 2.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cwchar>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "common/app_environment.h"
#include "common/private_messages.h"
#include "pages/math/formula_line_ctrl.h"
#include "platform/backend/headless/headless.h"
#include "platform/gdi/text_overflow.h"
#include "platform/mfc/afxwin.h"
#include "shell/button_codes.h"

namespace {

constexpr int K1 = 10, K2 = 11, K3 = 12, K4 = 5;
constexpr COLORREF kActive = 0xF5F5F5;
constexpr COLORREF kInactive = 0xF0D0D0;
constexpr COLORREF kCursor = 0xFF0080;

// The page that owns the field: it records what the field reports.
class CRecordingPage : public CWnd {
 public:
  std::vector<std::pair<WPARAM, LPARAM>> clicks;
  LRESULT OnFieldClicked(WPARAM wParam, LPARAM lParam) {
    clicks.emplace_back(wParam, lParam);
    return 0;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CRecordingPage, CWnd)
ON_MESSAGE(WM_FIELD_CLICKED, OnFieldClicked)
END_MESSAGE_MAP()

// A pixel on the blend from the active background towards `ink`, at least 40% of the way: text
// drawn in that colour, smoothed edges included.
bool IsInk(COLORREF pixel, COLORREF ink) {
  const int bg[3] = {GetRValue(kActive), GetGValue(kActive), GetBValue(kActive)};
  const int fg[3] = {GetRValue(ink), GetGValue(ink), GetBValue(ink)};
  const int px[3] = {GetRValue(pixel), GetGValue(pixel), GetBValue(pixel)};
  int strongest = 0;
  for (int c = 1; c < 3; ++c)
    if (std::abs(fg[c] - bg[c]) > std::abs(fg[strongest] - bg[strongest])) strongest = c;
  const double alpha = double(px[strongest] - bg[strongest]) / (fg[strongest] - bg[strongest]);
  if (alpha < 0.4 || alpha > 1.05) return false;
  for (int c = 0; c < 3; ++c)
    if (std::abs(px[c] - (bg[c] + alpha * (fg[c] - bg[c]))) > 14) return false;
  return true;
}

class FormulaLineWindow : public ::testing::Test {
 protected:
  void TearDown() override {
    if (started_) {
      field_.reset();
      page_.reset();
      EXPECT_TRUE(headless::Stalls().empty());
      AfxDeleteTemporaryObjects();
      headless::Stop();
    }
    g_ScreenScale = savedScale_;
  }
  // A field of width x 24 (times the scale) at (10, 10) of a page filling the screen.
  void Open(int scale, int width = 200) {
    g_ScreenScale = scale;
    headless::Options options;
    options.width = 240 * scale;
    options.height = 320 * scale;
    headless::Start(options);
    started_ = true;
    page_ = std::make_unique<CRecordingPage>();
    ASSERT_TRUE(page_->CreateEx(0, nullptr, L"page", WS_VISIBLE, 0, 0, 240 * scale, 320 * scale, nullptr, nullptr));
    field_ = std::make_unique<CLEDGraphCtrl>();
    origin_ = CPoint(10 * scale, 10 * scale);
    ASSERT_TRUE(field_->Create(nullptr, L"y1", WS_CHILD | WS_VISIBLE,
                               CRect(origin_.x, origin_.y, origin_.x + width * scale, origin_.y + 24 * scale),
                               page_.get(), 1001));
    headless::Pump();
  }
  void Press(const std::vector<int>& codes) {
    for (int code : codes) field_->OnButton(code);
    headless::Pump();
  }
  void TapAt(int x, int y) {
    headless::Tap(origin_.x + x, origin_.y + y);
    headless::Pump();
  }
  COLORREF At(int x, int y) const { return headless::ScreenPixel(origin_.x + x, origin_.y + y); }
  // Width of one character in the field's font, measured by the drawing layer itself.
  int CharWidth(wchar_t ch) {
    CClientDC dc(field_.get());
    LOGFONT logfont{};
    logfont.lfHeight = 16 * g_ScreenScale;
    logfont.lfWeight = FW_MEDIUM;
    logfont.lfQuality = CLEARTYPE_QUALITY;
    std::wcscpy(logfont.lfFaceName, L"Tahoma");
    CFont font;
    font.CreateFontIndirect(&logfont);
    CFont* previous = dc.SelectObject(&font);
    const int width = dc.GetTextExtent(&ch, 1).cx;
    dc.SelectObject(previous);
    return width;
  }
  bool AnyInk(int left, int right, COLORREF ink) const {
    const CRect& text = field_->TextRect();
    for (int y = text.top; y < text.bottom; ++y)
      for (int x = left; x < right; ++x)
        if (IsInk(At(x, y), ink)) return true;
    return false;
  }

  std::unique_ptr<CRecordingPage> page_;
  std::unique_ptr<CLEDGraphCtrl> field_;
  CPoint origin_;
  bool started_ = false;
  int savedScale_ = g_ScreenScale;
};

TEST_F(FormulaLineWindow, TapMakesTheFieldActiveAndTellsThePage) {
  Open(1);
  EXPECT_EQ(At(5, 5), kInactive);
  TapAt(5, 5);
  ASSERT_EQ(page_->clicks.size(), 1u);
  EXPECT_EQ(page_->clicks[0].first, reinterpret_cast<WPARAM>(field_->m_hWnd));
  EXPECT_EQ(page_->clicks[0].second, 0);
  EXPECT_TRUE(field_->IsActive());
  EXPECT_EQ(At(5, 5), kActive);
  field_->SetActive(FALSE);
  headless::Pump();
  EXPECT_EQ(At(5, 5), kInactive);
}

TEST_F(FormulaLineWindow, TapPutsTheCursorOnTheTappedToken) {
  Open(1);
  Press({K1, K2, BTN_PLUS, K3, K4});  // "12+34"
  const int left = field_->TextRect().left;
  const int w1 = CharWidth(L'1'), w2 = CharWidth(L'2'), wPlus = CharWidth(L'+');
  const int y = 12;
  struct Case {
    const char* shows;
    int x;
    int cursor;
  } cases[] = {
      {"the middle of the plus", left + w1 + w2 + wPlus / 2, 2},
      {"inside the first digit", left + w1 / 2, 0},
      {"the boundary of two cells moves nothing", left + w1, 0},
      {"right of the last token: the end", left + 150, 5},
      {"the second digit", left + w1 + w2 / 2, 1},
  };
  for (const Case& c : cases) {
    TapAt(c.x, y);
    EXPECT_EQ(field_->GetCursor(), c.cursor) << c.shows;
  }
  EXPECT_EQ(page_->clicks.size(), std::size(cases));
}

TEST_F(FormulaLineWindow, DrawsSyntaxColoursAndTheCursorFrame) {
  for (int scale : {1, 2}) {
    SCOPED_TRACE(scale);
    Open(scale);
    field_->SetActive(TRUE);
    // "-2√(1+3)" : sign, root index, root, bracket, digit, operator.
    field_->SetLineText(L"-", L"1");
    Press({BTN_CURSOR_RIGHT, BTN_SQUARE_ROOT, K1, BTN_PLUS, K3, BTN_CLOSE_BRACKET});
    ASSERT_EQ(field_->GetLineText().str(), L"-2\u221A(1+3)");
    struct Cell {
      wchar_t ch;
      COLORREF ink;
    } cells[] = {{L'-', 0x8000FF}, {L'2', 0x8000FF}, {0x221A, 0x000080}, {L'(', 0x008000},
                 {L'1', 0x000000}, {L'+', 0xFF0000}, {L'3', 0x000000},   {L')', 0x008000}};
    int x = field_->TextRect().left;
    for (const Cell& c : cells) {
      const int w = CharWidth(c.ch);
      EXPECT_TRUE(AnyInk(x, x + w, c.ink)) << "character " << static_cast<int>(c.ch);
      x += w;
    }
    // The cursor stands at the end: a box 8 pixels (times the scale) wide after the text.
    const CRect& text = field_->TextRect();
    const int boxRight = x + 8 * scale - 1;
    EXPECT_EQ(At(x, text.top + 3), kCursor);
    EXPECT_EQ(At(boxRight, text.top + 3), kCursor);
    EXPECT_EQ(At(x + 3, text.top), kCursor);
    EXPECT_EQ(At(x + 3, text.bottom - 1), kCursor);
    EXPECT_EQ(At(x + 3, text.top + 3), kActive);
    EXPECT_EQ(At(boxRight + 1, text.top + 3), kActive);
    TearDown();
    started_ = false;
  }
}

TEST_F(FormulaLineWindow, LongLineScrollsToKeepTheCursorInView) {
  for (int scale : {1, 2}) {
    SCOPED_TRACE(scale);
    Open(scale, 60);
    field_->SetActive(TRUE);
    std::vector<int> digits(20, K1);
    Press(digits);
    const int w = CharWidth(L'1');
    CRect client;
    field_->GetClientRect(&client);
    // The end stays in view: as many digits as fit with room for the end cursor.
    const int fit = (client.Width() - 8 * scale) / w;
    EXPECT_EQ(field_->GetLastVisible(), 19);
    EXPECT_EQ(field_->GetFirstVisible(), 20 - fit);
    EXPECT_EQ(At(field_->TextRect().left + fit * w + 2, field_->TextRect().top), kCursor);

    // Back to the start: the first token comes into view and the end goes out of it.
    Press({BTN_CURSOR_BACK_10, BTN_CURSOR_BACK_10});
    EXPECT_EQ(field_->GetCursor(), 0);
    EXPECT_EQ(field_->GetFirstVisible(), 0);
    EXPECT_EQ(field_->GetLastVisible(), fit - 1);
    EXPECT_EQ(At(field_->TextRect().left, field_->TextRect().top + 3), kCursor);

    // Deleting from the start keeps the view filled.
    Press(std::vector<int>(15, BTN_DELETE));
    EXPECT_EQ(field_->GetLineText().GetLength(), 5);
    EXPECT_EQ(field_->GetFirstVisible(), 0);
    EXPECT_EQ(field_->GetLastVisible(), std::min(fit, 5) - 1);
    TearDown();
    started_ = false;
  }
}

// A field of numbers shows its whole line while it is not typed into, in smaller letters where it
// is too long for the field; a line too long even at half the size shows its start and an
// ellipsis, which says it is cut; a line being typed scrolls, and the overflow hook hears of the
// part left out.
TEST_F(FormulaLineWindow, AFieldOfNumbersShowsItsWholeLineWhileNotTypedInto) {
  enum Shown { kWhole, kStart, kScrolled };
  struct Case {
    const char* shows;
    const wchar_t* text;
    bool active, readOnly;
    Shown shown;
  };
  const Case cases[] = {
      {"a result longer than the field", L"-1234.56789", false, true, kWhole},
      {"a result tapped on stays whole", L"-1234.56789", true, true, kWhole},
      {"a coefficient left for another field", L"-1234.56789", false, false, kWhole},
      {"a coefficient being typed scrolls", L"-1234.56789", true, false, kScrolled},
      {"too long even in half-size letters", L"12345678901234567890", false, true, kStart},
      {"a coefficient too long even then", L"-0.00123456789012345", false, false, kStart},
  };
  for (int scale : {1, 2}) {
    SCOPED_TRACE(scale);
    Open(scale, 60);
    field_->SetShowWhole(TRUE);
    std::vector<std::wstring> cut;
    gdi::SetTextOverflowHook([&cut](const gdi::TextOverflow& o) { cut.push_back(o.text); });
    for (const Case& c : cases) {
      field_->SetReadOnly(c.readOnly);
      field_->SetActive(c.active);
      field_->SetLineText(c.text, CString());
      cut.clear();
      headless::Pump();
      const int count = static_cast<int>(std::wcslen(c.text));
      const CRect& text = field_->TextRect();
      EXPECT_EQ(field_->FitsWhole(c.text) != 0, c.shown == kWhole) << c.shows;
      switch (c.shown) {
        case kWhole:
          EXPECT_EQ(field_->GetFirstVisible(), 0) << c.shows;
          EXPECT_EQ(field_->GetLastVisible(), count - 1) << c.shows;
          EXPECT_TRUE(cut.empty()) << c.shows;
          // Its last digit is drawn inside the field's right part.
          EXPECT_TRUE(AnyInk(text.right - text.Width() / 4, text.right, 0x000000)) << c.shows;
          break;
        case kStart:
          EXPECT_EQ(field_->GetFirstVisible(), 0) << c.shows;
          EXPECT_LT(field_->GetLastVisible(), count - 1) << c.shows;
          EXPECT_GT(field_->GetLastVisible(), 0) << c.shows;
          EXPECT_TRUE(cut.empty()) << c.shows;
          // The ellipsis, as wide as a digit or two, fills the right end.
          EXPECT_TRUE(AnyInk(text.right - text.Width() / 6, text.right, 0x000000)) << c.shows;
          break;
        case kScrolled:
          EXPECT_LT(field_->GetLastVisible() - field_->GetFirstVisible(), count - 1) << c.shows;
          EXPECT_EQ(cut, std::vector<std::wstring>{c.text}) << c.shows;
          break;
      }
    }
    gdi::SetTextOverflowHook(nullptr);
    TearDown();
    started_ = false;
  }
}

// A coefficient typed into a field of the solver's narrowest cell and left for another field shows
// its first digits, never its last ones as if they were the number; typed into again, it shows its
// end and the cursor there, as while it was typed.
TEST_F(FormulaLineWindow, ALongCoefficientLeftShowsItsStartAndTypedIntoAgainItsEnd) {
  const std::vector<int> digits = {K1, K2, K3, K4, 6, 7, 0, 1, 2, 15, K1, K2};  // "123456789012"
  for (int scale : {1, 2}) {
    SCOPED_TRACE(scale);
    Open(scale, 36);
    field_->SetShowWhole(TRUE);
    field_->SetActive(TRUE);
    Press(digits);
    const int count = static_cast<int>(digits.size());
    ASSERT_EQ(field_->GetLineText().str(), L"123456789012");
    ASSERT_GT(field_->GetFirstVisible(), 0);

    std::vector<std::wstring> cut;
    gdi::SetTextOverflowHook([&cut](const gdi::TextOverflow& o) { cut.push_back(o.text); });
    field_->SetActive(FALSE);
    headless::Pump();
    EXPECT_EQ(field_->GetFirstVisible(), 0);
    EXPECT_LT(field_->GetLastVisible(), count - 1);
    EXPECT_TRUE(cut.empty());
    gdi::SetTextOverflowHook(nullptr);

    field_->SetActive(TRUE);
    headless::Pump();
    EXPECT_EQ(field_->GetCursor(), count);
    EXPECT_EQ(field_->GetLastVisible(), count - 1);
    EXPECT_GT(field_->GetFirstVisible(), 0);
    CRect client;
    field_->GetClientRect(&client);
    EXPECT_EQ(At(client.right - 1, field_->TextRect().top + 3), kCursor);
    TearDown();
    started_ = false;
  }
}

TEST_F(FormulaLineWindow, MoveToReplacesTheField) {
  Open(1);
  field_->MoveTo(20, 100, 120, 130);
  headless::Pump();
  CRect window;
  field_->GetWindowRect(&window);
  EXPECT_EQ(window, CRect(20, 100, 120, 130));
  EXPECT_EQ(field_->TextRect(), CRect(1, 1, 99, 29));
  EXPECT_EQ(headless::ScreenPixel(25, 105), kInactive);
}

}  // namespace
