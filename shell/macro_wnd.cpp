// The macro page (see macro_wnd.h): page state, editing and the boxes. Painting and the buttons
// are in macro_wnd_buttons.cpp.
#include "shell/macro_wnd.h"

#include "common/app_environment.h"
#include "common/quorven_keyboard.h"
#include "common/quorven_list_box.h"
#include "common/settings.h"
#include "shell/led_model.h"
#include "shell/macro_store.h"

namespace {

// The result line shows this text while a macro is being edited; ToggleEditing sets it when
// editing starts and clears the result line when editing ends.
const wchar_t kEditingResult[] = L"macro editing ...";

// The tip's entry index of store index i, when the tip table ends with the store's n entries.
int TipIndex(const std::vector<CString>& tips, int storeCount, int index) {
  // The tip table's last storeCount entries follow the store in order, so store index i sits at
  // tips.size() - storeCount + i. For example, 30 tips, 4 macros and index 2 give 28.
  const int at = static_cast<int>(tips.size()) - storeCount + index;
  // The upper bound is inclusive so that one past the block is still a place to insert (30 tips, 4
  // macros, index 4 gives 30, an append). Callers that replace or erase check at < size
  // themselves. The result is -1 when the table is shorter than the store.
  return at >= 0 && at <= static_cast<int>(tips.size()) ? at : -1;
}

}  // namespace

CQuorvenCalMacroWnd::CQuorvenCalMacroWnd() = default;
CQuorvenCalMacroWnd::~CQuorvenCalMacroWnd() = default;

// A host set with SetHost is used first, then the frame's host; the result can still be null, and
// every caller checks for that.
IMacroPageHost* CQuorvenCalMacroWnd::Host() const { return m_pHost != nullptr ? m_pHost : GetFrameMacroPageHost(); }

// The macro's name is the top line of the macro box; the bottom line is read and dropped.
CString CQuorvenCalMacroWnd::MacroName() const {
  CString bottom, top;
  m_editMacro.GetText(bottom, top);
  return top;
}

// Rebuilds the call form from the name in the macro box and the page's current parameter list, so
// it runs after every change to that list.
void CQuorvenCalMacroWnd::SetCallForm() {
  m_editFormula.SetText(CString(), MacroCallForm(MacroName(), m_strParameters));
}

// Button rects come first. Landscape puts the title and formula boxes side by side on the second
// row, and portrait stacks them in rows two and three, all scaled by g_ScreenScale.
void CQuorvenCalMacroWnd::RecalcLayout() {
  const int s = g_ScreenScale;
  SetButtonRects();
  if (g_LandscapeScreen) {
    m_editMacro.MoveWindow(117 * s, 0, 195 * s, 26 * s);
    m_editName.MoveWindow(78 * s, 27 * s, 78 * s, 26 * s);
    m_editFormula.MoveWindow(234 * s, 27 * s, 78 * s, 26 * s);
  } else {
    m_editMacro.MoveWindow(117 * s, s, 117 * s, 26 * s);
    m_editName.MoveWindow(78 * s, 29 * s, 156 * s, 26 * s);
    m_editFormula.MoveWindow(78 * s, 57 * s, 156 * s, 26 * s);
  }
}

void CQuorvenCalMacroWnd::ShowMacro(const CString& name) {
  IMacroPageHost* host = Host();
  CLEDModel* display = host != nullptr ? host->GetDisplay() : nullptr;
  CQuorvenCalMacroData* store = host != nullptr ? host->GetMacroStore() : nullptr;
  // The name is remembered even without a host, so OnCreate can show it again.
  m_strCurrentName = name;
  // Clears the "macro editing ..." text or any earlier result.
  if (display != nullptr) display->SetResult(CString());

  // A name with nothing stored shows a new, empty macro.
  const int index = store != nullptr ? store->FindNoCase(name) : -1;
  // A default record gives the page an empty parameter list, a count of 0, an empty title and an
  // empty formula.
  const MACRO_STRUCT macro = index >= 0 ? store->GetAt(index) : MACRO_STRUCT();
  m_strParameters = macro.strParameters;
  m_nParameters = macro.nParameters;
  m_editMacro.SetText(CString(), name);
  m_editFormula.SetText(CString(), MacroCallForm(name, m_strParameters));
  m_editName.SetText(CString(), macro.strTitle);
  // The formula goes back with its token map, so the display can edit it as it was typed.
  if (display != nullptr) display->SetLineAndTokens(macro.strFormula, macro.strFormulaTokens);
  if (host != nullptr) host->RepaintDisplay();
}

