// What a chosen row of the converter's unit and currency lists does, and the repair of a pair
// restored from an earlier run whose units the table no longer holds.
#include "common/settings.h"
#include "pages/finance/converter_defaults.h"
#include "pages/finance/converter_numbers.h"
#include "pages/finance/converter_wnd.h"

void CQuorvenCalConverterWnd::ConvertActiveIntoOther() {
  PairSide active = Side(!ToActive());
  PairSide other = Side(ToActive());
  CString activeNumber, activeLabel, otherNumber, otherLabel;
  active.field.GetText(activeNumber, activeLabel);
  other.field.GetText(otherNumber, otherLabel);
  CString shown;
  if (!activeNumber.IsEmpty()) {
    double result = 0;
    CString error;
    if (ConvertUnit(active.name, ReadShownNumber(activeNumber, g_OutputMode), other.name, &result, &error))
      FormatConversionResult(shown, result, g_OutputMode);
    else
      shown = error;
  }
  other.field.SetText(shown, otherLabel);
}

void CQuorvenCalConverterWnd::ChooseCategory(BYTE row, const CString& category) {
  if (m_nMode != CONVERTER_MODE_UNITS) return;
  m_nCategoryRow = row;
  m_editCategory.SetText(CString(), category);
  const std::vector<CONVERTER_SIDE> units = CategoryChoices(m_strUnitsPath, category);
  for (bool from : {true, false}) {
    PairSide side = Side(from);
    // The first unit goes to "from", the second (or the only one) to "to".
    const size_t index = from || units.size() < 2 ? 0 : 1;
    const CONVERTER_SIDE chosen = index < units.size() ? units[index] : CONVERTER_SIDE();
    side.name = chosen.name;
    side.row = chosen.row;
    side.field.SetText(CString(), chosen.symbol);
  }
  RestartConverterEvaluator(CString(), g_OutputMode);
  if (m_hWnd) Invalidate(FALSE);
}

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

void CQuorvenCalConverterWnd::ConvertAtCurrentRates() {
  if (m_nMode != CONVERTER_MODE_CURRENCY) return;
  ConvertActiveIntoOther();
  if (m_hWnd) Invalidate(FALSE);
}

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
    CONVERTER_SIDE remembered{side.name, label, side.row};
    if (!RepairRestoredSide(m_UnitConvert, choices, from ? 0 : 1, remembered)) continue;
    side.name = remembered.name;
    side.row = remembered.row;
    side.field.SetText(number, remembered.symbol);
    repaired = true;
  }
  if (repaired) ConvertActiveIntoOther();
}
