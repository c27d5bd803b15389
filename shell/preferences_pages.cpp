/*
 * Implements the six preferences pages. Each one is a CPreferencesPage child dialog whose
 * OnInitDialog fills its controls from the settings globals. The container reads the controls back
 * on confirmation, except for the Buttons page, whose choices live in its member fields. The
 * Categories page is the other exception: it writes g_CategoryOrder as soon as a row moves.
 * CutBeforeLastDot strips the file extensions, so the lists show bare names that the container
 * adds the extension back to. Pages paint a plain white background unless m_bPaintWhite is
 * cleared.
 */
#include "shell/preferences_pages.h"

#include <algorithm>

#include "common/app_environment.h"
#include "common/screen_buffer.h"
#include "platform/files/find.h"
#include "platform/media/sound.h"

namespace {

// The nine modes that can be categories, in the order of their names.
struct CategoryName {
  BYTE mode;
  const wchar_t* name;
};
// The array index is the default position. OnDefault restores this order, and CategoryNameOfMode
// maps a mode number to its name.
constexpr CategoryName kCategoryNames[CATEGORY_COUNT] = {
    {0, L"Arithmetic"},       {1, L"Trigonometry"},          {2, L"Base conversion"},
    {6, L"Tip"},              {7, L"Unit converter"},        {8, L"Currency converter"},
    {9, L"Constants"},        {10, L"Biorythm"},             {14, L"Date - Time"},
};

// Index i is key i (Button 0..9, *, #) and the value is an index into kActionNames. For example,
// key 0 defaults to 3, "Add +".
constexpr int kDefaultKeyActions[KEY_ACTION_COUNT] = {3, 11, 2, 10, 7, 1, 0, 8, 4, 5, 6, 9};

// The order is fixed because a combo row number is the action number that gets stored.
constexpr const wchar_t* kActionNames[KEY_ACTION_KIND_COUNT] = {
    L"None",  L"Multiply *",     L"Divide /",        L"Add +",         L"Subtract -", L"Comma .",
    L"Shift", L"Open bracket (", L"Close bracket )", L"Calculate =",   L"Clear C",    L"Main menu"};

// Width of the single list column, before scaling.
constexpr int kCategoryColumnWidth = 104;

// The Skins page, in pixels of the 1x screens: the list's left edge, the preview's place (beside
// the list on landscape screens, below it on the others) and the room kept between them.
constexpr int kListLeft = 26;
constexpr int kPreviewLeftLandscape = 125;
constexpr int kPreviewLeft = 24;
constexpr int kPreviewTop = 70;
constexpr int kListGap = 4;

}  // namespace

CString CutBeforeLastDot(const CString& name) {
  // A name with no dot, or whose only dot is first (".wav"), comes back whole. "a.b.wav" becomes
  // "a.b".
  const int dot = name.ReverseFind(L'.');
  return dot > 0 ? name.Left(dot) : name;
}

const wchar_t* CategoryNameOfMode(int mode) {
  for (const CategoryName& c : kCategoryNames)
    if (c.mode == mode) return c.name;
  return L"";  // a foreign settings file: no category of ours
}

// ---- CPreferencesPage ---------------------------------------------------------------------------

LRESULT CPreferencesPage::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // Same filtering as the container: input panel setting changes are swallowed and left-button
  // presses go straight to DefWindowProc.
  if (message == WM_SETTINGCHANGE && wParam == SPI_SETSIPINFO) return 0;
  if (message == WM_LBUTTONDOWN) return DefWindowProc(message, wParam, lParam);
  return CDialog::WindowProc(message, wParam, lParam);
}

BOOL CPreferencesPage::OnEraseBkgnd(CDC* dc) {
  if (m_bPaintWhite) return TRUE;  // OnPaint covers everything
  return CDialog::OnEraseBkgnd(dc);
}

void CPreferencesPage::OnPaint() {
  // With m_bPaintWhite cleared, both erasing and painting fall back to CDialog.
  if (!m_bPaintWhite) {
    CDialog::OnPaint();
    return;
  }
  CPaintDC dc(this);
  CRect client;
  GetClientRect(&client);
  // Only the background is filled; the child controls paint themselves.
  dc.FillSolidRect(&client, RGB(255, 255, 255));
}

// ---- General ------------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CPreferencesGeneralDlg, CPreferencesPage)
  ON_BN_CLICKED(1007, OnTransparencyClicked)
  ON_BN_CLICKED(1073, OnHoldShiftClicked)
END_MESSAGE_MAP()

