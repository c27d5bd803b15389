// Each control class in a dialog made from a template: the notifications it sends its parent,
// list view hit tests and check boxes, notification reflection to the control's own object, and
// a few pixels of the phone look at scale 1 and 2.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/mfc/afxcmn.h"
#include "tests/platform/support/dialog_fixture.h"

namespace {

const char kControls[] = R"(DIALOG 180 200
STYLE POPUP VISIBLE
CAPTION "Controls"
LISTBOX 1001 "" 4 4 60 40 ITEMS "b" "a"
COMBOBOX 1002 "" 70 4 60 60 ITEMS "0" "1" "2"
LISTVIEW 1003 "" 4 50 170 60 NOHEADER SHOWSELALWAYS EDITLABELS
TRACKBAR 1004 "" 4 115 100 14
EDIT 1005 "" 4 132 40 12 NUMBER
UPDOWN 1006 "" 44 132 10 12
TAB 1007 "" 4 150 170 14
CHECKBOX 1008 "Check" 4 170 60 12
)";

// A list whose own class takes the end of a label edit (reflected back from the dialog).
class OwnList : public CListCtrl {
 public:
  std::wstring edited;
  void OnEndLabelEdit(NMHDR* hdr, LRESULT* result) {
    auto* info = reinterpret_cast<NMLVDISPINFO*>(hdr);
    edited = info->item.pszText ? info->item.pszText : L"(cancelled)";
    *result = TRUE;  // keep the text
  }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(OwnList, CListCtrl)
  ON_NOTIFY_REFLECT(LVN_ENDLABELEDIT, OnEndLabelEdit)
END_MESSAGE_MAP()

class ControlsDialog : public CDialog {
 public:
  ControlsDialog() : CDialog(910) {}
  std::vector<std::string> log;
  OwnList list;
  CComboBox combo;
  CSliderCtrl slider;
  CSpinButtonCtrl spin;
  CTabCtrl tabs;
  CImageList images;
  bool refuseSpin = false;

  void DoDataExchange(CDataExchange* dx) override {
    DDX_Control(dx, 1003, list);
    DDX_Control(dx, 1002, combo);
    DDX_Control(dx, 1004, slider);
    DDX_Control(dx, 1006, spin);
    DDX_Control(dx, 1007, tabs);
  }
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    list.SetExtendedStyle(LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    list.InsertColumn(0, L"", LVCFMT_LEFT, 60);
    list.InsertColumn(1, L"", LVCFMT_RIGHT, 50);
    for (int i = 0; i < 12; ++i) {
      list.InsertItem(i, (L"row " + std::to_wstring(i)).c_str());
      list.SetItemText(i, 1, std::to_wstring(i * i).c_str());
    }
    slider.SetRange(0, 50);
    slider.SetTicFreq(5);
    slider.SetPos(10);
    spin.SetRange32(1, 30);
    spin.SetPos(30);
    tabs.InsertItem(0, L"VA");
    tabs.InsertItem(1, L"VB");
    return TRUE;
  }
  void Note(const char* what) { log.push_back(what); }
  void OnComboChange() { Note("CBN_SELCHANGE"); }
  void OnComboOk() { Note("CBN_SELENDOK"); }
  void OnComboCancel() { Note("CBN_SELENDCANCEL"); }
  void OnListBox() { Note("LBN_SELCHANGE"); }
  void OnCheck() { Note("BN_CLICKED"); }
  void OnItemChanged(NMHDR* hdr, LRESULT*) {
    auto* nm = reinterpret_cast<NMLISTVIEW*>(hdr);
    log.push_back("LVN_ITEMCHANGED " + std::to_string(nm->iItem) + " " + std::to_string(nm->uNewState));
  }
  void OnListClick(NMHDR* hdr, LRESULT*) {
    log.push_back("NM_CLICK " + std::to_string(reinterpret_cast<NMITEMACTIVATE*>(hdr)->iItem));
  }
  void OnEndEditAtParent(NMHDR*, LRESULT*) { Note("parent saw LVN_ENDLABELEDIT"); }
  void OnSpin(NMHDR* hdr, LRESULT* result) {
    auto* nm = reinterpret_cast<NMUPDOWN*>(hdr);
    log.push_back("UDN_DELTAPOS " + std::to_string(nm->iPos) + " " + std::to_string(nm->iDelta));
    *result = refuseSpin ? 1 : 0;
  }
  void OnTabChanging(NMHDR*, LRESULT*) { Note("TCN_SELCHANGING"); }
  void OnTabChange(NMHDR*, LRESULT*) { Note("TCN_SELCHANGE"); }
  LRESULT OnHScroll(WPARAM wParam, LPARAM) {
    log.push_back("WM_HSCROLL " + std::to_string(LOWORD(wParam)) + " " + std::to_string(slider.GetPos()));
    return 0;
  }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(ControlsDialog, CDialog)
  ON_CBN_SELCHANGE(1002, OnComboChange)
  ON_CBN_SELENDOK(1002, OnComboOk)
  ON_CBN_SELENDCANCEL(1002, OnComboCancel)
  ON_LBN_SELCHANGE(1001, OnListBox)
  ON_BN_CLICKED(1008, OnCheck)
  ON_NOTIFY(LVN_ITEMCHANGED, 1003, OnItemChanged)
  ON_NOTIFY(NM_CLICK, 1003, OnListClick)
  ON_NOTIFY(LVN_ENDLABELEDIT, 1003, OnEndEditAtParent)
  ON_NOTIFY(UDN_DELTAPOS, 1006, OnSpin)
  ON_NOTIFY(TCN_SELCHANGING, 1007, OnTabChanging)
  ON_NOTIFY(TCN_SELCHANGE, 1007, OnTabChange)
  ON_MESSAGE(WM_HSCROLL, OnHScroll)
END_MESSAGE_MAP()

class ControlsNotify : public dialogtest::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    UseTemplates({{910, kControls}});
    ASSERT_TRUE(dialog.Create(910));
    headless::Pump();
  }
  void TearDown() override {
    dialog.DestroyWindow();
    DialogTest::TearDown();
  }
  HWND Item(int id) { return GetDlgItem(dialog.m_hWnd, id); }
  std::vector<std::string> Take() {
    std::vector<std::string> out = dialog.log;
    dialog.log.clear();
    return out;
  }
  ControlsDialog dialog;
};

