// Popup and soft-key commands of the main frame: what a chosen row of the frame's popup list does
// in each context (the list's control id), the row buttons of the matrix and persons lists, the
// matrix-name list, the function keys of the frame's number pad and the currency editor's soft
// keys, and the alphabet keyboard's function keys.
#include "common/app_environment.h"
#include "common/quorven_list_box.h"
#include "common/settings.h"
#include "pages/finance/currency_data_dlg.h"
#include "pages/math/list_matrix_dlg.h"
#include "pages/math/statistic_data_dlg.h"
#include "shell/frame_commands_tables.h"
#include "shell/frame_helpers.h"
#include "shell/main_frame.h"

LRESULT CMainFrame::OnListSelect(WPARAM wParam, LPARAM lParam) {
  if (!m_pPopupList || !m_pPopupList->m_hWnd) return 0;
  CQuorvenListBox* list = m_pPopupList;
  const int row = static_cast<int>(wParam);
  const UINT id = static_cast<UINT>(lParam);
  CString text, value;
  list->GetItem(row, text, value);

  switch (id) {
    case LIST_FUNCTIONS:
      if (text.IsEmpty()) break;
      if (int code = FunctionsListCode(text); code >= 0) {
        m_wndLED.OnButton(code);
      } else if (!value.IsEmpty() && g_InputMode == L"String-Standard") {
        // A macro: its call is typed at the cursor as one token.
        m_wndLED.InsertText(value + L"(");
        m_wndLED.RedrawAndHelp();
      }
      break;
    case LIST_MATRIX_NAMES:
      if (text.IsEmpty()) break;
      if (text.CompareNoCase(EDIT_MATRIX_ROW) == 0) {
        ShowNumberKeyboard();
      } else {
        InsertDisplayText(MatrixNameToken(text));
      }
      break;
    case LIST_UNIT_CATEGORIES:
    case LIST_CONVERT_FROM:
    case LIST_CONVERT_TO:
    case LIST_CONSTANT_GROUPS:
    case LIST_CONSTANT_SUBGROUPS:
    case LIST_CONSTANTS:
      ChooseConverterRow(id, row, text, value);
      break;
    case LIST_MACRO_NAMES:
      if (!text.IsEmpty() && HasWindow(MacroPage())) MacroPage()->ShowMacro(MacroNameOfRow(text));
      break;
    case LIST_GREEK_LETTERS:
      if (!text.IsEmpty() && HasWindow(MacroPage())) MacroPage()->AddParameter(text);
      break;
    case LIST_MATRIX_MENU:
      if (text.IsEmpty() || !m_pListMatrixDlg) break;
      switch (MatrixMenuCommand(text)) {
        case MENU_NEW_MATRIX: m_pListMatrixDlg->ShowNewMatrixDialog(); break;
        case MENU_COPY_MATRIX: m_pListMatrixDlg->ShowCopyToDialog(); break;
        case MENU_CLEAR_MATRIX: m_pListMatrixDlg->ClearMatrix(); break;
        case MENU_DELETE_MATRIX: m_pListMatrixDlg->DeleteMatrix(-1); break;
        case MENU_DELETE_ALL_MATRICES: m_pListMatrixDlg->DeleteAllMatrices(); break;
        default: break;
      }
      break;
    case LIST_STATISTICS_MENU:
      if (!m_pStatisticDataDlg || !m_pStatisticDataDlg->m_hWnd) break;
      switch (StatisticsMenuCommand(text)) {
        case MENU_INSERT_ROW: m_pStatisticDataDlg->InsertRowAtSelection(); break;
        case MENU_CLEAR_ALL: m_pStatisticDataDlg->ClearAll(); break;
        case MENU_DELETE_ROW: m_pStatisticDataDlg->DeleteSelectedRow(); break;
        case MENU_DELETE_ALL: m_pStatisticDataDlg->DeleteAll(); break;
        default: break;
      }
      break;
    case LIST_PERSONS:
      if (row == -1) return 1;  // no row: the list stays open
      if (!text.IsEmpty()) ChoosePerson(row, text);
      break;
    case LIST_SOLVER_MODES:
      if (row >= 0 && row <= 2 && HasWindow(SolverPage())) SolverPage()->SetMode(row);
      break;
    default:
      return 1;
  }
  // The action may have closed the list or opened another one; only this one is closed.
  if (m_pPopupList == list) ClosePopupList();
  return 1;
}

