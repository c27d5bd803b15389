/*
 * Builds and runs the tip page. OnCreate makes the result box and three value boxes at zero size,
 * and RecalcLayout places them from the portrait or landscape table scaled by g_ScreenScale. Keys
 * from the frame reach OnToolKey. It edits the top line of the active box through TipEditLine and
 * moves to the next box on Tab. On a compute key it has Compute read all three boxes, run
 * TipCompute and write both result lines. m_nActiveField drives the key handling, the box
 * highlight and the frame's keypad focus. On the tools key a press flips g_ToolsPanelOpen and the
 * release calls page_frame::ToggleToolsPanel.
 */
#include "pages/finance/tip_wnd.h"

#include "common/app_environment.h"
#include "common/private_messages.h"
#include "common/settings.h"
#include "common/text_fit.h"
#include "pages/datetime/page_frame_link.h"
#include "pages/finance/converter_numbers.h"
#include "shell/frame_focus.h"
#include "shell/tools_panel.h"

namespace {

// All four boxes are created with this one id, so OnEditBoxClicked tells them apart by window
// handle, not by id.
constexpr UINT kEditBoxId = 1001;
constexpr UINT kAddKey = 107;  // the numeric keypad's "+"
constexpr COLORREF kResultBack = 0xEFF5F5;
constexpr COLORREF kValueBack = 0xD4D4D4;
constexpr COLORREF kValueActiveBack = 0xEFF5F5;
constexpr UINT kLabelFormat = DT_VCENTER | DT_SINGLELINE;  // vertically centred, left-aligned
// In field order: people, percent, bill.
constexpr const wchar_t* kLabels[TIP_FIELD_COUNT] = {L"No of people", L"Percent to tip", L"Bill Amount"};
constexpr int kLabelFontHeight = 18;

// One layout column: rectangles as x, y, width, height (labels as left, top, right, bottom) in
// units of the screen scale; a right edge of -1 is the page's right edge.
struct TipLayout {
  // x, y, width, height in whole units of the scale.
  int tools[4];
  // In tenths of a unit; RecalcLayout divides by 10 after scaling.
  int boxes[TIP_FIELD_COUNT][4];
  int labels[TIP_FIELD_COUNT][4];
  // In units of the scale; VGA screens add 4 pixels.
  int resultHeight;
};
// Half-unit widths (97.5 and 136.5) are written in tenths and truncated after scaling.
constexpr TipLayout kPortrait = {{0, 51, 39, 28},
                                 {{390, 520, 975, 260}, {390, 800, 975, 260}, {0, 1080, 1365, 260}},
                                 {{139, 51, -1, 79}, {139, 79, -1, 107}, {139, 107, -1, 135}},
                                 46};
constexpr TipLayout kLandscape = {{0, 51, 39, 27},
                                  {{390, 510, 1950, 260}, {0, 780, 780, 260}, {1560, 780, 780, 260}},
                                  {{237, 51, -1, 78}, {80, 78, 156, 105}, {237, 78, 312, 105}},
                                  47};

// Example: portrait label 0 {139, 51, -1, 79} at s = 2 gives (278, 102, client.right, 158).
CRect LabelRect(const int (&r)[4], int s, int right) {
  return CRect(r[0] * s, r[1] * s, r[2] < 0 ? right : r[2] * s, r[3] * s);
}

}  // namespace

// Only the frame's private messages are routed here; the Windows messages come through the
// declared overrides.
BEGIN_MESSAGE_MAP(CQuorvenCalTipWnd, CWnd)
  ON_MESSAGE(WM_EDITBOX_CLICKED, OnEditBoxClicked)
  ON_MESSAGE(WM_TOOL_KEY, OnToolKey)
  ON_MESSAGE(WM_SKIN_CHANGED, OnSkinChanged)
END_MESSAGE_MAP()

CQuorvenCalTipWnd::CQuorvenCalTipWnd() = default;
CQuorvenCalTipWnd::~CQuorvenCalTipWnd() = default;

// Any field other than percent or bill, out-of-range values included, gives the people box, so a
// bad index never fails.
CQuorvenCalEdit& CQuorvenCalTipWnd::ValueBox(int field) {
  switch (field) {
    case TIP_FIELD_PERCENT:
      return m_editPercent;
    case TIP_FIELD_BILL:
      return m_editBill;
    default:
      return m_editPeople;
  }
}