void CPreferencesGeneralDlg::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, 1089, m_comboFixDigits);
  DDX_Control(dx, 1073, m_checkHoldShift);
  DDX_Control(dx, 1074, m_sliderHoldDelay);
  DDX_Control(dx, 1017, m_sliderTransparency);
  DDX_Control(dx, 1007, m_checkTransparency);
  DDX_Control(dx, 1006, m_checkTooltip);
}

BOOL CPreferencesGeneralDlg::OnInitDialog() {
  CPreferencesPage::OnInitDialog();
  // Transparency slider runs 0..50 with tics every 5; the hold-delay slider runs 200..600 with
  // tics every 80.
  m_sliderTransparency.SetRange(0, 50);
  m_sliderTransparency.SetTicFreq(5);
  m_sliderTransparency.SetTic(5);
  m_sliderTransparency.SetPos(g_TransparencyLevel);
  m_checkTransparency.SetCheck(g_EnableTransparency ? BST_CHECKED : BST_UNCHECKED);
  m_sliderHoldDelay.SetRange(200, 600);
  m_sliderHoldDelay.SetTicFreq(80);
  m_sliderHoldDelay.SetTic(80);
  m_sliderHoldDelay.SetPos(g_HoldDelay);
  m_checkHoldShift.SetCheck(g_HoldEntersShift ? BST_CHECKED : BST_UNCHECKED);
  m_checkTooltip.SetCheck(g_EnableTooltip ? BST_CHECKED : BST_UNCHECKED);
  CString digits;
  digits.Format(L"%d", static_cast<int>(g_FixDigits));
  m_comboFixDigits.SelectString(-1, digits);  // prefix search: "1" finds "1" before "10"
  return TRUE;
}

void CPreferencesGeneralDlg::OnTransparencyClicked() {
  // The slider is enabled only while the box is checked.
  m_sliderTransparency.EnableWindow(m_checkTransparency.GetCheck() == BST_CHECKED);
}

void CPreferencesGeneralDlg::OnHoldShiftClicked() {
  m_sliderHoldDelay.EnableWindow(m_checkHoldShift.GetCheck() == BST_CHECKED);
}

// ---- Categories ---------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CPreferencesCategoriesDlg, CPreferencesPage)
  ON_BN_CLICKED(1006, OnScrollClicked)
  ON_BN_CLICKED(1002, OnTop)
  ON_BN_CLICKED(1003, OnUp)
  ON_BN_CLICKED(1004, OnDown)
  ON_BN_CLICKED(1005, OnBottom)
  ON_BN_CLICKED(1007, OnDefault)
END_MESSAGE_MAP()

void CPreferencesCategoriesDlg::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, 1008, m_listCategories);
  DDX_Control(dx, 1006, m_checkScroll);
  DDX_Control(dx, 1007, m_btnDefault);
  DDX_Control(dx, 1002, m_btnTop);
  DDX_Control(dx, 1003, m_btnUp);
  DDX_Control(dx, 1004, m_btnDown);
  DDX_Control(dx, 1005, m_btnBottom);
}

