/*
 * Runs the full-screen preferences container: a page list, a band with the chosen page's name, and
 * six child pages that are all created at once and shown one at a time. OnInitDialog reloads the
 * settings through m_engine, keeps the birth date and g_LastPage the program already holds,
 * creates every page, then LayOut places everything for a portrait, landscape or square screen,
 * scaled by g_ScreenScale. OnOK copies each page back into the settings globals, destroying each
 * page as it goes, then saves, tells the date and biorhythm windows, and reconciles the input mode
 * with the host. OnCancel only destroys the pages and reconciles. The "Tray" window is hidden
 * while the dialog is active and shown again on either exit.
 */
#include "shell/preferences_dlg.h"

#include <utility>

#include "common/app_environment.h"
#include "common/private_messages.h"
#include "platform/res/resources.h"
#include "platform/shell/shell.h"
#include "platform/shell/soft_key_bar.h"

namespace {

// Same order as Page() and the list box. OnSelChangePage finds the page by comparing the list's
// text with these strings, so a name change here also changes that lookup.
constexpr const wchar_t* kPageNames[PREFERENCES_PAGE_COUNT] = {L"General", L"Categories", L"Sounds",
                                                               L"Skins",   L"Modes",      L"Buttons"};
// The constructor copies these into m_strCategoryNames, one per category.
constexpr const wchar_t* kCategoryNames[CATEGORY_COUNT] = {
    L"Arithmetic", L"Trigonometry",       L"Base conversion", L"Tip",        L"Unit converter",
    L"Currency converter", L"Constants", L"Biorythm",        L"Date - Time"};

// Used both to fill the band and to colour the title text.
constexpr COLORREF kBandColor = RGB(0x00, 0x00, 0x9C);  // 0x9C0000: dark blue
// ApplyModesPage presses "=" and then this code when the output mode changes.
constexpr int kBackButtonCode = 4;     // "C" of the keypad row
constexpr int kEqualsButtonCode = 19;  // "="

// Where the container's parts go on each screen shape, in pixels of the 1x screens (times the
// screen scale). The dialog covers the whole screen: the title takes the status strip's place and
// the soft-key bar ("Tab", "Exit") the bottom 26 pixels, so nothing of the calculator shows. On
// square screens "OK" and "Cancel" stand below the page list.
struct PreferencesLayout {
  // Dialog size in 1x pixels; LayOut multiplies it by g_ScreenScale.
  SIZE screen;
  RECT pageList;
  RECT band;  // the page's name, above the page
  RECT page;
  // Used only for page index 3 (Skins) by PageRect. It equals page.bottom on portrait and
  // landscape screens, but is 200 against 210 on square ones.
  int skinsPageBottom;  // the Skins page leaves room for its preview
  RECT ok, cancel;      // empty: hidden
};
constexpr PreferencesLayout kPortraitLayout = {
    {240, 320}, {6, 27, 55, 290}, {65, 26, 235, 45}, {65, 50, 235, 290}, 290, {}, {}};
constexpr PreferencesLayout kLandscapeLayout = {
    {320, 240}, {6, 27, 55, 207}, {65, 26, 315, 45}, {65, 45, 315, 207}, 207, {}, {}};
// Only this layout gives OK and Cancel a place. Its page list ends at 158, so the buttons at
// 164..184 and 188..208 fit below it.
constexpr PreferencesLayout kSquareLayout = {
    {240, 240}, {6, 27, 55, 158}, {65, 26, 235, 45}, {65, 45, 235, 210}, 200, {6, 164, 55, 184}, {6, 188, 55, 208}};

const PreferencesLayout& CurrentLayout() {
  // Landscape is tested first, so it wins if both flags are set.
  return g_LandscapeScreen ? kLandscapeLayout : g_SquareScreen ? kSquareLayout : kPortraitLayout;
}

// Multiplies each edge by the scale. For example, the portrait page list {6, 27, 55, 290} at scale
// 2 becomes {12, 54, 110, 580}.
CRect Scaled(const RECT& r) {
  const int s = g_ScreenScale;
  return CRect(r.left * s, r.top * s, r.right * s, r.bottom * s);
}

// Pages whose controls do not fit the shorter pages of landscape and square screens take another
// arrangement there (the same controls, from another template).
struct ShortPageTemplate {
  int page;
  int shortTemplate;
};
// Page indexes follow kPageNames: 1 is Categories (template 271), 2 is Sounds (template 272).
constexpr ShortPageTemplate kShortPageTemplates[] = {{1, 271}, {2, 272}};

// The rectangle every page takes inside the container, for the screen shape.
CRect PageRect(int index) {
  const PreferencesLayout& layout = CurrentLayout();
  CRect page = Scaled(layout.page);
  // Index 3 is Skins. On a square screen at scale 2 its bottom is 400 instead of 420.
  if (index == 3) page.bottom = layout.skinsPageBottom * g_ScreenScale;
  return page;
}

// Only BST_CHECKED counts; an indeterminate box reads as unchecked.
BOOL IsChecked(const CButton& box) { return box.GetCheck() == BST_CHECKED; }

}  // namespace

