// The mode switch and the pages: which page each mode shows, which window gets the tool keys,
// the input mode the calculator modes keep aside, re-layout on a screen turn, and the pages and
// popups made on demand.
#include "common/app_environment.h"
#include "common/quorven_list_box.h"
#include "common/settings.h"
#include "engine/engine.h"
#include "pages/finance/currency_data_dlg.h"
#include "pages/math/bar_chart.h"
#include "pages/math/list_matrix_dlg.h"
#include "pages/math/statistic_data_dlg.h"
#include "shell/main_frame.h"

namespace {

// The modes whose entry puts the keypad focus back on the pad's "C" key.
bool ResetsFocus(int mode) {
  switch (mode) {
    case MODE_ARITHMETIC: case MODE_TRIGONOMETRY: case MODE_BASE_CONVERSION: case MODE_TIP:
    case MODE_UNIT_CONVERTER: case MODE_CURRENCY_CONVERTER: case MODE_CONSTANTS:
      return true;
    default:
      return false;
  }
}

// The modes that show the display over the keypads.
bool ShowsDisplay(int mode) {
  // Rests on the order of the mode values: every mode from MODE_ARITHMETIC through MODE_FINANCE
  // counts, so a mode placed inside that range shows the display too.
  return (mode >= MODE_ARITHMETIC && mode <= MODE_FINANCE) || mode == MODE_CONSTANTS || mode == MODE_MACROS;
}

// Modes the macro editor keeps the user out of.
bool RefusedWhileEditing(int mode) { return mode >= MODE_BASE_CONVERSION && mode <= MODE_BIORYTHM; }

// Arithmetic through base conversion. SetMode keeps the user's input mode only for these; every
// other mode runs under kStringStandard.
bool IsCalculatorMode(int mode) { return mode >= MODE_ARITHMETIC && mode <= MODE_BASE_CONVERSION; }

// The pages that work out their amounts with the key evaluator.
bool UsesKeyEvaluator(int mode) { return mode == MODE_UNIT_CONVERTER || mode == MODE_CURRENCY_CONVERTER; }

// The input mode forced on while a non-calculator mode is up. CycleBase reads the display's
// expression only under this mode.
const wchar_t kStringStandard[] = L"String-Standard";

}  // namespace

// A request for the mode already shown returns at once, so it neither resets the focus nor reopens
// the page.
void CMainFrame::SetMode(int nMode) {
  if (nMode == m_nMode) return;
  // The focus goes back to the "C" key even when the switch is refused below.
  if (ResetsFocus(nMode)) m_dwFocus = FOCUS_CLEAR_KEY;
  // Values outside the mode table are dropped here; ResetsFocus above returns false for them
  // anyway.
  if (nMode < 0 || nMode >= MODE_COUNT) return;
  // While a macro is being edited, a mode from base conversion through biorythm is refused and the
  // current mode stays.
  if (g_MacroEditing && RefusedWhileEditing(nMode)) return;

  const int oldMode = m_nMode;
  // Entering or leaving base conversion always clears the display, so no line or result crosses
  // between base conversion and the other modes.
  if (oldMode == MODE_BASE_CONVERSION || nMode == MODE_BASE_CONVERSION) m_wndLED.OnButton(BTN_CLEAR);
  // The range check above keeps the value below MODE_COUNT before it is narrowed to a BYTE.
  m_nMode = static_cast<BYTE>(nMode);
  // The tool-key target is set again only by OpenPageOfMode, for the tip page and the two
  // converters; every other mode leaves it null.
  m_hToolKeyTarget = nullptr;
  // A press or release begun on the old page must not carry over into the new one.
  m_bCellReleased = m_bCellPressed = FALSE;
  // During macro editing the display keeps its own mode, so the line being edited is not switched
  // away.
  if (m_wndLED.m_hWnd && !g_MacroEditing) {
    m_wndLED.SetMode(nMode);
    m_wndLED.Invalidate(FALSE);
  }
  // Only modes up to MODE_FINANCE have a font strip; m_strModeFontsPath is indexed by the mode.
  if (nMode <= MODE_FINANCE) LoadModeFonts(nMode);

  // Open and close are paired for every mode switch. The open functions return early when the page
  // exists, so a repeated open makes no second page.
  if (nMode == MODE_STATISTICS) {
    OpenStatisticsPage();
  } else {
    CloseStatisticsPage();
  }
  if (nMode == MODE_MATRIX) {
    OpenMatrixPage();
  } else {
    CloseMatrixPage();
  }
  if (m_pPopupList && m_pPopupList->m_hWnd) ClosePopupList();
  // The old mode's pages go before OpenPageOfMode makes the new one.
  CloseOtherPages(nMode);
  // The converters' calculator is emptied when they start (below) and when they are left, so that
  // each visit starts afresh.
  if (UsesKeyEvaluator(oldMode)) m_wndConverter.ResetCalculator();

  if (ShowsDisplay(nMode)) {
    if (m_wndLED.m_hWnd && !m_wndLED.IsWindowVisible()) m_wndLED.ShowWindow(SW_SHOW);
    m_wndLED.SetFocus();
  }
  // This may hide the display again: the tip page, the unit and currency converters, the solver,
  // the graph and the date page all cover it.
  OpenPageOfMode(nMode);

  // Only the calculator modes run with the user's input mode; every other mode types whole
  // expressions.
  if (IsCalculatorMode(nMode) && !IsCalculatorMode(oldMode)) {
    g_InputMode = m_strSavedInputMode;
  } else if (!IsCalculatorMode(nMode) && IsCalculatorMode(oldMode)) {
    m_strSavedInputMode = g_InputMode;
    g_InputMode = kStringStandard;
  }
  m_wndLED.ValidateIndicatorFocus();
  // Everything the frame draws may change with the mode: the function grid and its labels, the
  // corner caption's place, the converters' logo.
  Invalidate(FALSE);
}

