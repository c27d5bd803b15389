// The grapher page: window and rows, the stylus on its keypad, hold timers, plotting.
#include "pages/math/graph_wnd.h"

#include "common/app_environment.h"
#include "common/private_messages.h"
#include "common/settings.h"
#include "engine/engine.h"
#include "pages/math/solver_frame_calls.h"

namespace {

constexpr COLORREF kGridColor = 0xC6C6C6;
constexpr int kRotatedModeBox = 16;  // pixels on a 240-wide screen; doubled on VGA

bool Contains(const CRect& r, CPoint p) {
  // Button rectangles include their right and bottom edges; an empty one contains nothing.
  return !(r.left == 0 && r.top == 0 && r.right == 0 && r.bottom == 0) && p.x >= r.left && p.x <= r.right &&
         p.y >= r.top && p.y <= r.bottom;
}

}  // namespace

CGraphWnd::CGraphWnd() : m_nLabelFontHeight(18 * g_ScreenScale) {
  for (int i = 0; i < GRAPH_BUTTON_COUNT; ++i) {
    m_arrGlyphs[i] = m_arrGlyphImages[i] = m_arrFaces[i] = m_arrEntries[i] = -1;
    m_arrRoles[i] = GRAPH_ROLE_NONE;
  }
  for (int mode = 0; mode < GRAPH_MODE_COUNT; ++mode) m_arrViewKeys[mode] = -1;
}

CGraphWnd::~CGraphWnd() {
  DestroyWindow();
  ReleaseImages();
  DeleteFont();
}

BOOL CGraphWnd::LoadImages(const CString& smallButtons, const CString& logo, const CString& numberKeyboard,
                           const CString& smallFonts, const CString& smallFontsArithmetic,
                           const CString& smallFontsGeometry, const CString& graphOperators) {
  ReleaseImages();
  const CString* paths[GRAPH_IMAGE_COUNT] = {&smallButtons, &logo,
                                             &numberKeyboard, &smallFonts, &smallFontsArithmetic,
                                             &smallFontsGeometry, &graphOperators};
  BOOL ok = TRUE;
  for (int i = 0; i < GRAPH_IMAGE_COUNT; ++i) ok = m_arrImages[i].LoadPng(*paths[i]) && ok;
  // A new skin on an open page shows at once.
  if (GetSafeHwnd()) Invalidate(FALSE);
  return ok;
}

void CGraphWnd::ReleaseImages() {
  for (CSTScreenBuffer& image : m_arrImages) image.Destroy();
}

void CGraphWnd::DeleteFont() {
  if (m_hLabelFont) DeleteObject(m_hLabelFont);
  m_hLabelFont = nullptr;
}

BOOL CGraphWnd::Create(CWnd* parent) {
  if (!parent || !parent->GetSafeHwnd()) return FALSE;
  const CRect rect = PageRectOf(parent);
  DeleteFont();
  m_nLabelFontHeight = 18 * g_ScreenScale;
  LOGFONT lf{};
  lf.lfHeight = m_nLabelFontHeight;
  lf.lfWeight = 700;
  wcscpy(lf.lfFaceName, L"Tahoma");
  m_hLabelFont = CreateFontIndirect(&lf);
  if (!CWnd::Create(nullptr, L"Graph_Wnd", WS_CHILD | WS_VISIBLE, rect, parent, GRAPH_WINDOW_ID)) {
    DeleteFont();
    ReleaseImages();
    return FALSE;
  }
  return TRUE;
}

int CGraphWnd::OnCreate(LPCREATESTRUCT cs) {
  if (CWnd::OnCreate(cs) == -1) return -1;
  m_nSavedAngleMode = g_AngleMode;
  SetAngleMode(ANGLE_RAD);
  m_nCurrentRow = 0;
  m_bShift = FALSE;
  m_bHeld = FALSE;
  m_nPressedButton = -1;
  // A new window starts in editing, whatever the last visit left.
  SetEditingTables();
  CreateRows();
  CreateCanvas(0);
  m_wndCanvas.ShowWindow(SW_HIDE);
  return 0;
}

