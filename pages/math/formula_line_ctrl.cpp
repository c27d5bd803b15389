// The formula line's window: construction, the line store's access, painting with syntax colours
// and horizontal scrolling, and stylus taps.
#include "pages/math/formula_line_ctrl.h"

#include <algorithm>
#include <cwchar>

#include "common/app_environment.h"
#include "common/buffered_paint.h"
#include "common/private_messages.h"
#include "common/text_fit.h"
#include "platform/gdi/text_overflow.h"
#include "platform/mfc/afxwin.h"
#include "shell/display_text.h"

namespace {

constexpr COLORREF kColors[FORMULA_COLOR_COUNT] = {
    0x000000, 0x000000, 0x000000, 0x000000, 0x000000,
    0x000000, 0x000000, 0x000000,  // 7: text colour selected before drawing
    0x000000, 0x000000, 0x000000, 0x000000,
    0xF5F5F5,  // 12: active background
    0x000000,  // 13: digits
    0xFF0000,  // 14: operator glyphs
    0x008000,  // 15: brackets and comma
    0x000080,  // 16: everything else
    0x8000FF,  // 17: sign and root index
    0x000000,
    0xF0D0D0,  // 19: inactive background
};

// Room kept for the cursor box after the last token.
constexpr int kEndCursorWidth = 8;
constexpr int kFontHeight = 16;
// Ends the start of a line that a field not typed into cannot show whole.
constexpr wchar_t kEllipsis = L'\u2026';

int CharacterColor(wchar_t c) {
  if (c >= L'0' && c <= L'9') return FORMULA_COLOR_DIGIT;
  switch (c) {
    case L'+':
    case GLYPH_MULTIPLY:
    case GLYPH_MINUS:
    case GLYPH_DIVIDE:
      return FORMULA_COLOR_OPERATOR;
    case L'(':
    case L')':
    case L',':
      return FORMULA_COLOR_BRACKET;
    case L'-':
      return FORMULA_COLOR_SIGN;
    default:
      return FORMULA_COLOR_OTHER;
  }
}

bool IsRootIndexCharacter(wchar_t c) { return (c >= L'0' && c <= L'9') || c == L'.'; }

LOGFONT LineLook(int height) {
  LOGFONT look{};
  look.lfHeight = height;
  look.lfWeight = FW_MEDIUM;
  look.lfQuality = CLEARTYPE_QUALITY;
  std::wcsncpy(look.lfFaceName, L"Tahoma", LF_FACESIZE - 1);
  return look;
}

int FullFontHeight() { return kFontHeight * g_ScreenScale; }

// The width of the whole line, every token measured.
int TokensWidth(const FORMULA_LINE_STRUCT& line) {
  int width = 0;
  for (int w : line.widths) width += w;
  return width;
}

struct PLACED_CHAR_STRUCT {
  wchar_t ch;
  int x;
  int width;
  int color;
};

}  // namespace

CLEDGraphCtrl::CLEDGraphCtrl() { std::copy(std::begin(kColors), std::end(kColors), m_arrColors); }

CLEDGraphCtrl::~CLEDGraphCtrl() = default;

void CLEDGraphCtrl::SetActive(BOOL active) {
  m_bActive = active ? 1 : 0;
  if (m_hWnd) Invalidate(TRUE);
}

void CLEDGraphCtrl::MoveTo(int left, int top, int right, int bottom) {
  if (!m_hWnd) return;
  MoveWindow(left, top, right - left, bottom - top, TRUE);
  CRect client;
  GetClientRect(&client);
  m_rcText = CRect(client.left + 1, client.top + 1, client.right - 1, client.bottom - 1);
}

void CLEDGraphCtrl::SetLineText(const CString& text, const CString& tokenMap) {
  FORMULA_LINE_STRUCT& line = Line();
  line.text = text;
  if (IsTokenMapConsistent(text, tokenMap)) {
    line.tokens = tokenMap;
  } else {
    line.tokens.Empty();
    for (int i = 0; i < text.GetLength(); ++i) line.tokens += L'1';
  }
  line.widths.clear();
  line.cursor = 0;
  line.firstVisible = 0;
  m_nFitMode = FIT_LAST;
  if (m_hWnd) Invalidate(TRUE);
}

void CLEDGraphCtrl::ToEvaluatorText(const CString& displayText, CString& out) const {
  DisplayToEvalText(displayText, out);
}

void CLEDGraphCtrl::InvalidateText() {
  if (m_hWnd) InvalidateRect(&m_rcText, TRUE);
}

int CLEDGraphCtrl::OnCreate(LPCREATESTRUCT cs) {
  if (CWnd::OnCreate(cs) == -1) return -1;
  CRect client;
  GetClientRect(&client);
  m_rcText = CRect(client.left + 1, client.top + 1, client.right - 1, client.bottom - 1);
  return 0;
}

