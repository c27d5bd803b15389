// What a chosen row of the converter's lists does (units, currencies, constants), and the repair of
// a pair restored from an earlier run whose units the table no longer holds.
#include "common/settings.h"
#include "pages/finance/converter_defaults.h"
#include "pages/finance/converter_numbers.h"
#include "pages/finance/converter_wnd.h"

// Side(true) is the "from" side, so while the "to" field is not active the number in "from" is
// converted into "to", and the other way round while "to" is active. The other field keeps its
// label and gets the formatted result, the error text from ConvertUnit, or an empty number when
// the active field shows no amount.
void CQuorvenCalConverterWnd::ConvertActiveIntoOther() {
  PairSide active = Side(!ToActive());
  PairSide other = Side(ToActive());
  CString activeNumber, activeLabel, otherNumber, otherLabel;
  active.field.GetText(activeNumber, activeLabel);
  other.field.GetText(otherNumber, otherLabel);
  CString shown;
  // An error text in the active field converts to nothing.
  if (IsShownAmount(activeNumber)) {
    double result = 0;
    CString error;
    if (ConvertUnit(active.name, ReadShownNumber(activeNumber, g_OutputMode), other.name, &result, &error))
      FormatConversionResult(shown, result, g_OutputMode);
    else
      shown = error;
  }
  other.field.SetText(shown, otherLabel);
}

// Only the units mode has categories. Choosing one resets both sides to units from the new
// category and empties both numbers, so no amount from the old category stays on screen.
void CQuorvenCalConverterWnd::ChooseCategory(BYTE row, const CString& category) {
  if (m_nMode != CONVERTER_MODE_UNITS) return;
  m_nCategoryRow = row;
  m_editCategory.SetText(CString(), category);
  const std::vector<CONVERTER_SIDE> units = CategoryChoices(m_strUnitsPath, category);
  for (bool from : {true, false}) {
    PairSide side = Side(from);
    // The first unit goes to "from", the second (or the only one) to "to".
    const size_t index = from || units.size() < 2 ? 0 : 1;
    // An empty category gives both sides a default CONVERTER_SIDE, so the name, row and symbol all
    // come from its default values.
    const CONVERTER_SIDE chosen = index < units.size() ? units[index] : CONVERTER_SIDE();
    side.name = chosen.name;
    side.row = chosen.row;
    side.field.SetText(CString(), chosen.symbol);
  }
  // Restarting with an empty input makes the next key begin a new number rather than extend one in
  // the old category.
  RestartConverterEvaluator(m_Calculator, CString(), g_OutputMode);
  // The repaint is requested only once the window exists.
  if (m_hWnd) Invalidate(FALSE);
}

// The number in the field is kept and only its label changes to the new symbol. The pair is then
// reconverted, so the other side shows the same amount in the newly chosen unit or currency.
void CQuorvenCalConverterWnd::ChooseUnit(BOOL from, BYTE row, const CString& name, const CString& symbol) {
  if (m_nMode != CONVERTER_MODE_UNITS && m_nMode != CONVERTER_MODE_CURRENCY) return;
  PairSide side = Side(from != FALSE);
  side.row = row;
  side.name = name;
  CString number, label;
  side.field.GetText(number, label);
  side.field.SetText(number, symbol);
  ConvertActiveIntoOther();
  if (m_hWnd) Invalidate(FALSE);
}

// Only the currency mode has rates. This recomputes the other side from the active amount with the
// rates the table now holds and leaves the chosen currencies as they are.
void CQuorvenCalConverterWnd::ConvertAtCurrentRates() {
  if (m_nMode != CONVERTER_MODE_CURRENCY) return;
  ConvertActiveIntoOther();
  if (m_hWnd) Invalidate(FALSE);
}

// The valid choices are the currency table in currency mode, or the units of the category shown in
// m_editCategory in units mode. The constant modes have no pair and return at once.
void CQuorvenCalConverterWnd::RepairRestoredPair() {
  std::vector<CONVERTER_SIDE> choices;
  if (m_nMode == CONVERTER_MODE_CURRENCY) {
    choices = CurrencyChoices(m_UnitConvert);
  } else if (m_nMode == CONVERTER_MODE_UNITS) {
    CString number, category;
    m_editCategory.GetText(number, category);
    choices = CategoryChoices(m_strUnitsPath, category);
  } else {
    return;
  }
  bool repaired = false;
  for (bool from : {true, false}) {
    PairSide side = Side(from);
    CString number, label;
    side.field.GetText(number, label);
    // The side's current name, shown label and row are passed as the remembered choice;
    // RepairRestoredSide may replace them in place.
    CONVERTER_SIDE remembered{side.name, label, side.row};
    // The "from" side passes 0 and the "to" side passes 1, the same positions ChooseCategory picks
    // by default. A side that needs no repair keeps its name, row and label.
    if (!RepairRestoredSide(m_UnitConvert, choices, from ? 0 : 1, remembered)) continue;
    side.name = remembered.name;
    side.row = remembered.row;
    // A repaired side keeps its typed number and only takes the new symbol as its label.
    side.field.SetText(number, remembered.symbol);
    repaired = true;
  }
  // The pair is reconverted only when a side changed, so an intact restored pair keeps the result
  // it was restored with.
  if (repaired) ConvertActiveIntoOther();
}

