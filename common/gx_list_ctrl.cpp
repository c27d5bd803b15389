#include "common/gx_list_ctrl.h"

#include <algorithm>

#include "common/app_environment.h"
#include "common/list_columns.h"
#include "common/private_messages.h"
#include "platform/shell/shell.h"

gxEditCell* g_ActiveEditCell = nullptr;

namespace {

// An editor whose edit has ended but which may still be running its own message (a keyboard move
// ends it from inside its key handler); deleted at the next opening or with its list.
gxEditCell* g_RetiredEditCell = nullptr;

void DeleteRetiredEditCell() {
  // An editor still showing its message is deleted later: its handler is running.
  if (g_RetiredEditCell && g_RetiredEditCell->IsAsking()) return;
  delete g_RetiredEditCell;
  g_RetiredEditCell = nullptr;
}

// Ends the live editor (taking the focus from it ends its edit) and retires it.
void CloseActiveEditCell() {
  gxEditCell* editor = g_ActiveEditCell;
  if (!editor) return;
  g_ActiveEditCell = nullptr;
  if (editor->m_hWnd) {
    if (::GetFocus() == editor->m_hWnd) ::SetFocus(nullptr);
    if (editor->m_hWnd) editor->DestroyWindow();
  }
  DeleteRetiredEditCell();
  g_RetiredEditCell = editor;
}

bool KeyHeld(int vk) { return (GetKeyState(vk) & 0x8000) != 0; }

}  // namespace

// ---- gxListCtrl -------------------------------------------------------------------------------

gxListCtrl::gxListCtrl(CString text) : m_strText(text) {}

gxListCtrl::~gxListCtrl() {
  if (m_hWnd) DestroyWindow();
}

void gxListCtrl::OnDestroy() {
  if (g_ActiveEditCell && g_ActiveEditCell->GetList() == this) CloseActiveEditCell();
  if (g_RetiredEditCell && g_RetiredEditCell->GetList() == this && !g_RetiredEditCell->m_hWnd) DeleteRetiredEditCell();
  CWnd::OnDestroy();
}

int gxListCtrl::GetColumnCount() const {
  LVCOLUMN column{};
  column.mask = LVCF_WIDTH;
  int count = 0;
  while (::SendMessage(m_hWnd, LVM_GETCOLUMN, count, reinterpret_cast<LPARAM>(&column))) ++count;
  return count;
}

GridShape gxListCtrl::Shape() {
  GridShape shape;
  shape.rows = GetItemCount();
  shape.columns = GetColumnCount();
  shape.rowsPerPage = static_cast<int>(::SendMessage(m_hWnd, LVM_GETCOUNTPERPAGE, 0, 0));
  shape.firstRowEditable = m_bFirstRowEditable;
  shape.column3Editable = m_bColumn3Editable;
  return shape;
}

void gxListCtrl::GetEditCell(int& row, int& column) const {
  row = m_nEditRow;
  column = m_nEditColumn;
}

void gxListCtrl::GetEditResult(int& row, int& column, double& value) const {
  row = m_nEditRow;
  column = m_nEditColumn;
  value = m_dEditValue;
}

void gxListCtrl::SetEditValue(double value) {
  m_dEditValue = value;
  if (CWnd* parent = GetParent()) ::SendMessage(parent->m_hWnd, WM_LISTEDIT_DONE, 0, 0);
}

void gxListCtrl::SetEditCell(int row, int column) {
  m_nEditRow = row;
  m_nEditColumn = column;
  if (row >= 0 && row < GetItemCount() && column >= 1) EditCell(row, column);
}

