// The display's painting: the framed panel, the indicator row, the expression line with its
// coloured characters, cursor box and scroll arrows, the result line with its "=" mark, the
// formula-view button and the pending operator. Geometry comes from the indicator rectangles and
// colours from the colour table of the model, scaled once at construction; the outer frame takes
// the skin's border colours.
#include <algorithm>
#include <cwchar>
#include <vector>

#include "common/app_environment.h"
#include "common/buffered_paint.h"
#include "common/settings.h"
#include "platform/mfc/afxwin.h"
#include "shell/led_ctrl.h"
#include "shell/resource_bitmap.h"

namespace {

// Roles of the colour table.
enum {
  LED_COLOR_LINE_NUMBER = 0,
  LED_COLOR_SHIFT = 1,
  LED_COLOR_MEMORY = 2,
  LED_COLOR_BASE = 3,
  LED_COLOR_ANGLE = 4,
  LED_COLOR_FORMAT = 5,
  LED_COLOR_LINE_TEXT = 7,
  LED_COLOR_EQUALS_MARK = 9,
  LED_COLOR_PANEL = 12,
  LED_COLOR_DIGIT = 13,  // also the result
  LED_COLOR_OPERATOR = 14,
  LED_COLOR_BRACKET = 15,
  LED_COLOR_OTHER = 16,
  LED_COLOR_HYPHEN = 17,  // also the root index
  LED_COLOR_WORD_SIZE = 18,
  LED_COLOR_PENDING_OPERATOR = 19,
};

constexpr COLORREF kCursorColor = RGB(128, 0, 255);
constexpr COLORREF kArrowColor = RGB(64, 64, 64);
constexpr int kNoFocus = -1;

// Formula-view button images: normal, focused, pressed; at scale 1 and on VGA screens.
constexpr int kFormulaButtonImages[2][3] = {{144, 203, 145}, {167, 204, 168}};

// Names of the mode codes the indicators show.
struct CODE_NAME_STRUCT {
  int code;
  const wchar_t* name;
};
constexpr CODE_NAME_STRUCT kCodeNames[] = {
    {BTN_8_BIT, L"8 bit"}, {BTN_16_BIT, L"16 bit"}, {BTN_32_BIT, L"32 bit"}, {BTN_M1, L"M1"},
    {BTN_M1 + 1, L"M2"},   {BTN_M1 + 2, L"M3"},     {BTN_M1 + 3, L"M4"},     {BTN_M5, L"M5"},
    {BTN_BIN, L"BIN"},     {BTN_OCT, L"OCT"},       {BTN_DEC, L"DEC"},       {BTN_HEX, L"HEX"},
    {BTN_DEG, L"DEG"},     {BTN_RAD, L"RAD"},       {BTN_GRA, L"GRA"},       {BTN_FIX, L"FIX"},
    {BTN_NORM, L"NORM"},   {BTN_SCI, L"SCI"},
};

CString CodeName(int code) {
  for (const CODE_NAME_STRUCT& row : kCodeNames) {
    if (row.code == code) return row.name;
  }
  return CString();
}

// The indicator row, drawn in this order; the focus number is the m_nFocusedIndicator value that
// frames the indicator.
struct INDICATOR_STRUCT {
  BOOL CLEDModel::*shown;
  int rect;
  int color;
  int focus;
  CString (*text)(const CLEDModel& led);
};
const INDICATOR_STRUCT kIndicators[] = {
    {&CLEDModel::m_bShowWordSize, LED_RECT_WORD_SIZE, LED_COLOR_WORD_SIZE, 5,
     [](const CLEDModel& led) { return CodeName(led.m_nWordSize); }},
    {&CLEDModel::m_bShowLineNumber, LED_RECT_LINE_NUMBER, LED_COLOR_LINE_NUMBER, 1,
     [](const CLEDModel& led) {
       CString text;
       text.Format(L"%i", led.m_nLine + 1);
       return text;
     }},
    {&CLEDModel::m_bShift, LED_RECT_SHIFT, LED_COLOR_SHIFT, kNoFocus,
     [](const CLEDModel&) { return CString(L"SHIFT"); }},
    {&CLEDModel::m_bShowMemory, LED_RECT_MEMORY, LED_COLOR_MEMORY, 6,
     [](const CLEDModel& led) { return CodeName(led.m_nMemory); }},
    {&CLEDModel::m_bShowBase, LED_RECT_BASE, LED_COLOR_BASE, 2,
     [](const CLEDModel& led) { return CodeName(led.m_nBase); }},
    {&CLEDModel::m_bShowAngle, LED_RECT_ANGLE, LED_COLOR_ANGLE, 3,
     [](const CLEDModel& led) { return CodeName(led.m_nAngle); }},
    {&CLEDModel::m_bShowFormat, LED_RECT_FORMAT, LED_COLOR_FORMAT, 4,
     [](const CLEDModel& led) { return CodeName(led.m_nFormat); }},
};

// Colour role of one character of the expression line.
int CharacterColor(wchar_t c) {
  if (c >= L'0' && c <= L'9') return LED_COLOR_DIGIT;
  switch (c) {
    case L'+':
    case GLYPH_MULTIPLY:
    case GLYPH_MINUS:
    case GLYPH_DIVIDE:
      return LED_COLOR_OPERATOR;
    case L'(':
    case L')':
    case L',':
      return LED_COLOR_BRACKET;
    case L'-':
      return LED_COLOR_HYPHEN;
    default:
      return LED_COLOR_OTHER;
  }
}

bool IsRootIndexCharacter(wchar_t c) { return (c >= L'0' && c <= L'9') || c == L'.'; }

void MakeTahoma(CFont& font, int height, int weight, BYTE quality) {
  LOGFONT logfont{};
  logfont.lfHeight = height;
  logfont.lfWeight = weight;
  logfont.lfQuality = quality;
  std::wcsncpy(logfont.lfFaceName, L"Tahoma", LF_FACESIZE - 1);
  font.CreateFontIndirect(&logfont);
}

bool StringInput() { return g_InputMode == L"String-Standard"; }
bool BasicInput() { return g_InputMode == L"Basic-Standard" || g_InputMode == L"Basic-RPN"; }

// One character of the expression line placed in its cell.
struct PLACED_CHAR_STRUCT {
  wchar_t ch;
  int x;
  int width;
  int color;
};

// One arrow head: five vertical lines beside the arrow's box, longest next to it, each one scale
// step further out and shorter at both ends; `outward` is -1 for the left arrow, +1 for the right.
void DrawArrowHead(CDC* dc, int firstX, int outward, int y1, int y2, int s) {
  for (int i = 0; i < 5; ++i) {
    const int x = firstX + outward * i * s;
    const int reach = (2 - i) * s;  // 2s, s, 0, -s, -2s beyond the box's top and bottom
    dc->MoveTo(x, y1 - reach);
    dc->LineTo(x, y2 + reach);
    if (g_VgaScreen) {  // fill the gap a doubled step leaves between the lines
      dc->MoveTo(x - outward, y1 - reach - 1);
      dc->LineTo(x - outward, y2 + reach + 1);
    }
  }
}

}  // namespace

