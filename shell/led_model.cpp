// The display model: construction, pages and modes, line editing, memories, indicator focus.
#include "shell/led_model.h"

#include <algorithm>

#include "common/app_environment.h"
#include "common/settings.h"
#include "shell/display_text.h"

// The BTN_ format the display falls back to: ClearLine restores it, and so does every string-mode
// key except "=".
int g_DisplayFormat = BTN_NORM;

namespace {

// Indicator rectangles in pixels of a 240-wide display: {left, top, right, bottom} in units of
// the screen scale, plus a fixed pixel offset for the formula button.
struct INDICATOR_RECT_STRUCT {
  int left, top, right, bottom;
};
// One entry per LED_RECT_ index, in that order; the constructor overwrites the formula button's
// entry.
constexpr INDICATOR_RECT_STRUCT kIndicatorRects[LED_INDICATOR_RECT_COUNT] = {
    {3, 2, 18, 12},     {16, 2, 55, 12},    {162, 2, 180, 12},  {53, 2, 78, 12},   {76, 2, 107, 12},
    {105, 2, 138, 12},  {3, 12, 18, 32},    {16, 12, 219, 32},  {217, 12, 231, 32}, {3, 30, 18, 47},
    {16, 30, 230, 47},  {208, 30, 231, 47}, {219, 0, 233, 14},  {138, 2, 162, 12}, {180, 2, 200, 12},
};

constexpr COLORREF kColors[LED_COLOR_COUNT] = {
    RGB(0, 0, 0),       RGB(255, 128, 0),   RGB(0, 0, 255),   RGB(0, 128, 0),   RGB(255, 0, 128),
    RGB(128, 0, 255),   RGB(128, 128, 128), RGB(0, 0, 0),     RGB(128, 128, 128), RGB(0, 0, 0),
    RGB(0, 0, 0),       RGB(0, 0, 0),       RGB(245, 245, 245), RGB(0, 0, 0),   RGB(0, 0, 255),
    RGB(0, 128, 0),     RGB(128, 0, 0),     RGB(255, 0, 128), RGB(255, 0, 128), RGB(255, 0, 0),
};

// Per frame mode: the page, the indicator flags and what happens to the base.
enum BaseHandling { BASE_KEEP, BASE_SAVE_AND_FORCE_DEC, BASE_RESTORE_SAVED };
struct MODE_STRUCT {
  int page;  // -1: the mode keeps the page and the indicators
  BOOL base, format, angle, memory, lineNumber, formula, wordSize;
  BaseHandling baseHandling;
};
// Indexed by the mode number SetMode takes; its range check matches these 15 rows. Only the base
// conversion row restores the saved base.
constexpr MODE_STRUCT kModes[15] = {
    {0, 1, 1, 1, 1, 1, 1, 0, BASE_SAVE_AND_FORCE_DEC},   // arithmetic
    {0, 1, 1, 1, 1, 1, 1, 0, BASE_SAVE_AND_FORCE_DEC},   // trigonometry
    {2, 1, 0, 0, 1, 1, 0, 1, BASE_RESTORE_SAVED},        // base conversion
    {3, 1, 1, 0, 1, 0, 1, 0, BASE_SAVE_AND_FORCE_DEC},   // statistics
    {4, 0, 0, 0, 0, 1, 1, 0, BASE_SAVE_AND_FORCE_DEC},   // matrix
    {5, 1, 1, 0, 1, 1, 1, 0, BASE_SAVE_AND_FORCE_DEC},   // finance
    {6, 0, 0, 0, 0, 0, 0, 0, BASE_KEEP},                 // tip calculator
    {7, 0, 0, 0, 0, 0, 0, 0, BASE_KEEP},                 // unit converter
    {8, 0, 0, 0, 0, 0, 0, 0, BASE_KEEP},                 // currency converter
    {0, 1, 1, 1, 1, 1, 1, 0, BASE_SAVE_AND_FORCE_DEC},   // constants
    {10, 0, 0, 0, 0, 0, 0, 0, BASE_KEEP},                // biorhythm
    {11, 0, 0, 0, 0, 0, 1, 0, BASE_SAVE_AND_FORCE_DEC},  // user macros
    {-1, 0, 0, 0, 0, 0, 0, 0, BASE_KEEP},                // equation solver
    {-1, 0, 0, 0, 0, 0, 0, 0, BASE_KEEP},                // function grapher
    {-1, 0, 0, 0, 0, 0, 0, 0, BASE_KEEP},                // date and time
};

// An empty line with its cursor and view at the start (nothing visible yet).
void EmptyLine(LED_LINE_STRUCT& line) {
  line.text.Empty();
  line.tokens.Empty();
  line.widths.clear();
  line.cursor = 0;
  line.firstVisible = 0;
  // -1 means no token is visible: the first insertion at index 0 finds 0 >= -1 and raises it to 0.
  line.lastVisible = -1;
  line.insertedFirst = line.insertedEnd = -1;
}

}  // namespace

