// CKBDateTimeCtrl: a row of text cells typed into from the phone keypad, the common base of the
// date field, the date picker field and the duration field.
//
// Some cells hold values (day, month, hours...), the others are separators and unit labels that
// follow their value. One cell is current; Left and Right move it over the value cells, a stylus
// tap picks the tapped cell (a label picks its value) and tells the parent with WM_FIELD_CLICKED
// (wParam the control's window, lParam 0). What a digit does to the current cell is the
// subclass's business; the base knows nothing about dates. A narrow screen can scroll the row by
// a fixed number of cells (NextPage); the visible value cells then widen over the hidden width.
//
// The subclass builds the row in its WM_CREATE handler (widths, editable flags, maxima, texts);
// the cells are dropped when the window is destroyed, while the object (a member of its page)
// keeps its current cell and whatever value the subclass holds.
#pragma once

#include <vector>

#include "platform/core/cstring.h"
#include "platform/core/geometry.h"
#include "platform/core/types.h"
#include "platform/mfc/afxwin.h"

// Screen orientations of GetScreenOrientation.
constexpr int SCREEN_PORTRAIT = 0;
constexpr int SCREEN_LANDSCAPE = 1;
constexpr int SCREEN_SQUARE = 2;

class CKBDateTimeCtrl : public CWnd {
 public:
  CKBDateTimeCtrl();
  ~CKBDateTimeCtrl() override;

  // ---- Set-up (no redraw) ----
  void SetBorderWidth(int width) { m_nBorderWidth = width; }
  void SetBorderColor(COLORREF color) { m_crBorder = color; }
  void SetActiveBkColor(COLORREF color) { m_crActiveBk = color; }
  void SetBkColor(COLORREF color) { m_crBk = color; }
  void SetTextColor(COLORREF color) { m_crText = color; }
  void SetSelTextColor(COLORREF color) { m_crSelText = color; }
  void SetSelFillColor(COLORREF color) { m_crSelFill = color; }
  void SetTextFormat(UINT format) { m_nTextFormat = format; }
  void SetZeroPad(bool zeroPad) { m_bZeroPad = zeroPad; }
  void SetPageStep(int step) { m_nPageStep = step; }
  // Stores the face and height and makes the cell font from them.
  void SetFont(const CString& face, int height);
  // Appends a cell text; cells are added in order, so the index is only the caller's count.
  void AddField(int index, const CString& text);
  // Replaces the widths, sets the cell count and lays the cells out left to right.
  void SetFieldWidths(const int widths[], int count);
  void SetEditable(const bool flags[], int count);
  // The most characters each cell holds (-1: no maximum).
  void SetMaxDigits(const int maxima[], int count);

  // ---- Use ----
  // The next digit replaces the current cell's text; repaints in the new colours.
  void SetActive(bool active);
  // Scrolls the row by the page step, wrapping back to the start after the last cell.
  void NextPage();
  // Spreads the hidden width over the visible value cells and sizes their digit capacity.
  void LayoutPage();
  // 0 portrait, 1 landscape, 2 square, from the screen's size.
  static int GetScreenOrientation();

  bool IsEditableCell(int cell) const;
  int GetCellCount() const { return m_nCellCount; }

  // The subclasses and pages read and write the row's state directly.
  bool m_bFreshEntry = true;
  int m_nCurrentCell = -1;
  int m_nPreviousCell = -1;
  bool m_bActive = false;
  COLORREF m_crBk = 0;
  COLORREF m_crActiveBk = 0;
  COLORREF m_crText = 0;
  COLORREF m_crSelText = 0;
  COLORREF m_crSelFill = 0;
  COLORREF m_crBorder = 0;
  int m_nBorderWidth = 0;
  CString m_strFontFace;
  int m_nFontHeight = 0;
  int m_nFirstVisible = 0;
  HFONT m_hFont = nullptr;
  std::vector<CString> m_CellTexts;
  std::vector<bool> m_CellEditable;
  std::vector<int> m_CellWidths;
  std::vector<int> m_CellMaxDigits;
  std::vector<CRect> m_CellRects;
  bool m_bZeroPad = true;
  UINT m_nTextFormat = DT_CENTER;
  int m_nPageStep = 0;
  int m_nCellCount = 0;

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  void OnPaint() override;
  BOOL OnEraseBkgnd(CDC* dc) override;
  void OnDestroy() override;
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnLButtonDblClk(UINT flags, CPoint point) override;
  void OnKeyUp(UINT key, UINT repeat, UINT flags) override;

  // After the current cell moved (a tap, Left or Right) or the field was made active or inactive:
  // a subclass may end what was being typed.
  virtual void OnEntryMoved() {}

  void CreateCellFont();
  void LayoutCellRects();
  void ComputeCellCapacity();
  void ReleaseCells();
  void DrawControl(HDC hdc, const CRect& client);
  void DrawBackground(HDC hdc, const CRect& client);
  void DrawCells(HDC hdc);
  // The maximum of a cell, -1 when it has none or the row has no maxima.
  int MaxDigitsOf(int cell) const;
};
