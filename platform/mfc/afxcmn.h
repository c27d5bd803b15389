// The class library's control wrappers and dialogs in one include: CDialog with data exchange,
// the command bar, and thin objects over the standard controls (platform/controls/controls.h).
// A wrapper is bound to a dialog's control with DDX_Control, or makes its own window with
// Create; every member does nothing (answering 0/-1) without a window.
#pragma once

#include "platform/controls/controls.h"
#include "platform/controls/menu.h"
#include "platform/controls/message_box.h"
#include "platform/mfc/afxwin.h"
#include "platform/mfc/command_bar.h"
#include "platform/mfc/dialog.h"
#include "platform/mfc/notify_map.h"
#include "platform/shell/shell.h"

// Shared by the wrappers: makes a child control of `className`.
class CControlWnd : public CWnd {
 protected:
  // Each wrapper's Create passes its standard class name here; the body adds WS_CHILD.
  BOOL CreateControl(LPCWSTR className, LPCTSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id);
  // Answers 0 without a window and never sends to a null handle; members whose failure value is
  // not 0 use SendOr instead.
  LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const { return m_hWnd ? ::SendMessage(m_hWnd, message, wParam, lParam) : 0; }
  // Like Send, but answers none without a window, so LB_ERR, CB_ERR or -1 stands for both a
  // missing window and a failed message.
  LRESULT SendOr(LRESULT none, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
    return m_hWnd ? ::SendMessage(m_hWnd, message, wParam, lParam) : none;
  }
};

class CStatic : public CControlWnd {
 public:
  // id defaults to 0xFFFF when the caller gives none.
  BOOL Create(LPCTSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id = 0xFFFF) {
    return CreateControl(WC_STATIC, text, style, rect, parent, id);
  }
  // Answers the icon the control held before, or null without a window.
  HICON SetIcon(HICON icon) { return reinterpret_cast<HICON>(Send(STM_SETICON, reinterpret_cast<WPARAM>(icon))); }
  HICON GetIcon() const { return reinterpret_cast<HICON>(Send(STM_GETICON)); }
};

class CButton : public CControlWnd {
 public:
  BOOL Create(LPCTSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CreateControl(WC_BUTTON, text, style, rect, parent, id);
  }
  // Without a window GetCheck answers 0, the same value as unchecked.
  int GetCheck() const { return static_cast<int>(Send(BM_GETCHECK)); }
  void SetCheck(int check) { Send(BM_SETCHECK, static_cast<WPARAM>(check)); }
  UINT GetState() const { return static_cast<UINT>(Send(BM_GETSTATE)); }
  // pressed goes in wParam; it changes the button's highlight and not its check state.
  void SetState(BOOL pressed) { Send(BM_SETSTATE, static_cast<WPARAM>(pressed)); }
  // redraw travels in lParam, and style in wParam.
  void SetButtonStyle(UINT style, BOOL redraw = TRUE) { Send(BM_SETSTYLE, style, redraw); }
};

class CEdit : public CControlWnd {
 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) { return CreateControl(WC_EDIT, L"", style, rect, parent, id); }
  // Selects from start to end, then scrolls the caret into view unless noScroll is set; both sends
  // do nothing without a window.
  void SetSel(int start, int end, BOOL noScroll = FALSE) {
    Send(EM_SETSEL, static_cast<WPARAM>(start), end);
    if (!noScroll) Send(EM_SCROLLCARET);
  }
  // EM_GETSEL writes both ends through the pointers in wParam and lParam; without a window they
  // stay 0, giving an empty selection at the start.
  void GetSel(int& start, int& end) const {
    DWORD a = 0, b = 0;
    Send(EM_GETSEL, reinterpret_cast<WPARAM>(&a), reinterpret_cast<LPARAM>(&b));
    start = static_cast<int>(a);
    end = static_cast<int>(b);
  }
  // The second argument is ignored, and EM_REPLACESEL is always sent with wParam 0.
  void ReplaceSel(LPCTSTR text, BOOL = FALSE) { Send(EM_REPLACESEL, 0, reinterpret_cast<LPARAM>(text)); }
  // LimitText and SetLimitText send the same message; they differ only in the argument type and in
  // LimitText's default of 0, which is passed through as it is.
  void LimitText(int chars = 0) { Send(EM_LIMITTEXT, static_cast<WPARAM>(chars)); }
  void SetLimitText(UINT chars) { Send(EM_LIMITTEXT, chars); }
  BOOL SetReadOnly(BOOL readOnly = TRUE) { return static_cast<BOOL>(Send(EM_SETREADONLY, static_cast<WPARAM>(readOnly))); }
  int GetLineCount() const { return static_cast<int>(Send(EM_GETLINECOUNT)); }
  BOOL GetModify() const { return static_cast<BOOL>(Send(EM_GETMODIFY)); }
  void SetModify(BOOL modified = TRUE) { Send(EM_SETMODIFY, static_cast<WPARAM>(modified)); }
};