CLEDModel::CLEDModel() {
  int s = g_ScreenScale;
  for (int i = 0; i < LED_INDICATOR_RECT_COUNT; ++i) {
    const INDICATOR_RECT_STRUCT& r = kIndicatorRects[i];
    // For example, with scale 2 the rectangle {3, 2, 18, 12} becomes (6, 4, 36, 24).
    m_rcIndicators[i] = CRect(r.left * s, r.top * s, r.right * s, r.bottom * s);
  }
  // The formula button sits 2 pixels inside its scaled cell and reaches 2 pixels below it.
  m_rcIndicators[LED_RECT_FORMULA_BUTTON] = CRect(219 * s - 2, 2, 233 * s - 2, 14 * s + 2);
  // Its top stays 2 pixels at any scale; with scale 2 it spans 436 to 464 across and 2 to 30 down.
  if (g_VgaScreen) m_rcIndicators[LED_RECT_FORMULA_BUTTON].OffsetRect(1, 0);
  std::copy(std::begin(kColors), std::end(kColors), m_crColors);
  m_keyEvaluator.SetEntryDigitLimit(LED_KEY_ENTRY_DIGITS);
}

void CLEDModel::SetMode(int mode) {
  HideVisualHelp();
  // The tip is hidden even for an unknown mode or a mode that keeps the page; neither changes
  // anything else.
  if (mode < 0 || mode >= 15) return;
  const MODE_STRUCT& m = kModes[mode];
  if (m.page < 0) return;
  m_bShift = FALSE;
  m_bShowEquals = FALSE;
  m_strResult.Empty();
  m_lastResult.reset();
  m_nPage = m.page;
  m_bShowBase = m.base;
  m_bShowFormat = m.format;
  m_bShowAngle = m.angle;
  m_bShowMemory = m.memory;
  m_bShowLineNumber = m.lineNumber;
  m_bShowFormulaButton = m.formula;
  m_bShowWordSize = m.wordSize;
  if (m.baseHandling == BASE_SAVE_AND_FORCE_DEC) {
    // Only a non-DEC base is saved, so HEX in base conversion, then arithmetic, then statistics,
    // then base conversion gives HEX back.
    if (m_nBase != BTN_DEC) m_nSavedBase = m_nBase;
    m_nBase = BTN_DEC;
  } else if (m.baseHandling == BASE_RESTORE_SAVED) {
    m_nBase = m_nSavedBase;
  }
}

void CLEDModel::SetLineAndTokens(const CString& text, const CString& tokens) {
  LED_LINE_STRUCT& line = Line();
  // A text and token string that do not match are both dropped, leaving an empty line with the
  // cursor at the start.
  if (IsTokenMapConsistent(text, tokens)) {
    line.text = text;
    line.tokens = tokens;
  } else {
    line.text.Empty();
    line.tokens.Empty();
  }
  line.widths.clear();
  line.cursor = 0;
  line.firstVisible = 0;
  line.insertedFirst = line.insertedEnd = -1;
}

