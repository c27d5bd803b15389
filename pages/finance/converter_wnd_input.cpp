// The converter page's input: stylus presses on the hot spots and what each does per mode, the
// Enter key on a focused hot spot, and the keys the frame forwards as WM_TOOL_KEY.

#include "common/app_environment.h"
#include "common/private_messages.h"
#include "common/quorven_list_box.h"
#include "common/settings.h"
#include "pages/finance/converter_layout.h"
#include "pages/finance/converter_numbers.h"
#include "pages/finance/converter_wnd.h"
#include "shell/tools_panel.h"

// The index of the first hot spot that contains the point is returned, or -1 when the point is on
// none of them.
int CQuorvenCalConverterWnd::HotSpotFromPoint(CPoint point) const {
  for (int i = 0; i < CONVERTER_HOTSPOT_COUNT; ++i)
    if (m_rcHotSpots[i].PtInRect(point)) return i;
  return -1;
}

void CQuorvenCalConverterWnd::OnLButtonDown(UINT flags, CPoint point) {
  // A release is acted on once; further presses wait until the page has been painted.
  if (m_bReleasePending) return;
  // A press outside every hot spot records nothing, so the release that follows acts on nothing.
  const int index = HotSpotFromPoint(point);
  if (index >= 0) {
    m_bPressed = TRUE;
    m_pPressedHotSpot = &m_rcHotSpots[index];
    // The tools flag flips already on the press, so the face drawn for the press shows the panel's
    // new state.
    if (index == HOTSPOT_TOOLS) g_ToolsPanelOpen = !g_ToolsPanelOpen;
    InvalidateRect(m_pPressedHotSpot, FALSE);
  }
  CWnd::OnLButtonDown(flags, point);
}

void CQuorvenCalConverterWnd::OnMouseMove(UINT flags, CPoint point) {
  if (m_bPressed && m_pPressedHotSpot) {
    CRect inner = *m_pPressedHotSpot;
    // The hot spot shrunk by 4 pixels on each side: for a spot from (0,0) to (40,20), moving to
    // x=37 counts as dragging off.
    inner.DeflateRect(4, 4);
    if (!inner.PtInRect(point)) {
      // Dragged off: the hot spot is released at once, as a release at its centre would be.
      const CPoint centre((m_pPressedHotSpot->left + m_pPressedHotSpot->right) / 2,
                          (m_pPressedHotSpot->top + m_pPressedHotSpot->bottom) / 2);
      // The centre lies inside the hot spot, so this release also runs the hot spot's action. The
      // base handler is skipped for this move.
      OnLButtonUp(flags, centre);
      return;
    }
  }
  CWnd::OnMouseMove(flags, point);
}

void CQuorvenCalConverterWnd::OnLButtonUp(UINT flags, CPoint point) {
  const BOOL wasPressed = m_bPressed;
  // Every release, also one that hit nothing, holds further presses until the next painting.
  m_bPressed = FALSE;
  m_bReleasePending = TRUE;
  if (wasPressed) {
    if (g_EnableSound) PlayClickSound();
    // The release point is tested again, so a release on a different hot spot acts on that one.
    // With no frame window nothing is acted on, although the click sound still plays.
    const int index = GetHost()->GetFrameWnd() ? HotSpotFromPoint(point) : -1;
    if (index >= 0) {
      InvalidateRect(&m_rcHotSpots[index], FALSE);
      ActOnHotSpot(index);
    }
  }
  // The base handler runs only while the window exists after the action has run.
  if (m_hWnd) CWnd::OnLButtonUp(flags, point);
}

// Returns TRUE only when a popup list window exists and a frame is there to close it, which it
// does with WM_CLOSE_POPUP_LIST. Callers use this so that a tap while a list is open closes the
// list and opens nothing.
BOOL CQuorvenCalConverterWnd::ClosePopupListIfOpen() {
  IConverterHost* host = GetHost();
  CQuorvenListBox* list = host->GetPopupList();
  CWnd* frame = host->GetFrameWnd();
  if (!list || !list->GetSafeHwnd() || !frame) return FALSE;
  frame->SendMessage(WM_CLOSE_POPUP_LIST, 0, 0);
  return TRUE;
}

void CQuorvenCalConverterWnd::ActOnHotSpot(int index) {
  IConverterHost* host = GetHost();
  const bool constants = m_nMode == CONVERTER_MODE_CONSTANTS || m_nMode == CONVERTER_MODE_SUBGROUPS;
  switch (index) {
    case HOTSPOT_TOOLS:
      host->ToggleToolsPanel();
      break;
    case HOTSPOT_RATES:
      // Rates can only be edited in currency mode. The page hides itself while the host's currency
      // editor works on m_UnitConvert, and the frame is told that a child dialog opened.
      if (m_nMode != CONVERTER_MODE_CURRENCY) break;
      ShowWindow(SW_HIDE);
      host->OpenCurrencyEditor(&m_UnitConvert);
      if (CWnd* frame = host->GetFrameWnd()) frame->SendMessage(WM_CHILD_DIALOG_OPENED, 0, 0);
      break;
    case HOTSPOT_SELECT:
      if (ClosePopupListIfOpen()) break;
      // The select hot spot depends on the mode: units open the categories list, currency starts a
      // rate update, and either constants mode opens the groups list.
      if (m_nMode == CONVERTER_MODE_UNITS) OpenList(CONVERTER_LIST_CATEGORIES);
      else if (m_nMode == CONVERTER_MODE_CURRENCY) StartRateUpdate();
      else OpenList(CONVERTER_LIST_GROUPS);
      break;
    case HOTSPOT_SUBGROUP:
      if (m_nMode != CONVERTER_MODE_SUBGROUPS) break;
      if (!ClosePopupListIfOpen()) OpenList(CONVERTER_LIST_SUBGROUPS);
      break;
    case HOTSPOT_FROM:
      // In the constant modes the "from" hot spot lists the constants of the current section;
      // otherwise it lists the units or currencies for "from".
      if (!ClosePopupListIfOpen()) OpenList(constants ? CONVERTER_LIST_CONSTANTS : CONVERTER_LIST_FROM);
      break;
    case HOTSPOT_TO:
      // In the constant modes the "to" hot spot sends the constant to the display and never opens
      // a list.
      if (constants) SendConstantToDisplay();
      else if (!ClosePopupListIfOpen()) OpenList(CONVERTER_LIST_TO);
      break;
  }
}