void CQuorvenCalMacroWnd::ToggleEditing() {
  const CString name = MacroName();
  // Without a name editing can neither start nor end.
  if (name.IsEmpty()) return;
  IMacroPageHost* host = Host();
  CLEDModel* display = host != nullptr ? host->GetDisplay() : nullptr;

  // Starting only switches modes; the store changes only when editing ends.
  if (!g_MacroEditing) {
    g_MacroEditing = TRUE;
    if (host != nullptr) host->SetMacroEditingKeys(TRUE);
    if (display != nullptr) display->SetResult(kEditingResult);
    if (host != nullptr) {
      // The popup list is closed because the list button cannot be pressed while editing.
      host->ClosePopupList();
      host->RepaintFrame();
    }
    if (GetSafeHwnd() != nullptr) Invalidate(FALSE);  // the edit button's glyph follows the state
    return;
  }

  // Ending the edit: the store is updated from the display's line and the title box.
  g_MacroEditing = FALSE;
  if (host != nullptr) {
    host->SetMacroEditingKeys(FALSE);
    host->HideSyntaxTip();
    CQuorvenCalKeyboardWnd* keyboard = host->GetKeyboard();
    // Only the keyboard's window is destroyed; the object stays with the host, so
    // ShowAlphabetKeyboard can create it again.
    if (keyboard != nullptr && keyboard->GetSafeHwnd() != nullptr) keyboard->DestroyWindow();
  }
  m_editName.SetActive(FALSE);

  CString bottom, title;
  m_editName.GetText(bottom, title);
  CString lineText, lineTokens, engineText;
  if (display != nullptr) {
    lineText = display->GetLineText();
    lineTokens = display->GetLineTokens();
    // The engine text decides between deleting and storing; the stored formula is the display text
    // and its tokens.
    display->GetExpression(engineText);
  }

  CQuorvenCalMacroData* store = host != nullptr ? host->GetMacroStore() : nullptr;
  std::vector<CString>* tips = host != nullptr ? host->GetSignatures() : nullptr;
  if (store != nullptr) {
    // The count is taken before the store changes, because the tip table still follows the old
    // store when TipIndex maps the index.
    const int countBefore = store->GetCount();
    if (engineText.IsEmpty()) {
      // An emptied line deletes the macro.
      const int removed = store->RemoveByName(name);
      if (removed >= 0 && tips != nullptr) {
        // The tip entry at the removed macro's old place is erased, but only when it lies inside
        // the table.
        const int at = TipIndex(*tips, countBefore, removed);
        if (at >= 0 && at < static_cast<int>(tips->size())) tips->erase(tips->begin() + at);
      }
    } else {
      MACRO_STRUCT macro;
      macro.strParameters = m_strParameters;
      macro.strTitle = title;
      macro.strName = name;
      macro.strFormula = lineText;
      macro.strFormulaTokens = lineTokens;
      macro.nParameters = m_nParameters;
      bool inserted = false;
      // StoreEdited replaces the record whose name matches without regard to case, or inserts one
      // in order. On -1 (a field holds the separator or a line feed) nothing is stored and the
      // tips stay as they were.
      const int index = store->StoreEdited(macro, &inserted);
      if (index >= 0 && tips != nullptr) {
        const int at = TipIndex(*tips, countBefore, index);
        // The entry is built from the record as stored, not from the local copy.
        const CString entry = MacroTipEntry(store->GetAt(index));
        // A new macro's entry is inserted at its mirrored place, which can be the end of the
        // table. A replaced macro's entry is overwritten in place.
        if (inserted && at >= 0) {
          tips->insert(tips->begin() + at, entry);
        } else if (!inserted && at >= 0 && at < static_cast<int>(tips->size())) {
          (*tips)[static_cast<size_t>(at)] = entry;
        }
      }
      // Only a stored macro becomes the page's current name; a deleted one keeps the old value.
      m_strCurrentName = name;
    }
  }
  if (display != nullptr) display->SetResult(CString());
  if (host != nullptr) {
    host->RepaintDisplay();
    host->RepaintFrame();
  }
  // Repainting the page turns the edit button's glyph back to its normal state.
  if (GetSafeHwnd() != nullptr) Invalidate(FALSE);
}

// Checks against the page's working parameter list, not the stored record's. The result is FALSE
// when there is no display.
BOOL CQuorvenCalMacroWnd::CheckFormula() {
  IMacroPageHost* host = Host();
  CLEDModel* display = host != nullptr ? host->GetDisplay() : nullptr;
  if (display == nullptr) return FALSE;
  CString engineText;
  display->GetExpression(engineText);
  return CheckMacroFormula(engineText, m_strParameters);
}