// An empty path leaves the previously loaded font image in place.
void CMainFrame::LoadModeFonts(int nMode) {
  if (nMode < 0 || nMode > MODE_FINANCE) return;
  if (!m_strModeFontsPath[nMode].IsEmpty()) m_bufModeFonts.LoadPng(m_strModeFontsPath[nMode]);
}

// Only one statistics page exists. If creation fails, the object is deleted and the pointer
// cleared, so the next entry into the mode tries again.
void CMainFrame::OpenStatisticsPage() {
  if (m_pStatisticDataDlg) return;
  m_pStatisticDataDlg = new CQuorvenCalStatisticDataDlg(nullptr);
  if (!m_pStatisticDataDlg->Create(this)) {
    delete m_pStatisticDataDlg;
    m_pStatisticDataDlg = nullptr;
    return;
  }
  // Full screen is asserted again once the dialog exists, as the WM_CHILD_DIALOG_OPENED handler
  // also does.
  SetFullScreen();
  m_wndLED.SetFocus();
}

void CMainFrame::OpenMatrixPage() {
  if (m_pListMatrixDlg) return;
  m_pListMatrixDlg = new CListMatrixDlg(nullptr);
  if (!m_pListMatrixDlg->Create(this)) {
    delete m_pListMatrixDlg;
    m_pListMatrixDlg = nullptr;
    return;
  }
  // The page is shown with its number pad ("Edit Matrix..." in the matrix list, a matrix result)
  // and hidden with it. Shown from the start it would cover the calculator's pad, and the list
  // would offer no way to the pad and its "New matrix".
  m_pListMatrixDlg->ShowWindow(SW_HIDE);
  SetFullScreen();
  m_wndLED.SetFocus();
}

// Every page window not belonging to nMode is closed. The unit, currency and constants modes share
// m_wndConverter, so IsConverterMode keeps it for all three.
void CMainFrame::CloseOtherPages(int nMode) {
  if (nMode != MODE_BIORYTHM && m_wndBiorythm.m_hWnd) m_wndBiorythm.SendMessage(WM_CLOSE);
  if (!IsConverterMode(nMode) && m_wndConverter.m_hWnd)
    m_wndConverter.SendMessage(WM_CLOSE);
  if (nMode != MODE_TIP && m_wndTip.m_hWnd) m_wndTip.SendMessage(WM_CLOSE);
  if (nMode != MODE_MACROS && m_wndMacro.m_hWnd) {
    // A macro being edited keeps its page (hidden) until the editing ends.
    if (g_MacroEditing) {
      if (m_wndMacro.IsWindowVisible()) m_wndMacro.ShowWindow(SW_HIDE);
      m_wndMacro.m_editName.SetActive(FALSE);
    } else {
      m_wndMacro.SendMessage(WM_CLOSE);
    }
    // The macro keyboard goes whenever the macro page is left, whether or not editing goes on.
    if (m_wndKeyboard.m_hWnd) m_wndKeyboard.DestroyWindow();
  }
}

