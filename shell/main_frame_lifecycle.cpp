// The main frame's life: construction with the geometry of the screen shape, creation (settings,
// skin, display, hot keys, full screen, macros, last mode), activation, the private messages it
// answers, and closing, which writes the macros, the last mode and the settings back.
#include "common/app_environment.h"
#include "common/quorven_list_box.h"
#include "common/settings.h"
#include "engine/engine.h"
#include "platform/mfc/app.h"
#include "platform/shell/shell.h"
#include "shell/frame_helpers.h"
#include "shell/main_frame.h"
#include "pages/finance/currency_data_dlg.h"
#include "pages/math/list_matrix_dlg.h"
#include "pages/math/statistic_data_dlg.h"
#include "shell/preferences_dlg.h"

namespace {

// The arrow keys the frame captures, each under a hot-key id equal to its key code.
constexpr UINT kArrowKeys[] = {VK_LEFT, VK_UP, VK_RIGHT, VK_DOWN};

CRect Scaled(int left, int top, int right, int bottom) {
  const int s = g_ScreenScale;
  return CRect(left * s, top * s, right * s, bottom * s);
}

}  // namespace

CMainFrame* GetMainFrame() {
  CWinApp* app = AfxGetApp();
  if (!app || !app->m_pMainWnd) return nullptr;
  return dynamic_cast<CMainFrame*>(app->m_pMainWnd);
}

CMainFrame::CMainFrame() {
  g_ToolsPanelOpen = FALSE;
  m_nFormulaSize = g_VgaScreen ? 7 : 4;
  m_wndLED.SetFrameLink(this);
  m_wndToolsPanel.SetHost(this);
  ComputeGeometry(g_LandscapeScreen);
}

CMainFrame::~CMainFrame() {
  // The keyboards must not keep drawing from an image that goes with the frame.
  if (GetKeyboardFaceImage() == &m_bufSmallButtons) SetKeyboardFaceImage(nullptr);
  // Objects made on demand normally go at close; a frame destroyed another way lets go of them
  // here so that nothing outlives it.
  CloseChart();
  delete m_pPopupList;
  m_pPopupList = nullptr;
  delete m_pListMatrixDlg;
  m_pListMatrixDlg = nullptr;
  CloseStatisticsPage();
  CloseCurrencyEditor();
}

void CMainFrame::ComputeGeometry(BOOL landscape) {
  m_rcFunctionKeys = Scaled(3, 54, 237, 138);
  m_rcNumberKeys = g_SquareScreen ? Scaled(3, 138, 238, 242) : Scaled(3, 139, 238, 291);
  m_rcFunctionKeysLandscape = Scaled(4, 25, 316, 106);
  m_rcNumberKeysLandscape = Scaled(3, 106, 318, 214);
  ComputeFormulaButtons(landscape);
}

void CMainFrame::ComputeFormulaButtons(BOOL landscape) {
  const int s = g_ScreenScale;
  // On a landscape screen the buttons stand in the grid's second row.
  const int top = landscape ? m_rcFunctionKeysLandscape.top + LANDSCAPE_FUNCTION_CELL_HEIGHT * s : m_rcFunctionKeys.top;
  const int right = landscape ? m_rcFunctionKeysLandscape.right : m_rcFunctionKeys.right;
  // The 3-pixel insets stay unscaled.
  m_rcFormulaSizeUp = CRect(right - 3 - 14 * s, top + 3, right - 3, top + 3 + 14 * s);
  m_rcFormulaSizeDown = m_rcFormulaSizeUp;
  m_rcFormulaSizeDown.OffsetRect(0, 14 * s);
}

CRect CMainFrame::DisplayRect() const {
  return g_LandscapeScreen ? Scaled(3, 1, 237, 52) : Scaled(3, 3, 237, 53);
}

CRect CMainFrame::PageArea() const {
  if (!g_LandscapeScreen) return m_rcFunctionKeys;
  CRect area = m_rcFunctionKeysLandscape;
  area.top += 27 * g_ScreenScale;
  return area;
}