// Does nothing unless a macro is being edited. The name is typed into the display's line, added to
// the list unless it is already there, and the call form is refreshed.
void CQuorvenCalMacroWnd::AddParameter(const CString& name) {
  if (!g_MacroEditing || name.IsEmpty()) return;
  IMacroPageHost* host = Host();
  CLEDModel* display = host != nullptr ? host->GetDisplay() : nullptr;
  if (display != nullptr) {
    display->SetLineText(name, FALSE);
    host->RepaintDisplay();
  }
  AddMacroParameter(m_strParameters, m_nParameters, name);
  SetCallForm();
}

// Does nothing with an empty list. Without a display the line counts as empty, so no parameter
// occurs in it.
void CQuorvenCalMacroWnd::BuildHeader() {
  if (m_strParameters.IsEmpty()) return;
  IMacroPageHost* host = Host();
  CLEDModel* display = host != nullptr ? host->GetDisplay() : nullptr;
  const CString line = display != nullptr ? display->GetLineText() : CString();
  RebuildMacroParameters(line, m_strParameters, m_nParameters);
  SetCallForm();
}

void CQuorvenCalMacroWnd::OpenMacroList() {
  IMacroPageHost* host = Host();
  CWnd* frame = host != nullptr ? host->GetFrameWnd() : nullptr;
  // Gives up silently when there is no frame window or no page window, because the conversion
  // below needs both.
  if (frame == nullptr || frame->GetSafeHwnd() == nullptr || GetSafeHwnd() == nullptr) return;
  const int s = g_ScreenScale;

  // The list passes to the host by SetPopupList; this code deletes it only when Create fails.
  auto* list = new CQuorvenButtonListBox();
  if (g_EnableTransparency) list->SetTransparency(g_TransparencyLevel);
  list->SetColors(g_BorderColors[6], 0xC29276, 0xC5957A, 0xFFFFFF, 0xFFFFFF);
  // The button's lower-left corner goes from page to screen to frame coordinates, since the list
  // is a child of the frame.
  CPoint corner(m_rcListButton.left, m_rcListButton.bottom);
  ClientToScreen(&corner);
  frame->ScreenToClient(&corner);
  const int w = m_rcListButton.Width();
  // The list starts 25*s above that corner, is 2.5 button widths wide and reaches 105*s below it.
  // With s=1 and w=39 that is 97 by 130 before FitHeight adjusts the height.
  CRect rect(corner.x, corner.y - 25 * s, corner.x + static_cast<int>(2.5 * w), corner.y + 105 * s);
  if (g_SquareScreen) rect.OffsetRect(0, m_rcListButton.Height());
  if (!list->Create(nullptr, L"QuorvenListBox", WS_CHILD | WS_VISIBLE, rect, frame, MACRO_LIST_ID)) {
    delete list;
    return;
  }
  list->SetWindowPos(&wndTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
  CQuorvenCalMacroData* store = host->GetMacroStore();
  // There is one row per letter, Ma to Mz. A " *" marks a name stored under any case.
  for (int letter = 0; letter < MACRO_LETTER_NAME_COUNT; ++letter) {
    CString row;
    row.Format(L"M%c", L'a' + letter);
    if (store != nullptr && store->FindNoCase(row) >= 0) row += L" *";
    list->InsertItem(letter, row, CString(), -1, -1, FALSE);
  }
  list->FitHeight();
  list->Redraw();
  host->SetPopupList(list);
}

void CQuorvenCalMacroWnd::ShowAlphabetKeyboard() {
  IMacroPageHost* host = Host();
  CWnd* frame = host != nullptr ? host->GetFrameWnd() : nullptr;
  CQuorvenCalKeyboardWnd* keyboard = host != nullptr ? host->GetKeyboard() : nullptr;
  // Returns when the host has no keyboard or its window already exists, so repeated clicks never
  // create a second one.
  if (keyboard == nullptr || keyboard->GetSafeHwnd() != nullptr) return;
  const int s = g_ScreenScale;
  CRect client;
  if (frame != nullptr) frame->GetClientRect(&client);
  CRect rect;
  // The keyboard spans the frame's width at the bottom. Landscape is 108*s high with 26*s left
  // below it, square is 140*s high down to the edge, and portrait is 152*s high with 29*s left
  // below it.
  if (g_LandscapeScreen) {
    rect.SetRect(client.left + 3, client.bottom - 26 * s - 108 * s, client.right - 2, client.bottom - 26 * s);
  } else if (g_SquareScreen) {
    rect.SetRect(client.left + 3, client.bottom - 140 * s, client.right - 3, client.bottom);
  } else {
    rect.SetRect(client.left + 3, client.bottom - 29 * s - 152 * s, client.right - 3, client.bottom - 29 * s);
  }
  keyboard->SetMode(3);
  // A missing frame reports the same error as a failed Create.
  if (frame == nullptr || !keyboard->Create(nullptr, L"QuorvenCalKeyboardWnd", WS_CHILD | WS_VISIBLE, rect, frame,
                                            MACRO_KEYBOARD_ID)) {
    MessageBox(L"Error Create Keyboard");
    return;
  }
  keyboard->SetWindowPos(&wndTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
}

LRESULT CQuorvenCalMacroWnd::OnEditBoxClicked(WPARAM wParam, LPARAM /*lParam*/) {
  // wParam carries the clicked box's window handle; only the title box reacts, and only while a
  // macro is being edited.
  if (reinterpret_cast<HWND>(wParam) != m_editName.GetSafeHwnd() || m_editName.GetSafeHwnd() == nullptr) return 0;
  if (!g_MacroEditing) return 0;
  ShowAlphabetKeyboard();
  m_editName.SetActive(TRUE);
  m_editName.SetFocus();
  return 0;
}

LRESULT CQuorvenCalMacroWnd::OnSkinChanged(WPARAM /*wParam*/, LPARAM /*lParam*/) {
  // Border colours are read again from the new skin, and the three boxes take entry 5; each box
  // repaints only if its window exists.
  ReadSkinBorderColors();
  m_editMacro.SetBorderColor(g_BorderColors[5]);
  m_editName.SetBorderColor(g_BorderColors[5]);
  m_editFormula.SetBorderColor(g_BorderColors[5]);
  if (m_editMacro.GetSafeHwnd() != nullptr) m_editMacro.Invalidate(FALSE);
  if (m_editName.GetSafeHwnd() != nullptr) m_editName.Invalidate(FALSE);
  if (m_editFormula.GetSafeHwnd() != nullptr) m_editFormula.Invalidate(FALSE);
  return 0;
}

BOOL CQuorvenCalMacroWnd::CreateEdits() {
  const int s = g_ScreenScale;
  struct EDIT_STRUCT {
    CQuorvenCalEdit* box;
    UINT id;
    UINT topFormat;
  };
  const EDIT_STRUCT boxes[] = {
      {&m_editMacro, MACRO_EDIT_MACRO_ID, 0x25},
      {&m_editName, MACRO_EDIT_NAME_ID, 0x24},
      {&m_editFormula, MACRO_EDIT_FORMULA_ID, 0x24},
  };
  // The three boxes get the same colours, border, line height and font; each top line format is
  // applied only after that box's window exists.
  for (const EDIT_STRUCT& b : boxes) {
    b.box->SetColors(0xD4D4D4, 0xEFF5F5, g_BorderColors[5], 0x000000, 0x000000);
    b.box->SetBorderWidth(s);
    b.box->SetTopLineHeight(24 * s);
    b.box->SetFont(L"Tahoma", 15, 18);
    b.box->SetText(CString(), CString());
    // Each box is created at a 10 by 10 placeholder, and RecalcLayout sets its real place.
    if (!b.box->Create(nullptr, L"QuorvenCalEdit", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), this, b.id)) {
      MessageBox(L"Error create edit");
      // Stops at the first box that fails; boxes created before it remain.
      return FALSE;
    }
    b.box->SetTopLineFormat(b.topFormat);
  }
  return TRUE;
}

int CQuorvenCalMacroWnd::OnCreate(LPCREATESTRUCT cs) {
  if (CWnd::OnCreate(cs) == -1) return -1;
  CreateEdits();
  RecalcLayout();
  // The page object outlives its window, so a name shown earlier is shown again. Otherwise the
  // first stored macro is shown, or "Ma" when the store is empty.
  CString name = m_strCurrentName;
  if (name.IsEmpty()) {
    IMacroPageHost* host = Host();
    CQuorvenCalMacroData* store = host != nullptr ? host->GetMacroStore() : nullptr;
    name = store != nullptr && store->GetCount() > 0 ? store->GetAt(0).strName : CString(L"Ma");
  }
  ShowMacro(name);
  return 0;
}