BOOL CPreferencesCategoriesDlg::OnInitDialog() {
  CPreferencesPage::OnInitDialog();
  m_listCategories.SetExtendedStyle(LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
  m_listCategories.InsertColumn(0, L"", LVCFMT_LEFT, kCategoryColumnWidth * g_ScreenScale);
  // Rows are filled in g_CategoryOrder order, and checks are set by position from
  // g_CategoryEnabled.
  for (int i = 0; i < CATEGORY_COUNT; ++i) m_listCategories.InsertItem(i, CategoryNameOfMode(g_CategoryOrder[i]));
  SelectRow(0);
  for (int i = 0; i < CATEGORY_COUNT; ++i) m_listCategories.SetCheck(i, g_CategoryEnabled[i] != 0);
  m_checkScroll.SetCheck(g_ScrollCategories ? BST_CHECKED : BST_UNCHECKED);
  // The list and the five move buttons work only while category scrolling is on.
  EnableArrangement(g_ScrollCategories != 0);
  return TRUE;
}

void CPreferencesCategoriesDlg::EnableArrangement(BOOL enable) {
  m_listCategories.EnableWindow(enable);
  for (CButton* b : {&m_btnDefault, &m_btnTop, &m_btnUp, &m_btnDown, &m_btnBottom}) b->EnableWindow(enable);
}

void CPreferencesCategoriesDlg::OnScrollClicked() { EnableArrangement(m_checkScroll.GetCheck() == BST_CHECKED); }

BOOL CPreferencesCategoriesDlg::PreTranslateMessage(MSG* msg) {
  // In the list, a Left or Right key press moves focus, Left to the scroll box and Right to the
  // Top button. Both presses and releases are swallowed, so the list never sees them.
  if ((msg->message == WM_KEYDOWN || msg->message == WM_KEYUP) && ::GetFocus() == m_listCategories.m_hWnd &&
      (msg->wParam == VK_LEFT || msg->wParam == VK_RIGHT)) {
    if (msg->message == WM_KEYDOWN) (msg->wParam == VK_LEFT ? m_checkScroll : m_btnTop).SetFocus();
    return TRUE;
  }
  return CPreferencesPage::PreTranslateMessage(msg);
}

// First selected row, or -1 when none is selected.
int CPreferencesCategoriesDlg::SelectedRow() const { return m_listCategories.GetNextItem(-1, LVNI_SELECTED); }

void CPreferencesCategoriesDlg::SelectRow(int row) {
  m_listCategories.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  m_listCategories.EnsureVisible(row, FALSE);
}

// Swaps text, check and g_CategoryOrder entry between the selected row and target. Top and Bottom
// are swaps, not moves: Top on row 5 trades rows 5 and 0 and leaves the rows in between alone. The
// selection follows the target, so pressing Up again keeps walking the same row.
void CPreferencesCategoriesDlg::SwapSelectedWith(int target) {
  const int s = SelectedRow();
  if (s < 0 || s >= CATEGORY_COUNT || target < 0 || target >= CATEGORY_COUNT) return;
  const CString textS = m_listCategories.GetItemText(s, 0);
  const CString textT = m_listCategories.GetItemText(target, 0);
  const BOOL checkS = m_listCategories.GetCheck(s);
  const BOOL checkT = m_listCategories.GetCheck(target);
  m_listCategories.SetItemText(s, 0, textT);
  m_listCategories.SetItemText(target, 0, textS);
  m_listCategories.SetCheck(s, checkT);
  m_listCategories.SetCheck(target, checkS);
  // The order takes effect at once; cancelling the dialog does not undo it.
  const BYTE mode = g_CategoryOrder[s];
  g_CategoryOrder[s] = g_CategoryOrder[target];
  g_CategoryOrder[target] = mode;
  SelectRow(target);
}

void CPreferencesCategoriesDlg::OnTop() { SwapSelectedWith(0); }
void CPreferencesCategoriesDlg::OnBottom() { SwapSelectedWith(CATEGORY_COUNT - 1); }
void CPreferencesCategoriesDlg::OnUp() {
  const int s = SelectedRow();
  // Up on row 0 does nothing.
  if (s > 0) SwapSelectedWith(s - 1);
}
void CPreferencesCategoriesDlg::OnDown() {
  const int s = SelectedRow();
  if (s >= 0 && s < CATEGORY_COUNT - 1) SwapSelectedWith(s + 1);
}

// Every row is checked and the order restored at once. g_CategoryEnabled changes only when the
// dialog is confirmed.
void CPreferencesCategoriesDlg::OnDefault() {
  for (int i = 0; i < CATEGORY_COUNT; ++i) {
    m_listCategories.SetItemText(i, 0, kCategoryNames[i].name);
    m_listCategories.SetCheck(i, TRUE);
    g_CategoryOrder[i] = kCategoryNames[i].mode;
  }
  SelectRow(0);
}

// ---- Sounds -------------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CPreferencesSoundsDlg, CPreferencesPage)
  ON_BN_CLICKED(1009, OnSoundClicked)
  ON_BN_CLICKED(1003, OnPlay)
END_MESSAGE_MAP()

void CPreferencesSoundsDlg::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, 1015, m_listSounds);
  DDX_Control(dx, 1009, m_checkSound);
  DDX_Control(dx, 1003, m_btnPlay);
}

BOOL CPreferencesSoundsDlg::OnInitDialog() {
  CPreferencesPage::OnInitDialog();
  m_checkSound.SetCheck(g_EnableSound ? BST_CHECKED : BST_UNCHECKED);
  // The list and Play button follow the stored sound switch until the box is clicked.
  m_btnPlay.EnableWindow(g_EnableSound != 0);
  m_listSounds.EnableWindow(g_EnableSound != 0);
  CString folder;
  if (GetAppPath(folder)) {
    WIN32_FIND_DATA found{};
    HANDLE search = FindFirstFile(folder + L"Sounds\\*.wav", &found);
    if (search != INVALID_HANDLE_VALUE) {
      do {
        // Lists every non-directory .wav in the Sounds folder, without its extension.
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) m_listSounds.AddString(CutBeforeLastDot(found.cFileName));
      } while (FindNextFile(search, &found));
      FindClose(search);
    }
  }
  // Selects by prefix, and only when there is at least one sound.
  if (m_listSounds.GetCount() > 0) m_listSounds.SelectString(-1, CutBeforeLastDot(g_SoundFile));
  return TRUE;
}

