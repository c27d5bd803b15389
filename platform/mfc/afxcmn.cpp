/*
 * Out-of-line bodies of the control wrappers. The list, combo and tab members fill in only the
 * fields of an LVITEM, LVCOLUMN or TCITEM that their message reads, then go through the inherited
 * Send or SendOr, so without a window they answer that helper's default. Text is read in two round
 * trips: first the length, then the text into a CString buffer one character longer. CImageList
 * owns its HIMAGELIST and frees the old one before each Create. The list control lends its own
 * handles to member objects for its header and label editor.
 */
#include "platform/mfc/afxcmn.h"

#include "platform/res/resources.h"

// RegisterControlClasses runs first so that CreateEx can find className; WS_CHILD is always added
// to style, so these wrappers only ever make child windows.
BOOL CControlWnd::CreateControl(LPCWSTR className, LPCTSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  RegisterControlClasses();
  return CWnd::CreateEx(0, className, text, style | WS_CHILD, rect, parent, id);
}

namespace {

// Used by both the list box and the combo box. lenMsg asks for the row's length, and textMsg then
// writes the row into a CString buffer with room for the terminator. With no window, or a negative
// length such as LB_ERR or CB_ERR for a bad index, text is left empty.
void TextOfRow(const CWnd* w, UINT lenMsg, UINT textMsg, int index, CString& text) {
  text.Empty();
  if (!w->m_hWnd) return;
  const LRESULT n = ::SendMessage(w->m_hWnd, lenMsg, static_cast<WPARAM>(index), 0);
  if (n < 0) return;
  wchar_t* buffer = text.GetBuffer(static_cast<int>(n) + 1);
  ::SendMessage(w->m_hWnd, textMsg, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer));
  // The length is fixed at n rather than measured, so the CString's length is the length the
  // control reported.
  text.ReleaseBuffer(static_cast<int>(n));
}

}  // namespace

void CListBox::GetText(int index, CString& text) const { TextOfRow(this, LB_GETTEXTLEN, LB_GETTEXT, index, text); }
void CComboBox::GetLBText(int index, CString& text) const { TextOfRow(this, CB_GETLBTEXTLEN, CB_GETLBTEXT, index, text); }

// ---- CImageList ----

BOOL CImageList::Create(int cx, int cy, UINT flags, int initial, int grow) {
  // The list held before is destroyed first, so a second Create does not leak the first;
  // m_hImageList ends up null if ImageList_Create fails.
  DeleteImageList();
  m_hImageList = ImageList_Create(cx, cy, flags, initial, grow);
  return m_hImageList != nullptr;
}

BOOL CImageList::Create(UINT bitmapId, int cx, int grow, COLORREF mask) {
  DeleteImageList();
  // The id goes through MAKEINTRESOURCE, so it is looked up as a resource number and not as a
  // name; the bitmap is cut into images cx wide.
  m_hImageList = ImageList_LoadBitmap(nullptr, MAKEINTRESOURCE(static_cast<int>(bitmapId)), cx, grow, mask);
  return m_hImageList != nullptr;
}

int CImageList::Add(CBitmap* bitmap, COLORREF mask) {
  // A null bitmap answers -1, the failure index, without touching the image list.
  return bitmap ? ImageList_AddMasked(m_hImageList, static_cast<HBITMAP>(bitmap->m_hObject), mask) : -1;
}

// The second bitmap is not used: the image goes in through the colour overload with CLR_NONE as
// the mask colour.
int CImageList::Add(CBitmap* bitmap, CBitmap*) { return Add(bitmap, CLR_NONE); }

BOOL CImageList::DeleteImageList() {
  // Answers FALSE when nothing is held. After destroying, the handle is cleared, so the destructor
  // and a later Create cannot destroy it a second time.
  if (!m_hImageList) return FALSE;
  ImageList_Destroy(m_hImageList);
  m_hImageList = nullptr;
  return TRUE;
}

BOOL CImageList::Draw(CDC* dc, int image, POINT at, UINT style) {
  // A null dc answers FALSE; image is an index within this list, and at is the top-left corner in
  // dc's coordinates.
  return dc ? ImageList_Draw(m_hImageList, image, dc->m_hDC, at.x, at.y, style) : FALSE;
}

// ---- CListCtrl ----

int CListCtrl::InsertColumn(int column, LPCTSTR heading, int format, int width, int subItem) {
  // Only the fields asked for go into mask. A negative width or subItem leaves LVCF_WIDTH or
  // LVCF_SUBITEM out, so the control keeps its own choice. For example, InsertColumn(0, L"Name")
  // sends mask LVCF_TEXT | LVCF_FMT with fmt LVCFMT_LEFT.
  LVCOLUMN c{};
  c.mask = LVCF_TEXT | LVCF_FMT;
  c.fmt = format;
  // A null heading becomes an empty string; the const_cast is there because LVCOLUMN declares
  // pszText non-const.
  c.pszText = const_cast<LPWSTR>(heading ? heading : L"");
  if (width >= 0) {
    c.mask |= LVCF_WIDTH;
    c.cx = width;
  }
  if (subItem >= 0) {
    c.mask |= LVCF_SUBITEM;
    c.iSubItem = subItem;
  }
  return InsertColumn(column, &c);
}

CHeaderCtrl* CListCtrl::GetHeaderCtrl() const {
  // Without a window there is no header, and nullptr is answered.
  if (!m_hWnd) return nullptr;
  // The list answers for its header (its column count).
  auto* self = const_cast<CListCtrl*>(this);
  // The member is handed the list's handle again on each call, so the messages of the header
  // object go to the list window itself; the const_cast lets a const method refresh that member.
  self->m_header.m_hWnd = m_hWnd;  // a borrowed handle: never attached, never destroyed
  return &self->m_header;
}