// ---- Constants ----

CQuorvenCalEdit& CQuorvenCalConverterWnd::ConstantNameBox() {
  // In constants mode the chosen constant's name goes into m_editConstant; in every other mode it
  // goes into the sub-group constant box.
  return m_nMode == CONVERTER_MODE_CONSTANTS ? m_editConstant : m_editSubGroupConstant;
}

// A new group clears the sub-group and constant rows and empties the constant, sub-group,
// sub-group constant and value fields. hasSubGroups decides whether the page switches to the
// sub-group mode or to the plain constants mode.
void CQuorvenCalConverterWnd::ChooseConstantGroup(BYTE row, const CString& group, BOOL hasSubGroups) {
  if (m_nMode != CONVERTER_MODE_CONSTANTS && m_nMode != CONVERTER_MODE_SUBGROUPS) return;
  m_nGroupRow = row;
  m_nSubGroupRow = 0;
  m_nConstantRow = 0;
  const BYTE mode = hasSubGroups ? CONVERTER_MODE_SUBGROUPS : CONVERTER_MODE_CONSTANTS;
  m_nConstantsMode = mode;
  const CString empty;
  m_editGroup.SetText(empty, group);
  for (CQuorvenCalEdit* field : {&m_editConstant, &m_editSubGroup, &m_editSubGroupConstant, &m_editValue})
    field->SetText(empty, empty);
  // SetMode runs last, so it sees the new group label with every other constant field already
  // empty.
  SetMode(mode);
}

void CQuorvenCalConverterWnd::ChooseConstantSubGroup(BYTE row, const CString& subGroup) {
  if (m_nMode != CONVERTER_MODE_SUBGROUPS) return;
  // A new sub-group resets the constant row to 0 and empties the old constant name and value.
  m_nSubGroupRow = row;
  m_nConstantRow = 0;
  const CString empty;
  m_editSubGroup.SetText(empty, subGroup);
  m_editSubGroupConstant.SetText(empty, empty);
  m_editValue.SetText(empty, empty);
  // The name box was just emptied, so this fills in the first constant of the new sub-group.
  ShowFirstConstantIfNone();
  if (m_hWnd) Invalidate(FALSE);
}

void CQuorvenCalConverterWnd::ChooseConstant(BYTE row, const CString& name, const CString& value) {
  if (m_nMode != CONVERTER_MODE_CONSTANTS && m_nMode != CONVERTER_MODE_SUBGROUPS) return;
  m_nConstantRow = row;
  CString grouped = value;
  // The raw value is stored in the list row; only the displayed copy gets PutConventionMarks for
  // the current output mode.
  PutConventionMarks(grouped, g_OutputMode);
  m_editValue.SetText(CString(), grouped);
  ConstantNameBox().SetText(CString(), name);
  if (m_hWnd) Invalidate(FALSE);
}

void CQuorvenCalConverterWnd::ShowFirstConstantIfNone() {
  // Nothing is filled in until a group is chosen.
  const CString group = LabelOf(m_editGroup);
  if (group.IsEmpty()) return;
  CString section = group;
  if (m_nMode == CONVERTER_MODE_SUBGROUPS) {
    section = LabelOf(m_editSubGroup);
    if (section.IsEmpty()) {
      // When no sub-group is shown yet, the group's first sub-group is taken as row 0. A group
      // that has no sub-groups leaves the page as it is.
      section = GetFirstSubGroup(m_strConstPath, group);
      if (section.IsEmpty()) return;
      m_nSubGroupRow = 0;
      m_editSubGroup.SetText(CString(), section);
    }
  }
  // A constant that is already shown is kept, so this only fills in an empty name box.
  if (!LabelOf(ConstantNameBox()).IsEmpty()) return;
  CString name, value;
  // The section's first constant is chosen as row 0, through the same path as a tap on the list.
  if (GetFirstConstant(m_strConstPath, section, name, value)) ChooseConstant(0, name, value);
}