void CGraphWnd::CreateRows() {
  LPCTSTR rowClass =
      AfxRegisterWndClass(CS_VREDRAW | CS_HREDRAW, nullptr, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  static const wchar_t* const kNames[GRAPH_ROW_COUNT] = {L"LED1", L"LED2", L"LED3"};
  for (int row = 0; row < GRAPH_ROW_COUNT; ++row) {
    m_arrRows[row].Create(rowClass, kNames[row], WS_CHILD | WS_VISIBLE, RowRect(row), this,
                          GRAPH_FIRST_ROW_ID + row);
  }
  SelectRow(m_nCurrentRow);
}

CRect CGraphWnd::RowRect(int row) const {
  // The field rectangle includes its right and bottom edges; the row window sits inside it.
  const CRect& field = m_arrButtonRects[GRAPH_BUTTON_FIRST_ROW_ITEM + 3 * row + 1];
  const int s = g_ScreenScale;
  return CRect(field.left + s, field.top + s, field.right + 1 - s, field.bottom + 1 - s);
}

void CGraphWnd::MoveRows() {
  for (int row = 0; row < GRAPH_ROW_COUNT; ++row) {
    const CRect r = RowRect(row);
    m_arrRows[row].MoveTo(r.left, r.top, r.right, r.bottom);
  }
}

void CGraphWnd::SelectRow(int row) {
  if (row < 0 || row >= GRAPH_ROW_COUNT) return;
  m_nCurrentRow = row;
  for (int i = 0; i < GRAPH_ROW_COUNT; ++i) m_arrRows[i].SetActive(i == row);
}

BOOL CGraphWnd::CreateCanvas(int boxSize) {
  return m_wndCanvas.Create(m_rcCanvas.top, m_rcCanvas.left, m_rcCanvas.Width() + 1, m_rcCanvas.Height() + 1,
                            boxSize, boxSize, this, kGridColor);
}

void CGraphWnd::OnDestroy() {
  KillTimer(GRAPH_TIMER_KEY_HOLD);
  KillTimer(GRAPH_TIMER_TAP_AND_HOLD);
  if (GetCapture() == this) ReleaseCapture();
  CWnd::OnDestroy();
  m_wndCanvas.DestroyWindow();
  for (CLEDGraphCtrl& row : m_arrRows) row.DestroyWindow();
  SetAngleMode(m_nSavedAngleMode);
  ReleaseImages();
  DeleteFont();
}

LRESULT CGraphWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_FIELD_CLICKED) {
    const HWND field = reinterpret_cast<HWND>(wParam);
    for (int row = 0; row < GRAPH_ROW_COUNT; ++row) {
      if (field && m_arrRows[row].GetSafeHwnd() == field) SelectRow(row);
    }
  }
  return CWnd::WindowProc(message, wParam, lParam);
}

// The canvas's own shown state: the page itself may be hidden for a moment without leaving plotting.
BOOL CGraphWnd::IsPlotting() const { return m_wndCanvas.GetSafeHwnd() && (m_wndCanvas.GetStyle() & WS_VISIBLE); }

// ---- Plotting ----

void CGraphWnd::AddCurvesFromRows() {
  m_wndCanvas.ClearCurves();
  for (int row = 0; row < GRAPH_ROW_COUNT; ++row) {
    CString expression;
    m_arrRows[row].ToEvaluatorText(m_arrRows[row].GetLineText(), expression);
    if (!expression.IsEmpty()) m_wndCanvas.AddCurve(expression, L"x", m_arrCurveColors[row]);
  }
}

void CGraphWnd::TogglePlot() {
  if (!m_wndCanvas.GetSafeHwnd()) return;
  if (IsPlotting()) {
    m_wndCanvas.ShowWindow(SW_HIDE);
    SetEditingTables();
  } else {
    AddCurvesFromRows();
    m_wndCanvas.ResetView();
    m_wndCanvas.ShowWindow(SW_SHOW);
    SetPlottingTables();
  }
  Invalidate(TRUE);
}

void CGraphWnd::Replot() {
  if (!GetSafeHwnd()) return;
  const BOOL plotting = IsPlotting();
  MoveWindow(PageRectFromParent(), TRUE);
  RecalcLayout();
  MoveRows();
  // The canvas is made again for its new place and size, shown or not, so that a later Plot does
  // not show it where the old screen shape had it.
  m_wndCanvas.DestroyWindow();
  CreateCanvas(kRotatedModeBox * g_ScreenScale);
  if (plotting) {
    AddCurvesFromRows();
    SetPlottingTables();
  } else {
    m_wndCanvas.ShowWindow(SW_HIDE);
  }
  Invalidate(TRUE);
}

// ---- Stylus and timers ----

int CGraphWnd::HitTest(CPoint point) const {
  for (int i = 0; i < GRAPH_BUTTON_COUNT; ++i) {
    if (Contains(m_arrButtonRects[i], point)) return i;
  }
  return -1;
}

