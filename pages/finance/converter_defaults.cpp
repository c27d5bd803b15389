/*
 * Works out the converter's first-use defaults and pick lists, reading the data files anew through
 * CUnits and CConstant readers, or reading the already loaded CUnitConvert table for currencies.
 * Each Get*Default function first resets its output struct, so a lookup that fails part-way leaves
 * the flags after it FALSE while the texts found before it stay set. GetConstantsDefault chains to
 * GetFirstSubGroup and GetFirstConstant, each of which opens its own reader on the same path.
 * RepairRestoredSide checks a remembered side against the table and against a choice list built by
 * CurrencyChoices or CategoryChoices.
 */
#include "pages/finance/converter_defaults.h"

#include <algorithm>
#include <vector>

#include "pages/finance/converter_numbers.h"
#include "pages/finance/section_readers.h"

void LoadModeTable(CUnitConvert& engine, const wchar_t* path) {
  engine.ClearTable();
  engine.Load(path);
}

CString ReadCurrencyStatus(const wchar_t* currencyPath) {
  char line[UNIT_FIRST_LINE_BUFFER];
  // CurrencyStatusText then strips any leading run of the characters in "#Date: " and trailing
  // blanks from what ReadFirstLine put into the buffer.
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
  // A category with fewer than two units keeps hasCategory and categoryName but leaves hasUnits
  // FALSE; with three or more, only units[0] and units[1] are taken.
  if (units.size() < 2) return;
  out.hasUnits = TRUE;
  out.fromName = units[0].name;
  out.fromSymbol = units[0].symbol;
  out.toName = units[1].name;
  out.toSymbol = units[1].symbol;
}

void GetCurrencyDefault(const CUnitConvert& table, CONVERTER_CURRENCY_DEFAULT& out) {
  out = CONVERTER_CURRENCY_DEFAULT();
  // An empty table leaves both flags FALSE; a one-record table sets only hasFrom.
  if (table.GetCount() < 1) return;
  out.hasFrom = TRUE;
  out.fromName = table.GetUnit(0).name;
  out.fromSymbol = table.GetUnit(0).symbol;
  if (table.GetCount() < 2) return;
  out.hasTo = TRUE;
  out.toName = table.GetUnit(1).name;
  out.toSymbol = table.GetUnit(1).symbol;
  // The factor is turned into 1 / factor to eight decimals with trailing zeros dropped: factor 0.8
  // gives "1.25", and a zero factor gives an empty text.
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
  CString section = first.name;
  // A nonzero flag sends the lookup to the group's first sub-group; when that group has no
  // sub-groups, the function stops with hasSubGroups TRUE, an empty subGroupName and hasConstant
  // FALSE.
  if (first.flag != 0) {
    out.hasSubGroups = TRUE;
    out.subGroupName = GetFirstSubGroup(constPath, first.name);
    section = out.subGroupName;
    if (section.IsEmpty()) return;
  }
  out.hasConstant = GetFirstConstant(constPath, section, out.constantName, out.valueText);
}

CString GetFirstSubGroup(const wchar_t* constPath, const CString& group) {
  CConstant reader;
  reader.SetFileName(constPath);
  std::vector<SECTION_STRUCT> subGroups;
  reader.GetSubSections(group, subGroups);
  // A group with no sub-groups gives an empty CString.
  return subGroups.empty() ? CString() : subGroups[0].name;
}

BOOL GetFirstConstant(const wchar_t* constPath, const CString& section, CString& name, CString& value) {
  CConstant reader;
  reader.SetFileName(constPath);
  // A section cut short by a bad line still offers the constants before it.
  std::vector<SECTION_ITEM_STRUCT> items;
  reader.GetSectionItems(section, items);
  if (items.empty()) return FALSE;
  name = items[0].name;
  value = items[0].value;
  return TRUE;
}

std::vector<CONVERTER_SIDE> CurrencyChoices(const CUnitConvert& table) {
  std::vector<CONVERTER_SIDE> choices;
  // Rows are capped at 255 to fit the BYTE, so every unit from index 255 on shares row 255.
  for (int i = 0; i < table.GetCount(); ++i)
    choices.push_back({table.GetUnit(i).name, table.GetUnit(i).symbol, static_cast<BYTE>(i < 255 ? i : 255)});
  return choices;
}

std::vector<CONVERTER_SIDE> CategoryChoices(const wchar_t* unitsPath, const CString& category) {
  CUnits reader;
  reader.SetFileName(unitsPath);
  std::vector<UNIT_STRUCT> units;
  reader.GetUnits(category, units);
  std::vector<CONVERTER_SIDE> choices;
  for (size_t i = 0; i < units.size(); ++i)
    choices.push_back({units[i].name, units[i].symbol, static_cast<BYTE>(i < 255 ? i : 255)});
  return choices;
}

bool RepairRestoredSide(const CUnitConvert& table, const std::vector<CONVERTER_SIDE>& choices, int preferred,
                        CONVERTER_SIDE& side) {
  // The side is left alone only when it has a name that FindUnit answers above 0 for; an empty
  // choice list also leaves it alone.
  if (choices.empty() || (!side.name.IsEmpty() && table.FindUnit(side.name) > 0)) return false;
  const CONVERTER_SIDE* pick = nullptr;
  for (const CONVERTER_SIDE& choice : choices)
    if (!side.symbol.IsEmpty() && choice.symbol == side.symbol) {
      pick = &choice;
      break;
    }
  // The remembered row counts only inside the list: row 4 with three choices falls through to
  // preferred.
  if (!pick && side.row < choices.size()) pick = &choices[side.row];
  // preferred is held to the last choice, so preferred 1 with a single choice picks choices[0].
  if (!pick) pick = &choices[std::min(static_cast<size_t>(preferred), choices.size() - 1)];
  // The whole choice is copied, so name, symbol and row all come from the list.
  side = *pick;
  return true;
}