// A failed box creation shows a message and returns -1, so the page window is not created.
int CQuorvenCalTipWnd::OnCreate(LPCREATESTRUCT cs) {
  if (CWnd::OnCreate(cs) == -1) return -1;
  int s = g_ScreenScale;
  LPCTSTR boxClass =
      AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW, nullptr, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  CQuorvenCalEdit* boxes[] = {&m_editResult, &m_editPeople, &m_editPercent, &m_editBill};
  for (CQuorvenCalEdit* box : boxes) {
    if (!box->Create(boxClass, L"QuorvenCalEdit", WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, kEditBoxId)) {
      MessageBox(L"Error create edit");
      return -1;
    }
  }

  m_editResult.SetColors(kResultBack, kResultBack, kResultBack, 0, 0);
  m_editResult.SetBorderWidth(2);
  m_editResult.SetFont(L"Tahoma", 18, 18);
  m_editResult.SetTopLineFormat(DT_VCENTER);
  // The result box starts with both captions and no amounts.
  ShowBareCaptions();

  for (int field = 0; field < TIP_FIELD_COUNT; ++field) {
    CQuorvenCalEdit& box = ValueBox(field);
    box.SetColors(kValueBack, kValueActiveBack, g_BorderColors[5], 0, 0);
    box.SetBorderWidth(s);
    box.SetTopLineHeight(24 * s);
    box.SetFont(L"Tahoma", 15, 18);
    // Bottom line empty, top line only the suffix: the typed digits always go into the top line,
    // before the suffix.
    box.SetText(L"", TipSuffix(field));
  }
  m_nActiveField = TIP_FIELD_PEOPLE;
  m_bToolsPressed = FALSE;
  // Only the people box is highlighted at start.
  for (int field = 0; field < TIP_FIELD_COUNT; ++field) ValueBox(field).SetActive(field == m_nActiveField);
  FocusActiveBox();
  // The boxes were created at zero size; only this gives them their real places.
  RecalcLayout();
  return 0;
}

void CQuorvenCalTipWnd::RecalcLayout() {
  // Called by the frame, possibly before the window exists; nothing to place then.
  if (!GetSafeHwnd()) return;
  int s = g_ScreenScale;
  CRect client;
  GetClientRect(&client);
  const TipLayout& layout = g_LandscapeScreen ? kLandscape : kPortrait;

  int resultHeight = layout.resultHeight * s + (g_VgaScreen ? 4 : 0);
  m_editResult.MoveWindow(client.left + 3, client.top + 2, client.Width() - 6, resultHeight);
  m_editResult.SetTopLineHeight(resultHeight / 2);

  m_rcTools = CRect(CPoint(layout.tools[0] * s, layout.tools[1] * s), CSize(layout.tools[2] * s, layout.tools[3] * s));
  for (int field = 0; field < TIP_FIELD_COUNT; ++field) {
    const int(&b)[4] = layout.boxes[field];
    // Example: the portrait people box at s = 1 is 975 / 10 = 97 wide, the half unit truncated.
    ValueBox(field).MoveWindow(b[0] * s / 10, b[1] * s / 10, b[2] * s / 10, b[3] * s / 10);
    m_rcLabels[field] = LabelRect(layout.labels[field], s, client.right);
  }
  // FALSE: the page is not erased first, since OnPaint fills the whole client area itself.
  Invalidate(FALSE);
}