int gxListCtrl::HitTestEx(CPoint point, int* column) {
  LVHITTESTINFO info{};
  info.pt = point;
  const int hit = static_cast<int>(::SendMessage(m_hWnd, LVM_HITTEST, 0, reinterpret_cast<LPARAM>(&info)));
  if (column) *column = 0;
  if ((GetStyle() & LVS_TYPEMASK) != LVS_REPORT) return hit;
  const int top = static_cast<int>(::SendMessage(m_hWnd, LVM_GETTOPINDEX, 0, 0));
  const int last = std::min(top + static_cast<int>(::SendMessage(m_hWnd, LVM_GETCOUNTPERPAGE, 0, 0)), GetItemCount());
  const int columns = GetColumnCount();
  for (int row = top; row <= last && row < GetItemCount(); ++row) {
    RECT bounds{LVIR_BOUNDS, 0, 0, 0};
    if (!::SendMessage(m_hWnd, LVM_GETITEMRECT, row, reinterpret_cast<LPARAM>(&bounds))) continue;
    if (!CRect(bounds).PtInRect(point)) continue;
    int left = bounds.left;
    for (int c = 0; c < columns; ++c) {
      const int width = GetColumnWidth(c);
      if (point.x >= left && point.x <= left + width) {
        if (column) *column = c;
        return row;
      }
      left += width;
    }
  }
  return -1;
}

CRect gxListCtrl::RowsArea() {
  CRect area;
  GetClientRect(&area);
  area.right -= ListViewScrollBarWidth(m_hWnd);
  area.bottom -= ListViewScrollBarHeight(m_hWnd);
  return area;
}

bool gxListCtrl::CellEditorRect(int row, int column, CRect* rect) {
  if (!::SendMessage(m_hWnd, LVM_ENSUREVISIBLE, row, TRUE)) return false;
  if (row < 0 || row >= GetItemCount()) return false;
  const int columns = GetColumnCount();
  if (column < 0 || column >= columns || GetColumnWidth(column) < 5) return false;

  int offset = 0;
  for (int c = 0; c < column; ++c) offset += GetColumnWidth(c);
  const int width = GetColumnWidth(column);
  RECT bounds{LVIR_BOUNDS, 0, 0, 0};
  ::SendMessage(m_hWnd, LVM_GETITEMRECT, row, reinterpret_cast<LPARAM>(&bounds));
  const CRect area = RowsArea();
  // A cell out of view, wholly or in part, is scrolled in: its right edge to the area's right
  // edge, or its left edge to the area's left edge when the cell is wider than the area.
  const int cellLeft = bounds.left + offset;
  int dx = 0;
  if (cellLeft + width > area.right) dx = cellLeft + width - area.right;
  if (cellLeft - dx < area.left) dx = cellLeft - area.left;
  if (dx != 0) {
    ::SendMessage(m_hWnd, LVM_SCROLL, dx, 0);
    bounds = RECT{LVIR_BOUNDS, 0, 0, 0};
    ::SendMessage(m_hWnd, LVM_GETITEMRECT, row, reinterpret_cast<LPARAM>(&bounds));
  }
  rect->SetRect(bounds.left + offset + 4, bounds.top, 0, bounds.bottom);
  rect->right = std::min<LONG>(rect->left + width - 3, area.right);
  return true;
}

gxEditCell* gxListCtrl::EditCell(int row, int column) {
  CRect rect;
  if (!CellEditorRect(row, column, &rect)) return nullptr;

  LVCOLUMN format{};
  format.mask = LVCF_FMT;
  ::SendMessage(m_hWnd, LVM_GETCOLUMN, column, reinterpret_cast<LPARAM>(&format));
  DWORD align = ES_LEFT;
  if ((format.fmt & LVCFMT_JUSTIFYMASK) == LVCFMT_RIGHT) align = ES_RIGHT;
  if ((format.fmt & LVCFMT_JUSTIFYMASK) == LVCFMT_CENTER) align = ES_CENTER;

  CloseActiveEditCell();
  // The edit just ended may have fitted the columns anew.
  if (!m_hWnd || !CellEditorRect(row, column, &rect)) return nullptr;
  auto* editor = new gxEditCell(this, row, column, GetItemText(row, column));
  m_nEditRow = row;
  m_nEditColumn = column;
  g_ActiveEditCell = editor;
  if (!editor->Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL | align, rect, this, GX_EDIT_CELL_ID)) {
    g_ActiveEditCell = nullptr;
    delete editor;
    return nullptr;
  }
  return editor;
}

