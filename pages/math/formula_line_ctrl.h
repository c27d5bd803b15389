// CLEDGraphCtrl: the one-line formula field of the equation solver (coefficient and result fields)
// and the grapher (formula rows y1..y3). It keeps its text as tokens, edits it from the calculator
// button codes (BTN_*), draws it with syntax colours, a frame cursor and horizontal scrolling,
// reports a tap to its parent with WM_FIELD_CLICKED (wParam the field's window) and translates its
// text into engine syntax. It never evaluates and keeps no file.
//
// Five lines of page 0 are in use (nothing selects another page); every operation works on the
// current line. A line's cursor is a token index 0..token count (count: after the last token).
#pragma once

#include <vector>

#include "platform/core/cstring.h"
#include "platform/core/geometry.h"
#include "platform/mfc/wnd.h"

class CDC;

constexpr int FORMULA_PAGE_COUNT = 12;
constexpr int FORMULA_LINE_COUNT = 5;
constexpr int FORMULA_COLOR_COUNT = 20;

// Roles in the colour table (0x00BBGGRR).
enum {
  FORMULA_COLOR_TEXT = 7,
  FORMULA_COLOR_ACTIVE_BACK = 12,
  FORMULA_COLOR_DIGIT = 13,
  FORMULA_COLOR_OPERATOR = 14,
  FORMULA_COLOR_BRACKET = 15,
  FORMULA_COLOR_OTHER = 16,
  FORMULA_COLOR_SIGN = 17,  // the sign "-" and the digits of a root's index
  FORMULA_COLOR_INACTIVE_BACK = 19,
};
constexpr COLORREF FORMULA_CURSOR_COLOR = 0xFF0080;

// Scrolling work left for the next painting.
enum { FIT_NONE = 0, FIT_LAST = 1, FIT_FIRST_THEN_LAST = 2 };

struct FORMULA_LINE_STRUCT {
  CString text;              // display text
  CString tokens;            // token map: one '1'..'9' per token, its length in characters
  int firstVisible = 0;      // first token drawn
  int lastVisible = -1;      // last token drawn
  int cursor = 0;            // token index 0..count
  std::vector<int> widths;   // pixel width of every token, measured before drawing
  // Laid out last as the whole-line view of a field not typed into, which gives up the typing
  // view's visible tokens: typing into the field again first brings its cursor back into view.
  bool laidOutWhole = false;
};

class CLEDGraphCtrl : public CWnd {
 public:
  CLEDGraphCtrl();
  ~CLEDGraphCtrl() override;

  void SetActive(BOOL active);
  // Moves the window to that rectangle of the parent (repainting) and re-derives the text area.
  void MoveTo(int left, int top, int right, int bottom);
  void SetNumericOnly(BOOL numericOnly) { m_bNumericOnly = numericOnly ? 1 : 0; }
  void SetReadOnly(BOOL readOnly) { m_bReadOnly = readOnly; }
  // A field of numbers shows its whole line while it is not typed into (a result field always):
  // in a smaller font where the line is wider than the field (down to half the size), rather
  // than scrolled so that a part of a number reads as another number. A line too long even then
  // shows its start at half the size and an ellipsis where it is cut. Typing scrolls as usual,
  // the cursor in view.
  void SetShowWhole(BOOL whole) { m_bShowWhole = whole; }
  // Whether a field that shows its whole line shows `text` whole, at the smallest size if need be.
  BOOL FitsWhole(const CString& text) const;
  CString GetLineText() const { return Line().text; }
  CString GetLineTokens() const { return Line().tokens; }
  int GetCursor() const { return Line().cursor; }
  int GetCurrentLine() const { return m_nLine; }
  int GetFirstVisible() const { return Line().firstVisible; }
  int GetLastVisible() const { return Line().lastVisible; }
  BOOL IsActive() const { return m_bActive; }
  // Replaces the current line; cursor and first visible token go to 0. A map that does not cover
  // the text is replaced by one token per character, so no edit can cut a character in two.
  void SetLineText(const CString& text, const CString& tokenMap);
  // The input processor: one calculator button code (see formula_line_input.cpp).
  void OnButton(int code);
  // The display text in engine syntax; an empty text leaves `out` as it was.
  void ToEvaluatorText(const CString& displayText, CString& out) const;

  int OnCreate(LPCREATESTRUCT cs) override;
  void OnPaint() override;
  BOOL OnEraseBkgnd(CDC* dc) override;
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnLButtonUp(UINT flags, CPoint point) override;
  // A quick second tap is a tap like the first (the window class reports it as a double click).
  void OnLButtonDblClk(UINT flags, CPoint point) override { OnLButtonDown(flags, point); }

  const CRect& TextRect() const { return m_rcText; }
  COLORREF Color(int role) const { return m_arrColors[role]; }

 protected:
  FORMULA_LINE_STRUCT& Line() { return m_arrLines[m_nPage][m_nLine]; }
  const FORMULA_LINE_STRUCT& Line() const { return m_arrLines[m_nPage][m_nLine]; }
  int TokenCount() const { return Line().tokens.GetLength(); }
  bool ShowsWholeLine() const { return m_bShowWhole && (m_bReadOnly || m_bActive != 1); }

  // Editing steps (formula_line_input.cpp).
  void InsertToken(int index, const wchar_t* text);
  void DeleteToken(int index);
  void ClearLine();
  void MoveCursor(int code);
  void ToggleSign();
  void CopyLineDown();

  // Layout and drawing (formula_line_ctrl.cpp).
  // Makes the line's font and selects it: the full size, or for a field that shows its whole
  // line the largest size at which it fits. Returns the font it replaced.
  CFont* SelectLineFont(CDC* dc, CFont& font) const;
  void MeasureTokens(CDC* dc);
  void FitFirstVisibleToken();
  void FitLastVisibleToken();
  // Measures the current line and settles its visible tokens, as the next painting would.
  void LayOut(CDC* dc);
  // The whole-line view: every token, or as many from the start as leave room for the ellipsis.
  void LayOutWhole(CDC* dc);
  // Whether the whole-line view cuts the line (it then ends in the ellipsis).
  bool CutsWholeLine() const { return ShowsWholeLine() && Line().lastVisible < TokenCount() - 1; }
  void DrawBackground(CDC* dc);
  void DrawContent(CDC* dc);
  void InvalidateText();

  FORMULA_LINE_STRUCT m_arrLines[FORMULA_PAGE_COUNT][FORMULA_LINE_COUNT];
  int m_nPage = 0;
  int m_nLine = 0;
  BOOL m_bReadOnly = FALSE;
  BOOL m_bShowWhole = FALSE;
  BYTE m_bNumericOnly = 0;  // set only when it equals 1
  BYTE m_bActive = 0;
  BYTE m_bPressed = 0;
  int m_nFitMode = FIT_NONE;
  CRect m_rcText;
  COLORREF m_arrColors[FORMULA_COLOR_COUNT];
};