void CLEDModel::ClearLine() {
  EmptyLine(Line());
  m_strEvalText.Empty();
  m_strResult.Empty();
  m_dLastValue = 0;
  m_lastResult.reset();
  m_bComplexResult = FALSE;
  m_nFormat = g_DisplayFormat;
}

void CLEDModel::InsertToken(int index, wchar_t /*lengthChar*/, const CString& text) {
  LED_LINE_STRUCT& line = Line();
  index = std::clamp(index, 0, line.tokens.GetLength());
  line.insertedFirst = line.insertedEnd = -1;
  // Text longer than LED_MAX_TOKEN_LENGTH becomes consecutive tokens of at most that length, each
  // after the previous; the cursor ends after the last.
  for (int from = 0; from < text.GetLength(); from += LED_MAX_TOKEN_LENGTH) {
    CString piece = text.Mid(from, LED_MAX_TOKEN_LENGTH);
    line.text.Insert(TokenStart(line.tokens, index), piece);
    // The tokens string holds one character per token, '0' plus that token's text length, so a
    // 3-character piece adds '3'.
    line.tokens.Insert(index, static_cast<wchar_t>(L'0' + piece.GetLength()));
    line.widths.clear();  // stale until the next painting measures the tokens
    // Inserting at or past the last visible token widens the view right and sets mode 2, so
    // FitVisibleWindow counts back from it.
    if (index >= line.lastVisible) {
      ++line.lastVisible;
      m_nScrollFix = 2;
    } else {
      m_nScrollFix = 1;
    }
    ++index;
    line.cursor = index;
  }
}

BOOL CLEDModel::InsertText(const CString& text) {
  if (text.IsEmpty()) return FALSE;
  InsertToken(Line().cursor, static_cast<wchar_t>(L'0' + std::min(text.GetLength(), 9)), text);
  Repaint();
  return TRUE;
}

void CLEDModel::DeleteToken(int index) {
  LED_LINE_STRUCT& line = Line();
  int count = line.tokens.GetLength();
  if (line.text.IsEmpty() || count == 0) return;
  line.insertedFirst = line.insertedEnd = -1;
  index = std::clamp(index, 0, count);
  // An index past the end deletes the last token and steps the cursor back: with 3 tokens and
  // cursor 3, token 2 goes and the cursor becomes 2.
  if (index == count) {
    index = count - 1;
    line.cursor = std::max(0, line.cursor - 1);
  }
  line.text.Delete(TokenStart(line.tokens, index), TokenLength(line.tokens, index));
  line.tokens.Delete(index, 1);
  line.widths.clear();
  line.cursor = std::min(line.cursor, line.tokens.GetLength());
  // A cursor left of the view scrolls it one token left; a view ending past the shortened line
  // loses its last slot and refits from the right.
  if (line.cursor < line.firstVisible) {
    --line.firstVisible;
    m_nScrollFix = 1;
  } else if (line.lastVisible == line.tokens.GetLength()) {
    --line.lastVisible;
    m_nScrollFix = 2;
  } else {
    m_nScrollFix = 1;
  }
}

void CLEDModel::SetLineText(const CString& engineText, BOOL replace) {
  // Empty engine text leaves the line alone even when replace is set.
  if (engineText.IsEmpty()) return;
  CString display = EvalToDisplayText(engineText);
  if (replace) {
    EmptyLine(Line());
    m_strEvalText.Empty();
    m_strResult.Empty();
  }
  InsertCharacters(display);
}

void CLEDModel::InsertCharacters(const CString& text) {
  for (int i = 0; i < text.GetLength(); ++i) InsertToken(Line().cursor, L'1', CString(text[i]));
}

void CLEDModel::DisplayToEvalText(const CString& in, CString& out) const { ::DisplayToEvalText(in, out); }

void CLEDModel::ToEvalText(const CString& in, CString& out) const {
  ::DisplayToEvalText(in, out);
  CleanDecimalMarks(out);
}

void CLEDModel::GetExpression(CString& out) {
  ::DisplayToEvalText(Line().text, m_strEvalText);
  out = m_strEvalText;
  CleanDecimalMarks(out);
}

