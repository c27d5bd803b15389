// What the frame's keys open: the functions list, the Greek-letter list of the macro editor, the
// statistics number pad and bar chart, the finance dialogs; and the soft keys that step through
// the categories.
#include <cstdlib>

#include "common/app_environment.h"
#include "common/quorven_list_box.h"
#include "common/settings.h"
#include "pages/finance/loan_dialogs.h"
#include "pages/finance/mortgage_dialogs.h"
#include "pages/finance/tvm_function_dlg.h"
#include "pages/math/bar_chart.h"
#include "pages/math/statistic_data_dlg.h"
#include "shell/frame_buttons_tables.h"
#include "shell/frame_commands_tables.h"
#include "shell/frame_helpers.h"
#include "shell/main_frame.h"

// Builds a button list box with the frame's list colours as a child at rect, with the given id. It
// then lifts the box above the other windows and records it in m_pPopupList. Callers cast the
// result to CQuorvenButtonListBox, which holds because that is the only type created here. Returns
// null when window creation fails.
CQuorvenListBox* CMainFrame::OpenPopupList(UINT id, const CRect& rect) {
  auto* list = new CQuorvenButtonListBox();
  if (g_EnableTransparency) list->SetTransparency(g_TransparencyLevel);
  list->SetColors(g_BorderColors[6], 0xC29276, 0xC5957A, 0xFFFFFF, 0xFFFFFF);
  // A box that failed to create is owned by nothing else, so it is deleted here and m_pPopupList
  // is left as it was.
  if (!list->Create(nullptr, L"QuorvenListBox", WS_CHILD | WS_VISIBLE, rect, this, id)) {
    delete list;
    return nullptr;
  }
  list->SetWindowPos(&wndTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
  // The list openers check m_pPopupList, so pressing an opening key again closes the list instead
  // of stacking a second one.
  m_pPopupList = list;
  return list;
}

void CMainFrame::OpenFunctionsList(int column, KeypadEntry entry) {
  // Any open popup is closed, whichever key opened it; the press that closes it opens nothing.
  if (HasWindow(m_pPopupList)) {
    ClosePopupList();
    return;
  }
  const bool landscape = IsLandscapeEntry(entry);
  const CRect& grid = landscape ? m_rcFunctionKeysLandscape : m_rcFunctionKeys;
  const int columns = landscape ? FUNCTION_COLUMNS_LANDSCAPE : FUNCTION_COLUMNS_PORTRAIT;
  // Cell size is the grid's size divided by its columns and rows, so the list lines up with the
  // column of the key that was pressed.
  const CRect rect = FunctionsListRect(landscape, g_SquareScreen != FALSE, grid, grid.Width() / columns,
                                       grid.Height() / FUNCTION_ROWS, column, g_ScreenScale);
  auto* list = static_cast<CQuorvenButtonListBox*>(OpenPopupList(LIST_FUNCTIONS, rect));
  if (!list) return;
  int row = 0;
  for (const wchar_t* text : kFunctionsListRows) list->InsertItem(row++, text, L"", -1, -1, FALSE);
  // The fixed function rows come first; while a macro is being edited, the stored macros are left
  // off. Otherwise each macro is added after them with its name as the item's second text, and the
  // row numbers carry on from the fixed rows.
  if (!g_MacroEditing) {
    for (int i = 0; i < m_MacroData.GetCount(); ++i) {
      const MACRO_STRUCT& macro = m_MacroData.GetAt(i);
      list->InsertItem(row++, MacroRowText(macro.strName, macro.strTitle), macro.strName, -1, -1, FALSE);
    }
  }
  list->Redraw();
  list->FitHeight();
}

void CMainFrame::OpenGreekList(const CRect& keyRect, KeypadEntry entry) {
  if (HasWindow(m_pPopupList)) {
    ClosePopupList();
    return;
  }
  const bool landscape = IsLandscapeEntry(entry);
  const CRect& pad = landscape ? m_rcNumberKeysLandscape : m_rcNumberKeys;
  const int columns = landscape ? NUMBER_COLUMNS_LANDSCAPE : NUMBER_COLUMNS_PORTRAIT;
  const int rows = landscape ? NUMBER_ROWS_LANDSCAPE : NUMBER_ROWS_PORTRAIT;
  const CRect rect = GreekListRect(landscape, keyRect, pad.Width() / columns, pad.Height() / rows, g_ScreenScale);
  auto* list = static_cast<CQuorvenButtonListBox*>(OpenPopupList(LIST_GREEK_LETTERS, rect));
  if (!list) return;
  for (int i = 0; i < GREEK_LETTER_COUNT; ++i) list->InsertItem(i, CString(kGreekLetters[i]), L"", -1, -1, FALSE);
  list->FitHeight();
  list->Redraw();
}

void CMainFrame::ShowStatisticsPad(KeypadEntry entry) {
  // The pad window is made only once. Its mode and three function icons are set before Create, and
  // a failed Create only shows a message box.
  if (!m_wndNumberKeyboard.m_hWnd) {
    m_wndNumberKeyboard.SetMode(0);
    m_wndNumberKeyboard.m_FunctionIcons[0] = 0;
    m_wndNumberKeyboard.m_FunctionIcons[1] = 3;
    m_wndNumberKeyboard.m_FunctionIcons[2] = 2;
    // A landscape screen has the pad in the page area under the landscape grid.
    const CRect rect = IsLandscapeEntry(entry) ? PageArea() : m_rcFunctionKeys;
    if (!m_wndNumberKeyboard.Create(nullptr, L"QuorvenCalNumberKeyboardWnd", WS_CHILD | WS_VISIBLE, rect, this,
                                    STATISTICS_NUMBER_PAD_ID))
      MessageBox(L"Error Create Keyboard", L"");
  }
  // When the data dialog exists it is brought back and any bar chart is closed, so the data entry
  // and the chart are not both up.
  if (m_pStatisticDataDlg && m_pStatisticDataDlg->m_hWnd) {
    if (!m_pStatisticDataDlg->IsWindowVisible()) m_pStatisticDataDlg->ShowWindow(SW_SHOW);
    CloseChart();
  }
}

void CMainFrame::ToggleBarChart(KeypadEntry /*entry*/) {
  // Either flag counts as open, so the key always closes the chart if one is recorded.
  if (m_bChartShown || m_pChartWnd) {
    CloseChart();
    return;
  }
  // The chart covers the number pad of the screen in use, whatever way the key was pressed: the
  // portrait place would reach below a landscape screen.
  const CHART_PLACE place = BarChartPlace(g_LandscapeScreen != FALSE, g_SquareScreen != FALSE, g_ScreenScale);
  const int box = BAR_CHART_MODE_BOX * g_ScreenScale;
  auto* chart = new CChartWnd();
  // On a failed Create, m_pChartWnd stays null and m_bChartShown stays FALSE, so the next press
  // tries again.
  if (!chart->Create(place.top, place.left, place.width, place.height, box, box, this, BAR_CHART_PEN)) {
    delete chart;
    return;
  }
  m_pChartWnd = chart;
  if (m_pStatisticDataDlg && m_pStatisticDataDlg->GetCount() > 0) {
    // GetData's array is released with std::free, so it has to come from malloc. A null return
    // leaves the chart without data.
    if (double* values = m_pStatisticDataDlg->GetData()) {
      chart->SetData(values, m_pStatisticDataDlg->GetCount());
      std::free(values);
    }
  }
  m_bChartShown = TRUE;
}

void CMainFrame::RunFinanceDialog(int kind) {
  // Each dialog is modal and lives on the stack, so the call returns only after it is closed.
  // Kinds other than the three finance kinds do nothing.
  switch (kind) {
    case FKEY_TVM_DIALOG: {
      CTVMFunctionDlg dialog(this);
      dialog.DoModal();
      break;
    }
    case FKEY_MORTGAGE_DIALOG: {
      CMortgageCalcDlg dialog(this);
      dialog.DoModal();
      break;
    }
    case FKEY_LOAN_DIALOG: {
      CLoanCalcDlg dialog(this);
      dialog.DoModal();
      break;
    }
    default:
      break;
  }
}

BOOL CMainFrame::ScrollCategory(UINT key) {
  // FALSE leaves the key to other handlers. Once the key is F1 or F2, TRUE is returned even when
  // no other category is enabled.
  if (!g_ScrollCategories || ListOrPanelOpen()) return FALSE;
  if (key != VK_F1 && key != VK_F2) return FALSE;
  ClickSound();

  // With the sentinel, F2 wraps to index 0 and F1 to the last index, so a mode outside the order
  // moves to the first or last enabled category.
  int current = CATEGORY_COUNT;  // a mode outside the order
  for (int i = 0; i < CATEGORY_COUNT; ++i)
    if (g_CategoryOrder[i] == m_nMode) {
      current = i;
      break;
    }
  const int step = key == VK_F1 ? -1 : 1;
  int j = current;
  // Steps wrap at both ends. For example, with four categories, current 1, F2 and enabled {on, on,
  // off, on}, index 2 is skipped and index 3 is chosen. Coming back to current means no other
  // category is enabled, and the mode stays.
  for (int visited = 0; visited < CATEGORY_COUNT; ++visited) {
    j += step;
    if (j < 0) j = CATEGORY_COUNT - 1;
    if (j >= CATEGORY_COUNT) j = 0;
    if (j == current) break;
    if (g_CategoryEnabled[j]) {
      SetMode(g_CategoryOrder[j]);
      break;
    }
  }
  return TRUE;
}
