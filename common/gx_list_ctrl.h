// The report list whose cells are edited in place (matrix, currency and statistics tables), and
// the check-box list of the category preferences.
//
// gxListCtrl is a list view in report style. A tap on an editable cell (rows from 1, columns from
// 2; see grid_edit_rules.h) lays a gxEditCell exactly over it. The cells hold numbers: the editor
// takes only characters that can form one. When the edit ends - the editor loses the focus, or
// Enter is pressed - the typed text is read as a number, the owner receives WM_LISTEDIT_DONE
// (GetEditResult gives row, column and number), then LVN_ENDLABELEDIT in a WM_NOTIFY, and the cell
// shows the number's text. Escape ends the edit keeping the cell's text and hands the owner the
// cell's original number. A text that is no number ("1.2.3"), or a number the owner refuses (a
// rate of 0), is refused: a key or tap that would leave the cell says so and keeps the editor with
// what was typed; any other loss of the focus ends the edit as Escape does. A tap on the cell
// being edited keeps its editor as it is; the 0 a cell shows before anything is typed gives way to
// the first character typed, wherever the caret stands. Only one editor lives in the whole
// program: g_ActiveEditCell.
//
// The keys an editor takes (Enter, Escape, Tab, the arrows that leave the cell) are the editor's
// to the end: their releases stop at the list, so a page never reads them as its own Enter or Back.
#pragma once

#include <bitset>
#include <functional>
#include <vector>

#include "common/grid_edit_rules.h"
#include "platform/mfc/afxcmn.h"

class gxEditCell;

// The one live cell editor of any list, or null.
extern gxEditCell* g_ActiveEditCell;

constexpr UINT GX_EDIT_CELL_ID = 1001;

class gxListCtrl : public CListCtrl {
 public:
  explicit gxListCtrl(CString text = CString());
  ~gxListCtrl() override;

  void SetFirstRowEditable(BOOL editable) { m_bFirstRowEditable = editable; }
  void SetColumn3Editable(BOOL editable) { m_bColumn3Editable = editable; }

  // How a committed edit is shown: from the number read, the text read with it ("12abc" gives
  // "12") and the cell's text before the edit. Without one the cell shows the text read.
  using CommittedText = std::function<CString(double value, const CString& read, const CString& before)>;
  void SetCommittedText(CommittedText format) { m_fnCommittedText = std::move(format); }
  CString CommittedCellText(double value, const CString& read, const CString& before) const;

  // The owner's refusal of a number its cells cannot hold: the message that says why, empty for a
  // number it takes. Without one every number is taken.
  using NumberRefusal = std::function<CString(double value)>;
  void SetNumberRefusal(NumberRefusal refusal) { m_fnNumberRefusal = std::move(refusal); }
  // Why the typed text cannot be the cell's: no number, or the owner's refusal; empty when it can.
  CString RefusalOf(const CString& typed) const;

  // An editor of this list took the key-down of `key`; its release is dropped here.
  void NoteKeyTakenByEditor(UINT key);
  BOOL PreTranslateMessage(MSG* msg) override;

  // Opens the editor on a cell; null when the row cannot be shown or the column does not exist or
  // is narrower than 5 pixels (the open editor, if any, then stays).
  gxEditCell* EditCell(int row, int column);
  void GetEditCell(int& row, int& column) const;
  void GetEditResult(int& row, int& column, double& value) const;
  // Whether the user typed in the cell of the edit that ended last (a key or character changed the
  // editor's text, even back to what it was): an editor only passed through, or left by Escape,
  // typed nothing.
  bool WasEditTyped() const { return m_bEditTyped; }
  // Stores the number of the ended edit and sends WM_LISTEDIT_DONE to the parent.
  void SetEditValue(double value);
  // Records the edit cell; opens the editor there for a row of the list and a column from 1.
  void SetEditCell(int row, int column);
  // The row and column under a client point; -1 when none.
  int HitTestEx(CPoint point, int* column);
  // The point lies on the list's scroll bar (shown while rows are out of view).
  bool IsOnScrollBar(CPoint point);