// Index answers go through SendOr with LB_ERR, so without a window they look like a failed call;
// counts and GetTopIndex use Send and answer 0 instead.
class CListBox : public CControlWnd {
 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) { return CreateControl(WC_LISTBOX, L"", style, rect, parent, id); }
  int AddString(LPCTSTR text) { return static_cast<int>(SendOr(LB_ERR, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text))); }
  int InsertString(int index, LPCTSTR text) { return static_cast<int>(SendOr(LB_ERR, LB_INSERTSTRING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text))); }
  int DeleteString(UINT index) { return static_cast<int>(SendOr(LB_ERR, LB_DELETESTRING, index)); }
  void ResetContent() { Send(LB_RESETCONTENT); }
  int GetCount() const { return static_cast<int>(Send(LB_GETCOUNT)); }
  int GetCurSel() const { return static_cast<int>(SendOr(LB_ERR, LB_GETCURSEL)); }
  int SetCurSel(int index) { return static_cast<int>(SendOr(LB_ERR, LB_SETCURSEL, static_cast<WPARAM>(index))); }
  int GetTextLen(int index) const { return static_cast<int>(SendOr(LB_ERR, LB_GETTEXTLEN, static_cast<WPARAM>(index))); }
  // Reads the length first, then the text; text is empty when the index is refused.
  void GetText(int index, CString& text) const;
  // after is the row to search after, and -1 searches from the top; the answer is the row that was
  // found and selected, or LB_ERR.
  int SelectString(int after, LPCTSTR text) { return static_cast<int>(SendOr(LB_ERR, LB_SELECTSTRING, static_cast<WPARAM>(after), reinterpret_cast<LPARAM>(text))); }
  int FindString(int after, LPCTSTR text) const { return static_cast<int>(SendOr(LB_ERR, LB_FINDSTRING, static_cast<WPARAM>(after), reinterpret_cast<LPARAM>(text))); }
  int FindStringExact(int after, LPCTSTR text) const { return static_cast<int>(SendOr(LB_ERR, LB_FINDSTRINGEXACT, static_cast<WPARAM>(after), reinterpret_cast<LPARAM>(text))); }
  // LB_ERR is cast to DWORD_PTR here, so without a window the answer has the same value as stored
  // data equal to LB_ERR.
  DWORD_PTR GetItemData(int index) const { return static_cast<DWORD_PTR>(SendOr(LB_ERR, LB_GETITEMDATA, static_cast<WPARAM>(index))); }
  int SetItemData(int index, DWORD_PTR data) { return static_cast<int>(SendOr(LB_ERR, LB_SETITEMDATA, static_cast<WPARAM>(index), static_cast<LPARAM>(data))); }
  int GetTopIndex() const { return static_cast<int>(Send(LB_GETTOPINDEX)); }
  int SetTopIndex(int index) { return static_cast<int>(SendOr(LB_ERR, LB_SETTOPINDEX, static_cast<WPARAM>(index))); }
};