BOOL CLEDGraphCtrl::OnEraseBkgnd(CDC* /*dc*/) { return TRUE; }  // painting covers every pixel

// ---- Layout ----

CFont* CLEDGraphCtrl::SelectLineFont(CDC* dc, CFont& font) const {
  LOGFONT look = LineLook(FullFontHeight());
  if (ShowsWholeLine()) {
    const TEXT_FIT_STRUCT line[] = {{Line().text, m_rcText.Width()}};
    look.lfHeight = FitFontHeight(dc->GetSafeHdc(), look, FullFontHeight() / 2, line);
  }
  font.CreateFontIndirect(&look);
  return dc->SelectObject(&font);
}

BOOL CLEDGraphCtrl::FitsWhole(const CString& text) const {
  if (!ShowsWholeLine() || !m_hWnd) return FALSE;
  CClientDC dc(const_cast<CLEDGraphCtrl*>(this));
  CFont font;
  LOGFONT look = LineLook(FullFontHeight() / 2);
  font.CreateFontIndirect(&look);
  CFont* previousFont = dc.SelectObject(&font);
  const BOOL fits = TextWidth(dc.GetSafeHdc(), text) <= m_rcText.Width();
  dc.SelectObject(previousFont);
  return fits;
}

void CLEDGraphCtrl::MeasureTokens(CDC* dc) {
  FORMULA_LINE_STRUCT& line = Line();
  const int count = TokenCount();
  line.widths.assign(static_cast<size_t>(count), 0);
  for (int k = 0; k < count; ++k) {
    const int start = TokenStart(line.tokens, k);
    const int end = std::min(start + TokenLength(line.tokens, k), line.text.GetLength());
    for (int i = start; i < end; ++i) {
      const wchar_t ch = line.text[i];
      line.widths[static_cast<size_t>(k)] += dc->GetTextExtent(&ch, 1).cx;
    }
  }
}

void CLEDGraphCtrl::FitFirstVisibleToken() {
  FORMULA_LINE_STRUCT& line = Line();
  const int clientWidth = m_rcText.Width() + 2;
  line.lastVisible = std::min(line.lastVisible, TokenCount() - 1);
  int sum = kEndCursorWidth * g_ScreenScale;
  int first = 0;
  for (int k = line.lastVisible; k >= 0; --k) {
    sum += line.widths[static_cast<size_t>(k)];
    if (sum > clientWidth) {
      first = k + 1;
      break;
    }
  }
  line.firstVisible = first;
  m_nFitMode = FIT_NONE;
}

void CLEDGraphCtrl::FitLastVisibleToken() {
  FORMULA_LINE_STRUCT& line = Line();
  const int clientWidth = m_rcText.Width() + 2;
  const int count = TokenCount();
  line.firstVisible = std::clamp(line.firstVisible, 0, std::max(0, count - 1));
  int sum = kEndCursorWidth * g_ScreenScale;
  int last = count - 1;
  for (int k = line.firstVisible; k < count; ++k) {
    sum += line.widths[static_cast<size_t>(k)];
    if (sum > clientWidth) {
      last = k - 1;
      break;
    }
  }
  line.lastVisible = last;
  m_nFitMode = FIT_NONE;
}

void CLEDGraphCtrl::LayOut(CDC* dc) {
  MeasureTokens(dc);
  FORMULA_LINE_STRUCT& line = Line();
  if (ShowsWholeLine()) {
    LayOutWhole(dc);
    return;
  }
  if (line.laidOutWhole) {
    // The field is typed into again: the view ends at the cursor (or at the line's end, with room
    // for the end cursor), as it did while it was typed into before.
    line.laidOutWhole = false;
    line.lastVisible = std::min(line.cursor, TokenCount() - 1);
    m_nFitMode = FIT_FIRST_THEN_LAST;
  }
  if (m_nFitMode == FIT_FIRST_THEN_LAST) FitFirstVisibleToken();
  FitLastVisibleToken();
}

void CLEDGraphCtrl::LayOutWhole(CDC* dc) {
  // No room is kept for the cursor after the last token: the line is not typed into.
  FORMULA_LINE_STRUCT& line = Line();
  const int count = TokenCount();
  line.laidOutWhole = true;
  line.firstVisible = 0;
  line.lastVisible = count - 1;
  m_nFitMode = FIT_NONE;
  if (TokensWidth(line) <= m_rcText.Width()) return;
  int x = dc->GetTextExtent(&kEllipsis, 1).cx;
  int last = -1;
  while (last + 1 < count && x + line.widths[static_cast<size_t>(last + 1)] <= m_rcText.Width())
    x += line.widths[static_cast<size_t>(++last)];
  line.lastVisible = last;
}

// ---- Painting ----

void CLEDGraphCtrl::OnPaint() {
  PaintBuffered(this, [this](CDC* memory) {
    DrawBackground(memory);
    DrawContent(memory);
  });
}