void gxListCtrl::SetPreferredColumnWidths(std::vector<int> widths) {
  m_preferredWidths = std::move(widths);
  FitColumns();
}

void gxListCtrl::FitColumns() {
  if (!m_hWnd || m_preferredWidths.empty() || m_bArranging) return;
  m_bArranging = true;
  FitListColumns(*this, m_preferredWidths);
  m_bArranging = false;
  PlaceEditor();
}

void gxListCtrl::PlaceEditor() {
  gxEditCell* editor = g_ActiveEditCell;
  if (!m_hWnd || m_bArranging || !editor || editor->GetList() != this || !editor->m_hWnd) return;
  m_bArranging = true;
  CRect rect;
  if (CellEditorRect(editor->GetRow(), editor->GetColumn(), &rect)) editor->FollowCell(rect);
  m_bArranging = false;
}

void gxListCtrl::CellTextCommitted() { FitColumns(); }

bool gxListCtrl::IsOnScrollBar(CPoint point) {
  LVHITTESTINFO info{};
  info.pt = point;
  ::SendMessage(m_hWnd, LVM_HITTEST, 0, reinterpret_cast<LPARAM>(&info));
  return (info.flags & (LVHT_TORIGHT | LVHT_BELOW)) != 0;
}

void gxListCtrl::OnLButtonDown(UINT flags, CPoint point) {
  // A press on the scroll bar moves the rows; it is no tap on the cell beneath.
  const bool onScrollBar = IsOnScrollBar(point);
  gxEditCell* editor = g_ActiveEditCell;
  const bool editing = editor && editor->GetList() == this && editor->m_hWnd;
  int column = -1;
  const int row = onScrollBar ? -1 : HitTestEx(point, &column);
  // A tap on the cell being edited (beside the editor's box, on the cell's margin) goes on
  // editing it as it is: its edit is neither ended nor opened again.
  if (editing && row >= 0 && row == editor->GetRow() && column == editor->GetColumn()) {
    if (::GetFocus() != editor->m_hWnd) editor->SetFocus();
    return;
  }
  // A tap beside an editor holding no number leaves it open, with what was typed.
  if (editing && !editor->HoldsNumberElseSays()) return;
  CListCtrl::OnLButtonDown(flags, point);
  if (onScrollBar) return;
  if (row >= 0 && IsEditableCell(Shape(), row, column)) {
    EditCell(row, column);
    return;
  }
  m_nEditRow = row;
  m_nEditColumn = row >= 0 ? column : -1;
}

CString gxListCtrl::CommittedCellText(double value, const CString& read, const CString& before) const {
  return m_fnCommittedText ? m_fnCommittedText(value, read, before) : read;
}

CString gxListCtrl::RefusalOf(const CString& typed) const {
  double value = 0;
  if (!ReadCellNumber(typed, &value, nullptr)) return L"Please enter a number.";
  return m_fnNumberRefusal ? m_fnNumberRefusal(value) : CString();
}

void gxListCtrl::NoteKeyTakenByEditor(UINT key) { m_keysTakenByEditor.set(key & 0xFF); }

BOOL gxListCtrl::PreTranslateMessage(MSG* msg) {
  // The release reaches whatever has the focus after the editor acted on the key-down: the next
  // cell's editor, or the list itself once the editor closed. Either way it ends here.
  const size_t key = static_cast<size_t>(msg->wParam) & 0xFF;
  if (msg->message == WM_KEYUP && m_keysTakenByEditor.test(key)) {
    m_keysTakenByEditor.reset(key);
    return TRUE;
  }
  // A press of the list's own is the list's (a release that went elsewhere is forgotten).
  if (msg->message == WM_KEYDOWN && msg->hwnd == m_hWnd) m_keysTakenByEditor.reset(key);
  return CListCtrl::PreTranslateMessage(msg);
}