// Mirrors CListBox, with CB_ messages and CB_ERR as the value for no window or failure.
class CComboBox : public CControlWnd {
 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) { return CreateControl(WC_COMBOBOX, L"", style, rect, parent, id); }
  int AddString(LPCTSTR text) { return static_cast<int>(SendOr(CB_ERR, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text))); }
  int InsertString(int index, LPCTSTR text) { return static_cast<int>(SendOr(CB_ERR, CB_INSERTSTRING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text))); }
  int DeleteString(UINT index) { return static_cast<int>(SendOr(CB_ERR, CB_DELETESTRING, index)); }
  void ResetContent() { Send(CB_RESETCONTENT); }
  int GetCount() const { return static_cast<int>(Send(CB_GETCOUNT)); }
  int GetCurSel() const { return static_cast<int>(SendOr(CB_ERR, CB_GETCURSEL)); }
  int SetCurSel(int index) { return static_cast<int>(SendOr(CB_ERR, CB_SETCURSEL, static_cast<WPARAM>(index))); }
  int GetLBTextLen(int index) const { return static_cast<int>(SendOr(CB_ERR, CB_GETLBTEXTLEN, static_cast<WPARAM>(index))); }
  // Like CListBox::GetText: the length, then the text; empty on CB_ERR.
  void GetLBText(int index, CString& text) const;
  int SelectString(int after, LPCTSTR text) { return static_cast<int>(SendOr(CB_ERR, CB_SELECTSTRING, static_cast<WPARAM>(after), reinterpret_cast<LPARAM>(text))); }
  int FindString(int after, LPCTSTR text) const { return static_cast<int>(SendOr(CB_ERR, CB_FINDSTRING, static_cast<WPARAM>(after), reinterpret_cast<LPARAM>(text))); }
  int FindStringExact(int after, LPCTSTR text) const { return static_cast<int>(SendOr(CB_ERR, CB_FINDSTRINGEXACT, static_cast<WPARAM>(after), reinterpret_cast<LPARAM>(text))); }
  DWORD_PTR GetItemData(int index) const { return static_cast<DWORD_PTR>(SendOr(CB_ERR, CB_GETITEMDATA, static_cast<WPARAM>(index))); }
  int SetItemData(int index, DWORD_PTR data) { return static_cast<int>(SendOr(CB_ERR, CB_SETITEMDATA, static_cast<WPARAM>(index), static_cast<LPARAM>(data))); }
  // show goes in wParam: TRUE opens the list and FALSE closes it.
  void ShowDropDown(BOOL show = TRUE) { Send(CB_SHOWDROPDOWN, static_cast<WPARAM>(show)); }
  BOOL GetDroppedState() const { return static_cast<BOOL>(Send(CB_GETDROPPEDSTATE)); }
};

// Owns its HIMAGELIST. Copying is deleted so that two objects never destroy one list, and the
// destructor destroys whatever is held.
class CImageList {
 public:
  CImageList() = default;
  CImageList(const CImageList&) = delete;
  CImageList& operator=(const CImageList&) = delete;
  ~CImageList() { DeleteImageList(); }
  BOOL Create(int cx, int cy, UINT flags, int initial, int grow);
  // From a "BITMAP" resource cut into images cx wide; `mask` colour is see-through.
  BOOL Create(UINT bitmapId, int cx, int grow, COLORREF mask);
  int Add(CBitmap* bitmap, COLORREF mask);
  int Add(CBitmap* bitmap, CBitmap* mask);
  // Unlike the window wrappers, these hand m_hImageList to the image list functions as it is, null
  // included.
  BOOL Remove(int index) { return ImageList_Remove(m_hImageList, index); }
  BOOL DeleteImageList();
  int GetImageCount() const { return ImageList_GetImageCount(m_hImageList); }
  BOOL Draw(CDC* dc, int image, POINT at, UINT style);
  HIMAGELIST GetSafeHandle() const { return m_hImageList; }
  // Lets the object stand wherever a handle is expected; the handle stays owned by this object.
  operator HIMAGELIST() const { return m_hImageList; }
  // Public, so that CListCtrl::SetImageList can read it directly; it is null until a Create
  // succeeds and again after DeleteImageList.
  HIMAGELIST m_hImageList = nullptr;
};

class CHeaderCtrl : public CControlWnd {
 public:
  // Sent to whatever handle m_hWnd holds; for the object from CListCtrl::GetHeaderCtrl, that is
  // the list itself.
  int GetItemCount() const { return static_cast<int>(Send(0x1200)); }
};

