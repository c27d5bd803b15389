// The skinned popup list used for every menu and choice list: rows of text drawn over the skin's
// "ListBox" image (selection bar, scroll bar with arrows and a draggable thumb), optionally
// translucent over its owner, and - in CQuorvenButtonListBox - a square image button in front of
// each row from the "ListBoxButtons" image. The list tells its parent what happened with
// WM_LIST_SELECT, WM_LIST_BUTTON (wParam row, lParam control id) and WM_LIST_KILLFOCUS.
//
// Owners: new, SetTransparency (before Create), SetColors, Create, raise it, InsertItem for each
// row (redraw FALSE), Redraw, FitHeight, SetCurSel. Sending a notification is always the last
// thing a handler does, so an owner may destroy the list while handling one.
//
// Keys reach the list as the frame routes them, as key-downs and key-ups (no characters): Up and
// Down move the current row, Enter chooses it, and a key that types a letter, digit, sign or blank
// chooses the row that begins with what was typed in quick succession (platform/controls/
// type_ahead.h, the rule of the dialogs' drop-down lists).
#pragma once

#include <vector>

#include "common/screen_buffer.h"
#include "platform/controls/type_ahead.h"
#include "platform/mfc/afxwin.h"

constexpr UINT_PTR TIMER_LIST_SCROLL_REPEAT = 4444;
constexpr UINT LIST_SCROLL_REPEAT_MS = 50;

struct BITMAP_BUTTON_STRUCT {
  int nImage;       // row of the "ListBoxButtons" image; negative: the row has no button
  int nFocusImage;  // row drawn while the button has the keypad focus
};
static_assert(sizeof(BITMAP_BUTTON_STRUCT) == 8);

class CQuorvenListBox : public CWnd {
 public:
  CQuorvenListBox();
  ~CQuorvenListBox() override;

  BOOL Create(LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id,
              void* createParam = nullptr) override;
  BOOL PreTranslateMessage(MSG* msg) override;

  // The two spare colours are kept for owners that pass them; nothing draws with them.
  void SetColors(COLORREF border, COLORREF spare1, COLORREF spare2, COLORREF text, COLORREF currentText);
  // 1..99 makes the list see-through; read once, when the window is created.
  void SetTransparency(int percent) { m_nTransparency = percent; }

  virtual int HitTest(int x, int y);
  virtual BOOL DeleteString(int index);
  virtual void DrawItems(HDC hdc, int topRow);
  virtual void DrawScrollBar(HDC hdc);

  int GetCount() const { return static_cast<int>(m_arrTexts.size()); }
  int GetCurSel() const { return m_nCurrentRow; }
  int GetTopIndex() const { return m_nTopRow; }
  int GetVisibleRows() const { return m_nVisibleRows; }
  void SetCurSel(int index);
  void GetText(int index, CString& text) const;
  void GetItem(int index, CString& text, CString& value) const;
  void Redraw();
  void FitHeight();

  // Layout as last computed, for owners and tests.
  CRect GetUpArrowRect() const { return m_rcUpArrow; }
  CRect GetDownArrowRect() const { return m_rcDownArrow; }
  CRect GetThumbRect() const { return m_rcThumb; }
  int GetScrollBarWidth() const { return m_nScrollBarWidth; }
  UINT GetControlId() const { return m_nControlId; }

 protected:
  int OnCreate(LPCREATESTRUCT cs) override;
  void OnPaint() override;
  BOOL OnEraseBkgnd(CDC* dc) override;
  void OnKeyDown(UINT key, UINT repeat, UINT flags) override;
  void OnKeyUp(UINT key, UINT repeat, UINT flags) override;
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnLButtonDblClk(UINT flags, CPoint point) override;
  void OnLButtonUp(UINT flags, CPoint point) override;
  void OnMouseMove(UINT flags, CPoint point) override;
  void OnTimer(UINT_PTR id) override;
  void OnKillFocus(CWnd* newFocus) override;