void CLEDGraphCtrl::DrawBackground(CDC* dc) {
  CRect client;
  GetClientRect(&client);
  dc->FillSolidRect(&client, m_arrColors[m_bActive == 1 ? FORMULA_COLOR_ACTIVE_BACK : FORMULA_COLOR_INACTIVE_BACK]);
}

void CLEDGraphCtrl::DrawContent(CDC* dc) {
  CFont font;
  CFont* previousFont = SelectLineFont(dc, font);
  dc->SetTextColor(m_arrColors[FORMULA_COLOR_TEXT]);
  LayOut(dc);

  // Place every visible character, then give a root's index (the digits and points just before
  // the root sign) the sign colour so that it stands out.
  const FORMULA_LINE_STRUCT& line = Line();
  const int count = TokenCount();
  std::vector<PLACED_CHAR_STRUCT> placed;
  int x = m_rcText.left;
  for (int k = line.firstVisible; k <= line.lastVisible && k < count; ++k) {
    const int start = TokenStart(line.tokens, k);
    const int end = std::min(start + TokenLength(line.tokens, k), line.text.GetLength());
    for (int i = start; i < end; ++i) {
      const wchar_t ch = line.text[i];
      const int width = dc->GetTextExtent(&ch, 1).cx;
      placed.push_back({ch, x, width, CharacterColor(ch)});
      x += width;
    }
  }
  for (size_t i = 0; i < placed.size(); ++i) {
    if (placed[i].ch != GLYPH_ROOT) continue;
    for (size_t j = i; j > 0 && IsRootIndexCharacter(placed[j - 1].ch); --j) placed[j - 1].color = FORMULA_COLOR_SIGN;
  }
  // A line cut in the whole-line view says so with the ellipsis; a line scrolled while it is typed
  // into shows no sign of the part out of view.
  if (CutsWholeLine()) placed.push_back({kEllipsis, x, dc->GetTextExtent(&kEllipsis, 1).cx, FORMULA_COLOR_TEXT});
  for (const PLACED_CHAR_STRUCT& c : placed) {
    CRect cell(c.x, m_rcText.top, c.x + c.width, m_rcText.bottom);
    dc->SetTextColor(m_arrColors[c.color]);
    dc->DrawText(&c.ch, 1, &cell, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  }
  if (!CutsWholeLine() && (line.firstVisible > 0 || line.lastVisible < count - 1)) {
    gdi::ReportTextOverflow({line.text.GetString(), m_rcText, SIZE{TokensWidth(line), m_rcText.Height()}, 0});
  }

  if (m_bActive == 1 && line.cursor >= line.firstVisible) {
    int left = m_rcText.left;
    for (int k = line.firstVisible; k < line.cursor && k < count; ++k) left += line.widths[static_cast<size_t>(k)];
    int right;
    if (line.cursor < count) {
      right = left + line.widths[static_cast<size_t>(line.cursor)];
    } else {
      CRect client;
      GetClientRect(&client);
      right = std::min(left + kEndCursorWidth * g_ScreenScale, static_cast<int>(client.right));
      left = right - kEndCursorWidth * g_ScreenScale;
    }
    CRect box(left, m_rcText.top, right, m_rcText.bottom);
    CBrush cursorBrush(FORMULA_CURSOR_COLOR);
    dc->FrameRect(&box, &cursorBrush);
  }
  dc->SelectObject(previousFont);
}

// ---- Taps ----

void CLEDGraphCtrl::OnLButtonDown(UINT flags, CPoint point) {
  m_bActive = 1;
  Invalidate(TRUE);
  m_bPressed = 1;
  if (CWnd* parent = GetParent()) parent->SendMessage(WM_FIELD_CLICKED, reinterpret_cast<WPARAM>(m_hWnd), 0);
  CWnd::OnLButtonDown(flags, point);
}

void CLEDGraphCtrl::OnLButtonUp(UINT flags, CPoint point) {
  if (!m_bPressed) {
    CWnd::OnLButtonUp(flags, point);
    return;
  }
  m_bPressed = 0;
  if (!m_rcText.PtInRect(point)) return;
  // Measured now rather than taken from the last painting: an edit that is not painted yet has
  // changed the tokens since.
  {
    CClientDC dc(this);
    CFont font;
    CFont* previousFont = SelectLineFont(&dc, font);
    LayOut(&dc);
    dc.SelectObject(previousFont);
  }
  FORMULA_LINE_STRUCT& line = Line();
  const int count = TokenCount();
  int x = m_rcText.left;
  for (int k = line.firstVisible; k <= line.lastVisible && k < count; ++k) {
    const int right = x + line.widths[static_cast<size_t>(k)];
    if (point.x > x && point.x < right) {
      line.cursor = k;
      Invalidate(TRUE);
      UpdateWindow();
      return;
    }
    x = right;
  }
  if (point.x > x && line.lastVisible == count - 1) {
    line.cursor = count;
    Invalidate(TRUE);
    UpdateWindow();
  }
}
