#include "pages/finance/converter_defaults.h"

#include <vector>

#include "pages/finance/converter_numbers.h"
#include "pages/finance/section_readers.h"

void LoadModeTable(CUnitConvert& engine, const wchar_t* path) {
  engine.ClearTable();
  engine.Load(path);
}

CString ReadCurrencyStatus(const wchar_t* currencyPath) {
  char line[UNIT_FIRST_LINE_BUFFER];
  CUnitConvert::ReadFirstLine(currencyPath, line, sizeof line);
  return CurrencyStatusText(line);
}

void GetUnitsDefault(const wchar_t* unitsPath, CONVERTER_UNITS_DEFAULT& out) {
  out = CONVERTER_UNITS_DEFAULT();
  CUnits reader;
  reader.SetFileName(unitsPath);
  SECTION_STRUCT first;
  if (!reader.GetFirstCategory(first)) return;
  out.hasCategory = TRUE;
  out.categoryName = first.name;
  // A category cut short by a bad line still offers the units before it.
  std::vector<UNIT_STRUCT> units;
  reader.GetUnits(first.name, units);
  if (units.size() < 2) return;
  out.hasUnits = TRUE;
  out.fromName = units[0].name;
  out.fromSymbol = units[0].symbol;
  out.toName = units[1].name;
  out.toSymbol = units[1].symbol;
}

void GetCurrencyDefault(const CUnitConvert& table, CONVERTER_CURRENCY_DEFAULT& out) {
  out = CONVERTER_CURRENCY_DEFAULT();
  if (table.GetCount() < 1) return;
  out.hasFrom = TRUE;
  out.fromName = table.GetUnit(0).name;
  out.fromSymbol = table.GetUnit(0).symbol;
  if (table.GetCount() < 2) return;
  out.hasTo = TRUE;
  out.toName = table.GetUnit(1).name;
  out.toSymbol = table.GetUnit(1).symbol;
  out.toNumber = CurrencyDefaultNumber(table.GetUnit(1).factor);
}

void GetConstantsDefault(const wchar_t* constPath, CONVERTER_CONSTANTS_DEFAULT& out) {
  out = CONVERTER_CONSTANTS_DEFAULT();
  CConstant reader;
  reader.SetFileName(constPath);
  SECTION_STRUCT first;
  if (!reader.GetFirstSection(first)) return;
  out.hasGroup = TRUE;
  out.groupName = first.name;
  if (first.flag != 0) return;
  std::vector<SECTION_ITEM_STRUCT> items;
  reader.GetSectionItems(first.name, items);
  if (items.empty()) return;
  out.hasConstant = TRUE;
  out.constantName = items[0].name;
  out.valueText = items[0].value;
}