  // Inserts a row's text and value at a valid index (0..count).
  void InsertRow(int index, const CString& text, const CString& value);
  // The scroll bar's rectangles, thumb height and the visible rows, without drawing.
  void RecalcScrollBar();
  // The list's background colour from the skin strip.
  COLORREF SkinBackground() const;
  // The skin's selection bar, drawn over the current row from one pixel below its top.
  static int SelectionBarHeight();
  void DrawSelectionBar(HDC hdc, int left, int right, int top);
  // Hooks of the row drawing that the button list fills in.
  virtual int TextLeft(const CRect& inner) const;
  virtual bool BarOnCurrentRow() const { return true; }
  virtual void DrawRowButton(HDC, int /*row*/, int /*lineTop*/, const CRect& /*inner*/) {}
  // Rows taller than the inner area; never true without rows, so the thumb's proportion always
  // has a non-zero height of rows to divide by.
  bool RowsOverflow(int clientHeight) const {
    return GetCount() > 0 && m_nRowHeight > 0 && GetCount() * m_nRowHeight > clientHeight - 2 * m_nBorderWidth;
  }
  void StepUp();
  void StepDown();
  // A key that types a character chooses the row that begins with what was typed; false for
  // other keys.
  bool TypeRowStart(UINT key);
  // Makes a row current and scrolls the fewest rows that bring it into view.
  void MoveToRow(int row);
  void PlaceThumbForTopRow();
  void ReleaseScrollParts();
  // The row of a stylus release that selects, else -1.
  int SelectableRow(int row) const { return row >= 0 && row < m_nTopRow + m_nVisibleRows && row < GetCount() ? row : -1; }
  void Notify(UINT message, WPARAM wParam, LPARAM lParam);

  int m_nRowHeight;
  CString m_strFontFace;
  int m_nFontHeight = 17;
  int m_nCurrentFontHeight = 17;
  int m_nBorderWidth;
  int m_nScrollBarWidth = 0;
  int m_nCurrentRow = 0;
  int m_nTopRow = 0;
  int m_nVisibleRows = 0;
  COLORREF m_crBorder = 0;
  COLORREF m_crText = 0;
  COLORREF m_crCurrentText = 0;
  COLORREF m_crSpare1 = 0xFFFFFF;
  COLORREF m_crSpare2 = 0xC56A31;
  CRect m_rcUpArrow;
  CRect m_rcDownArrow;
  CRect m_rcThumb;
  int m_nTransparency = 0;
  CSTScreenBuffer m_background;
  int m_nThumbTop = 0;
  BOOL m_bThumbGrabbed = FALSE;
  int m_nGrabOffset = 0;
  int m_nThumbHeight = 0;
  BOOL m_bUpPressed = FALSE;
  BOOL m_bDownPressed = FALSE;
  std::vector<CString> m_arrTexts;
  std::vector<CString> m_arrValues;
  UINT m_nControlId = 0;
  int m_nScrollGap;
  CSTScreenBuffer m_skin;
  BOOL m_bEnterPressed = FALSE;
  controls::TypeAhead m_typeAhead;
};

class CQuorvenButtonListBox : public CQuorvenListBox {
 public:
  CQuorvenButtonListBox() = default;

  BOOL InsertItem(int index, const CString& text, const CString& value, int nImage, int nFocusImage,
                  BOOL redraw);
  int HitTest(int x, int y) override;
  BOOL DeleteString(int index) override;
  void DrawItems(HDC hdc, int topRow) override;

  BOOL HasButtonFocus() const { return m_bButtonFocus; }
  int GetButtonColumnWidth() const { return m_nButtonColumnWidth; }

 protected:
  int OnCreate(LPCREATESTRUCT cs) override;
  void OnKeyDown(UINT key, UINT repeat, UINT flags) override;
  void OnKeyUp(UINT key, UINT repeat, UINT flags) override;
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnLButtonUp(UINT flags, CPoint point) override;

  int TextLeft(const CRect& inner) const override;
  bool BarOnCurrentRow() const override;
  void DrawRowButton(HDC hdc, int row, int lineTop, const CRect& inner) override;

 private:
  bool HasButtonColumn() const;
  bool ButtonsInStep() const { return m_arrButtons.size() == m_arrTexts.size(); }

  BOOL m_bButtonFocus = FALSE;
  std::vector<BITMAP_BUTTON_STRUCT> m_arrButtons;
  int m_nButtonColumnWidth = 0;
  int m_nPressedButtonRow = -1;
  CRect m_rcPressedButton;
  CSTScreenBuffer m_buttons;
};