// List 1000 and three soft-key commands. The two Exit commands lead to OnOK and OnCancel.
BEGIN_MESSAGE_MAP(CPreferencesDlg, CDialog)
  ON_LBN_SELCHANGE(1000, OnSelChangePage)
  ON_COMMAND(IDM_PREFERENCES_TAB, OnNextPage)
  ON_COMMAND(IDM_PREFERENCES_EXIT_SAVE, OnExitAndSave)
  ON_COMMAND(IDM_PREFERENCES_EXIT_NO_SAVE, OnExitWithoutSave)
END_MESSAGE_MAP()

CPreferencesDlg::CPreferencesDlg(CWnd* parent, IPreferencesHost* host) : CDialog(169, parent), m_pHost(host) {
  // One string per category, in kCategoryNames order.
  for (int i = 0; i < CATEGORY_COUNT; ++i) m_strCategoryNames[i] = kCategoryNames[i];
}

void CPreferencesDlg::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, 1000, m_listPages);
  // UpdateData(TRUE) puts the list's selected text into m_strPageName, which OnPaint draws in the
  // band.
  DDX_LBString(dx, 1000, m_strPageName);
}

CDialog* CPreferencesDlg::Page(int index) {
  CDialog* pages[PREFERENCES_PAGE_COUNT] = {&m_pageGeneral, &m_pageCategories, &m_pageSounds,
                                            &m_pageSkins,   &m_pageModes,      &m_pageButtons};
  // Gives null outside 0..PREFERENCES_PAGE_COUNT-1. The callers in this file pass only indexes in
  // range and dereference the result directly.
  return index >= 0 && index < PREFERENCES_PAGE_COUNT ? pages[index] : nullptr;
}

void CPreferencesDlg::LayOut() {
  const PreferencesLayout& layout = CurrentLayout();
  const int s = g_ScreenScale;
  MoveWindow(0, 0, layout.screen.cx * s, layout.screen.cy * s);
  // LayOut can run before the controls exist, hence the m_hWnd checks here and below.
  if (m_listPages.m_hWnd) m_listPages.MoveWindow(Scaled(layout.pageList));
  const std::pair<int, RECT> buttons[] = {{IDOK, layout.ok}, {IDCANCEL, layout.cancel}};
  for (const auto& [id, place] : buttons) {
    CWnd* button = GetDlgItem(id);
    if (!button) continue;
    // An empty rectangle hides the button, so OK and Cancel show only on square screens.
    const BOOL shown = !IsRectEmpty(&place);
    if (shown) button->MoveWindow(Scaled(place));
    button->ShowWindow(shown ? SW_SHOW : SW_HIDE);
  }
  const bool shortPages = g_LandscapeScreen || g_SquareScreen;
  for (int i = 0; i < PREFERENCES_PAGE_COUNT; ++i) {
    CDialog* page = Page(i);
    if (!page->m_hWnd) continue;
    for (const ShortPageTemplate& t : kShortPageTemplates)
      if (t.page == i)
        DRA::RelayoutDialog(nullptr, page->m_hWnd, MAKEINTRESOURCE(shortPages ? t.shortTemplate : page->GetTemplateId()));
    page->MoveWindow(PageRect(i));
  }
  // After the pages are moved, so the Skins page's client rectangle is current when its list is
  // placed.
  if (m_pageSkins.m_hWnd) m_pageSkins.PlaceList(PageRect(3).top);
  if (m_wndMenuBar.GetSafeHwnd()) PlaceSoftKeyBar(m_wndMenuBar.GetSafeHwnd());
  Invalidate();
}

