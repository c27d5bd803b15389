/*
 * Exercises the converter's three table files the way the converter page does. Each Use function
 * reads a file's defaults and lists, then converts among the first units it finds. For currencies,
 * it also saves the loaded table back over its file and checks both the bytes and the currencies
 * after each reload. The helpers keep the work bounded to the first four sections and units, and
 * they abort the process with a message when a round trip loses or changes something.
 */
#include "tests/fuzz/support/converter_tables.h"

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "pages/finance/converter_defaults.h"
#include "pages/finance/converter_numbers.h"
#include "pages/finance/section_readers.h"
#include "pages/finance/unit_convert.h"
#include "platform/files/paths.h"

namespace fuzz {

namespace {

// Bounds every level of sections followed: groups, sub-groups and categories alike.
constexpr size_t kFollowedSections = 4;
constexpr size_t kConvertedUnits = 4;

template <typename T>
void KeepFirst(std::vector<T>& list, size_t count) {
  // Lists of `count` or fewer are left as they are.
  if (list.size() > count) list.resize(count);
}

void ConvertAmong(CUnitConvert& engine, const std::vector<CString>& names) {
  // With n at most 4 and three values, a list makes at most 48 conversions, including each unit to
  // itself.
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

// Names and symbols must always match. The factor and numerators are compared only for a non-USD
// currency defined on exactly one numerator with no denominators.
bool SameCurrency(const UNIT_STRUCT& was, const UNIT_STRUCT& is) {
  if (was.name != is.name || was.symbol != is.symbol) return false;
  // The base currency and currencies defined on more than one name are written on the dollar,
  // as the rate files have them; a currency defined on one other keeps its factor exactly.
  const bool onOne = was.numerators.size() == 1 && was.denominators.empty();
  return !onOne || was.symbol == CString(L"USD") || (is.factor == was.factor && is.numerators == was.numerators);
}

// A subsequence check, not an equality check: `is` may hold extra entries between the kept ones.
// For example, `was` holding A,B and `is` holding A,X,B gives found 2, which passes.
void ExpectKeptInOrder(const CUnitConvert& was, const CUnitConvert& is) {
  int found = 0;
  // `found` moves only when the next expected currency of `was` matches, so order matters.
  for (int i = 0; i < is.GetCount() && found < was.GetCount(); ++i)
    if (SameCurrency(was.GetUnit(found), is.GetUnit(i))) ++found;
  size_t kept = 0;
  for (const UNREAD_LINE_STRUCT& line : is.GetUnreadLines())
    if (kept < was.GetUnreadLines().size() && line.bytes == was.GetUnreadLines()[kept].bytes) ++kept;
  // Both the currencies and the unread lines must all be found, in order.
  if (found == was.GetCount() && kept == was.GetUnreadLines().size()) return;
  std::fprintf(stderr, "fuzz: a saved currency table read back without %d of its currencies and %zu of its unread lines\n",
               was.GetCount() - found, was.GetUnreadLines().size() - kept);
  std::abort();
}

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "fuzz: %s\n", what);
  std::abort();
}

// Returns false only when the file can't be opened. Otherwise `bytes` is replaced by the whole
// file, read in 4096-byte pieces.
bool ReadBytes(const CString& path, std::string& bytes) {
  std::FILE* file = std::fopen(ToHostPath(path).c_str(), "rb");
  if (!file) return false;
  bytes.clear();
  char buffer[4096];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) bytes.append(buffer, n);
  std::fclose(file);
  return true;
}

// Saves the table over its file and reads the file's bytes back.
bool SaveAndRead(CUnitConvert& table, const CString& path, std::string& bytes) {
  // Writes all of the table's units, starting from unit 0.
  return table.SaveCurrencies(path, &table.GetUnit(0), table.GetCount()) && ReadBytes(path, bytes);
}

}  // namespace

// Reads the unit file four ways: first-use defaults, the mode table, the categories, and each
// category's units converted within the engine.
void UseUnitTable(const CString& path) {
  CONVERTER_UNITS_DEFAULT first;
  GetUnitsDefault(path, first);
  CUnitConvert engine;
  LoadModeTable(engine, path);
  CUnits reader;
  reader.SetFileName(path);
  std::vector<SECTION_STRUCT> categories;
  reader.GetUnitCategories(categories);
  // Each GetUnits call scans the whole file again, so only four categories are followed.
  KeepFirst(categories, kFollowedSections);
  for (const SECTION_STRUCT& category : categories) {
    std::vector<UNIT_STRUCT> units;
    reader.GetUnits(category.name, units);
    std::vector<CString> names;
    for (const UNIT_STRUCT& unit : units) names.push_back(unit.name);
    ConvertAmong(engine, names);
  }
}

// The conversions here go by currency symbol, not by name.
void UseCurrencyTable(const CString& path) {
  ReadCurrencyStatus(path);
  CUnitConvert table;
  LoadModeTable(table, path);
  CONVERTER_CURRENCY_DEFAULT first;
  GetCurrencyDefault(table, first);
  std::vector<CString> symbols;
  for (int i = 0; i < table.GetCount(); ++i) symbols.push_back(table.GetUnit(i).symbol);
  ConvertAmong(table, symbols);
  // The currency editor writes the table it shows back over the file: unchanged, the table writes
  // exactly the file it read, and read again the file holds every currency and every line it could
  // not read, in the same order.
  std::string read;
  // The file's bytes are kept before saving, so the save can be compared to what was read.
  if (!ReadBytes(path, read)) return;
  std::vector<UNIT_STRUCT> records;
  for (int i = 0; i < table.GetCount(); ++i) records.push_back(table.GetUnit(i));
  // The records are copies taken before the save, since the save writes over the file the table
  // came from.
  if (!table.SaveCurrencies(path, records.data(), static_cast<int>(records.size()))) return;
  std::string saved;
  if (!ReadBytes(path, saved) || saved != read) Fail("an unchanged currency table does not write back what it read");
  CUnitConvert reread;
  reread.Load(path);
  ExpectKeptInOrder(table, reread);
  // With a rate changed, every other line stays, and a Save of that writes it back again.
  if (reread.GetCount() < 1) return;
  // The last currency gets a new rate, and every other line must come back after the save and
  // reload.
  reread.GetUnit(reread.GetCount() - 1).factor = 0.5;
  std::string edited;
  if (!SaveAndRead(reread, path, edited)) return;
  CUnitConvert again;
  again.Load(path);
  ExpectKeptInOrder(reread, again);
  std::string third;
  // Saving a table read from an edited save must reproduce that save byte for byte.
  if (!SaveAndRead(again, path, third)) Fail("a saved currency table could not be saved again");
  if (third != edited) Fail("a currency table saved again does not write back what it read");
}

// Reads the constants' defaults, then up to four groups, each with up to four sub-groups, and
// formats every item both ways.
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
      // Each value is formatted under both number conventions the converter offers.
      ConstantValueForDisplay(item.value, L"United States");
      ConstantValueForDisplay(item.value, L"European");
    }
  }
}

}  // namespace fuzz