void CQuorvenCalTipWnd::OnPaint() {
  CPaintDC dc(this);
  CSTScreenBuffer* buttons = page_frame::SmallButtonsOr(m_OwnSmallButtons);
  // Without a button image nothing is drawn, not even the background.
  if (!buttons) return;
  int s = g_ScreenScale;
  CRect client;
  GetClientRect(&client);
  dc.FillSolidRect(&client, buttons->GetKeyColor());

  // The band runs from the top to the tools row, one scale unit short of it in portrait.
  CRect band(client.left, client.top, client.right, m_rcTools.top - (g_LandscapeScreen ? 0 : s));
  dc.FillSolidRect(&band, g_BorderColors[2]);
  band.DeflateRect(1, 1);
  dc.FillSolidRect(&band, g_BorderColors[3]);
  band.DeflateRect(1, 0);
  // The nested fills leave a 1-pixel edge of colour 2 all round and of colour 3 at the left and
  // right.
  dc.FillSolidRect(&band, g_BorderColors[4]);

  DrawToolsButton(&dc);

  // One size for the three labels: the largest, up to 18, at which each fits its place.
  LOGFONT look = SansFont(L"Tahoma", kLabelFontHeight * s, FW_NORMAL);
  look.lfCharSet = 255;
  TEXT_FIT_STRUCT labels[TIP_FIELD_COUNT];
  // Each label is fitted to the width of its own rectangle.
  for (int field = 0; field < TIP_FIELD_COUNT; ++field) labels[field] = {kLabels[field], m_rcLabels[field].Width()};
  look.lfHeight = FitFontHeight(dc.GetSafeHdc(), look, look.lfHeight / 2, labels);
  CFont font;
  font.CreateFontIndirect(&look);
  CFont* oldFont = dc.SelectObject(&font);
  dc.SetTextColor(RGB(255, 255, 255));
  dc.SetBkMode(TRANSPARENT);
  for (int field = 0; field < TIP_FIELD_COUNT; ++field) {
    CRect r = m_rcLabels[field];
    dc.DrawText(kLabels[field], &r, kLabelFormat);
  }
  // The old font goes back before font is destroyed at the end of scope, since a GDI font cannot
  // be deleted while selected.
  dc.SelectObject(oldFont);
}

// Copies one cell of the SmallButtons image: column 0 normal, 39 × s pressed or panel open, 78 × s
// keypad-focused, which wins over the others; the row is the fourth one down.
void CQuorvenCalTipWnd::DrawToolsButton(CDC* dc) {
  CSTScreenBuffer* buttons = page_frame::SmallButtonsOr(m_OwnSmallButtons);
  if (!buttons || !dc) return;
  HDC source = buttons->GetDC();
  if (!source) return;
  int s = g_ScreenScale;
  int e = g_LandscapeScreen ? s : 0;
  bool known = false;
  DWORD focus = page_frame::KeypadFocus(&known);
  bool focused = known && FocusBlock(focus) == FOCUS_BLOCK_FUNCTION && FocusColumn(focus) == 0;
  int cellLeft = focused ? 78 * s : ((m_bToolsPressed || g_ToolsPanelOpen) ? 39 * s : 0);
  // Example: landscape at s = 2 has a 54-pixel button and e = 2, so the cell starts at 3 × 56 + 2
  // = 170.
  int cellTop = 3 * (m_rcTools.Height() + e) + e;
  ::BitBlt(dc->GetSafeHdc(), m_rcTools.left, m_rcTools.top, m_rcTools.Width(), m_rcTools.Height(), source, cellLeft,
           cellTop, SRCCOPY);
}

// Always TRUE, so there is no default erase.
BOOL CQuorvenCalTipWnd::OnEraseBkgnd(CDC* dc) {
  if (!g_ToolsPanelOpen) DrawToolsButton(dc);
  return TRUE;
}

void CQuorvenCalTipWnd::OnLButtonDown(UINT flags, CPoint point) {
  // The press flips g_ToolsPanelOpen at once, so the button shows its open cell before the release
  // reaches the frame.
  if (m_rcTools.PtInRect(point)) {
    m_bToolsPressed = TRUE;
    g_ToolsPanelOpen = !g_ToolsPanelOpen;
    InvalidateRect(&m_rcTools, FALSE);
  }
  CWnd::OnLButtonDown(flags, point);
}

void CQuorvenCalTipWnd::OnMouseMove(UINT flags, CPoint point) {
  if (m_bToolsPressed) {
    CRect inner = m_rcTools;
    inner.DeflateRect(4, 4);
    // Leaving the button by more than 4 pixels inside its edge counts as a release, with its sound
    // and panel toggle.
    if (!inner.PtInRect(point)) ReleaseToolsButton();
  }
  CWnd::OnMouseMove(flags, point);
}

void CQuorvenCalTipWnd::OnLButtonUp(UINT flags, CPoint point) {
  // Only a press begun on the button is released here; ReleaseToolsButton clears the flag, so each
  // press releases once.
  if (m_bToolsPressed) ReleaseToolsButton();
  CWnd::OnLButtonUp(flags, point);
}

void CQuorvenCalTipWnd::ReleaseToolsButton() {
  m_bToolsPressed = FALSE;
  if (g_EnableSound) PlayClickSound();
  InvalidateRect(&m_rcTools, FALSE);
  page_frame::ToggleToolsPanel();
}