void CLEDCtrl::OnPaint() {
  PaintBuffered(this, [this](CDC* memory) {
    DrawFrame(memory);
    DrawDisplay(memory);
  });
}

void CLEDCtrl::DrawFrame(CDC* dc) {
  CRect r;
  GetClientRect(&r);
  dc->FillSolidRect(&r, g_BorderColors[2]);
  dc->FillSolidRect(CRect(r.left + 1, r.top + 1, r.right - 1, r.bottom - 1), g_BorderColors[3]);
  dc->FillSolidRect(CRect(r.left + 2, r.top + 1, r.right - 2, r.bottom - 1), g_BorderColors[4]);
  dc->FillSolidRect(CRect(r.left + 3, r.top + 2, r.right - 3, r.bottom - 2), m_crColors[LED_COLOR_PANEL]);
}

void CLEDCtrl::DrawDisplay(CDC* dc) {
  const int s = g_ScreenScale;
  const UINT centred = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;

  // 1. Indicator row.
  CFont indicatorFont;
  MakeTahoma(indicatorFont, 11 * s, FW_NORMAL, DEFAULT_QUALITY);
  CFont* previousFont = dc->SelectObject(&indicatorFont);
  CBrush* black = CBrush::FromHandle(static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  for (const INDICATOR_STRUCT& indicator : kIndicators) {
    if (!(this->*indicator.shown)) continue;
    CRect rect = m_rcIndicators[indicator.rect];
    dc->SetTextColor(m_crColors[indicator.color]);
    dc->DrawText(indicator.text(*this), &rect, centred);
    if (indicator.focus != kNoFocus && m_nFocusedIndicator == indicator.focus) dc->FrameRect(&rect, black);
  }

  // 2. "=" mark.
  CFont equalsFont;
  MakeTahoma(equalsFont, 20 * s, FW_BOLD, DEFAULT_QUALITY);
  if (m_bShowEquals) {
    dc->SelectObject(&equalsFont);
    dc->SetTextColor(m_crColors[LED_COLOR_EQUALS_MARK]);
    CRect rect = m_rcIndicators[LED_RECT_EQUALS_MARK];
    dc->DrawText(L"=", &rect, DT_CENTER | DT_SINGLELINE | DT_NOPREFIX);
  }

  // 3. Expression line: measure every token, fix the visible window, draw the visible tokens one
  //    character at a time.
  // The line's font is as tall as its 20-row place: one row more put the feet of the brackets
  // below it.
  CFont lineFont;
  MakeTahoma(lineFont, 20 * s, FW_MEDIUM, CLEARTYPE_QUALITY);
  dc->SelectObject(&lineFont);
  dc->SetTextColor(m_crColors[LED_COLOR_LINE_TEXT]);
  LED_LINE_STRUCT& line = Line();
  const int count = line.tokens.GetLength();
  line.widths.assign(count, 0);
  for (int k = 0; k < count; ++k) {
    const int start = TokenStart(line.tokens, k);
    const int length = TokenLength(line.tokens, k);
    for (int i = start; i < start + length && i < line.text.GetLength(); ++i) {
      wchar_t ch = line.text[i];
      line.widths[k] += dc->GetTextExtent(&ch, 1).cx;
    }
  }
  FitVisibleWindow(s);

  const CRect& lineRect = m_rcIndicators[LED_RECT_EXPRESSION];
  std::vector<PLACED_CHAR_STRUCT> placed;
  int x = lineRect.left;
  for (int k = line.firstVisible; k <= line.lastVisible && k < count; ++k) {
    const int start = TokenStart(line.tokens, k);
    for (int i = start; i < start + TokenLength(line.tokens, k) && i < line.text.GetLength(); ++i) {
      wchar_t ch = line.text[i];
      int width = dc->GetTextExtent(&ch, 1).cx;
      placed.push_back({ch, x, width, CharacterColor(ch)});
      x += width;
    }
  }
  // A root's index (the digits and points just before the root sign) takes the hyphen's colour.
  for (std::size_t i = 0; i < placed.size(); ++i) {
    if (placed[i].ch != GLYPH_ROOT) continue;
    for (std::size_t j = i; j > 0 && IsRootIndexCharacter(placed[j - 1].ch); --j) placed[j - 1].color = LED_COLOR_HYPHEN;
  }
  for (const PLACED_CHAR_STRUCT& c : placed) {
    CRect cell(c.x, lineRect.top, c.x + c.width, lineRect.bottom);
    dc->SetTextColor(m_crColors[c.color]);
    dc->DrawText(&c.ch, 1, &cell, centred);
  }

  // The keypad focus on the line (the indicators' focus number 0) frames the line with its arrows,
  // as the indicators are framed.
  if (m_bIndicatorFocus && m_nFocusedIndicator == 0) {
    CRect row = m_rcIndicators[LED_RECT_LEFT_ARROW];
    row.UnionRect(&row, &m_rcIndicators[LED_RECT_RIGHT_ARROW]);
    dc->FrameRect(&row, black);
  }

  // 4. Cursor box; its top-left corner is where the syntax tip goes.
  if (StringInput()) {
    int cursorX = lineRect.left;
    for (int k = line.firstVisible; k < line.cursor && k < count; ++k) cursorX += line.widths[k];
    int width = line.cursor < count ? line.widths[line.cursor] : 10 * s;
    CRect box(cursorX, lineRect.top, cursorX + width, lineRect.bottom);
    CBrush cursorBrush(kCursorColor);
    dc->FrameRect(&box, &cursorBrush);
    CPoint caret = box.TopLeft();
    ClientToScreen(&caret);
    m_ptCaret = caret;
  }

  // 5. Scroll arrows where tokens lie outside the visible window.
  CPen arrowPen(PS_SOLID, 1, kArrowColor);
  CPen* previousPen = dc->SelectObject(&arrowPen);
  if (line.firstVisible > 0) {
    const CRect& r = m_rcIndicators[LED_RECT_LEFT_ARROW];
    CRect box(r.left + 5 * s, r.top + 8 * s, r.left + 10 * s, r.bottom - 8 * s);
    dc->FillSolidRect(&box, kArrowColor);
    DrawArrowHead(dc, box.left - s, -1, box.top, box.bottom, s);
  }
  if (line.lastVisible < count - 1) {
    const CRect& r = m_rcIndicators[LED_RECT_RIGHT_ARROW];
    CRect box(r.left + 3 * s, r.top + 8 * s, r.left + 8 * s, r.bottom - 8 * s);
    dc->FillSolidRect(&box, kArrowColor);
    DrawArrowHead(dc, box.right, +1, box.top, box.bottom, s);
  }
  dc->SelectObject(previousPen);

  // 6. Result line; a long base-2 number in 32 bits gets a smaller font.
  CFont resultFont;
  if (StringInput() && !m_strResult.IsEmpty()) {
    const bool longBinary = m_nBase == BTN_BIN && m_nWordSize == BTN_32_BIT &&
                            (m_strResult[0] == L'0' || m_strResult[0] == L'1');
    MakeTahoma(resultFont, (longBinary ? 13 : 18) * s, FW_MEDIUM, CLEARTYPE_QUALITY);
    dc->SelectObject(&resultFont);
    dc->SetTextColor(m_crColors[LED_COLOR_DIGIT]);
    CRect rect = m_rcIndicators[LED_RECT_RESULT];
    dc->DrawText(m_strResult, &rect, DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  }

  // 7. Formula-view button (the image is not scaled: each screen size has its own).
  if (m_bShowFormulaButton) {
    const int* images = kFormulaButtonImages[g_VgaScreen ? 1 : 0];
    int image = m_bFormulaButtonDown ? images[2] : m_nFocusedIndicator == 7 ? images[1] : images[0];
    const CRect& r = m_rcIndicators[LED_RECT_FORMULA_BUTTON];
    DrawBitmapResource(dc->GetSafeHdc(), image, r.left, r.top);
  }

  // 8. Pending operator of immediate execution.
  CFont operatorFont;
  if (BasicInput() && !m_strPendingOperator.IsEmpty()) {
    MakeTahoma(operatorFont, 15 * s, FW_NORMAL, DEFAULT_QUALITY);
    dc->SelectObject(&operatorFont);
    dc->SetTextColor(m_crColors[LED_COLOR_PENDING_OPERATOR]);
    CRect rect = m_rcIndicators[LED_RECT_PENDING_OPERATOR];
    dc->DrawText(m_strPendingOperator, &rect, centred);
  }

  dc->SelectObject(previousFont);
}