void CPreferencesDlg::ShowTray(BOOL show) {
  // Does nothing when no window titled "Tray" is found.
  if (CWnd* tray = CWnd::FindWindow(nullptr, L"Tray")) tray->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

BOOL CPreferencesDlg::OnInitDialog() {
  // Keeps OnActivate from laying out while the pages are still being created.
  m_bInitialising = TRUE;
  CDialog::OnInitDialog();
  SHINITDLGINFO info{SHIDIM_FLAGS, m_hWnd, SHIDIF_FULLSCREENNOMENUBAR};
  SHInitDialog(&info);

  // The file may be older than what the program holds for the settings this dialog does not show
  // (a date of birth picked since the last save, the last mode): reloading must not lose them.
  const CMyDate birthDate = g_BirthDate;
  const BYTE lastPage = g_LastPage;
  m_engine.Load();
  g_BirthDate = birthDate;
  g_LastPage = lastPage;

  // Filled in kPageNames order. Selection 0 matches page 0, which is the only page shown below.
  for (const wchar_t* name : kPageNames) m_listPages.AddString(name);
  m_listPages.SetCurSel(0);

  for (int i = 0; i < PREFERENCES_PAGE_COUNT; ++i) {
    CDialog* page = Page(i);
    // Every page exists as a child from here until OnOK or OnCancel destroys it.
    page->Create(static_cast<UINT>(page->GetTemplateId()), this);
    page->ShowWindow(i == 0 ? SW_SHOW : SW_HIDE);
  }

  UpdateData(TRUE);  // the page name follows the list
  Invalidate();
  m_bInitialising = FALSE;

  // On failure this returns early, skipping LayOut and ShowTray(FALSE).
  if (!m_wndMenuBar.Create(this) || !m_wndMenuBar.InsertMenuBar(200)) return FALSE;

  LayOut();
  ShowTray(FALSE);
  return TRUE;
}

void CPreferencesDlg::ShowPage(int index) {
  // An index out of range hides every page.
  for (int i = 0; i < PREFERENCES_PAGE_COUNT; ++i) Page(i)->ShowWindow(i == index ? SW_SHOW : SW_HIDE);
}

// When no name matches, m_nCurrentPage and the shown page stay as they were.
void CPreferencesDlg::OnSelChangePage() {
  UpdateData(TRUE);
  for (int i = 0; i < PREFERENCES_PAGE_COUNT; ++i) {
    if (m_strPageName == kPageNames[i]) {
      m_nCurrentPage = i;
      ShowPage(i);
      break;
    }
  }
  Invalidate();
}

void CPreferencesDlg::OnNextPage() {
  // Wraps around: from 5 (Buttons) back to 0.
  m_nCurrentPage = (m_nCurrentPage + 1) % PREFERENCES_PAGE_COUNT;
  ShowPage(m_nCurrentPage);
  m_listPages.SetCurSel(m_nCurrentPage);
  // Set directly, without UpdateData, so the band shows the new name on the repaint.
  m_strPageName = kPageNames[m_nCurrentPage];
  Invalidate();
  m_listPages.SetFocus();
}

LRESULT CPreferencesDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // Changes to the input panel setting are swallowed, without base processing.
  if (message == WM_SETTINGCHANGE && wParam == SPI_SETSIPINFO) return 0;
  if (message == WM_SETTINGCHANGE && wParam == SETTINGCHANGE_SCREEN_ROTATED) {
    // Only the landscape flag is read again; g_SquareScreen keeps its value. The message then goes
    // on to CDialog::WindowProc.
    g_LandscapeScreen = IsLandscapeScreen();
    LayOut();
  }
  // Left-button presses skip the MFC message map and go straight to DefWindowProc.
  if (message == WM_LBUTTONDOWN) return DefWindowProc(message, wParam, lParam);
  return CDialog::WindowProc(message, wParam, lParam);
}

void CPreferencesDlg::OnActivate(UINT state, CWnd* other, BOOL minimized) {
  CDialog::OnActivate(state, other, minimized);
  // Each later activation, for example after another window has been in front, lays the dialog out
  // again and hides the tray again.
  if (state != WA_INACTIVE && !m_bInitialising && m_hWnd) {
    LayOut();
    ShowTray(FALSE);
  }
}

BOOL CPreferencesDlg::OnEraseBkgnd(CDC*) { return TRUE; }  // OnPaint covers everything