// Inserts text only; the answer is the row index the control chose, or -1 without a window.
int CListCtrl::InsertItem(int index, LPCTSTR text) {
  LVITEM item{};
  item.mask = LVIF_TEXT;
  item.iItem = index;
  item.pszText = const_cast<LPWSTR>(text ? text : L"");
  return InsertItem(&item);
}

// As the text-only insert, with iImage as an index into the list's image list.
int CListCtrl::InsertItem(int index, LPCTSTR text, int image) {
  LVITEM item{};
  item.mask = LVIF_TEXT | LVIF_IMAGE;
  item.iItem = index;
  item.iImage = image;
  item.pszText = const_cast<LPWSTR>(text ? text : L"");
  return InsertItem(&item);
}

BOOL CListCtrl::SetItemText(int item, int subItem, LPCTSTR text) {
  // LVM_SETITEMTEXT takes the row in wParam, so only iSubItem and pszText are filled in.
  LVITEM i{};
  i.iSubItem = subItem;
  i.pszText = const_cast<LPWSTR>(text ? text : L"");
  return static_cast<BOOL>(Send(LVM_SETITEMTEXT, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&i)));
}

CString CListCtrl::GetItemText(int item, int subItem) const {
  LVITEM i{};
  i.iSubItem = subItem;
  // The first send has no buffer, and its answer is taken as the text's length.
  const int n = static_cast<int>(Send(LVM_GETITEMTEXT, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&i)));
  CString text;
  // A length of zero or less answers an empty string, with no second send.
  if (n <= 0) return text;
  i.pszText = text.GetBuffer(n + 1);
  i.cchTextMax = n + 1;
  Send(LVM_GETITEMTEXT, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&i));
  text.ReleaseBuffer(n);
  return text;
}

// Writes into the caller's buffer, with at most maxCount characters including the terminator; the
// answer is what the control returns.
int CListCtrl::GetItemText(int item, int subItem, LPTSTR buffer, int maxCount) const {
  LVITEM i{};
  i.iSubItem = subItem;
  i.pszText = buffer;
  i.cchTextMax = maxCount;
  return static_cast<int>(Send(LVM_GETITEMTEXT, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&i)));
}

BOOL CListCtrl::SetItemState(int item, UINT state, UINT mask) {
  LVITEM i{};
  i.state = state;
  i.stateMask = mask;
  // Only the bits in mask change; the row goes in wParam.
  return static_cast<BOOL>(Send(LVM_SETITEMSTATE, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&i)));
}

BOOL CListCtrl::SetItemData(int item, DWORD_PTR data) {
  LVITEM i{};
  // Only LVIF_PARAM is in mask, so the row's text, image and state are left as they are.
  i.mask = LVIF_PARAM;
  i.iItem = item;
  i.lParam = static_cast<LPARAM>(data);
  return SetItem(&i);
}

DWORD_PTR CListCtrl::GetItemData(int item) const {
  LVITEM i{};
  i.mask = LVIF_PARAM;
  i.iItem = item;
  // Answers 0 both when GetItem fails and when the stored data is 0.
  return GetItem(&i) ? static_cast<DWORD_PTR>(i.lParam) : 0;
}

BOOL CListCtrl::GetItemRect(int item, LPRECT rect, UINT code) const {
  if (!rect) return FALSE;
  // LVM_GETITEMRECT reads which part of the item to measure from rect->left before it writes the
  // rectangle back, so code must go there first.
  rect->left = static_cast<LONG>(code);
  return static_cast<BOOL>(Send(LVM_GETITEMRECT, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(rect)));
}

BOOL CListCtrl::GetSubItemRect(int item, int subItem, int code, CRect& rect) const {
  // The message reads its inputs from the rectangle: code in left and the sub-item in top; the
  // CRect is passed as its RECT base.
  rect.left = code;
  rect.top = subItem;
  return static_cast<BOOL>(Send(LVM_GETSUBITEMRECT, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(static_cast<RECT*>(&rect))));
}

int CListCtrl::HitTest(CPoint point, UINT* flags) const {
  LVHITTESTINFO info{};
  info.pt = point;
  // flags, when given, receives where the point landed even when no row is hit and -1 is answered.
  const int row = HitTest(&info);
  if (flags) *flags = info.flags;
  return row;
}

CImageList* CListCtrl::SetImageList(CImageList* list, int which) {
  // A null list sends a null handle. The answer is always nullptr, whatever image list the control
  // held before.
  Send(LVM_SETIMAGELIST, static_cast<WPARAM>(which), reinterpret_cast<LPARAM>(list ? list->m_hImageList : nullptr));
  return nullptr;
}

CEdit* CListCtrl::EditLabel(int item) {
  // Starts label editing, then wraps whatever editor the control reports, or answers nullptr when
  // there is none.
  Send(LVM_EDITLABEL, static_cast<WPARAM>(item));
  return GetEditControl();
}

CEdit* CListCtrl::GetEditControl() const {
  // No edit window means nullptr; otherwise the member editor takes the new handle on each call.
  HWND edit = reinterpret_cast<HWND>(Send(LVM_GETEDITCONTROL));
  if (!edit) return nullptr;
  // A borrowed handle, like the header's: the object never owns the editor's window.
  auto* self = const_cast<CListCtrl*>(this);
  self->m_editor.m_hWnd = edit;
  return &self->m_editor;
}

// ---- CTabCtrl ----

LONG CTabCtrl::InsertItem(int index, LPCTSTR text) {
  // A null text becomes empty; only TCIF_TEXT is set, so the new tab has no image or item data.
  TCITEM item{};
  item.mask = TCIF_TEXT;
  item.pszText = const_cast<LPWSTR>(text ? text : L"");
  return InsertItem(index, &item);
}