// ---- Enter on a focused hot spot ----

namespace {

// The centre is packed the way mouse messages carry a point: x in the low word and y in the high
// word. For a spot from (10,20) to (50,40) that is x=30 and y=30.
LPARAM CentreParam(const CRect& spot) {
  return static_cast<LPARAM>(
      MAKELONG(static_cast<WORD>((spot.left + spot.right) / 2), static_cast<WORD>((spot.top + spot.bottom) / 2)));
}

}  // namespace

void CQuorvenCalConverterWnd::OnKeyDown(UINT key, UINT repeat, UINT flags) {
  if (GetHost()->GetFrameWnd()) {
    // The flag is set for any key while a frame exists; OnKeyUp requires it before it acts.
    m_bEnterDown = TRUE;
    const int focused = GetFocusedHotSpot();
    if (key == VK_RETURN && focused >= 0) {
      const CRect& spot = m_rcHotSpots[focused];
      // Enter on a focused hot spot is turned into a press at its centre, so it takes the same
      // path as the stylus.
      SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, CentreParam(spot));
    }
  }
  CWnd::OnKeyDown(key, repeat, flags);
}

void CQuorvenCalConverterWnd::OnKeyUp(UINT key, UINT repeat, UINT flags) {
  const int focused = GetFocusedHotSpot();
  // The matching release is sent only when a key-down was recorded first, so an Enter released
  // with no recorded press does nothing.
  if (key == VK_RETURN && m_bEnterDown && focused >= 0) {
    const CRect& spot = m_rcHotSpots[focused];
    SendMessage(WM_LBUTTONUP, MK_LBUTTON, CentreParam(spot));
  }
  m_bEnterDown = FALSE;
  CWnd::OnKeyUp(key, repeat, flags);
}

// ---- WM_TOOL_KEY ----

LRESULT CQuorvenCalConverterWnd::OnToolKey(WPARAM wParam, LPARAM) {
  // Keys are first mapped by MapQwertyDigitKey. Outside the units and currency modes only code 9
  // is handled, and it returns 1; every other key returns 0 there. In the value modes every key
  // returns 1, whether or not it did anything.
  const WPARAM code = MapQwertyDigitKey(static_cast<UINT>(wParam));
  const bool valueModes = m_nMode == CONVERTER_MODE_UNITS || m_nMode == CONVERTER_MODE_CURRENCY;
  if (!valueModes) {
    if (code != 9) return 0;
    RestartConverterEvaluator(m_Calculator, CString(), g_OutputMode);
    return 1;
  }
  const bool currency = m_nMode == CONVERTER_MODE_CURRENCY;
  CQuorvenCalEdit& from = currency ? m_editCurrencyFrom : m_editUnitFrom;
  CQuorvenCalEdit& to = currency ? m_editCurrencyTo : m_editUnitTo;
  // A reference into the current mode's flag, so the toggle below changes only that mode's active
  // side.
  BYTE& toActive = currency ? m_bCurrencyToActive : m_bUnitToActive;

  if (code == 9) {
    // Code 9 switches the active field and sets the two fields' active states to match.
    toActive = toActive ? 0 : 1;
    from.SetActive(toActive ? FALSE : TRUE);
    to.SetActive(toActive ? TRUE : FALSE);
    // The next digit starts a new number in the newly active field.
    RestartConverterEvaluator(m_Calculator, CString(), g_OutputMode);
  } else if (code == L'G' || code == 27) {
    // Both numbers are emptied and both labels are kept, so the chosen units or currencies stay on
    // screen.
    CString number, label;
    from.GetText(number, label);
    from.SetText(CString(), label);
    to.GetText(number, label);
    to.SetText(CString(), label);
    RestartConverterEvaluator(m_Calculator, CString(), g_OutputMode);
  } else if ((code >= L'0' && code <= L'9') || code == 8 || code == L'+' || code == L'-' || code == L'*' ||
             code == L'/') {
    // Digits, code 8 and the four operators go to ProcessKey as one-character strings.
    const wchar_t token[2] = {static_cast<wchar_t>(code), 0};
    ProcessKey(token);
  } else if (code == L'.') {
    ProcessKey(L"..");
  } else if (code == L'=') {
    ProcessKey(L"=");
  } else if (code == TOOL_KEY_MEMORY_RECALL) {
    RecallMemory();
  } else if (code == L'M') {
    CString shown, label;
    ActiveField().GetText(shown, label);
    // An error text is no amount: it is not stored; an empty field empties the register.
    if (!shown.IsEmpty() && !IsShownAmount(shown)) return 1;
    // An empty field stores std::nullopt; a shown amount is read back with the current output
    // mode.
    GetHost()->SetMemoryAmount(shown.IsEmpty() ? std::nullopt
                                               : std::optional<double>(ReadShownNumber(shown, g_OutputMode)));
  }
  return 1;
}