LRESULT gxListCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // Scrolling first takes the focus, which ends a live edit before the cells move.
  if ((message == WM_HSCROLL || message == WM_VSCROLL) && ::GetFocus() != m_hWnd) SetFocus();
  const LRESULT result = CListCtrl::WindowProc(message, wParam, lParam);
  // An editor stays over its cell when the cells move under it (a turn of the screen resizes the
  // list and fits its columns anew).
  if (message == WM_SIZE) FitColumns();
  if (message == WM_SIZE || message == LVM_SETCOLUMNWIDTH || message == LVM_SCROLL) PlaceEditor();
  return result;
}

// ---- gxEditCell -------------------------------------------------------------------------------

gxEditCell::gxEditCell(gxListCtrl* list, int row, int column, const CString& initialText)
    : m_pList(list), m_nRow(row), m_nColumn(column), m_strInitialText(initialText) {}

BOOL gxEditCell::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  m_rcCreated = rect;
  return CEdit::Create(style, rect, parent, id);
}

int gxEditCell::OnCreate(LPCREATESTRUCT cs) {
  if (CWnd::OnCreate(cs) == -1) return -1;
  if (CWnd* parent = GetParent()) {
    const LRESULT font = ::SendMessage(parent->m_hWnd, WM_GETFONT, 0, 0);
    SendMessage(WM_SETFONT, static_cast<WPARAM>(font), TRUE);
  }
  SetWindowText(m_strInitialText);
  SetFocus();
  SendMessage(EM_SETSEL, 0, -1);
  SendMessage(EM_SCROLLCARET, 0, 0);
  return 0;
}

BOOL gxEditCell::OnEraseBkgnd(CDC*) { return TRUE; }

LRESULT gxEditCell::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_GETDLGCODE) return CWnd::WindowProc(message, wParam, lParam) | DLGC_WANTARROWS | DLGC_WANTTAB;
  return CWnd::WindowProc(message, wParam, lParam);
}

BOOL gxEditCell::PreTranslateMessage(MSG* msg) {
  // Keys that a dialog would take for itself go straight to the editor.
  if (msg->message == WM_KEYDOWN) {
    const UINT key = static_cast<UINT>(msg->wParam);
    if (key == VK_RETURN || key == VK_DELETE || key == VK_ESCAPE || key == VK_TAB || key == VK_UP ||
        key == VK_DOWN || KeyHeld(VK_CONTROL)) {
      m_pList->NoteKeyTakenByEditor(key);
      TranslateMessage(msg);
      DispatchMessage(msg);
      return TRUE;
    }
  }
  return CWnd::PreTranslateMessage(msg);
}

bool gxEditCell::Move(GridMove move) {
  int row = 0, column = 0;
  if (!FindGridMoveTarget(m_pList->Shape(), m_nRow, m_nColumn, move, &row, &column)) return false;
  if (HoldsNumberElseSays()) m_pList->EditCell(row, column);
  return true;
}

bool gxEditCell::HoldsNumberElseSays() {
  CString typed;
  GetWindowText(typed);
  const CString refusal = m_pList->RefusalOf(typed);
  if (refusal.IsEmpty()) return true;
  // The message takes the focus for a while: the edit is not over.
  m_bAsking = true;
  MessageBox(refusal, nullptr, MB_OK | MB_ICONEXCLAMATION);
  m_bAsking = false;
  if (!m_hWnd || m_bEnded) return false;
  // The character of a refused Enter or Tab may still be queued: it must not ask again.
  MSG pending;
  while (::PeekMessage(&pending, m_hWnd, WM_CHAR, WM_CHAR, PM_REMOVE)) {
  }
  SetFocus();
  return false;
}