CRect CMainFrame::TipRect() const {
  return g_LandscapeScreen ? Scaled(3, 1, 316, 106) : Scaled(3, 3, 237, 138);
}

CRect CMainFrame::BiorythmRect() const {
  CRect client;
  GetClientRect(&client);
  if (!g_SquareScreen) client.bottom -= 26 * g_ScreenScale;
  return client;
}

BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs) {
  if (!CFrameWnd::PreCreateWindow(cs)) return FALSE;
  cs.lpszClass = L"TALLIX";
  return TRUE;
}

int CMainFrame::OnCreate(LPCREATESTRUCT cs) {
  if (CFrameWnd::OnCreate(cs) == -1) return -1;
  CPreferencesEngine().Load();
  if (m_nStartMode >= 0) g_LastPage = m_nStartMode;  // the start option outranks the stored mode
  // A skin that is gone or not whole never keeps the program from starting: the default skin
  // stands in for it. Only a program folder without even that one cannot start.
  UseUsableSkin();
  if (!LoadSkin()) return -1;

  // The display's class takes no double clicks: a quick second tap on it is a tap like the first.
  if (!CreatePageWindow(m_wndLED, L"LED", DisplayRect(), this, LED_CONTROL_ID)) return -1;

  ReadSkinBorderColors();
  ApplySkinBitmaps();

  HOTKEY_GRABBER_STRUCT grabber;
  InitHotKeyGrabber(grabber);
  for (UINT vk : kArrowKeys) GrabHotKey(grabber, m_hWnd, static_cast<int>(vk), vk);

  SetFullScreen();
  m_bSuppressFullScreen = FALSE;

  CString folder;
  if (GetAppPath(folder)) m_MacroData.LoadFolder(folder);
  for (int i = 0; i < m_MacroData.GetCount(); ++i)
    m_wndLED.m_wndVisualHelp.m_arrSignatures.push_back(MacroTipEntry(m_MacroData[i]));

  ZeroAllVariables();
  m_strSavedInputMode = g_InputMode;
  SetMode(g_LastPage);
  SetTimer(TIMER_FULLSCREEN, FULLSCREEN_DELAY_MS);
  m_wndLED.OnButton(BTN_CLEAR);
  ShowCurrentMacroAgain();
  FreeHotKeyGrabber(grabber);
  return 0;
}

void CMainFrame::OnDestroy() { CFrameWnd::OnDestroy(); }

void CMainFrame::OnActivate(UINT state, CWnd* other, BOOL minimized) {
  CFrameWnd::OnActivate(state, other, minimized);
  if ((state == WA_ACTIVE || state == WA_CLICKACTIVE) && !m_bSuppressFullScreen) SetFullScreen();
}

BOOL CMainFrame::OnEraseBkgnd(CDC* /*dc*/) {
  m_bFullRepaint = TRUE;
  return TRUE;
}

LRESULT CMainFrame::SetFullScreen() {
  if (HWND bar = SHFindMenuBar(m_hWnd)) ::ShowWindow(bar, SW_HIDE);
  const int s = g_ScreenScale;
  if (g_SquareScreen) {
    SHFullScreen(m_hWnd, SHFS_HIDETASKBAR | SHFS_HIDESIPBUTTON | SHFS_HIDESTARTICON);
    MoveWindow(0, -2 * s, 240 * s, 242 * s, FALSE);
  } else if (g_LandscapeScreen) {
    SHFullScreen(m_hWnd, SHFS_HIDESIPBUTTON);
    MoveWindow(0, 26 * s, 320 * s, 240 * s, FALSE);
  } else {
    SHFullScreen(m_hWnd, SHFS_HIDESIPBUTTON);
    MoveWindow(0, 26 * s, 240 * s, 320 * s, FALSE);
  }
  return 1;
}

void CMainFrame::InitHotKeyGrabber(HOTKEY_GRABBER_STRUCT& grabber) { grabber.ready = true; }