using Log = std::vector<std::string>;

TEST_F(ControlsNotify, ComboBoxTellsChangeThenConfirmationAndCancelRestores) {
  SetFocus(Item(1002));
  headless::Key(VK_DOWN);  // closed: a step is a confirmed choice (from no row to the first)
  headless::Pump();
  EXPECT_EQ(Take(), (Log{"CBN_SELCHANGE", "CBN_SELENDOK"}));
  EXPECT_EQ(dialog.combo.GetCurSel(), 0);
  const POINT at = CentreOf(Item(1002));
  headless::Tap(at.x, at.y);  // drops the list
  headless::Pump();
  EXPECT_TRUE(dialog.combo.GetDroppedState());
  headless::Key(VK_DOWN);
  headless::Key(VK_ESCAPE);  // Back while open: the old row comes back
  headless::Pump();
  EXPECT_EQ(Take(), (Log{"CBN_SELCHANGE", "CBN_SELENDCANCEL"}));
  EXPECT_EQ(dialog.combo.GetCurSel(), 0);
  EXPECT_FALSE(dialog.combo.GetDroppedState());
  EXPECT_TRUE(IsWindowVisible(dialog.m_hWnd));  // the dialog did not take Back as Cancel
  dialog.combo.SetCurSel(2);  // no notification
  headless::Tap(at.x, at.y);
  headless::Pump();
  RECT combo{};
  GetWindowRect(Item(1002), &combo);
  headless::Tap(combo.left + 5, combo.bottom + 3);  // the first row of the dropped list
  headless::Pump();
  EXPECT_EQ(Take(), (Log{"CBN_SELCHANGE", "CBN_SELENDOK"}));
  EXPECT_EQ(dialog.combo.GetCurSel(), 0);
  EXPECT_FALSE(dialog.combo.GetDroppedState());
}

// Typed characters choose a row, as a desktop's drop-down list does: one character the next row
// that begins with it, characters in quick succession the row that begins with them all, one
// character again and again the rows that begin with it in turn.
TEST_F(ControlsNotify, TypedCharactersChooseTheRowThatBeginsWithThem) {
  CComboBox& combo = dialog.combo;
  combo.ResetContent();
  for (const wchar_t* name : {L"VA", L"VB", L"VD", L"WA"}) combo.AddString(name);
  SetFocus(Item(1002));
  struct Case {
    const char* what;
    std::vector<UINT> keys;
    int row;
  };
  const Case cases[] = {
      {"v: the next row that begins with v", {'V'}, 1},
      {"v and d: the row that begins with vd", {'V', 'D'}, 2},
      {"v twice: the row after the next that begins with v (no row begins with vv)", {'V', 'V'}, 2},
      {"w: the first w", {'W'}, 3},
      {"x: no row begins with it, the choice stays", {'X'}, 0},
  };
  for (const Case& c : cases) {
    combo.SetCurSel(0);
    headless::AdvanceClock(1100);  // what was typed before is forgotten
    Take();
    for (UINT key : c.keys) headless::Key(key);
    headless::Pump();
    EXPECT_EQ(combo.GetCurSel(), c.row) << c.what;
    // Every choice is a confirmed one, told as a step of the arrows is.
    const Log told = Take();
    EXPECT_EQ(told.size() % 2, 0u) << c.what;
    EXPECT_EQ(told.empty() ? "" : told.back(), c.row != 0 ? "CBN_SELENDOK" : "") << c.what;
  }
}