// The name argument becomes the window text. The class is registered with horizontal and vertical
// redraw and a white background; AfxRegisterWndClass hands back the same class for the same
// arguments.
BOOL CMainFrame::CreatePageWindow(CWnd& page, LPCTSTR name, const CRect& rect, CWnd* parent, UINT id) {
  LPCTSTR pageClass = AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW, nullptr,
                                          static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)), nullptr);
  return page.CreateEx(0, pageClass, name, WS_CHILD | WS_VISIBLE, rect, parent, id);
}

// The switch handles the pages that are kept once made. The solver, graph and date/time pages
// after it are destroyed whenever their mode is left.
void CMainFrame::OpenPageOfMode(int nMode) {
  switch (nMode) {
    case MODE_TIP:
      // The tip window is made on the first visit only, and its layout is computed then; later
      // visits reuse it.
      if (!m_wndTip.m_hWnd && CreatePageWindow(m_wndTip, L"QuorvenCalWndTip", TipRect(), this, TIP_PAGE_ID)) {
        m_wndTip.RecalcLayout();
      }
      m_hToolKeyTarget = m_wndTip.m_hWnd;
      if (m_wndLED.m_hWnd) m_wndLED.ShowWindow(SW_HIDE);
      break;
    case MODE_UNIT_CONVERTER:
    case MODE_CURRENCY_CONVERTER:
    case MODE_CONSTANTS:
      if (!m_wndConverter.m_hWnd)
        CreatePageWindow(m_wndConverter, L"QuorvenCalWndTip", PageArea(), this, CONVERTER_PAGE_ID);
      // Constants restores the converter's own constants submode and leaves the display up. Only
      // the two converters take the tool keys, hide the display and start with an emptied
      // calculator.
      if (nMode == MODE_CONSTANTS) {
        m_wndConverter.SetMode(m_wndConverter.m_nConstantsMode);
      } else {
        m_hToolKeyTarget = m_wndConverter.m_hWnd;
        m_wndConverter.SetMode(nMode == MODE_UNIT_CONVERTER ? CONVERTER_MODE_UNITS : CONVERTER_MODE_CURRENCY);
        if (m_wndLED.m_hWnd) m_wndLED.ShowWindow(SW_HIDE);
        m_wndConverter.ResetCalculator();
      }
      break;
    case MODE_BIORYTHM:
      if (!m_wndBiorythm.m_hWnd &&
          CreatePageWindow(m_wndBiorythm, L"QuorvenCalBiorythmWnd", BiorythmRect(), this, BIORYTHM_PAGE_ID)) {
        // Brought to the top and shown at once, over the full client area that BiorythmRect gives.
        m_wndBiorythm.SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
      }
      break;
    case MODE_MACROS:
      if (!m_wndMacro.m_hWnd) {
        CreatePageWindow(m_wndMacro, L"QuorvenCalWndTip", PageArea(), this, MACRO_PAGE_ID);
      } else {
        m_wndMacro.ShowWindow(SW_SHOW);
      }
      break;
    default:
      break;
  }

  // SetMode returns early for an unchanged mode, so the solver is opened once per entry into the
  // mode.
  if (nMode == MODE_EQUATION_SOLVER) {
    OpenSolverPage();
    if (m_wndLED.m_hWnd) m_wndLED.ShowWindow(SW_HIDE);
  } else if (m_wndSolver.m_hWnd) {
    m_wndSolver.DestroyWindow();
  }
  if (nMode == MODE_FUNCTION_GRAPH) {
    // The display is hidden only when the graph window is made here.
    if (!m_wndGraph.m_hWnd) {
      OpenGraphPage();
      if (m_wndLED.m_hWnd) m_wndLED.ShowWindow(SW_HIDE);
    }
  } else if (m_wndGraph.m_hWnd) {
    m_wndGraph.DestroyWindow();
  }
  // Both pages are made, and the date page is the one shown first.
  if (nMode == MODE_DATE_TIME) {
    OpenTimePage();
    OpenDatePage();
    if (m_wndTime.m_hWnd) m_wndTime.ShowWindow(SW_HIDE);
    if (m_wndDate.m_hWnd) m_wndDate.ShowWindow(SW_SHOW);
    if (m_wndLED.m_hWnd) m_wndLED.ShowWindow(SW_HIDE);
  } else {
    if (m_wndTime.m_hWnd) m_wndTime.DestroyWindow();
    if (m_wndDate.m_hWnd) m_wndDate.DestroyWindow();
  }
}