BOOL CMainFrame::GrabHotKey(HOTKEY_GRABBER_STRUCT& grabber, HWND hwnd, int id, UINT vk) {
  if (!grabber.ready) return FALSE;
  // A key still held by an earlier registration of ours is freed first.
  ::UnregisterHotKey(hwnd, id);
  return ::RegisterHotKey(hwnd, id, MOD_WIN, vk);
}

void CMainFrame::FreeHotKeyGrabber(HOTKEY_GRABBER_STRUCT& grabber) { grabber.ready = false; }

LRESULT CMainFrame::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SYSKEYUP:
      SendMessage(WM_KEYUP, wParam, lParam);
      return 1;
    case WM_TOGGLE_TOOLS_PANEL:
      ToggleToolsPanel();
      break;  // then the default processing
    case WM_CLOSE_POPUP_LIST:
      return ClosePopupList();
    case WM_LIST_SELECT:
      return OnListSelect(wParam, lParam);
    case WM_LIST_KILLFOCUS:
      return 1;
    case WM_LIST_BUTTON:
      return OnListButton(wParam, lParam);
    case WM_DISPLAY_TOGGLE_FORMULA:
      return OnDisplayToggleFormula();
    case WM_DISPLAY_REFORMAT:
      return ReformatResult();
    case WM_DISPLAY_CYCLE_BASE:
      return CycleBase();
    case WM_SOFTKEY_COMMAND:
      return OnSoftkeyCommand(wParam, lParam);
    case WM_KEYBOARD_FUNCTION:
      return OnKeyboardFunction(wParam, lParam);
    case WM_SKIN_CHANGED:
      return OnSkinChanged(wParam, lParam);
    case WM_CHILD_DIALOG_CLOSED:
      return OnChildDialogClosed();
    case WM_CHILD_DIALOG_OPENED:
      return SetFullScreen();
    default:
      break;
  }
  return CFrameWnd::WindowProc(message, wParam, lParam);
}

void CMainFrame::OnClose() {
  // The macros go into one file; the files they came from are deleted only once it is written.
  CString folder;
  if (GetAppPath(folder)) m_MacroData.SaveFolder(folder);
  for (UINT vk : kArrowKeys) ::UnregisterHotKey(m_hWnd, static_cast<int>(vk));
  CloseMatrixPage();
  ClosePopupList();
  CloseStatisticsPage();
  CloseCurrencyEditor();
  g_LastPage = m_nMode;
  g_InputMode = m_strSavedInputMode;
  CPreferencesEngine().Save();
  CloseChart();
  CFrameWnd::OnClose();
}

// ---- IPreferencesHost and IToolsPanelHost ----

// The key-driven calculation goes with the line it showed: an answer or an operand kept in the key
// evaluator would go on unseen (the input mode may have changed too, and RPN and immediate
// execution read the evaluator's stack differently), and "=" would repeat an operation the line
// no longer shows.
void CMainFrame::ClearDisplayLine() {
  m_wndLED.ClearLine();
  m_wndLED.EndKeyCalculation();
  m_wndLED.Invalidate(FALSE);
  m_bDisplayLineCleared = TRUE;
}

void CMainFrame::ShowCurrentMacroAgain() {
  if (m_nMode == MODE_MACROS && HasWindow(MacroPage())) MacroPage()->ShowMacro(MacroPage()->m_strCurrentName);
}

void CMainFrame::PressDisplayButton(int buttonCode) { m_wndLED.OnButton(buttonCode); }

void CMainFrame::ReleaseToolsKey() {
  g_FunctionKeyStatesPortrait[0][0] = 2;
  g_FunctionKeyStatesLandscape[1][0] = 2;
  Invalidate(TRUE);
}

void CMainFrame::RunPreferences() {
  m_bDisplayLineCleared = FALSE;
  CPreferencesDlg dialog(this, this);
  dialog.DoModal();
  // Confirmed preferences empty the line; the macro page's formula comes back on it.
  if (m_bDisplayLineCleared) ShowCurrentMacroAgain();
}