void CMainFrame::ChooseConverterRow(UINT listId, int row, const CString& text, const CString& value) {
  CQuorvenCalConverterWnd* page = ConverterPage();
  if (!HasWindow(page) || text.IsEmpty()) return;
  const BYTE rowByte = static_cast<BYTE>(row < 0 ? 0 : (row > 255 ? 255 : row));

  switch (listId) {
    case LIST_UNIT_CATEGORIES:
      page->ChooseCategory(rowByte, text);
      break;
    case LIST_CONVERT_FROM:
    case LIST_CONVERT_TO:
      if (value.IsEmpty()) return;
      page->ChooseUnit(listId == LIST_CONVERT_FROM, rowByte, UnitNameOfRow(text, value), value);
      break;
    case LIST_CONSTANT_GROUPS:
      page->ChooseConstantGroup(rowByte, text, value == L"1");
      break;
    case LIST_CONSTANT_SUBGROUPS:
      page->ChooseConstantSubGroup(rowByte, text);
      break;
    case LIST_CONSTANTS:
      page->ChooseConstant(rowByte, text, value);
      break;
    default:
      return;
  }
  page->Invalidate(FALSE);
}

void CMainFrame::ChoosePerson(int row, const CString& text) {
  CBiorythmWnd* page = BiorythmPage();
  if (!HasWindow(page)) return;
  const CString empty;
  if (text.CompareNoCase(NEW_PERSON_ROW) == 0) {
    page->AddPerson();  // the page fills its fields: it knows what was entered for the new person
    return;
  }
  if (row < 0 || row >= page->GetPersonCount()) return;
  page->m_editPersonName.SetText(empty, text);
  page->m_editBirthDate.SetText(BirthTextInConvention(page->m_arrPersons[static_cast<size_t>(row)].strBirthDate),
                                BIRTH_DATE_LABEL);
  page->SelectPerson(row);
}

LRESULT CMainFrame::OnListButton(WPARAM wParam, LPARAM lParam) {
  CQuorvenListBox* list = m_pPopupList;
  const int row = static_cast<int>(wParam);
  if (!list || !list->m_hWnd || row < 0 || row >= list->GetCount()) return 1;
  CString text;
  list->GetText(row, text);

  switch (static_cast<UINT>(lParam)) {
    case LIST_MATRIX_NAMES:
      if (text.Find(L"Edit") >= 0 || !m_pListMatrixDlg) break;
      // The page asks first; the list changes only when the matrix is gone.
      if (m_pListMatrixDlg->DeleteMatrix(row) && m_pPopupList == list && list->m_hWnd) {
        const int current = list->GetCurSel();
        if (row <= current) list->SetCurSel(current - 1);
        list->DeleteString(row);
        list->FitHeight();
      }
      break;
    case LIST_PERSONS:
      if (text.CompareNoCase(NEW_PERSON_ROW) != 0) RemovePersonRow(row);
      if (m_pPopupList == list && list->m_hWnd && list->GetCount() < 2) ClosePopupList();
      break;
    default:
      break;
  }
  return 1;
}

void CMainFrame::RemovePersonRow(int row) {
  CQuorvenListBox* list = m_pPopupList;
  if (MessageBox(L"Do you want to remove this user?", L"Remove", MB_OKCANCEL) != IDOK) return;
  if (m_pPopupList != list || !list->m_hWnd) return;  // the list went away while the question was up
  int current = list->GetCurSel();
  if (row <= current) {
    --current;
    list->SetCurSel(current);
  }
  CBiorythmWnd* page = BiorythmPage();
  if (page) page->RemovePerson(row);
  list->DeleteString(row);
  list->FitHeight();
  list->Redraw();
  if (!HasWindow(page)) return;
  const CString empty;
  // The selection may rest on "New person...", which names nobody: the name box is emptied then.
  if (current < 0 || current >= page->GetPersonCount()) {
    page->m_editPersonName.SetText(empty, empty);
    return;
  }
  CString name;
  list->GetText(current, name);
  page->m_editPersonName.SetText(empty, name);
  page->m_editBirthDate.SetText(
      BirthTextInConvention(page->m_arrPersons[static_cast<size_t>(current)].strBirthDate), BIRTH_DATE_LABEL);
}

void CMainFrame::ShowMatrixList() {
  if (m_pPopupList && m_pPopupList->m_hWnd) {
    ClosePopupList();
    return;
  }
  const CRect rect = MatrixListRect(g_LandscapeScreen != FALSE, g_SquareScreen != FALSE, m_rcFunctionKeys,
                                    m_rcFunctionKeysLandscape, g_ScreenScale);
  auto* list = static_cast<CQuorvenButtonListBox*>(OpenPopupList(LIST_MATRIX_NAMES, rect));
  if (!list) return;
  int row = 0;
  if (m_pListMatrixDlg) {
    for (int i = 0; i < m_pListMatrixDlg->GetCount(); ++i)
      list->InsertItem(row++, MATRIX_ROW_PREFIX + m_pListMatrixDlg->GetMatrixName(i), L"", 0, 0, FALSE);
  }
  if (!m_pListMatrixDlg || !m_pListMatrixDlg->m_hWnd || !m_pListMatrixDlg->IsWindowVisible())
    list->InsertItem(row, EDIT_MATRIX_ROW, L"", 1, 1, FALSE);
  list->Redraw();
  list->FitHeight();
}