void CPreferencesSoundsDlg::OnSoundClicked() {
  const BOOL on = m_checkSound.GetCheck() == BST_CHECKED;
  m_listSounds.EnableWindow(on);
  m_btnPlay.EnableWindow(on);
}

void CPreferencesSoundsDlg::OnPlay() {
  const int row = m_listSounds.GetCurSel();
  CString folder;
  // Needs a chosen row and the application folder. Playback is asynchronous, so this returns at
  // once.
  if (row < 0 || !GetAppPath(folder)) return;
  CString name;
  m_listSounds.GetText(row, name);
  PlaySound(folder + L"Sounds\\" + name + L".wav", nullptr, SND_FILENAME | SND_ASYNC);
}

// ---- Skins --------------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CPreferencesSkinsDlg, CPreferencesPage)
  ON_LBN_SELCHANGE(1015, OnSelChange)
END_MESSAGE_MAP()

void CPreferencesSkinsDlg::DoDataExchange(CDataExchange* dx) { DDX_Control(dx, 1015, m_listSkins); }

BOOL CPreferencesSkinsDlg::OnInitDialog() {
  CPreferencesPage::OnInitDialog();
  GetSkinImagePath(&m_strPreviewPath, L"SkinPreview");
  // "Default" is always first. A Default.inf in the folder is skipped, case-insensitively, so it
  // is not listed twice.
  m_listSkins.AddString(L"Default");
  CString folder;
  if (GetAppPath(folder)) {
    WIN32_FIND_DATA found{};
    HANDLE search = FindFirstFile(folder + L"Interfaces\\*.inf", &found);
    if (search != INVALID_HANDLE_VALUE) {
      do {
        const CString name = CutBeforeLastDot(found.cFileName);
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && name.CompareNoCase(L"Default") != 0)
          m_listSkins.AddString(name);
      } while (FindNextFile(search, &found));
      FindClose(search);
    }
  }
  m_listSkins.SelectString(-1, CutBeforeLastDot(g_SkinFile));
  CRect list;
  m_listSkins.GetWindowRect(&list);
  // Records the template width before PlaceList can narrow the list.
  m_nListWidth = list.Width();
  return TRUE;
}

void CPreferencesSkinsDlg::PlaceList(int top) {
  CRect list, inside, page;
  m_listSkins.GetWindowRect(&list);
  m_listSkins.GetClientRect(&inside);
  GetClientRect(&page);
  const int left = kListLeft * g_ScreenScale;
  int width = m_nListWidth;
  // Landscape pages show the preview beside the list: the list ends a little before it.
  if (g_LandscapeScreen) width = std::min(width, (kPreviewLeftLandscape - kListGap) * g_ScreenScale - left);
  // The list is as high as its rows, every one of them whole, as far as the page has room; the
  // preview gives way below it.
  const int frame = list.Height() - inside.Height();
  const int rowHeight = std::max(1, static_cast<int>(m_listSkins.SendMessage(LB_GETITEMHEIGHT, 0, 0)));
  // Whole rows only. For example, with a page bottom of 400, top 60, frame 4 and row height 20,
  // room is 16 rows, so 5 skins give a list 5 * 20 + 4 = 104 high. The list always keeps at least
  // one row.
  const int room = (static_cast<int>(page.bottom) - top - frame) / rowHeight;
  const int rows = std::clamp(m_listSkins.GetCount(), 1, std::max(1, room));
  m_listSkins.MoveWindow(left, top, width, rows * rowHeight + frame);
  Invalidate();
}

