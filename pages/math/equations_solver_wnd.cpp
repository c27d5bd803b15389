// The equation solver page: its window and fields, the modes, the keypad and stylus, solving.
#include "pages/math/equations_solver_wnd.h"

#include <cstdlib>

#include "common/app_environment.h"
#include "common/private_messages.h"
#include "common/quorven_list_box.h"
#include "common/settings.h"
#include "engine/engine.h"
#include "pages/math/solver_equations.h"
#include "pages/math/solver_frame_calls.h"
#include "shell/button_codes.h"

namespace {

// Button code the Clear key sends to every field, hidden and result fields included.
constexpr int kCodeClear = 4;
constexpr int kFirstRepeatedKey = 2;   // Delete, the cursor keys and the ten digits repeat when held
constexpr int kLastRepeatedKey = 14;
// Mode list size before scaling; OpenModeList multiplies both by g_ScreenScale, so scale 2 gives a
// 320 by 200 list.
constexpr int kModeListWidth = 160;
constexpr int kModeListHeight = 100;

// The fields each mode shows: fields 0..11 are three equations of four fields (three coefficients
// and the right side), fields 12..14 the results.
constexpr bool kFieldShown[SOLVER_MODE_COUNT][SOLVER_FIELD_COUNT] = {
    {1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0},
    {1, 1, 0, 1, 1, 1, 0, 1, 0, 0, 0, 0, 1, 1, 0},
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
};

// The caller owns the returned font; this window keeps its two in m_fontBold and m_fontNormal and
// frees them in DeleteFonts.
HFONT MakeTahoma(int height, int weight) {
  LOGFONT lf{};
  lf.lfHeight = height;
  lf.lfWeight = weight;
  lf.lfQuality = CLEARTYPE_QUALITY;
  wcscpy(lf.lfFaceName, L"Tahoma");
  return CreateFontIndirect(&lf);
}

}  // namespace

// Out-of-range mode or field gives false instead of indexing past the table; mode 1 shows fields
// 0, 1, 3, 4, 5, 7 and results 12, 13, so field 2 gives false and field 3 true.
bool SolverModeShowsField(int mode, int field) {
  return mode >= 0 && mode < SOLVER_MODE_COUNT && field >= 0 && field < SOLVER_FIELD_COUNT && kFieldShown[mode][field];
}

// The off-screen buffer reaches one pixel past the client area to the right and below.
CEquationsSolverWnd::CEquationsSolverWnd() : CMathPageWnd(1) {
  // Indexed by mode number; OpenModeList hands these to the popup list with the current mode
  // selected.
  m_arrModeNames[0] = L"Quadratic Equation";
  m_arrModeNames[1] = L"Quadratic Simultaneous";
  m_arrModeNames[2] = L"Cubic Simultaneous";
}

CEquationsSolverWnd::~CEquationsSolverWnd() {
  // DestroyWindow runs OnDestroy when the window still exists; DeleteFonts nulls its handles, so
  // the call below deletes nothing twice.
  DestroyWindow();
  ReleaseImages();
  DeleteFonts();
}

BOOL CEquationsSolverWnd::LoadImages(const CString& logo, const CString& smallButtons, const CString& numberKeyboard,
                                     const CString& keyboardFunctions, const CString& largeFonts) {
  ReleaseImages();
  // Every image is tried, so that one bad path does not leave the others unloaded.
  BOOL ok = m_imgLogo.LoadPng(logo);
  // The load stands before "&& ok" so it runs even after an earlier failure; "ok && load" would
  // skip it.
  ok = m_imgSmallButtons.LoadPng(smallButtons) && ok;
  ok = m_imgNumberKeyboard.LoadPng(numberKeyboard) && ok;
  ok = m_imgKeyboardFunctions.LoadPng(keyboardFunctions) && ok;
  ok = m_imgLargeFonts.LoadPng(largeFonts) && ok;
  // A new skin on an open page shows at once.
  if (GetSafeHwnd()) Invalidate(FALSE);
  return ok;
}

void CEquationsSolverWnd::ReleaseImages() {
  m_imgLogo.Destroy();
  m_imgSmallButtons.Destroy();
  m_imgNumberKeyboard.Destroy();
  m_imgKeyboardFunctions.Destroy();
  m_imgLargeFonts.Destroy();
}