// Each existing page is moved to its rectangle for the current shape. The converter, macro page
// and number pad share PageArea.
void CMainFrame::LayoutPages() {
  const BOOL landscape = IsLandscapeScreen();
  const int s = g_ScreenScale;
  const CRect area = PageArea();
  if (m_wndConverter.m_hWnd) {
    m_wndConverter.MoveWindow(&area);
    m_wndConverter.RecalcLayout();
  }
  if (m_wndMacro.m_hWnd) {
    m_wndMacro.MoveWindow(&area);
    m_wndMacro.RecalcLayout();
  }
  if (m_wndTip.m_hWnd) {
    const CRect tip = TipRect();
    m_wndTip.MoveWindow(&tip);
    m_wndTip.RecalcLayout();
  }
  if (m_wndBiorythm.m_hWnd) {
    const CRect biorythm = BiorythmRect();
    m_wndBiorythm.MoveWindow(&biorythm);
    m_wndBiorythm.RecalcLayout();
  }
  if (m_wndNumberKeyboard.m_hWnd) {
    m_wndNumberKeyboard.MoveWindow(&area);
    m_wndNumberKeyboard.UpdateLayout();
  }
  if (m_pListMatrixDlg && m_pListMatrixDlg->m_hWnd) m_pListMatrixDlg->RecalcLayout();
  if (m_pStatisticDataDlg && m_pStatisticDataDlg->m_hWnd) m_pStatisticDataDlg->RecalcLayout();
  if (m_pCurrencyDataDlg && m_pCurrencyDataDlg->m_hWnd) m_pCurrencyDataDlg->RecalcLayout();
  if (m_wndLED.m_hWnd) {
    const CRect display = DisplayRect();
    m_wndLED.MoveWindow(&display);
  }
  if (m_wndKeyboard.m_hWnd) {
    CRect client;
    GetClientRect(&client);
    CRect rect;
    // Example with a scale of 1: on a non-square portrait screen the keyboard spans bottom−181 to
    // bottom−29 (152 high). In landscape it spans bottom−134 to bottom−26. On a square screen it
    // takes the last 140 pixels.
    if (landscape) {
      rect = CRect(client.left + 3, client.bottom - 26 * s - 108 * s, client.right - 2, client.bottom - 26 * s);
    } else if (g_SquareScreen) {
      rect = CRect(client.left + 3, client.bottom - 140 * s, client.right - 3, client.bottom);
    } else {
      rect = CRect(client.left + 3, client.bottom - 29 * s - 152 * s, client.right - 3, client.bottom - 29 * s);
    }
    m_wndKeyboard.MoveWindow(&rect);
  }
  ComputeFormulaButtons(landscape);
}

// g_LandscapeScreen is updated before SetFullScreen and LayoutPages, because DisplayRect, PageArea
// and TipRect read it.
void CMainFrame::OnScreenRotated() {
  ClosePopupList();
  g_LandscapeScreen = IsLandscapeScreen();
  SetFullScreen();
  LayoutPages();
  // The formula view is destroyed rather than moved; ToggleFormulaView makes it again from
  // FormulaViewRect for the new shape.
  if (m_wndExprRender.m_hWnd) {
    m_wndExprRender.DestroyWindow();
    m_bFormulaShown = FALSE;
  }
  CloseChart();
  if (m_wndTime.m_hWnd) {
    // The time and date pages take the button tables for the new orientation before their layout
    // is redone.
    GiveKeypadTables(m_wndTime, false);
    m_wndTime.RecalcLayout();
  }
  if (m_wndDate.m_hWnd) {
    GiveKeypadTables(m_wndDate, true);
    m_wndDate.RecalcLayout();
  }
  if (m_wndGraph.m_hWnd) m_wndGraph.Replot();
  if (m_wndSolver.m_hWnd) m_wndSolver.OnParentResize();
  // The full-screen move repaints nothing, and the turned frame has uncovered parts that were
  // never drawn: everything is painted anew for the new shape.
  RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
  // Last: the translucent panel shows what the frame has become.
  m_wndToolsPanel.OnScreenTurned();
}