// Row and column indexes answer -1 through SendOr without a window; BOOL results and counts answer
// 0.
class CListCtrl : public CControlWnd {
 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) { return CreateControl(WC_LISTVIEW, L"", style, rect, parent, id); }
  // A width or subItem below 0 means the control chooses; format defaults to left-aligned.
  int InsertColumn(int column, LPCTSTR heading, int format = LVCFMT_LEFT, int width = -1, int subItem = -1);
  int InsertColumn(int column, const LVCOLUMN* info) { return static_cast<int>(SendOr(-1, LVM_INSERTCOLUMN, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(info))); }
  BOOL DeleteColumn(int column) { return static_cast<BOOL>(Send(LVM_DELETECOLUMN, static_cast<WPARAM>(column))); }
  BOOL GetColumn(int column, LVCOLUMN* info) const { return static_cast<BOOL>(Send(LVM_GETCOLUMN, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(info))); }
  BOOL SetColumn(int column, const LVCOLUMN* info) { return static_cast<BOOL>(Send(LVM_SETCOLUMN, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(info))); }
  int GetColumnWidth(int column) const { return static_cast<int>(Send(LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(column))); }
  // The width is packed into the low word of lParam, so only 16 bits of it are sent.
  BOOL SetColumnWidth(int column, int width) { return static_cast<BOOL>(Send(LVM_SETCOLUMNWIDTH, static_cast<WPARAM>(column), MAKELONG(static_cast<WORD>(width), 0))); }
  CHeaderCtrl* GetHeaderCtrl() const;
  // The row index comes from item->iItem, and the answer is where the row actually went.
  int InsertItem(const LVITEM* item) { return static_cast<int>(SendOr(-1, LVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(item))); }
  int InsertItem(int index, LPCTSTR text);
  int InsertItem(int index, LPCTSTR text, int image);
  BOOL SetItem(const LVITEM* item) { return static_cast<BOOL>(Send(LVM_SETITEM, 0, reinterpret_cast<LPARAM>(item))); }
  BOOL GetItem(LVITEM* item) const { return static_cast<BOOL>(Send(LVM_GETITEM, 0, reinterpret_cast<LPARAM>(item))); }
  BOOL SetItemText(int item, int subItem, LPCTSTR text);
  CString GetItemText(int item, int subItem) const;
  int GetItemText(int item, int subItem, LPTSTR buffer, int maxCount) const;
  BOOL DeleteItem(int item) { return static_cast<BOOL>(Send(LVM_DELETEITEM, static_cast<WPARAM>(item))); }
  BOOL DeleteAllItems() { return static_cast<BOOL>(Send(LVM_DELETEALLITEMS)); }
  int GetItemCount() const { return static_cast<int>(Send(LVM_GETITEMCOUNT)); }
  BOOL SetItemState(int item, UINT state, UINT mask);
  // mask goes in lParam, and the answer keeps only those state bits.
  UINT GetItemState(int item, UINT mask) const { return static_cast<UINT>(Send(LVM_GETITEMSTATE, static_cast<WPARAM>(item), mask)); }
  // item -1 starts the search from the beginning; flags such as LVNI_SELECTED choose which
  // neighbour is wanted.
  int GetNextItem(int item, int flags) const { return static_cast<int>(SendOr(-1, LVM_GETNEXTITEM, static_cast<WPARAM>(item), flags)); }
  int GetSelectionMark() const { return static_cast<int>(SendOr(-1, LVM_GETSELECTIONMARK)); }
  int SetSelectionMark(int item) { return static_cast<int>(SendOr(-1, LVM_SETSELECTIONMARK, 0, item)); }
  int GetSelectedCount() const { return static_cast<int>(Send(LVM_GETSELECTEDCOUNT)); }
  BOOL SetItemData(int item, DWORD_PTR data);
  DWORD_PTR GetItemData(int item) const;
  BOOL GetItemRect(int item, LPRECT rect, UINT code) const;
  BOOL GetSubItemRect(int item, int subItem, int code, CRect& rect) const;
  int HitTest(LVHITTESTINFO* info) const { return static_cast<int>(SendOr(-1, LVM_HITTEST, 0, reinterpret_cast<LPARAM>(info))); }
  int HitTest(CPoint point, UINT* flags = nullptr) const;
  int SubItemHitTest(LVHITTESTINFO* info) { return static_cast<int>(SendOr(-1, LVM_SUBITEMHITTEST, 0, reinterpret_cast<LPARAM>(info))); }
  BOOL EnsureVisible(int item, BOOL partialOK) { return static_cast<BOOL>(Send(LVM_ENSUREVISIBLE, static_cast<WPARAM>(item), partialOK)); }
  int GetTopIndex() const { return static_cast<int>(Send(LVM_GETTOPINDEX)); }
  int GetCountPerPage() const { return static_cast<int>(Send(LVM_GETCOUNTPERPAGE)); }
  BOOL Scroll(CSize size) { return static_cast<BOOL>(Send(LVM_SCROLL, static_cast<WPARAM>(size.cx), size.cy)); }
  // wParam 0 is the style mask, which makes every extended style take its value from style; the
  // answer is the previous styles.
  DWORD SetExtendedStyle(DWORD style) { return static_cast<DWORD>(Send(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, style)); }
  DWORD GetExtendedStyle() const { return static_cast<DWORD>(Send(LVM_GETEXTENDEDLISTVIEWSTYLE)); }
  CImageList* SetImageList(CImageList* list, int which);
  // The state image index sits in bits 12 to 15 of the item state, with 1 for unchecked and 2 for
  // checked. For example, a state of 0x2000 shifted right by 12 gives 2, which is checked; any
  // other index answers FALSE.
  BOOL GetCheck(int item) const { return (GetItemState(item, LVIS_STATEIMAGEMASK) >> 12) == 2; }
  // INDEXTOSTATEIMAGEMASK shifts 2 or 1 back into bits 12 to 15, and the mask limits the change to
  // those bits.
  BOOL SetCheck(int item, BOOL check = TRUE) { return SetItemState(item, INDEXTOSTATEIMAGEMASK(check ? 2 : 1), LVIS_STATEIMAGEMASK); }
  CEdit* EditLabel(int item);
  CEdit* GetEditControl() const;
  BOOL SetBkColor(COLORREF color) { return static_cast<BOOL>(Send(LVM_SETBKCOLOR, 0, static_cast<LPARAM>(color))); }

 private:
  // Objects over handles the list owns (its header answer and its label editor); they only
  // borrow the handle.
  class Borrowed : public CHeaderCtrl {
   public:
    // Clears m_hWnd, so that by the time the base destructor runs it holds no handle and the
    // list's header or editor window is left alone.
    ~Borrowed() override { m_hWnd = nullptr; }
  };
  class BorrowedEdit : public CEdit {
   public:
    // The same as for the header: the editor's window stays with the list.
    ~BorrowedEdit() override { m_hWnd = nullptr; }
  };
  // Pointers handed out stay valid for as long as this CListCtrl lives, but they hold whichever
  // handle the latest GetHeaderCtrl or GetEditControl call stored.
  Borrowed m_header;
  BorrowedEdit m_editor;
};