LRESULT CQuorvenCalTipWnd::OnEditBoxClicked(WPARAM wParam, LPARAM) {
  HWND tapped = reinterpret_cast<HWND>(wParam);
  // A null handle or the result box's handle matches no value box and changes nothing.
  for (int field = 0; field < TIP_FIELD_COUNT; ++field)
    if (ValueBox(field).GetSafeHwnd() == tapped && tapped) SetActiveField(field);
  return 0;
}

void CQuorvenCalTipWnd::SetActiveField(int field) {
  // The highlight changes only on a real switch; the keypad focus is set again either way.
  if (field != m_nActiveField) {
    m_nActiveField = static_cast<BYTE>(field);
    for (int f = 0; f < TIP_FIELD_COUNT; ++f) ValueBox(f).SetActive(f == field);
  }
  FocusActiveBox();
}

void CQuorvenCalTipWnd::FocusActiveBox() {
  // The frame's keypad focus names the page's controls by column: 0 the tools key, then the
  // boxes. Kept on the box that takes the digits, the arrows go on from there.
  page_frame::SetKeypadFocus(MakeFocus(FOCUS_BLOCK_FUNCTION, 0, m_nActiveField + 1));
}

// Called after every edit, so a result never stays beside changed inputs.
void CQuorvenCalTipWnd::ShowBareCaptions() { m_editResult.SetText(TIP_PER_PERSON_CAPTION, TIP_TIP_CAPTION); }

LRESULT CQuorvenCalTipWnd::OnToolKey(WPARAM wParam, LPARAM) {
  UINT key = static_cast<UINT>(wParam);
  // Tab wraps from bill back to people; it is the only key that returns TRUE.
  if (key == VK_TAB) {
    SetActiveField((m_nActiveField + 1) % TIP_FIELD_COUNT);
    return TRUE;
  }
  // Back leaves the boxes as they are; the pad's memory recall has no memory to recall here.
  if (key == VK_ESCAPE || key == TOOL_KEY_MEMORY_RECALL) return FALSE;
  CQuorvenCalEdit& box = ValueBox(m_nActiveField);
  // Clears just the active box back to its suffix, and the result.
  if (key == 'G' || key == VK_F2) {
    box.SetText(L"", TipSuffix(m_nActiveField));
    ShowBareCaptions();
    return FALSE;
  }
  key = MapQwertyDigitKey(key);
  if ((key >= '0' && key <= '9') || key == '.' || key == VK_BACK) {
    CString bottom, top;
    box.GetText(bottom, top);
    // Only the top line is edited; the captions are reset only when the key changed the text.
    if (TipEditLine(top, m_nActiveField, key)) {
      box.SetText(bottom, top);
      ShowBareCaptions();
    }
    return FALSE;
  }
  // Any other key is ignored.
  if (key == '=' || key == VK_RETURN || key == kAddKey || key == 'K') Compute();
  return FALSE;
}

void CQuorvenCalTipWnd::Compute() {
  double values[TIP_FIELD_COUNT] = {};
  for (int field = 0; field < TIP_FIELD_COUNT; ++field) {
    CString bottom, top;
    ValueBox(field).GetText(bottom, top);
    values[field] = TipReadValue(top, field);
  }
  TipResult result;
  // With no result possible (for example 0 people) the result box keeps its captions.
  if (!TipCompute(values[TIP_FIELD_PEOPLE], values[TIP_FIELD_PERCENT], values[TIP_FIELD_BILL], result)) return;
  CString tipLine = CString(TIP_TIP_CAPTION) + TipFormatAmount(result.tip) + L"$";
  CString perPersonLine = CString(TIP_PER_PERSON_CAPTION) + TipFormatAmount(result.perPerson) + L"$";
  // Example: 4 people, 15%, bill 80 gives tip 12 and per person (12 + 80) / 4 = 23.
  m_editResult.SetText(perPersonLine, tipLine);
}

LRESULT CQuorvenCalTipWnd::OnSkinChanged(WPARAM, LPARAM) {
  ReadSkinBorderColors();
  for (int field = 0; field < TIP_FIELD_COUNT; ++field) {
    // The result box keeps its fixed colours; only the value boxes take the new border colour.
    ValueBox(field).SetBorderColor(g_BorderColors[5]);
    ValueBox(field).Invalidate(FALSE);
  }
  // The page's own button image is discarded, so the old skin's image is not drawn again.
  m_OwnSmallButtons.Destroy();
  return 0;
}