void CEquationsSolverWnd::DeleteFonts() {
  if (m_fontBold) DeleteObject(m_fontBold);
  if (m_fontNormal) DeleteObject(m_fontNormal);
  m_fontBold = m_fontNormal = nullptr;
}

BOOL CEquationsSolverWnd::Create(CWnd* parent) {
  if (!parent || !parent->GetSafeHwnd()) return FALSE;
  const CRect rect = PageRectOf(parent);
  DeleteFonts();
  // Sizes scale with g_ScreenScale, e.g. 32 and 34 at scale 2.
  m_fontBold = MakeTahoma(16 * g_ScreenScale, 700);
  m_fontNormal = MakeTahoma(17 * g_ScreenScale, 400);
  // Layout comes before the window because OnCreate, which runs inside CWnd::Create, places each
  // field at FieldRect.
  RecalcLayout();
  if (!CWnd::Create(nullptr, L"Equations_Solver_Wnd", WS_CHILD | WS_VISIBLE, rect, parent, SOLVER_WINDOW_ID)) {
    // A failed create frees the fonts made above and any loaded images.
    DeleteFonts();
    ReleaseImages();
    return FALSE;
  }
  return TRUE;
}

int CEquationsSolverWnd::OnCreate(LPCREATESTRUCT cs) {
  if (CWnd::OnCreate(cs) == -1) return -1;
  LPCTSTR fieldClass =
      AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW, nullptr, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  for (int i = 0; i < SOLVER_FIELD_COUNT; ++i) {
    m_arrFields[i].Create(fieldClass, L"LED", WS_CHILD | WS_VISIBLE, FieldRect(i), this, SOLVER_FIRST_FIELD_ID + i);
    m_arrFields[i].SetNumericOnly(TRUE);
    m_arrFields[i].SetShowWhole(TRUE);
  }
  // OnDestroy leaves the press state as it was, so a recreated window starts clean here.
  m_nPressedItem = -1;
  m_bHeld = FALSE;
  SelectField(0);
  for (int i = SOLVER_FIRST_RESULT_FIELD; i < SOLVER_FIELD_COUNT; ++i) m_arrFields[i].SetReadOnly(TRUE);
  // m_nMode outlives the window, so a recreated page comes back in the mode last chosen, with its
  // fields cleared.
  SetMode(m_nMode);
  return 0;
}

void CEquationsSolverWnd::OnDestroy() {
  // The hold timer and capture go first, so no tick or button message reaches a window whose
  // fields are being destroyed.
  KillTimer(SOLVER_TIMER_KEY_HOLD);
  if (GetCapture() == this) ReleaseCapture();
  ReleaseImages();
  DeleteFonts();
  for (CLEDGraphCtrl& field : m_arrFields) field.DestroyWindow();
  CWnd::OnDestroy();
}

void CEquationsSolverWnd::OnParentResize() {
  if (!GetSafeHwnd()) return;
  MoveWindow(PageRectFromParent(), TRUE);
  RecalcLayout();
  LayoutFields();
  Invalidate(TRUE);
}

void CEquationsSolverWnd::LayoutFields() {
  for (int i = 0; i < SOLVER_FIELD_COUNT; ++i) {
    const CRect r = FieldRect(i);
    m_arrFields[i].MoveTo(r.left, r.top, r.right, r.bottom);
  }
}

void CEquationsSolverWnd::SetMode(int mode) {
  if (mode < 0 || mode >= SOLVER_MODE_COUNT) return;
  // Fields are cleared and hidden on every call, the same mode included; only then does the new
  // mode's layout place and show its fields.
  ClearAllFields();
  for (CLEDGraphCtrl& field : m_arrFields) field.ShowWindow(SW_HIDE);
  m_nMode = mode;
  // The result boxes take the room of the mode's results.
  RecalcLayout();
  LayoutFields();
  for (int i = 0; i < SOLVER_FIELD_COUNT; ++i) {
    if (kFieldShown[mode][i]) m_arrFields[i].ShowWindow(SW_SHOW);
  }
  Invalidate(TRUE);
}

void CEquationsSolverWnd::ClearAllFields() {
  for (CLEDGraphCtrl& field : m_arrFields) field.SetLineText(CString(), CString());
}