class CSliderCtrl : public CControlWnd {
 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) { return CreateControl(TRACKBAR_CLASS, L"", style, rect, parent, id); }
  // min and max are each packed into a 16-bit word, low then high: SetRange(0, 100) sends lParam
  // 0x00640000. SetRangeMin and SetRangeMax send the full int.
  void SetRange(int min, int max, BOOL redraw = FALSE) { Send(TBM_SETRANGE, static_cast<WPARAM>(redraw), MAKELONG(static_cast<WORD>(min), static_cast<WORD>(max))); }
  void SetRangeMin(int min, BOOL redraw = FALSE) { Send(TBM_SETRANGEMIN, static_cast<WPARAM>(redraw), min); }
  void SetRangeMax(int max, BOOL redraw = FALSE) { Send(TBM_SETRANGEMAX, static_cast<WPARAM>(redraw), max); }
  int GetRangeMin() const { return static_cast<int>(Send(TBM_GETRANGEMIN)); }
  int GetRangeMax() const { return static_cast<int>(Send(TBM_GETRANGEMAX)); }
  int GetPos() const { return static_cast<int>(Send(TBM_GETPOS)); }
  // wParam is always TRUE, so setting the position redraws the slider.
  void SetPos(int pos) { Send(TBM_SETPOS, TRUE, pos); }
  void SetTicFreq(int frequency) { Send(TBM_SETTICFREQ, static_cast<WPARAM>(frequency)); }
  BOOL SetTic(int position) { return static_cast<BOOL>(Send(TBM_SETTIC, 0, position)); }
  void ClearTics(BOOL redraw = FALSE) { Send(TBM_CLEARTICS, static_cast<WPARAM>(redraw)); }
  int SetPageSize(int size) { return static_cast<int>(Send(TBM_SETPAGESIZE, 0, size)); }
  int SetLineSize(int size) { return static_cast<int>(Send(TBM_SETLINESIZE, 0, size)); }
};