void CLEDModel::SetResult(const CString& text) {
  m_strResult = text;
  Repaint();
}

MEMORY_VALUE* CLEDModel::CurrentMemory(int page) {
  // Null for a page out of range or a selection outside M1..M5; callers check for it.
  if (page < 0 || page >= LED_PAGE_COUNT || m_nMemory < BTN_M1 || m_nMemory > BTN_M5) return nullptr;
  return &m_arrMemory[page][m_nMemory - BTN_M1];
}

MEMORY_VALUE CLEDModel::GetMemoryValue() const {
  if (m_nMemory < BTN_M1 || m_nMemory > BTN_M5) return std::nullopt;
  // Reads, like SetMemoryValue writes, page 0's memories whatever page is current.
  return m_arrMemory[0][m_nMemory - BTN_M1];
}

void CLEDModel::SetMemoryValue(const MEMORY_VALUE& value) {
  if (MEMORY_VALUE* memory = CurrentMemory(0)) *memory = value;
}

int CLEDModel::WordBits() const {
  switch (m_nWordSize) {
    case BTN_16_BIT: return 16;
    case BTN_32_BIT: return 32;
    default: return 8;
  }
}

int RadixOfBase(int base) {
  switch (base) {
    case BTN_BIN: return 2;
    case BTN_OCT: return 8;
    case BTN_HEX: return 16;
    default: return 10;
  }
}

int CLEDModel::Radix() const { return RadixOfBase(m_nBase); }

void CLEDModel::SetIndicatorFocus(BOOL on) {
  if (on) {
    m_bIndicatorFocus = TRUE;
    // Focus starts at indicator 0; turning it off keeps the index and does not repaint.
    m_nFocusedIndicator = 0;
    Repaint();
  } else {
    m_bIndicatorFocus = FALSE;
  }
}

void CLEDModel::SetFocusedIndicator(int indicator) {
  m_nFocusedIndicator = indicator;
  Repaint();
}

void CLEDModel::ValidateIndicatorFocus() {
  int focused = m_nFocusedIndicator;
  if (m_nPage == 0 || m_nPage == 1 || m_nPage == 9) {
    if (focused == 5) focused = 4;
  } else if (m_nPage == 2) {
    if (focused == 7) focused = 6;
    if (focused == 3 || focused == 4) focused = 2;
  }
  // Repaints only when a remap changed the index.
  if (focused != m_nFocusedIndicator) {
    m_nFocusedIndicator = focused;
    Repaint();
  }
}

void CLEDModel::FitVisibleWindow(int scale) {
  LED_LINE_STRUCT& line = Line();
  int count = line.tokens.GetLength();
  // Widths come from the last painting; a token not measured yet counts 0, as after any edit
  // clears them.
  auto width = [&](int k) { return k >= 0 && k < static_cast<int>(line.widths.size()) ? line.widths[k] : 0; };
  // The view may use 200 pixels per unit of scale, 10 of them reserved before the first token.
  const int budget = 200 * scale;
  // Mode 2 anchors the right end: with scale 1, widths of 40, lastVisible 6 and 7 tokens, the sums
  // run 50, 90, 130, 170, 210 at token 2, so token 3 shows first.
  if (m_nScrollFix == 2) {
    int sum = 10 * scale;
    int first = 0;
    for (int k = std::min(line.lastVisible, count - 1); k >= 0; --k) {
      sum += width(k);
      if (sum > budget) {
        first = k + 1;
        break;
      }
    }
    line.firstVisible = first;
  }
  line.firstVisible = std::clamp(line.firstVisible, 0, std::max(0, count - 1));
  int sum = 10 * scale;
  int last = count - 1;
  // Then fill forward: from token 0 with widths of 40 the sum passes 200 at token 4, so tokens 0
  // to 3 show.
  for (int k = line.firstVisible; k < count; ++k) {
    sum += width(k);
    if (sum > budget) {
      last = k - 1;
      break;
    }
  }
  line.lastVisible = last;
  m_nScrollFix = 0;
}