CRect CPreferencesSkinsDlg::PreviewPlace(int width, int height) {
  const int s = g_ScreenScale;
  // On landscape the preview sits beside the list at full size, at the top of the page.
  if (g_LandscapeScreen) return CRect(kPreviewLeftLandscape * s, 0, kPreviewLeftLandscape * s + width, height);
  CRect list, page;
  m_listSkins.GetWindowRect(&list);
  ScreenToClient(&list);
  GetClientRect(&page);
  // Below the list by kListGap, and never higher than kPreviewTop.
  const int top = std::max(kPreviewTop * s, static_cast<int>(list.bottom) + kListGap * s);
  // Below a long list the preview is drawn smaller, whole, in the room the page has left; not at
  // all where that leaves less than half of it.
  const int room = static_cast<int>(page.bottom) - top;
  if (height > room) {
    // Example: with 100 pixels of room, a 120x150 preview becomes 80x100. With only 60 pixels of
    // room, 120 < 150, so the rectangle is empty and nothing is drawn; negative room ends the same
    // way.
    const bool readable = 2 * room >= height;
    width = readable ? width * room / height : 0;
    height = readable ? room : 0;
  }
  return CRect(kPreviewLeft * s, top, kPreviewLeft * s + width, top + height);
}

void CPreferencesSkinsDlg::OnSelChange() {
  const int row = m_listSkins.GetCurSel();
  if (row < 0) return;
  CString name;
  m_listSkins.GetText(row, name);
  // Points the preview at the chosen skin's image; the repaint loads it.
  GetSkinImagePath(&m_strPreviewPath, L"SkinPreview", name + L".inf");
  Invalidate();
}

void CPreferencesSkinsDlg::OnPaint() {
  CPaintDC dc(this);
  CRect client;
  GetClientRect(&client);
  CSTScreenBuffer canvas;
  // If the buffer cannot be made, nothing is painted.
  if (!canvas.CreateFilled(client.Width(), client.Height(), RGB(255, 255, 255))) return;
  CSTScreenBuffer preview;
  if (!m_strPreviewPath.IsEmpty() && preview.LoadPng(m_strPreviewPath)) {
    const CRect place = PreviewPlace(preview.GetWidth(), preview.GetHeight());
    // An exact fit is drawn as it is, a reduced place is stretched, and an empty one is skipped.
    // An image that fails to load leaves the page white.
    if (place.Width() == preview.GetWidth() && place.Height() == preview.GetHeight()) {
      preview.Draw(canvas.GetDC(), place.left, place.top);
    } else if (!place.IsRectEmpty()) {
      StretchBlt(canvas.GetDC(), place.left, place.top, place.Width(), place.Height(), preview.GetDC(), 0, 0,
                 preview.GetWidth(), preview.GetHeight(), SRCCOPY);
    }
  }
  canvas.Draw(dc.GetSafeHdc(), 0, 0);
}

// ---- Modes --------------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CPreferencesModesDlg, CPreferencesPage)
  ON_CBN_SELCHANGE(1089, OnInputChanged)
  ON_CBN_SELENDCANCEL(1089, OnInputChoiceCancelled)
  ON_CBN_SELCHANGE(1057, OnOutputChanged)
END_MESSAGE_MAP()

void CPreferencesModesDlg::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, 1057, m_comboOutput);
  DDX_Control(dx, 1089, m_comboInput);
  // m_nRadio is 0 for radio 1091 and 1 for 1092.
  DDX_Radio(dx, 1091, m_nRadio);
}