void CEquationsSolverWnd::SelectField(int index) {
  if (index < 0 || index >= SOLVER_FIELD_COUNT) return;
  m_nCurrentField = index;
  // Exactly one field is active at a time.
  for (int i = 0; i < SOLVER_FIELD_COUNT; ++i) m_arrFields[i].SetActive(i == index);
}

void CEquationsSolverWnd::SelectFieldById(HWND field) {
  for (int i = 0; i < SOLVER_FIELD_COUNT; ++i) {
    // A null handle, or one that belongs to no field, leaves the current field unchanged.
    if (field && m_arrFields[i].GetSafeHwnd() == field) {
      SelectField(i);
      return;
    }
  }
}

LRESULT CEquationsSolverWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // A field reports a click with its own handle in wParam; the message still goes on to the base
  // procedure.
  if (message == WM_FIELD_CLICKED) SelectFieldById(reinterpret_cast<HWND>(wParam));
  return CWnd::WindowProc(message, wParam, lParam);
}

// ---- Reading fields and solving ----

CString CEquationsSolverWnd::ReadField(int field) {
  const CString text = m_arrFields[field].GetLineText();
  const CString normal = NormalizeCoefficientText(text);
  // Written back so the field shows the text the solution used.
  if (normal != text) WriteResult(field, normal);
  return normal;
}

void CEquationsSolverWnd::WriteResult(int field, const CString& text) {
  // One token per character: an empty map makes the field split the text that way.
  m_arrFields[field].SetLineText(text, CString());
}

void CEquationsSolverWnd::ShowResult(int field, const CString& text) {
  // A number too long for its box even in the smallest letters is shown with fewer decimals, or
  // in scientific form, never cut.
  CString shown = text;
  // Form 0 is the text as given; forms 1 onward are tried in turn until one fits, and when none
  // does the last form is written anyway.
  for (int form = 1; form < SOLVER_RESULT_FORMS && !m_arrFields[field].FitsWhole(shown); ++form)
    shown = SolverResultForm(text, form);
  WriteResult(field, shown);
}

void CEquationsSolverWnd::Solve() {
  SOLVER_OUTCOME_STRUCT outcome;
  if (m_nMode == SOLVER_MODE_QUADRATIC) {
    // The quadratic solver takes the three normalised texts themselves.
    const CString a = ReadField(0), b = ReadField(1), c = ReadField(2);
    outcome = SolveQuadratic(a, b, c);
  } else {
    // For two equations the fields read are 0, 1 and 3, then 4, 5 and 7; coefficients fill the
    // array row by row with stride n, so only its first n times n entries are used.
    const int n = m_nMode == SOLVER_MODE_TWO_LINEAR ? 2 : 3;
    // Equation `row` has its coefficients in fields row * 4 + column and its right side in field
    // row * 4 + 3; they are read in field order, as the user sees them.
    double coefficients[SOLVER_MAX_UNKNOWNS * SOLVER_MAX_UNKNOWNS] = {};
    double rightSides[SOLVER_MAX_UNKNOWNS] = {};
    int a = 0;
    for (int row = 0; row < n; ++row) {
      // wcstod turns text that is no number into 0.
      for (int column = 0; column < n; ++column) coefficients[a++] = std::wcstod(ReadField(row * 4 + column), nullptr);
      rightSides[row] = std::wcstod(ReadField(row * 4 + 3), nullptr);
    }
    outcome = SolveLinearSystem(n, coefficients, rightSides);
  }
  if (outcome.writeResults) {
    for (int k = 0; k < outcome.resultCount; ++k) ShowResult(SOLVER_FIRST_RESULT_FIELD + k, outcome.results[k]);
  }
  // A message is shown after any results are written, so both can appear together.
  if (!outcome.message.IsEmpty()) MessageBox(outcome.message, nullptr, MB_OK);
}

void CEquationsSolverWnd::SendCodeToCurrentField(int code) {
  if (m_nCurrentField >= 0 && m_nCurrentField < SOLVER_FIELD_COUNT) m_arrFields[m_nCurrentField].OnButton(code);
}

void CEquationsSolverWnd::ActOnKey(int key, BOOL held) {
  if (key == SOLVER_KEY_SOLVE) {
    Solve();
  } else if (key == SOLVER_KEY_CLEAR) {
    // Clear acts even when held, on all fifteen fields.
    for (CLEDGraphCtrl& field : m_arrFields) field.OnButton(kCodeClear);
  } else if (!held && key > 0 && key < SOLVER_KEY_COUNT) {
    // A held key has already sent its code from the timer, so letting it go sends nothing more.
    SendCodeToCurrentField(m_arrKeys[key].code);
  }
}

