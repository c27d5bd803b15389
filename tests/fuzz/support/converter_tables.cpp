#include "tests/fuzz/support/converter_tables.h"

#include <cstddef>
#include <vector>

#include "pages/finance/converter_defaults.h"
#include "pages/finance/converter_numbers.h"
#include "pages/finance/section_readers.h"
#include "pages/finance/unit_convert.h"

namespace fuzz {

namespace {

constexpr size_t kFollowedSections = 4;
constexpr size_t kConvertedUnits = 4;

template <typename T>
void KeepFirst(std::vector<T>& list, size_t count) {
  if (list.size() > count) list.resize(count);
}

void ConvertAmong(CUnitConvert& engine, const std::vector<CString>& names) {
  const size_t n = names.size() < kConvertedUnits ? names.size() : kConvertedUnits;
  for (size_t from = 0; from < n; ++from)
    for (size_t to = 0; to < n; ++to)
      for (double x : {1.0, -273.15, 1e300}) {
        double result = 0;
        CString error;
        if (ConvertUnit(engine, names[from], x, names[to], &result, &error)) {
          CString shown;
          FormatConversionResult(shown, result, L"European");
        }
      }
}

}  // namespace

void UseUnitTable(const CString& path) {
  CONVERTER_UNITS_DEFAULT first;
  GetUnitsDefault(path, first);
  CUnitConvert engine;
  LoadModeTable(engine, path);
  CUnits reader;
  reader.SetFileName(path);
  std::vector<SECTION_STRUCT> categories;
  reader.GetUnitCategories(categories);
  KeepFirst(categories, kFollowedSections);
  for (const SECTION_STRUCT& category : categories) {
    std::vector<UNIT_STRUCT> units;
    reader.GetUnits(category.name, units);
    std::vector<CString> names;
    for (const UNIT_STRUCT& unit : units) names.push_back(unit.name);
    ConvertAmong(engine, names);
  }
}

void UseCurrencyTable(const CString& path) {
  ReadCurrencyStatus(path);
  CUnitConvert table;
  LoadModeTable(table, path);
  CONVERTER_CURRENCY_DEFAULT first;
  GetCurrencyDefault(table, first);
  std::vector<CString> symbols;
  for (int i = 0; i < table.GetCount(); ++i) symbols.push_back(table.GetUnit(i).symbol);
  ConvertAmong(table, symbols);
  // The currency editor writes the table it shows back over the file.
  std::vector<UNIT_STRUCT> records;
  for (int i = 0; i < table.GetCount(); ++i) records.push_back(table.GetUnit(i));
  table.SaveCurrencies(path, records.data(), static_cast<int>(records.size()));
}

void UseConstantTable(const CString& path) {
  CONVERTER_CONSTANTS_DEFAULT first;
  GetConstantsDefault(path, first);
  CConstant reader;
  reader.SetFileName(path);
  std::vector<SECTION_STRUCT> groups;
  reader.GetTopSections(groups);
  KeepFirst(groups, kFollowedSections);
  std::vector<CString> sections;
  for (const SECTION_STRUCT& group : groups) {
    sections.push_back(group.name);
    std::vector<SECTION_STRUCT> subGroups;
    reader.GetSubSections(group.name, subGroups);
    KeepFirst(subGroups, kFollowedSections);
    for (const SECTION_STRUCT& sub : subGroups) sections.push_back(sub.name);
  }
  for (const CString& section : sections) {
    std::vector<SECTION_ITEM_STRUCT> items;
    reader.GetSectionItems(section, items);
    for (const SECTION_ITEM_STRUCT& item : items) {
      ConstantValueForDisplay(item.value, L"United States");
      ConstantValueForDisplay(item.value, L"European");
    }
  }
}

}  // namespace fuzz