void CGraphWnd::OnLButtonDown(UINT, CPoint point) {
  SetCapture();
  m_bHeld = FALSE;
  m_nPressedButton = HitTest(point);
  // While the tools panel is open only its own key answers.
  if (PageToolsPanelOpen() && m_nPressedButton != GRAPH_BUTTON_TOOLS) m_nPressedButton = -1;
  if (m_nPressedButton < 0) return;
  DrawButton(m_nPressedButton, TRUE);
  if (!g_HoldEntersShift || IsPlotting()) return;
  const int role = m_arrRoles[m_nPressedButton];
  if (role == GRAPH_ROLE_OPERATOR || role == GRAPH_ROLE_FUNCTION) {
    SetTimer(GRAPH_TIMER_KEY_HOLD, static_cast<UINT>(g_HoldDelay));
  } else if (role == GRAPH_ROLE_REPEAT) {
    SetTimer(GRAPH_TIMER_TAP_AND_HOLD, static_cast<UINT>(g_HoldDelay));
  }
}

void CGraphWnd::OnTimer(UINT_PTR id) {
  if (id != GRAPH_TIMER_KEY_HOLD && id != GRAPH_TIMER_TAP_AND_HOLD) {
    CWnd::OnTimer(id);
    return;
  }
  // A held operator or function key acts once; a held digit or editing key repeats.
  if (id == GRAPH_TIMER_KEY_HOLD) KillTimer(GRAPH_TIMER_KEY_HOLD);
  m_bHeld = TRUE;
  const int code = HoldCode(m_nPressedButton);
  if (code >= 0) m_arrRows[m_nCurrentRow].OnButton(code);
}

void CGraphWnd::OnLButtonUp(UINT, CPoint) {
  KillTimer(GRAPH_TIMER_KEY_HOLD);
  KillTimer(GRAPH_TIMER_TAP_AND_HOLD);
  if (GetCapture() == this) ReleaseCapture();
  const int button = m_nPressedButton;
  if (button < 0) return;
  if (g_EnableSound) PlayClickSound();

  const int role = m_arrRoles[button];
  const int viewMode = ViewModeOfButton(button);
  bool codeKeyOrPlot = false;
  if (role == GRAPH_ROLE_TOOLS) {
    // Drawn in the state the panel is about to take.
    DrawButton(button, !PageToolsPanelOpen());
    PageToggleToolsPanel();
    m_nPressedButton = -1;
    return;
  }
  if (role == GRAPH_ROLE_PLOT) {
    TogglePlot();
    codeKeyOrPlot = true;
  } else if (role == GRAPH_ROLE_COLOR_BOX) {
    const int row = (button - GRAPH_BUTTON_FIRST_ROW_ITEM) / 3;
    if (m_wndCanvas.GetSafeHwnd()) m_wndCanvas.SetCurveColor(m_arrCurveColors[row], row);
    InvalidateRect(m_arrButtonRects[button], FALSE);
  } else if (viewMode >= 0) {
    const int oldKey = m_arrViewKeys[m_wndCanvas.GetMode()];
    m_wndCanvas.SetMode(viewMode);
    if (oldKey != button) DrawButton(oldKey, FALSE);
  } else if (role == GRAPH_ROLE_SHIFT) {
    m_bShift = !m_bShift;
  } else if (m_arrEntries[button] >= 0) {
    // A held key has already sent its code.
    if (!m_bHeld) m_arrRows[m_nCurrentRow].OnButton(TapCode(button));
    codeKeyOrPlot = true;
  }
  m_bHeld = FALSE;
  if (codeKeyOrPlot && m_bShift) {
    m_bShift = FALSE;
    for (int b = 0; b < GRAPH_BUTTON_COUNT; ++b) {
      if (m_arrRoles[b] == GRAPH_ROLE_SHIFT && b != button) DrawButton(b, FALSE);
    }
  }
  m_nPressedButton = -1;
  // The key of the new view mode stays pressed and the shift key shows the shift state.
  DrawButton(button, ShowsPressed(button));
}

BOOL CGraphWnd::ShowsPressed(int button) const {
  if (button < 0 || button >= GRAPH_BUTTON_COUNT) return FALSE;
  if (button == m_nPressedButton) return TRUE;
  if (IsPlotting()) {
    const int mode = m_wndCanvas.GetMode();
    return mode >= 0 && mode < GRAPH_MODE_COUNT && m_arrViewKeys[mode] == button;
  }
  return m_arrRoles[button] == GRAPH_ROLE_SHIFT && m_bShift;
}