// ---- Stylus ----

int CEquationsSolverWnd::HitTest(CPoint point) const {
  // Captions are tried before keys, so where they overlap the caption wins.
  for (int i = 0; i < SOLVER_CAPTION_COUNT; ++i) {
    if (m_arrCaptions[i].rect.PtInRect(point)) return i;
  }
  for (int k = 0; k < SOLVER_KEY_COUNT; ++k) {
    if (m_arrKeys[k].rect.PtInRect(point)) return SOLVER_PRESSED_KEY_BASE + k;
  }
  return -1;
}

void CEquationsSolverWnd::OnLButtonDown(UINT, CPoint point) {
  // Capture is taken even on empty space, so the matching button-up always arrives here and
  // releases it.
  SetCapture();
  int item = HitTest(point);
  // While the tools panel is open only its own key answers.
  if (PageToolsPanelOpen() && item != SOLVER_CAPTION_TOOLS) item = -1;
  m_nPressedItem = item;
  m_bHeld = FALSE;
  if (item < 0) return;
  DrawItemNow(item, TRUE);
  // Only keypad presses start the hold timer, and only when g_HoldEntersShift is 1; it fires every
  // g_HoldDelay milliseconds until OnLButtonUp kills it.
  if (item >= SOLVER_PRESSED_KEY_BASE && g_HoldEntersShift == 1)
    SetTimer(SOLVER_TIMER_KEY_HOLD, static_cast<UINT>(g_HoldDelay));
}

void CEquationsSolverWnd::OnTimer(UINT_PTR id) {
  if (id != SOLVER_TIMER_KEY_HOLD) {
    CWnd::OnTimer(id);
    return;
  }
  const int key = m_nPressedItem - SOLVER_PRESSED_KEY_BASE;
  // Only keys 2 to 14 repeat; Solve, Clear and keys 15 and 16 act once, on release.
  if (key >= kFirstRepeatedKey && key <= kLastRepeatedKey) {
    SendCodeToCurrentField(m_arrKeys[key].code);
    m_bHeld = TRUE;
  }
}

void CEquationsSolverWnd::OnLButtonUp(UINT, CPoint) {
  KillTimer(SOLVER_TIMER_KEY_HOLD);
  if (GetCapture() == this) ReleaseCapture();
  // The press is cleared before acting, and the release point is not tested: letting go anywhere
  // acts on the item pressed.
  const int item = m_nPressedItem;
  m_nPressedItem = -1;
  const BOOL held = m_bHeld;
  m_bHeld = FALSE;
  if (item < 0) return;

  if (item >= SOLVER_PRESSED_KEY_BASE) {
    ActOnKey(item - SOLVER_PRESSED_KEY_BASE, held);
    DrawItemNow(item, FALSE);
    return;
  }
  if (item == SOLVER_CAPTION_TOOLS) {
    // Drawn in the state the panel is about to take.
    DrawItemNow(item, !PageToolsPanelOpen());
    PageToggleToolsPanel();
    return;
  }
  if (item == SOLVER_CAPTION_MODES) {
    // Drawn pressed when the list is about to open.
    DrawItemNow(item, PagePopupList() == nullptr);
    ToggleModeList();
    return;
  }
  // Other captions have no action; they are only redrawn unpressed.
  DrawItemNow(item, FALSE);
}

void CEquationsSolverWnd::ToggleModeList() {
  if (PagePopupList()) {
    PageClosePopupList();
    Invalidate(TRUE);
  } else {
    OpenModeList();
  }
}

void CEquationsSolverWnd::OpenModeList() {
  const CRect& key = m_arrCaptions[SOLVER_CAPTION_MODES].rect;
  const int s = g_ScreenScale;
  // The list hangs below the mode key with right edges aligned.
  const CRect listRect(key.right - kModeListWidth * s, key.bottom, key.right, key.bottom + kModeListHeight * s);
  PageOpenPopupList(this, LIST_SOLVER_MODES, listRect, m_arrModeNames, SOLVER_MODE_COUNT, m_nMode);
}