// ---- Date, time, solver and grapher pages ----

void CMainFrame::GiveKeypadTables(CKeypadPageWnd& page, bool datePage) {
  // An orientation outside the tables falls back to the first table.
  int orientation = GetScreenOrientation();
  if (orientation < 0 || orientation >= KEYPAD_ORIENTATION_COUNT) orientation = 0;
  if (datePage) {
    ScaleButtonRects(g_DateWndButtonRects[orientation], DATE_WND_BUTTON_COUNT, g_ScreenScale, m_rcDateButtons);
    page.SetButtonRects(m_rcDateButtons);
    page.SetButtonFaces(g_DateWndButtonFaces);
    page.SetButtonCounts(18, 11);
    page.SetButtonIcons(g_DateWndButtonIcons);
  } else {
    ScaleButtonRects(g_TimeWndButtonRects[orientation], TIME_WND_BUTTON_COUNT, g_ScreenScale, m_rcTimeButtons);
    page.SetButtonRects(m_rcTimeButtons);
    page.SetButtonFaces(g_TimeWndButtonFaces);
    page.SetButtonCounts(16, 11);
    page.SetButtonIcons(g_TimeWndButtonIcons);
  }
}

BOOL CMainFrame::LoadKeypadPageImages(CKeypadPageWnd& page) {
  CString smallButtons, logo, numberKeyboard, dateTime;
  GetSkinImagePath(&smallButtons, L"SmallButtons", g_SkinFile);
  GetSkinImagePath(&logo, L"Logo", g_SkinFile);
  GetSkinImagePath(&numberKeyboard, L"NumberKeyboard", g_SkinFile);
  GetSkinImagePath(&dateTime, L"DateTime", g_SkinFile);
  return page.LoadImages(smallButtons, logo, numberKeyboard, dateTime);
}

// OpenPageOfMode ignores this result, so a failed image load simply leaves the mode without its
// page.
BOOL CMainFrame::OpenKeypadPage(CKeypadPageWnd& page, bool datePage) {
  // A page whose images do not load is not made; its mode then shows no page.
  if (!LoadKeypadPageImages(page)) return TRUE;
  // Tables and colours are given before Create, so the page has them when its window is made.
  GiveKeypadTables(page, datePage);
  GivePageColors(page);
  return page.Create(this);
}

void CMainFrame::GivePageColors(CKeypadPageWnd& page) const {
  page.SetBackColor(m_crBackground);
  page.SetFrameColor(g_BorderColors[0]);
  page.SetInnerFrameColor(g_BorderColors[1]);
}

void CMainFrame::GivePageColors(CEquationsSolverWnd& page) const {
  page.SetBkColor(m_crBackground);
  page.SetPanelColor(g_BorderColors[0]);
}

void CMainFrame::GivePageColors(CGraphWnd& page) const {
  page.SetBkColor(m_crBackground);
  page.SetPanelColor(g_BorderColors[0]);
  page.SetBorderColor(g_BorderColors[1]);
}

BOOL CMainFrame::OpenTimePage() { return OpenKeypadPage(m_wndTime, false); }

BOOL CMainFrame::OpenDatePage() { return OpenKeypadPage(m_wndDate, true); }

BOOL CMainFrame::LoadSolverImages() {
  CString logo, smallButtons, numberKeyboard, functions, largeFonts;
  GetSkinImagePath(&logo, L"Logo", g_SkinFile);
  GetSkinImagePath(&smallButtons, L"SmallButtons", g_SkinFile);
  GetSkinImagePath(&numberKeyboard, L"NumberKeyboard", g_SkinFile);
  GetSkinImagePath(&functions, L"NumberKeyboardFunctions", g_SkinFile);
  GetSkinImagePath(&largeFonts, L"LargeFonts", g_SkinFile);
  return m_wndSolver.LoadImages(logo, smallButtons, numberKeyboard, functions, largeFonts);
}