TEST_F(ControlsNotify, ListViewHitTestsRectsAndCheckBoxes) {
  CListCtrl& list = dialog.list;
  RECT bounds{};
  ASSERT_TRUE(list.GetItemRect(2, &bounds, LVIR_BOUNDS));
  // Row height: font line plus 3, bordered client (1 pixel) and no header; columns 60 + 50.
  const int rh = bounds.bottom - bounds.top;
  EXPECT_EQ(bounds.left, 0);
  EXPECT_EQ(bounds.top, 2 * rh);
  EXPECT_EQ(bounds.right, 110);
  const int perPage = list.GetCountPerPage();
  RECT client{};
  list.GetClientRect(&client);
  EXPECT_EQ(perPage, client.bottom / rh);

  struct Case {
    const char* name;
    POINT point;
    int row;
    UINT flags;
    int sub;
  };
  const Case cases[] = {
      {"check box of row 2", {4, 2 * rh + rh / 2}, 2, LVHT_ONITEMSTATEICON, 0},
      {"label of row 2", {40, 2 * rh + rh / 2}, 2, LVHT_ONITEMLABEL, 0},
      {"second column, full-row selection", {80, rh / 2}, 0, LVHT_ONITEMLABEL, 1},
      {"right of the columns", {150, rh / 2}, -1, LVHT_NOWHERE, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LVHITTESTINFO info{};
    info.pt = c.point;
    EXPECT_EQ(list.SubItemHitTest(&info), c.row);
    EXPECT_EQ(info.flags, c.flags);
    if (c.row >= 0) {
      EXPECT_EQ(info.iSubItem, c.sub);
    }
  }

  // A tap on the check box toggles it and selects the row; the parent hears both, then NM_CLICK.
  POINT origin{0, 0};
  ClientToScreen(list.m_hWnd, &origin);
  headless::Tap(origin.x + 4, origin.y + 2 * rh + rh / 2);
  headless::Pump();
  EXPECT_TRUE(list.GetCheck(2));
  EXPECT_EQ(Take(), (Log{"LVN_ITEMCHANGED 2 " + std::to_string(INDEXTOSTATEIMAGEMASK(2)),
                         "LVN_ITEMCHANGED 2 " + std::to_string(INDEXTOSTATEIMAGEMASK(2) | LVIS_SELECTED | LVIS_FOCUSED),
                         "NM_CLICK 2"}));
  EXPECT_EQ(list.GetSelectionMark(), 2);
  // Down moves the selection; the last row is scrolled into view.
  headless::Key(VK_DOWN);
  headless::Pump();
  EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 3);
  ASSERT_TRUE(list.EnsureVisible(11, FALSE));
  EXPECT_EQ(list.GetTopIndex(), 12 - perPage);
  EXPECT_FALSE(list.EnsureVisible(12, FALSE));
  EXPECT_EQ(list.GetItemText(3, 1), L"9");
}