void CPreferencesDlg::OnPaint() {
  CPaintDC screen(this);
  CRect client;
  GetClientRect(&client);
  CDC dc;
  // Everything is drawn into a memory bitmap, and the screen gets it in a single BitBlt.
  dc.CreateCompatibleDC(&screen);
  CBitmap canvas;
  canvas.CreateCompatibleBitmap(&screen, client.Width(), client.Height());
  CBitmap* oldBitmap = dc.SelectObject(&canvas);

  const int s = g_ScreenScale;
  CRect r = client;
  dc.FillSolidRect(&r, g_BorderColors[0]);
  // Two border rings, each s pixels wide, in g_BorderColors[0] and [1], then a white inside.
  r.DeflateRect(s, s);
  dc.FillSolidRect(&r, g_BorderColors[1]);
  r.DeflateRect(s, s);
  dc.FillSolidRect(&r, RGB(255, 255, 255));

  CRect band = Scaled(CurrentLayout().band);
  dc.FillSolidRect(&band, kBandColor);
  dc.SetBkMode(TRANSPARENT);

  CFont pageFont;
  pageFont.CreateFont(13 * s, 0, 0, 0, FW_BOLD, 0, 0, 0, 0, 0, 0, CLEARTYPE_QUALITY, VARIABLE_PITCH | FF_SWISS, L"Tahoma");
  CFont* oldFont = dc.SelectObject(&pageFont);
  dc.SetTextColor(RGB(255, 255, 255));
  CRect nameRect = band;
  // Page name in bold Tahoma, 13*s high, white on the band, inset 5*s.
  nameRect.left += 5 * s;
  dc.DrawText(m_strPageName, &nameRect, DT_LEFT | DT_VCENTER | DT_SINGLELINE);

  CFont titleFont;
  titleFont.CreateFont(16 * s, 0, 0, 0, FW_BOLD, 0, 0, 0, 0, 0, 0, CLEARTYPE_QUALITY, VARIABLE_PITCH | FF_SWISS, L"Tahoma");
  dc.SelectObject(&titleFont);
  dc.SetTextColor(kBandColor);
  // Title strip is the top 26*s pixels, which the layouts' band and list tops start just below.
  CRect titleRect(client.left, client.top, client.right, client.top + 26 * s);
  dc.DrawText(CString(L"Preferences"), &titleRect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  // The old font is put back before the fonts go out of scope; the bitmap is put back after the
  // copy.
  dc.SelectObject(oldFont);

  screen.BitBlt(0, 0, client.Width(), client.Height(), &dc, 0, 0, SRCCOPY);
  dc.SelectObject(oldBitmap);
}

// ---- Confirming ---------------------------------------------------------------------------------

void CPreferencesDlg::ApplyGeneralPage() {
  CPreferencesGeneralDlg& page = m_pageGeneral;
  // The controls are read directly, so this must run before the page is destroyed at the end.
  g_TransparencyLevel = page.m_sliderTransparency.GetPos();
  g_EnableTransparency = IsChecked(page.m_checkTransparency);
  g_HoldDelay = page.m_sliderHoldDelay.GetPos();
  g_HoldEntersShift = IsChecked(page.m_checkHoldShift);
  g_EnableTooltip = IsChecked(page.m_checkTooltip);
  const int row = page.m_comboFixDigits.GetCurSel();
  // With no row chosen, g_FixDigits keeps its value. Text that does not parse as a number gives 0.
  if (row >= 0) {
    CString digits;
    page.m_comboFixDigits.GetLBText(row, digits);
    g_FixDigits = static_cast<BYTE>(wcstol(digits, nullptr, 10));
  }
  page.DestroyWindow();
}

void CPreferencesDlg::ApplyCategoriesPage() {
  CPreferencesCategoriesDlg& page = m_pageCategories;
  g_ScrollCategories = IsChecked(page.m_checkScroll);
  // Row i is position i of g_CategoryOrder, because category moves swap the checks along with the
  // rows.
  for (int i = 0; i < CATEGORY_COUNT; ++i) g_CategoryEnabled[i] = page.m_listCategories.GetCheck(i) ? 1 : 0;
  page.DestroyWindow();
}

void CPreferencesDlg::ApplySoundsPage() {
  CPreferencesSoundsDlg& page = m_pageSounds;
  g_EnableSound = IsChecked(page.m_checkSound);
  const int row = page.m_listSounds.GetCurSel();
  if (row >= 0) {
    CString name;
    page.m_listSounds.GetText(row, name);
    // The list holds bare names, so the extension is added back: "Click" becomes "Click.wav".
    g_SoundFile = name + L".wav";
  }
  page.DestroyWindow();
}

void CPreferencesDlg::ApplySkinsPage() {
  CPreferencesSkinsDlg& page = m_pageSkins;
  const int row = page.m_listSkins.GetCurSel();
  if (row >= 0) {
    CString name;
    page.m_listSkins.GetText(row, name);
    name += L".inf";
    // The comparison ignores case, so choosing the current skin sends nothing. The message is sent
    // synchronously, after g_SkinFile holds the new name.
    if (name.CompareNoCase(g_SkinFile) != 0) {
      g_SkinFile = name;
      HWND main = m_pHost ? m_pHost->GetMainWindow() : nullptr;
      if (main) ::SendMessage(main, WM_SKIN_CHANGED, 0, 0);
    }
  }
  page.DestroyWindow();
}

void CPreferencesDlg::ApplyModesPage() {
  CPreferencesModesDlg& page = m_pageModes;
  page.UpdateData(TRUE);
  CString input;
  if (page.m_comboInput.GetCurSel() >= 0) page.m_comboInput.GetLBText(page.m_comboInput.GetCurSel(), input);
  // An input row other than "String" or "Basic", or a radio value other than 0 or 1, leaves
  // g_InputMode as it is.
  if (input == L"String") {
    g_InputMode = L"String-Standard";
  } else if (input == L"Basic") {
    if (page.m_nRadio == 0) g_InputMode = L"Basic-Standard";
    if (page.m_nRadio == 1) g_InputMode = L"Basic-RPN";
  }
  CString output;
  if (page.m_comboOutput.GetCurSel() >= 0) page.m_comboOutput.GetLBText(page.m_comboOutput.GetCurSel(), output);
  if (m_pHost) {
    m_pHost->ClearDisplayLine();
    // Compared before g_OutputMode is overwritten below. The display line is cleared and the tip
    // and converter pages reset whether or not the output changed.
    if (output != g_OutputMode) {
      m_pHost->PressDisplayButton(kEqualsButtonCode);
      m_pHost->PressDisplayButton(kBackButtonCode);
    }
    m_pHost->ResetTipPage();
    m_pHost->ClearConverterBoxes();
  }
  g_OutputMode = output;
  page.DestroyWindow();
}

void CPreferencesDlg::ApplyButtonsPage() {
  // Destroying the page first is possible because the values come from its member fields, not from
  // its controls.
  m_pageButtons.DestroyWindow();
  g_HoldActionsEnabled = m_pageButtons.m_bEnabled ? 1 : 0;
  for (int i = 0; i < KEY_ACTION_COUNT; ++i) g_KeyActions[i] = m_pageButtons.m_nActions[i];
}

void CPreferencesDlg::SyncInputMode() {
  // With no host, neither the saved slot nor g_InputMode changes.
  if (!m_pHost) return;
  if (g_InputMode == L"String-Standard") {
    m_pHost->SavedInputMode() = L"String-Standard";
    return;
  }
  m_pHost->SavedInputMode() = g_InputMode;
  // Only the calculator modes 0 to 2 run with another input mode.
  if (m_pHost->GetCurrentMode() > 2) g_InputMode = L"String-Standard";
}

void CPreferencesDlg::OnOK() {
  // Every Apply step runs before Save, so the file gets the new values. Each step destroys its own
  // page.
  ApplyGeneralPage();
  ApplyCategoriesPage();
  ApplySoundsPage();
  ApplySkinsPage();
  ApplyModesPage();
  ApplyButtonsPage();
  m_engine.Save();
  if (m_pHost) {
    // Sent only after the save, and only to windows that exist.
    for (HWND page : {m_pHost->GetDatePageWindow(), m_pHost->GetBiorythmPageWindow()})
      if (page && ::IsWindow(page)) ::SendMessage(page, WM_DATE_FORMAT_CHANGED, 0, 0);
  }
  SyncInputMode();
  ShowTray(TRUE);
  EndDialog(IDOK);
}

void CPreferencesDlg::DestroyPages() {
  for (int i = 0; i < PREFERENCES_PAGE_COUNT; ++i) Page(i)->DestroyWindow();
}

void CPreferencesDlg::OnCancel() {
  DestroyPages();
  // The reload may have brought back a stored input mode the shown mode cannot run with.
  SyncInputMode();
  ShowTray(TRUE);
  EndDialog(IDCANCEL);
}