void gxEditCell::OnKeyDown(UINT key, UINT repeat, UINT flags) {
  // Tab, Enter and Escape act on their key-down: their characters may never come (a keyboard
  // that makes none, or a dialog that claimed them).
  if (LeaveByKey(key)) return;
  if (key == VK_UP) {
    Move(GridMove::Up);
    return;
  }
  if (key == VK_DOWN) {
    Move(GridMove::Down);
    return;
  }
  if ((key == VK_HOME || key == VK_END) && KeyHeld(VK_CONTROL)) {
    Move(key == VK_HOME ? GridMove::FirstRow : GridMove::LastRow);
    return;
  }
  if (key == VK_DELETE) m_bTyped = true;
  CWnd::OnKeyDown(key, repeat, flags);
}

void gxEditCell::OnKeyUp(UINT key, UINT repeat, UINT flags) {
  if (key == VK_PRIOR || key == VK_NEXT) {
    Move(key == VK_PRIOR ? GridMove::PageUp : GridMove::PageDown);
    return;
  }
  CWnd::OnKeyUp(key, repeat, flags);
}

bool gxEditCell::LeaveByKey(UINT key) {
  switch (key) {
    case VK_TAB:
      Move(KeyHeld(VK_SHIFT) ? GridMove::PreviousCell : GridMove::NextCell);
      return true;
    case VK_RETURN:
      // The cell below follows, so a column is filled number after number. Moving ends this edit
      // as the editor loses the focus; with no row below, the list takes the focus and the edit
      // ends the same way.
      if (!Move(GridMove::Down) && HoldsNumberElseSays()) m_pList->SetFocus();
      return true;
    case VK_ESCAPE:
      m_bCancelled = TRUE;
      m_pList->SetFocus();
      return true;
    default:
      return false;
  }
}

void gxEditCell::OnChar(UINT ch, UINT repeat, UINT flags) {
  // The same keys as characters alone (the on-screen pads type with characters). After a key-down
  // that acted, its character never comes: it was queued for the editor that is gone.
  if (LeaveByKey(ch)) return;
  // A cell holds a number: letters and other signs are not typed into it.
  if (!CanFormCellNumber(static_cast<wchar_t>(ch))) return;
  if (!m_bTyped && ch >= L' ') {
    // The 0 a cell shows before anything is typed is no digit of the number: what is typed
    // replaces it wherever the caret stands (a tap on the box puts it in front), and a point
    // goes after it.
    CString text;
    GetWindowText(text);
    if (text == L"0") SendMessage(EM_SETSEL, ch == L'.' ? 1 : 0, -1);
  }
  m_bTyped = true;
  CWnd::OnChar(ch, repeat, flags);
  WidenToText();
}

void gxEditCell::WidenToText() {
  CString text;
  GetWindowText(text);
  HDC dc = ::GetDC(m_pList->m_hWnd);
  HGDIOBJ previous = nullptr;
  if (const LRESULT font = ::SendMessage(m_pList->m_hWnd, WM_GETFONT, 0, 0))
    previous = SelectObject(dc, reinterpret_cast<HGDIOBJ>(font));
  SIZE size{};
  GetTextExtentPoint32(dc, text, text.GetLength(), &size);
  if (previous) SelectObject(dc, previous);
  ::ReleaseDC(m_pList->m_hWnd, dc);
  CRect box;
  GetWindowRect(&box);
  if (size.cx + 5 <= box.Width()) return;
  const CRect client = m_pList->RowsArea();
  // Grown from where the editor was laid, so repeated widening does not walk it across the list.
  const int s = g_ScreenScale;
  const int right = std::min<int>(m_rcCreated.left + size.cx + 5, client.right);
  MoveWindow(m_rcCreated.left - s, m_rcCreated.top - s, right - (m_rcCreated.left - s), size.cy + s, TRUE);
}

