// The converter page's popup lists: their rows from the data files and the currency table, and
// opening one as the frame's popup list beside its hot spot.
#include <memory>

#include "common/app_environment.h"
#include "common/quorven_list_box.h"
#include "common/settings.h"
#include "pages/finance/converter_layout.h"
#include "pages/finance/converter_wnd.h"
#include "pages/finance/section_readers.h"

namespace {

// Each section becomes a row with its name as the text and "1" as the value when its flag is
// nonzero, otherwise an empty value.
void AddSections(const std::vector<SECTION_STRUCT>& sections, std::vector<CONVERTER_LIST_ROW>& rows) {
  for (const SECTION_STRUCT& section : sections)
    rows.push_back({section.name, section.flag != 0 ? CString(L"1") : CString()});
}

}  // namespace

// The rows are cleared first. Each list id is filled only in the modes it belongs to, so any other
// pairing of id and mode leaves rows empty, which OpenList treats as nothing to open. The unit and
// constant file readers are set up anew on every call.
void CQuorvenCalConverterWnd::GetListRows(UINT listId, std::vector<CONVERTER_LIST_ROW>& rows) {
  rows.clear();
  const bool constants = m_nMode == CONVERTER_MODE_CONSTANTS || m_nMode == CONVERTER_MODE_SUBGROUPS;
  CUnits units;
  units.SetFileName(m_strUnitsPath);
  CConstant constFile;
  constFile.SetFileName(m_strConstPath);

  if (listId == CONVERTER_LIST_CATEGORIES && m_nMode == CONVERTER_MODE_UNITS) {
    std::vector<SECTION_STRUCT> categories;
    units.GetUnitCategories(categories);
    AddSections(categories, rows);
  } else if ((listId == CONVERTER_LIST_FROM || listId == CONVERTER_LIST_TO) && m_nMode == CONVERTER_MODE_UNITS) {
    std::vector<UNIT_STRUCT> list;
    // The units listed are those of the category shown in m_editCategory.
    units.GetUnits(LabelOf(m_editCategory), list);
    for (const UNIT_STRUCT& unit : list) rows.push_back({unit.name, unit.symbol});
  } else if ((listId == CONVERTER_LIST_FROM || listId == CONVERTER_LIST_TO) && m_nMode == CONVERTER_MODE_CURRENCY) {
    for (int i = 0; i < m_UnitConvert.GetCount(); ++i) {
      const UNIT_STRUCT& record = m_UnitConvert.GetUnit(i);
      CString text;
      // Currency rows read "symbol - name" and carry the symbol as their value.
      text.Format(L"%s - %s", static_cast<const wchar_t*>(record.symbol), static_cast<const wchar_t*>(record.name));
      rows.push_back({text, record.symbol});
    }
  } else if (listId == CONVERTER_LIST_GROUPS && constants) {
    std::vector<SECTION_STRUCT> groups;
    constFile.GetTopSections(groups);
    AddSections(groups, rows);
  } else if (listId == CONVERTER_LIST_SUBGROUPS && m_nMode == CONVERTER_MODE_SUBGROUPS) {
    std::vector<SECTION_STRUCT> subGroups;
    constFile.GetSubSections(LabelOf(m_editGroup), subGroups);
    for (const SECTION_STRUCT& section : subGroups) rows.push_back({section.name, CString()});
  } else if (listId == CONVERTER_LIST_CONSTANTS && constants) {
    std::vector<SECTION_ITEM_STRUCT> items;
    // In plain constants mode the constants come straight from the group; in the sub-group mode
    // they come from the chosen sub-group.
    const CString section = m_nMode == CONVERTER_MODE_CONSTANTS ? LabelOf(m_editGroup) : LabelOf(m_editSubGroup);
    constFile.GetSectionItems(section, items);
    for (const SECTION_ITEM_STRUCT& item : items) rows.push_back({item.name, item.value});
  }
}

// Returns FALSE when there are no rows, no frame or window, the id is unknown, or the list cannot
// be created; otherwise the list is handed to the host as its popup list.
BOOL CQuorvenCalConverterWnd::OpenList(UINT listId) {
  std::vector<CONVERTER_LIST_ROW> rows;
  GetListRows(listId, rows);
  if (rows.empty()) return FALSE;
  IConverterHost* host = GetHost();
  CWnd* frame = host->GetFrameWnd();
  if (!frame || !m_hWnd) return FALSE;

  // The list opens beside the hot spot that asked for it, and its highlight starts on the row
  // stored for that list.
  int hotSpot = HOTSPOT_SELECT;
  BYTE selected = 0;
  switch (listId) {
    case CONVERTER_LIST_CATEGORIES: selected = m_nCategoryRow; break;
    case CONVERTER_LIST_GROUPS: selected = m_nGroupRow; break;
    case CONVERTER_LIST_SUBGROUPS: hotSpot = HOTSPOT_SUBGROUP; selected = m_nSubGroupRow; break;
    case CONVERTER_LIST_CONSTANTS: hotSpot = HOTSPOT_FROM; selected = m_nConstantRow; break;
    case CONVERTER_LIST_FROM:
      hotSpot = HOTSPOT_FROM;
      selected = m_nMode == CONVERTER_MODE_CURRENCY ? m_nCurrencyFromRow : m_nUnitFromRow;
      break;
    case CONVERTER_LIST_TO:
      hotSpot = HOTSPOT_TO;
      selected = m_nMode == CONVERTER_MODE_CURRENCY ? m_nCurrencyToRow : m_nUnitToRow;
      break;
    default: return FALSE;
  }
  const CRect& spot = m_rcHotSpots[hotSpot];
  // The corner is worked out in page coordinates and turned into screen coordinates. The rectangle
  // is then turned into the frame's client coordinates, because the list is a child of the frame.
  CPoint corner = ConverterListCorner(listId, spot);
  ClientToScreen(&corner);
  CRect place = ConverterListRect(listId, m_nMode == CONVERTER_MODE_CURRENCY, CurrentConverterShape(), corner,
                                  spot.Width(), g_ScreenScale);
  frame->ScreenToClient(&place);

  // The unique_ptr deletes the list on the early return after a failed Create; after a successful
  // one it is released to the host below.
  auto list = std::make_unique<CQuorvenButtonListBox>();
  if (g_EnableTransparency) list->SetTransparency(g_TransparencyLevel);
  list->SetColors(g_BorderColors[6], RGB(118, 146, 194), RGB(122, 149, 197), RGB(255, 255, 255),
                  RGB(255, 255, 255));
  // The list id is used as the window id, which is how the list is told apart.
  if (!list->Create(nullptr, L"QuorvenListBox", WS_CHILD | WS_VISIBLE, place, frame, listId)) return FALSE;
  list->SetWindowPos(&CWnd::wndTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
  for (size_t i = 0; i < rows.size(); ++i)
    list->InsertItem(static_cast<int>(i), rows[i].text, rows[i].value, -1, -1, FALSE);
  list->FitHeight();
  // A stored row past the end falls back to the first row: row 7 with 5 rows highlights row 0.
  list->SetCurSel(selected < rows.size() ? selected : 0);
  list->Redraw();
  host->SetPopupList(list.release());
  return TRUE;
}