void CMainFrame::OpenPadMenu(UINT id, const wchar_t* const* rows, int count) {
  if (m_pPopupList && m_pPopupList->m_hWnd) {
    ClosePopupList();
    return;
  }
  const CRect rect =
      PadMenuRect(g_LandscapeScreen != FALSE, m_rcFunctionKeys, m_rcFunctionKeysLandscape, g_ScreenScale);
  auto* list = static_cast<CQuorvenButtonListBox*>(OpenPopupList(id, rect));
  if (!list) return;
  for (int i = 0; i < count; ++i) list->InsertItem(i, rows[i], L"", -1, -1, FALSE);
  list->FitHeight();
  list->Redraw();
}

void CMainFrame::ClosePadPage(BOOL matrix) {
  CWnd* page = matrix ? static_cast<CWnd*>(m_pListMatrixDlg) : static_cast<CWnd*>(m_pStatisticDataDlg);
  if (HasWindow(page) && page->IsWindowVisible()) page->ShowWindow(SW_HIDE);
  if (m_wndNumberKeyboard.m_hWnd) m_wndNumberKeyboard.DestroyWindow();
  ClosePopupList();
  if (m_wndLED.m_hWnd) m_wndLED.SetFocus();
}

LRESULT CMainFrame::OnSoftkeyCommand(WPARAM wParam, LPARAM lParam) {
  const int key = static_cast<int>(wParam);
  switch (lParam) {
    case SOFTKEY_MATRIX_PAD:
      if (key == 0) {
        ClosePadPage(TRUE);
      } else if (key == 1) {
        if (HasWindow(m_pListMatrixDlg) && m_pListMatrixDlg->GetCount() > 0) ShowMatrixList();
      } else if (key == 2) {
        OpenPadMenu(LIST_MATRIX_MENU, kMatrixMenuRows, MATRIX_MENU_ROWS);
      }
      break;
    case SOFTKEY_STATISTICS_PAD:
      if (key == 0) {
        ClosePadPage(FALSE);
      } else if (key == 1) {
        if (HasWindow(m_pStatisticDataDlg)) m_pStatisticDataDlg->ShowSizeDialog();
      } else if (key == 2) {
        OpenPadMenu(LIST_STATISTICS_MENU, kStatisticsMenuRows, STATISTICS_MENU_ROWS);
      }
      break;
    case SOFTKEY_CURRENCY_EDITOR:
      if (key == 0) {
        CQuorvenCalConverterWnd* converter = ConverterPage();
        if (HasWindow(converter) && !converter->IsWindowVisible()) converter->ShowWindow(SW_SHOW);
        // A Save changed the rates in the page's own table: the amounts shown follow them now,
        // not at the next key.
        if (HasWindow(converter)) converter->ConvertAtCurrentRates();
        if (m_wndNumberKeyboard.m_hWnd) m_wndNumberKeyboard.DestroyWindow();
        CloseCurrencyEditor();
      } else if (key == 1) {
        // Saving needs only the editor: the number pad of the matrix and statistics modes has
        // nothing to do with the currency table.
        CString folder;
        if (HasWindow(m_pCurrencyDataDlg) && GetAppPath(folder))
          m_pCurrencyDataDlg->SaveRatesAndTell(folder + L"currency.dat");
      }
      break;
    default:
      break;
  }
  return 1;
}

LRESULT CMainFrame::OnKeyboardFunction(WPARAM wParam, LPARAM /*lParam*/) {
  if (wParam == 0) {
    if (m_wndKeyboard.m_hWnd) m_wndKeyboard.DestroyWindow();
    if (HasWindow(MacroPage())) {
      MacroPage()->m_editName.SetActive(FALSE);
      // The keys go back to the display, where the macro's formula is typed.
      if (::GetFocus() == MacroPage()->m_editName.m_hWnd && m_wndLED.m_hWnd) m_wndLED.SetFocus();
    }
  } else if (wParam == 1 && m_wndKeyboard.m_hWnd) {
    // A blank typed into the box the keyboard writes to.
    auto appendBlank = [](CQuorvenCalEdit& box) {
      CString bottom, top;
      box.GetText(bottom, top);
      box.SetText(bottom, top + L" ");
    };
    if (HasWindow(MacroPage())) appendBlank(MacroPage()->m_editName);
    if (HasWindow(BiorythmPage())) appendBlank(BiorythmPage()->m_editPersonName);
  }
  return 1;
}