void gxEditCell::FollowCell(const CRect& rect) {
  m_rcCreated = rect;
  MoveWindow(&rect, TRUE);
  WidenToText();
}

void gxEditCell::EndEdit() {
  if (m_bEnded) return;
  m_bEnded = TRUE;
  CString typed;
  GetWindowText(typed);
  CString cellText;
  double value = 0;
  // Escape keeps the cell as it was, and the owner hears the number the cell already held; so
  // does a text that is refused, when the focus goes where no message can be shown.
  if (!m_bCancelled && (!ReadCellNumber(typed, &value, &cellText) || !m_pList->RefusalOf(typed).IsEmpty()))
    m_bCancelled = TRUE;
  if (m_bCancelled) ReadCellNumber(m_strInitialText, &value, nullptr);
  if (!m_bCancelled) cellText = m_pList->CommittedCellText(value, cellText, m_strInitialText);

  m_pList->m_bEditTyped = !m_bCancelled && GetModify();
  m_pList->SetEditValue(value);

  NMLVDISPINFO info{};
  info.hdr.hwndFrom = m_pList->m_hWnd;
  info.hdr.idFrom = GX_EDIT_CELL_ID;
  info.hdr.code = LVN_ENDLABELEDIT;
  info.item.mask = LVIF_TEXT;
  info.item.iItem = m_nRow;
  info.item.iSubItem = m_nColumn;
  info.item.pszText = m_bCancelled ? nullptr : cellText.GetBuffer();
  info.item.cchTextMax = m_bCancelled ? 0 : cellText.GetLength();
  if (CWnd* parent = m_pList->GetParent())
    ::SendMessage(parent->m_hWnd, WM_NOTIFY, GX_EDIT_CELL_ID, reinterpret_cast<LPARAM>(&info));
  if (!m_bCancelled) {
    cellText.ReleaseBuffer();
    if (m_pList->m_hWnd) {
      m_pList->SetItemText(m_nRow, m_nColumn, cellText);
      m_pList->CellTextCommitted();
    }
  }
}

void gxEditCell::OnKillFocus(CWnd* newFocus) {
  CWnd::OnKillFocus(newFocus);
  // The message about a text that is no number has the focus; the editor gets it back.
  if (m_bAsking) return;
  EndEdit();
  gxListCtrl* list = m_pList;
  DestroyWindow();
  if (g_ActiveEditCell == this) {
    g_ActiveEditCell = nullptr;
    DeleteRetiredEditCell();
    g_RetiredEditCell = this;
  }
  if (list->m_hWnd) list->SetEditCell(-1, -1);
}

// ---- CCheckListCtrl -----------------------------------------------------------------------------

void CCheckListCtrl::OnLButtonDown(UINT flags, CPoint point) {
  // A hold is a context gesture, not a tap: it neither selects the row nor toggles its box (the
  // list's own stylus handling would do both).
  SHRGINFO gesture{};
  gesture.cbSize = sizeof(gesture);
  gesture.hwndClient = m_hWnd;
  gesture.ptDown = point;
  gesture.dwFlags = SHRG_RETURNCMD;
  if (SHRecognizeGesture(&gesture) == GN_CONTEXTMENU || !m_hWnd) return;
  LVHITTESTINFO info{};
  info.pt = point;
  const int item = static_cast<int>(::SendMessage(m_hWnd, LVM_HITTEST, 0, reinterpret_cast<LPARAM>(&info)));
  if (item < 0) {
    CWnd::OnLButtonDown(flags, point);
    return;
  }
  LVITEM state{};
  state.state = LVIS_SELECTED | LVIS_FOCUSED;
  state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
  ::SendMessage(m_hWnd, LVM_SETITEMSTATE, item, reinterpret_cast<LPARAM>(&state));
  if (info.flags & LVHT_ONITEMLABEL) {
    SetFocus();
    return;
  }
  CWnd::OnLButtonDown(flags, point);
}