// Either scroll bar's thumb dragged to the end of its bar shows the end of the list, also where
// that end lies past 32767 rows or pixels: the scroll message carries the position in 16 bits.
TEST_F(ControlsNotify, ListViewThumbsDraggedToTheirEndsShowTheEndOfAVeryLongList) {
  CListCtrl& list = dialog.list;
  constexpr int kRows = 40000, kWideColumns = 5;
  for (int row = list.GetItemCount(); row < kRows; ++row) list.InsertItem(row, L"r");
  for (int column = 0; column < kWideColumns; ++column) list.InsertColumn(2 + column, L"", LVCFMT_LEFT, 8000);
  headless::Pump();
  CRect client;
  list.GetClientRect(&client);
  const int across = ListViewScrollBarWidth(list.m_hWnd), down = ListViewScrollBarHeight(list.m_hWnd);
  ASSERT_GT(across, 0);
  ASSERT_GT(down, 0);
  const int screenRight = GetSystemMetrics(SM_CXSCREEN) - 1, screenBottom = GetSystemMetrics(SM_CYSCREEN) - 1;
  // From the thumb at the start of its bar to the screen's edge, beyond the end of the bar.
  auto drag = [&](POINT from, bool vertical) {
    list.ClientToScreen(&from);
    headless::StylusDown(from.x, from.y);
    headless::Pump();  // the list takes the stylus
    headless::StylusMove(vertical ? from.x : screenRight, vertical ? screenBottom : from.y);
    headless::StylusUp(vertical ? from.x : screenRight, vertical ? screenBottom : from.y);
    headless::Pump();
  };
  drag(CPoint(client.right - across / 2, client.top + 2), true);
  EXPECT_EQ(list.GetTopIndex(), kRows - list.GetCountPerPage()) << "the last rows";
  drag(CPoint(client.left + 2, client.bottom - down / 2), false);
  CRect last;
  ASSERT_TRUE(list.GetSubItemRect(list.GetTopIndex(), 1 + kWideColumns, LVIR_BOUNDS, last));
  EXPECT_EQ(last.right, client.right - across) << "the last column's end";
}

TEST_F(ControlsNotify, LabelEditEndIsReflectedToTheListsOwnClass) {
  Take();
  CEdit* edit = dialog.list.EditLabel(1);
  ASSERT_NE(edit, nullptr);
  edit->SetWindowText(L"renamed");
  headless::Key(VK_RETURN);
  headless::Pump();
  EXPECT_EQ(dialog.list.edited, L"renamed");
  EXPECT_EQ(dialog.list.GetItemText(1, 0), L"renamed");
  for (const std::string& line : Take()) EXPECT_NE(line, "parent saw LVN_ENDLABELEDIT");
}

TEST_F(ControlsNotify, ListBoxTrackBarUpDownTabAndCheckBoxNotify) {
  // List box: Down from no row selects the first and tells the parent.
  SetFocus(Item(1001));
  headless::Key(VK_DOWN);
  headless::Pump();
  EXPECT_EQ(Take(), Log{"LBN_SELCHANGE"});
  EXPECT_EQ(SendMessage(Item(1001), LB_GETCURSEL, 0, 0), 0);
  // Track bar: Right steps one line and ends the track.
  SetFocus(Item(1004));
  headless::Key(VK_RIGHT);
  headless::Pump();
  EXPECT_EQ(Take(), (Log{"WM_HSCROLL 1 11", "WM_HSCROLL 8 11"}));
  // Up-down: the buddy shows the position; a step past the top stays at 30; a refused step
  // changes nothing.
  wchar_t text[16];
  GetDlgItemText(dialog.m_hWnd, 1005, text, 16);
  EXPECT_STREQ(text, L"30");
  RECT spin{};
  GetWindowRect(Item(1006), &spin);
  headless::Tap(spin.left + 2, spin.top + 2);
  headless::Pump();
  EXPECT_EQ(dialog.spin.GetPos32(), 30);
  headless::Tap(spin.left + 2, spin.bottom - 2);
  headless::Pump();
  EXPECT_EQ(dialog.spin.GetPos32(), 29);
  dialog.refuseSpin = true;
  headless::Tap(spin.left + 2, spin.bottom - 2);
  headless::Pump();
  EXPECT_EQ(dialog.spin.GetPos32(), 29);
  EXPECT_EQ(Take(), (Log{"UDN_DELTAPOS 30 1", "UDN_DELTAPOS 30 -1", "UDN_DELTAPOS 29 -1"}));
  // Tab: a tap on the second tab asks, then tells; SetCurSel tells nothing.
  RECT tab{};
  dialog.tabs.GetItemRect(1, &tab);
  POINT p{(tab.left + tab.right) / 2, (tab.top + tab.bottom) / 2};
  ClientToScreen(Item(1007), &p);
  headless::Tap(p.x, p.y);
  headless::Pump();
  EXPECT_EQ(dialog.tabs.GetCurSel(), 1);
  dialog.tabs.SetCurSel(0);
  // Check box.
  const POINT check = CentreOf(Item(1008));
  headless::Tap(check.x, check.y);
  headless::Pump();
  EXPECT_EQ(Take(), (Log{"TCN_SELCHANGING", "TCN_SELCHANGE", "BN_CLICKED"}));
  EXPECT_EQ(IsDlgButtonChecked(dialog.m_hWnd, 1008), 1u);
}