BOOL CMainFrame::OpenSolverPage() {
  // Same order as the keypad pages: images, then layout and colours, then the window.
  if (!LoadSolverImages()) return TRUE;
  m_wndSolver.RecalcLayout();
  GivePageColors(m_wndSolver);
  return m_wndSolver.Create(this);
}

BOOL CMainFrame::LoadGraphImages() {
  CString smallButtons, logo, numberKeyboard, smallFonts, arithmetic, geometry, operators;
  GetSkinImagePath(&smallButtons, L"SmallButtons", g_SkinFile);
  GetSkinImagePath(&logo, L"Logo", g_SkinFile);
  GetSkinImagePath(&numberKeyboard, L"NumberKeyboard", g_SkinFile);
  GetSkinImagePath(&smallFonts, L"SmallFonts", g_SkinFile);
  GetSkinImagePath(&arithmetic, L"SmallFontsArithmetic", g_SkinFile);
  GetSkinImagePath(&geometry, L"SmallFontsGeonometry", g_SkinFile);
  GetSkinImagePath(&operators, L"GraphOperators", g_SkinFile);
  return m_wndGraph.LoadImages(smallButtons, logo, numberKeyboard, smallFonts, arithmetic, geometry, operators);
}

BOOL CMainFrame::OpenGraphPage() {
  if (!LoadGraphImages()) return TRUE;
  m_wndGraph.RecalcLayout();
  GivePageColors(m_wndGraph);
  return m_wndGraph.Create(this);
}

// ---- Panels, pads, dialogs and popups ----

void CMainFrame::ToggleToolsPanel() { m_wndToolsPanel.Toggle(this); }

// Works only while the matrix page exists. The page is shown on every call, but the pad is made
// only once; its three function icons are set before it is created.
void CMainFrame::ShowNumberKeyboard() {
  if (!m_pListMatrixDlg || !m_pListMatrixDlg->m_hWnd) return;
  m_pListMatrixDlg->ShowWindow(SW_SHOW);
  if (m_wndNumberKeyboard.m_hWnd) return;
  m_wndNumberKeyboard.SetMode(0);
  m_wndNumberKeyboard.m_FunctionIcons[0] = 0;
  m_wndNumberKeyboard.m_FunctionIcons[1] = 1;
  m_wndNumberKeyboard.m_FunctionIcons[2] = 2;
  if (!m_wndNumberKeyboard.Create(nullptr, L"QuorvenCalNumberKeyboardWnd", WS_CHILD | WS_VISIBLE, PageArea(), this,
                                  NUMBER_PAD_ID))
    MessageBox(L"Error Create Keyboard");
}

// One editor at a time. The table is handed over before Create, and a failed Create deletes the
// editor and clears the pointer.
void CMainFrame::OpenCurrencyEditor(CUnitConvert* table) {
  if (m_pCurrencyDataDlg) return;
  m_pCurrencyDataDlg = new CQuorvenCalCurrencyDataDlg;
  m_pCurrencyDataDlg->SetData(table);
  if (!m_pCurrencyDataDlg->Create(CURRENCY_EDITOR_TEMPLATE, this)) {
    delete m_pCurrencyDataDlg;
    m_pCurrencyDataDlg = nullptr;
  }
}

// The pointer is cleared before the window goes, so code reached during DestroyWindow finds no
// editor and cannot close it a second time.
void CMainFrame::CloseCurrencyEditor() {
  if (!m_pCurrencyDataDlg) return;
  CQuorvenCalCurrencyDataDlg* editor = m_pCurrencyDataDlg;
  m_pCurrencyDataDlg = nullptr;
  if (editor->m_hWnd) editor->DestroyWindow();
  delete editor;
}

// Returns TRUE only when a page window was destroyed here.
BOOL CMainFrame::CloseMatrixPage() {
  if (!m_pListMatrixDlg || !m_pListMatrixDlg->m_hWnd) return FALSE;
  CListMatrixDlg* page = m_pListMatrixDlg;
  m_pListMatrixDlg = nullptr;
  page->DestroyWindow();  // the page writes its matrix file as it goes
  delete page;
  return TRUE;
}

