// Unit, constant and currency tables: the bytes as "units.dat", "const.dat" and "currency.dat" at
// once, each read by the converter's own readers, which go on as the converter page does: the
// first-use defaults of each mode; every unit category with its units and conversions between
// them (the first few of each category, both ways); the currencies with their status line,
// conversions and the currency editor's saving; every constant group with its sub-groups and
// constants, each value as the display takes it in both conventions.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "pages/finance/converter_defaults.h"
#include "pages/finance/converter_numbers.h"
#include "pages/finance/section_readers.h"
#include "pages/finance/unit_convert.h"
#include "tests/fuzz/support/program_folder.h"

namespace {

// Every query of the readers scans the whole file again (as the page's lists do): the target
// follows only the first few sections of each kind, and converts among the first few units of
// each, each one to each other one, of a few values.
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

void Units(const CString& path) {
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

void Currencies(const CString& path) {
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

void Constants(const CString& path) {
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  for (const char* name : {"units.dat", "const.dat", "currency.dat"}) fuzz::WriteProgramFile(name, bytes);
  Units(fuzz::ProgramPath("units.dat"));
  Constants(fuzz::ProgramPath("const.dat"));
  Currencies(fuzz::ProgramPath("currency.dat"));
  return 0;
}