TEST_F(ControlsNotify, PlainPhoneLookAtBothScales) {
  for (int scale : {1, 2}) {
    SCOPED_TRACE(scale);
    dialog.DestroyWindow();
    SetScreenSize(240 * scale, 320 * scale);
    ASSERT_TRUE(dialog.Create(910));
    CheckDlgButton(dialog.m_hWnd, 1008, BST_CHECKED);
    SendMessage(Item(1001), LB_SETCURSEL, 1, 0);
    dialog.list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    headless::Pump();
    RECT r{};
    // Check box: an 11 x scale box one scale in from the left, filled in its middle when checked.
    GetWindowRect(Item(1008), &r);
    const int box = 11 * scale;
    const int top = r.top + (r.bottom - r.top - box) / 2;
    EXPECT_EQ(headless::ScreenPixel(r.left + scale + box / 2, top + box / 2), RGB(0, 0, 0));
    EXPECT_EQ(headless::ScreenPixel(r.left + scale, top + box / 2), RGB(96, 96, 96));
    EXPECT_EQ(headless::ScreenPixel(r.left + scale + 1, top + 1), RGB(255, 255, 255));
    // List box: the selected row (the second) in the selection colour, row 0 white.
    GetWindowRect(Item(1001), &r);
    RECT row{};
    SendMessage(Item(1001), LB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&row));
    EXPECT_EQ(headless::ScreenPixel(r.left + 1 + row.right - 2, r.top + 1 + row.top + 1), RGB(0, 64, 160));
    EXPECT_EQ(headless::ScreenPixel(r.left + 1 + row.right - 2, r.top + 1 + 1), RGB(255, 255, 255));
    // Edit: the window's one-pixel black frame around a white field.
    GetWindowRect(Item(1005), &r);
    EXPECT_EQ(headless::ScreenPixel(r.left, r.top + 3), RGB(0, 0, 0));
    EXPECT_EQ(headless::ScreenPixel(r.left + 1, r.top + 1), RGB(255, 255, 255));
    // List view: the selected row shows selection colour across the row (full-row selection).
    RECT item{};
    dialog.list.GetItemRect(0, &item, LVIR_BOUNDS);
    POINT p{item.right - 3, item.top + 2};
    ClientToScreen(Item(1003), &p);
    EXPECT_EQ(headless::ScreenPixel(p.x, p.y), RGB(0, 64, 160));
  }
}

}  // namespace

namespace {

// A combo box whose rows fit neither below nor above it: the list opens on the side with more
// room, inside the screen and off the box itself, with the rows that fit; the rest scroll in.
const char kLongCombo[] = R"(DIALOG 180 190
STYLE POPUP VISIBLE
COMBOBOX 1002 "" 10 90 60 300 ITEMS "0" "1" "2" "3" "4" "5" "6" "7" "8" "9" "10" "11" "12" "13" "14" "15" "16" "17" "18" "19" "20" "21" "22" "23" "24" "25" "26" "27" "28" "29"
)";

class LongComboBox : public dialogtest::DialogTest {};

TEST_F(LongComboBox, ItsListStaysOnTheScreenBesideTheBoxAndScrolls) {
  UseTemplates({{911, kLongCombo}});
  CDialog dialog(911);
  ASSERT_TRUE(dialog.Create(911));
  CComboBox combo;
  combo.Attach(GetDlgItem(dialog.m_hWnd, 1002));
  const POINT at = CentreOf(combo.m_hWnd);
  headless::Tap(at.x, at.y);
  headless::Pump();
  ASSERT_TRUE(combo.GetDroppedState());
  HWND drop = FindWindow(L"ComboDropList", nullptr);
  ASSERT_NE(drop, nullptr);
  RECT box{}, list{};
  GetWindowRect(combo.m_hWnd, &box);
  GetWindowRect(drop, &list);
  EXPECT_GE(list.top, 0);
  EXPECT_LE(list.bottom, GetSystemMetrics(SM_CYSCREEN));
  EXPECT_TRUE(list.top >= box.bottom || list.bottom <= box.top) << "the list covers its box";
  for (int i = 0; i < 20; ++i) headless::Key(VK_DOWN);
  headless::Pump();
  EXPECT_EQ(combo.GetCurSel(), 19);  // the first step picks row 0
  headless::Tap(list.left + 5, list.top + 3);  // the first row shown, scrolled on
  headless::Pump();
  EXPECT_GT(combo.GetCurSel(), 0);
  EXPECT_LT(combo.GetCurSel(), 19);
  combo.Detach();
  dialog.DestroyWindow();
}

}  // namespace