class CSpinButtonCtrl : public CControlWnd {
 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) { return CreateControl(UPDOWN_CLASS, L"", style, rect, parent, id); }
  // upper goes in the low word and lower in the high word, the order UDM_SETRANGE reads:
  // SetRange(0, 10) sends 0x0000000A.
  void SetRange(short lower, short upper) { Send(UDM_SETRANGE, 0, MAKELONG(static_cast<WORD>(upper), static_cast<WORD>(lower))); }
  void SetRange32(int lower, int upper) { Send(UDM_SETRANGE32, static_cast<WPARAM>(lower), upper); }
  // SetPos uses the 32-bit message, GetPos the 16-bit one, and GetPos32 the 32-bit one.
  int SetPos(int pos) { return static_cast<int>(Send(UDM_SETPOS32, 0, pos)); }
  int GetPos() const { return static_cast<int>(Send(UDM_GETPOS)); }
  int GetPos32() const { return static_cast<int>(Send(UDM_GETPOS32)); }
  // A null buddy sends a null handle; the answer is the previous buddy, wrapped through
  // CWnd::FromHandle.
  CWnd* SetBuddy(CWnd* buddy) { return CWnd::FromHandle(reinterpret_cast<HWND>(Send(UDM_SETBUDDY, reinterpret_cast<WPARAM>(buddy ? buddy->m_hWnd : nullptr)))); }
  CWnd* GetBuddy() const { return CWnd::FromHandle(reinterpret_cast<HWND>(Send(UDM_GETBUDDY))); }
};

class CTabCtrl : public CControlWnd {
 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) { return CreateControl(WC_TABCONTROL, L"", style, rect, parent, id); }
  LONG InsertItem(int index, LPCTSTR text);
  // Tab indexes answer -1 through SendOr without a window.
  LONG InsertItem(int index, TCITEM* item) { return static_cast<LONG>(SendOr(-1, TCM_INSERTITEM, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(item))); }
  BOOL DeleteItem(int index) { return static_cast<BOOL>(Send(TCM_DELETEITEM, static_cast<WPARAM>(index))); }
  BOOL DeleteAllItems() { return static_cast<BOOL>(Send(TCM_DELETEALLITEMS)); }
  int GetCurSel() const { return static_cast<int>(SendOr(-1, TCM_GETCURSEL)); }
  int SetCurSel(int index) { return static_cast<int>(SendOr(-1, TCM_SETCURSEL, static_cast<WPARAM>(index))); }
  int GetItemCount() const { return static_cast<int>(Send(TCM_GETITEMCOUNT)); }
  BOOL GetItem(int index, TCITEM* item) const { return static_cast<BOOL>(Send(TCM_GETITEM, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(item))); }
  BOOL SetItem(int index, TCITEM* item) { return static_cast<BOOL>(Send(TCM_SETITEM, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(item))); }
  BOOL GetItemRect(int index, LPRECT rect) const { return static_cast<BOOL>(Send(TCM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(rect))); }
  // rect is changed in place: TRUE turns a display area into the window rectangle, and FALSE goes
  // the other way.
  void AdjustRect(BOOL larger, LPRECT rect) { Send(TCM_ADJUSTRECT, static_cast<WPARAM>(larger), reinterpret_cast<LPARAM>(rect)); }
};