void CPreferencesModesDlg::ShowRadios(BOOL show) {
  for (int id : {1091, 1092})
    if (CWnd* radio = GetDlgItem(id)) radio->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

BOOL CPreferencesModesDlg::OnInitDialog() {
  CPreferencesPage::OnInitDialog();
  // Row 0 stays chosen when g_InputMode is neither a String nor a Basic value, and the radios then
  // keep their template visibility.
  m_comboInput.SetCurSel(0);
  m_comboOutput.SetCurSel(0);
  if (g_InputMode == L"String-Standard") {
    m_comboInput.SelectString(-1, L"String");
    ShowRadios(FALSE);
  } else if (g_InputMode == L"Basic-Standard" || g_InputMode == L"Basic-RPN") {
    m_comboInput.SelectString(-1, L"Basic");
    ShowRadios(TRUE);
    m_nRadio = g_InputMode == L"Basic-RPN" ? 1 : 0;
  }
  // Prefix selection of the stored output mode; UpdateData(FALSE) then pushes m_nRadio to the
  // radios.
  m_comboOutput.SelectString(-1, g_OutputMode);
  UpdateData(FALSE);
  return TRUE;
}

CString CPreferencesModesDlg::ChosenInputItem() {
  CString item;
  const int row = m_comboInput.GetCurSel();
  if (row >= 0) m_comboInput.GetLBText(row, item);
  return item;
}

void CPreferencesModesDlg::OnInputChanged() {
  const CString item = ChosenInputItem();
  if (item == L"String") {
    ShowRadios(FALSE);
  } else if (item == L"Basic") {
    // Each switch to Basic resets the radios to the stored g_InputMode, dropping a choice not yet
    // confirmed.
    m_nRadio = g_InputMode == L"Basic-RPN" ? 1 : 0;
    UpdateData(FALSE);
    ShowRadios(TRUE);
  }
}

void CPreferencesModesDlg::OnInputChoiceCancelled() {
  // The Standard / RPN choice shows with "Basic" alone, and keeps what it held before the list
  // opened.
  const CString item = ChosenInputItem();
  if (item == L"String" || item == L"Basic") ShowRadios(item == L"Basic");
}

// ---- Buttons ------------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CPreferencesButtonsMap, CPreferencesPage)
  ON_BN_CLICKED(1098, OnEnableClicked)
  ON_CBN_SELENDOK(1089, OnKeyChosen)
  ON_CBN_SELENDOK(1090, OnActionChosen)
  ON_BN_CLICKED(1099, OnNone)
  ON_BN_CLICKED(1007, OnDefault)
END_MESSAGE_MAP()

CPreferencesButtonsMap::CPreferencesButtonsMap() : CPreferencesPage(209) {
  m_bPaintWhite = FALSE;  // this page keeps the dialog background
  for (int i = 0; i < KEY_ACTION_COUNT; ++i) {
    // Keys 0..9 get "Button 0".."Button 9", key 10 gets "Button *", and every later index gets
    // "Button #".
    if (i < 10)
      m_strKeyNames[i].Format(L"Button %d", i);
    else
      m_strKeyNames[i] = i == 10 ? L"Button *" : L"Button #";
  }
  for (int i = 0; i < KEY_ACTION_KIND_COUNT; ++i) m_strActionNames[i] = kActionNames[i];
}

void CPreferencesButtonsMap::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, 1089, m_comboKeys);
  DDX_Control(dx, 1090, m_comboActions);
}

void CPreferencesButtonsMap::EnableEditing(BOOL enable) {
  // The key and action lists, None and Default follow the enable box.
  for (int id : {1089, 1090, 1099, 1007})
    if (CWnd* control = GetDlgItem(id)) control->EnableWindow(enable);
}

BOOL CPreferencesButtonsMap::OnInitDialog() {
  CPreferencesPage::OnInitDialog();
  m_bEnabled = g_HoldActionsEnabled ? 1 : 0;
  // The page edits these copies. The container reads them at confirmation, even after the window
  // is gone.
  for (int i = 0; i < KEY_ACTION_COUNT; ++i) m_nActions[i] = g_KeyActions[i];
  for (const CString& name : m_strKeyNames) m_comboKeys.AddString(name);
  m_comboKeys.SetCurSel(0);
  for (const CString& name : m_strActionNames) m_comboActions.AddString(name);
  // Shows key 0's action; this relies on the combo row being the action number.
  m_comboActions.SetCurSel(m_nActions[0]);
  CheckDlgButton(1098, m_bEnabled ? BST_CHECKED : BST_UNCHECKED);
  EnableEditing(m_bEnabled);
  return TRUE;
}

void CPreferencesButtonsMap::OnEnableClicked() {
  m_bEnabled = IsDlgButtonChecked(1098) == BST_CHECKED ? 1 : 0;
  EnableEditing(m_bEnabled);
}

void CPreferencesButtonsMap::OnKeyChosen() {
  const int key = m_comboKeys.GetCurSel();
  // Shows the newly chosen key's stored action.
  if (key >= 0 && key < KEY_ACTION_COUNT) m_comboActions.SetCurSel(m_nActions[key]);
}

void CPreferencesButtonsMap::OnActionChosen() {
  const int key = m_comboKeys.GetCurSel();
  const int action = m_comboActions.GetCurSel();
  // Stores the action only when both rows are in range.
  if (key >= 0 && key < KEY_ACTION_COUNT && action >= 0 && action < KEY_ACTION_KIND_COUNT) m_nActions[key] = action;
}

void CPreferencesButtonsMap::OnNone() {
  // Clears every key, not only the one shown.
  for (int& action : m_nActions) action = 0;
  m_comboActions.SetCurSel(0);
}

void CPreferencesButtonsMap::OnDefault() {
  for (int i = 0; i < KEY_ACTION_COUNT; ++i) m_nActions[i] = kDefaultKeyActions[i];
  // Refreshes the action list for the key that is shown.
  OnKeyChosen();
}