  // Columns fitted to the list's width (see FitListColumns) from these preferred widths, one per
  // column in pixels: now, whenever the list changes its size, and after an edit changes a cell's
  // text. Columns that cannot all fit stay reachable by the horizontal scroll bar. Empty: the
  // widths stay as they are set.
  void SetPreferredColumnWidths(std::vector<int> widths);
  void FitColumns();
  // The live editor of this list, if any, is laid over its cell again (after the columns, the
  // list's size or its scrolling changed), the cell brought into view.
  void PlaceEditor();

  // The editing shape of the table now.
  GridShape Shape();

  int GetColumnCount() const;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnDestroy() override;

 private:
  friend class gxEditCell;
  // Where an editor of the cell goes, in client terms: the row made visible and the list scrolled
  // sideways so that the cell shows whole when it can (at least its left edge). False when the row
  // or column cannot be edited so (no such row or column, a column narrower than 5 pixels).
  bool CellEditorRect(int row, int column, CRect* rect);
  // The rows' area: the client area less the scroll bars.
  CRect RowsArea();
  // A committed edit changed a cell's text.
  void CellTextCommitted();

  CString m_strText;
  BOOL m_bFirstRowEditable = FALSE;
  int m_nEditRow = -1;
  int m_nEditColumn = -1;
  double m_dEditValue = 0;
  bool m_bEditTyped = false;
  BOOL m_bColumn3Editable = TRUE;
  CommittedText m_fnCommittedText;
  NumberRefusal m_fnNumberRefusal;
  std::bitset<256> m_keysTakenByEditor;
  std::vector<int> m_preferredWidths;
  // Fitting and placing move columns and scroll, which asks for both again: once is enough.
  bool m_bArranging = false;
};

class gxEditCell : public CEdit {
 public:
  gxEditCell(gxListCtrl* list, int row, int column, const CString& initialText);

  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  // Reads the text, tells the list and its owner, and stores the cell's new text; a text that is
  // refused (see gxListCtrl::RefusalOf) ends the edit as Escape does.
  void EndEdit();
  // Whether the text typed so far reads as a number the list takes; when it does not, a message
  // says why and the editor keeps its text and the focus.
  bool HoldsNumberElseSays();
  // The editor is showing that message (it must outlive it).
  bool IsAsking() const { return m_bAsking; }
  // Lays the editor at `rect` (its cell's new place), widened again for the text it holds.
  void FollowCell(const CRect& rect);

  int GetRow() const { return m_nRow; }
  int GetColumn() const { return m_nColumn; }
  gxListCtrl* GetList() const { return m_pList; }
  BOOL PreTranslateMessage(MSG* msg) override;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  int OnCreate(LPCREATESTRUCT cs) override;
  BOOL OnEraseBkgnd(CDC* dc) override;
  void OnKeyDown(UINT key, UINT repeat, UINT flags) override;
  void OnKeyUp(UINT key, UINT repeat, UINT flags) override;
  void OnChar(UINT ch, UINT repeat, UINT flags) override;
  void OnKillFocus(CWnd* newFocus) override;

 private:
  // Moves the editor when the move reaches a cell and the text is a number; false when it
  // reaches none.
  bool Move(GridMove move);
  // Tab, Enter or Escape: ends the edit and leaves the cell as that key does; false for others.
  bool LeaveByKey(UINT key);
  void WidenToText();

  gxListCtrl* m_pList;
  int m_nRow;
  int m_nColumn;
  CString m_strInitialText;
  BOOL m_bCancelled = FALSE;
  BOOL m_bEnded = FALSE;
  bool m_bAsking = false;
  bool m_bTyped = false;  // a character or Delete reached the text since the editor opened
  CRect m_rcCreated;
};

// A list view with check boxes: a tap on a row's label selects it and leaves its box alone; a tap
// on the box toggles it; tap-and-hold neither selects nor toggles by itself.
class CCheckListCtrl : public CListCtrl {
 protected:
  void OnLButtonDown(UINT flags, CPoint point) override;
};