// Always returns 1, the answer to WM_CLOSE_POPUP_LIST, whether or not a list was open.
LRESULT CMainFrame::ClosePopupList() {
  if (m_pPopupList && m_pPopupList->m_hWnd) {
    CQuorvenListBox* list = m_pPopupList;
    m_pPopupList = nullptr;
    list->DestroyWindow();
    delete list;
  }
  return 1;
}

// The frame takes ownership of the list. With no frame, the list is destroyed and deleted at once.
// A different list already held is closed first, while handing over the same list again keeps it.
void GiveFramePopupList(CQuorvenListBox* list) {
  CMainFrame* frame = GetMainFrame();
  if (frame == nullptr) {
    if (list != nullptr) {
      list->DestroyWindow();
      delete list;
    }
    return;
  }
  if (frame->m_pPopupList != nullptr && frame->m_pPopupList != list) frame->ClosePopupList();
  frame->m_pPopupList = list;
}

// The chart goes even when no statistics page is open.
void CMainFrame::CloseStatisticsPage() {
  if (m_pStatisticDataDlg) {
    CQuorvenCalStatisticDataDlg* page = m_pStatisticDataDlg;
    m_pStatisticDataDlg = nullptr;
    if (page->m_hWnd) page->DestroyWindow();
    delete page;
  }
  CloseChart();
}

// The chart's own Destroy runs before its window is destroyed, and only when the window exists.
// m_bChartShown is cleared in every case.
void CMainFrame::CloseChart() {
  if (m_pChartWnd) {
    if (m_pChartWnd->m_hWnd) {
      m_pChartWnd->Destroy();
      m_pChartWnd->DestroyWindow();
    }
    delete m_pChartWnd;
    m_pChartWnd = nullptr;
  }
  m_bChartShown = FALSE;
}

// Returns 0 when no matrix page is open and 1 once the display has the focus and its formula
// button back.
LRESULT CMainFrame::OnChildDialogClosed() {
  if (!m_pListMatrixDlg || !m_pListMatrixDlg->m_hWnd) return 0;
  // The sub-dialogs open from the page's own pad: while that pad is up the page stays with it,
  // showing the matrix just made, and does not leave the pad over the calculator's keys.
  if (!m_wndNumberKeyboard.m_hWnd) m_pListMatrixDlg->ShowWindow(SW_HIDE);
  if (m_wndLED.m_hWnd) {
    m_wndLED.SetFocus();
    m_wndLED.SetFormulaButton(TRUE);
    m_wndLED.Invalidate(FALSE);
  }
  return 1;
}

// Evaluate calls this for a matrix result. With no matrix page open, nothing is stored and the
// result text stays as it was.
void CMainFrame::StoreMatrixResult(CString& result) {
  if (m_pListMatrixDlg && m_pListMatrixDlg->m_hWnd) {
    m_pListMatrixDlg->StoreResultMatrix(result);
    ShowNumberKeyboard();
  }
}

// ---- What the preferences dialog asks of the pages ----

HWND CMainFrame::GetDatePageWindow() { return m_wndDate.m_hWnd; }

HWND CMainFrame::GetBiorythmPageWindow() { return m_wndBiorythm.m_hWnd; }

// The three value boxes take the captions P, % and $ in that order, and the result box gets its
// two labels back.
void CMainFrame::ResetTipPage() {
  if (!m_wndTip.m_hWnd) return;
  static const wchar_t* const kCaptions[] = {L"P", L"%", L"$"};
  for (int field = 0; field < 3; ++field) m_wndTip.ValueBox(field).SetText(L"", kCaptions[field]);
  m_wndTip.m_editResult.SetText(L"Total/Person = ", L"Tip Amount  = ");
}

// All four boxes are emptied, unit and currency alike, whichever converter mode is up.
void CMainFrame::ClearConverterBoxes() {
  if (!m_wndConverter.m_hWnd) return;
  for (CQuorvenCalEdit* box : {&m_wndConverter.m_editUnitFrom, &m_wndConverter.m_editCurrencyFrom,
                               &m_wndConverter.m_editUnitTo, &m_wndConverter.m_editCurrencyTo})
    box->SetText(L"", L"");
}
