#include "pages/finance/unit_convert.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <new>

#include "pages/finance/data_file_text.h"

namespace {

// One item line of a unit file as words: name, symbol, then "!" or factor, offset, definition.
// False when a needed word is missing, a number overflows or the definition is malformed.
bool ParseUnitLine(CString line, UNIT_STRUCT& unit) {
  CString name, symbol, third;
  if (!SplitToken(line, name) || !SplitToken(line, symbol) || !SplitToken(line, third)) return false;
  ReplaceChar(name, L'_', L' ');
  ReplaceChar(symbol, L'_', L' ');
  UNIT_STRUCT parsed;
  parsed.name = name;
  parsed.symbol = symbol;
  if (third == CString(L"!")) {
    parsed.factor = 1;
    parsed.offset = 0;
  } else {
    CString offsetWord, definition;
    if (!SplitToken(line, offsetWord) || !SplitToken(line, definition)) return false;
    if (!ReadDecimalWord(third, parsed.factor) || !ReadDecimalWord(offsetWord, parsed.offset)) return false;
    if (!CUnitConvert::ParseUnitExpression(parsed, definition)) return false;
  }
  unit = std::move(parsed);
  return true;
}

// Turns a piece of a unit file into the text of a unit line: tabs and line feeds as blanks,
// trimmed. False for the lines a load skips (empty, directives, lines that begin with '@').
bool TakeUnitLine(CString& line) {
  ReplaceChar(line, L'\t', L' ');
  ReplaceChar(line, L'\n', L' ');
  TrimSpace(line);
  return !line.IsEmpty() && line[0] != L'#' && line[0] != L'@';
}

}  // namespace

CUnitConvert::CUnitConvert() : m_Units(UNIT_TABLE_CAPACITY) {}

CUnitConvert::~CUnitConvert() { ClearTable(); }

void CUnitConvert::ClearTable() {
  FreeUnitList(m_Units.data(), m_nCount);
  m_nCount = 0;
  m_strLoadedPath.Empty();
  m_UnreadLines.clear();
  m_nUnreadLineCount = 0;
  m_KeptLines.clear();
  m_ReadRecords.clear();
  m_nKeptBytes = 0;
  m_nFirstLostLine = 0;
  m_LostBecause = CurrencySaveResult::kLinesLost;
}

void CUnitConvert::Load(const wchar_t* path) {
  DataFileReadHandle file(path);
  if (!file.get()) {
    m_nError = UNIT_ERROR_OPEN;
    return;
  }
  ClearTable();
  m_strLoadedPath = path;
  DataFileLineReader reader(file.get());
  bool refused = false;
  try {
    CString line;
    while (reader.Next(line)) {
      // Every line is kept as it stands, so that the table can be written back without changing
      // any line it did not change.
      const size_t cost = reader.LineBytes().size() + sizeof(KEPT_LINE_STRUCT);
      const bool kept = m_nFirstLostLine == 0 && m_nKeptBytes + cost <= UNIT_MAX_KEPT_BYTES;
      if (kept) {
        m_KeptLines.push_back({reader.LineBytes(), -1});
        m_nKeptBytes += cost;
      } else if (m_nFirstLostLine == 0) {
        m_nFirstLostLine = reader.LineNumber();
      }
      if (!TakeUnitLine(line)) continue;
      if (m_nCount < UNIT_TABLE_CAPACITY && ParseUnitLine(line, m_Units[static_cast<size_t>(m_nCount)])) {
        if (kept) {
          m_KeptLines.back().record = m_nCount;
          m_ReadRecords.push_back(m_Units[static_cast<size_t>(m_nCount)]);
        }
        ++m_nCount;
        continue;
      }
      // A line the table cannot take costs that line only; the rest of the file is still read.
      if (!refused) m_nError = reader.LineNumber();
      refused = true;
      ++m_nUnreadLineCount;
      // The line itself is among the kept lines, which a Save writes back; only the list that
      // names such lines is bounded.
      if (m_UnreadLines.size() >= static_cast<size_t>(UNIT_MAX_UNREAD_LINES)) continue;
      std::string bytes = reader.LineBytes();
      if (!bytes.empty() && bytes.back() == '\n') bytes.pop_back();
      m_UnreadLines.push_back({reader.LineNumber(), m_nCount, std::move(bytes)});
    }
  } catch (const std::bad_alloc&) {
    m_nError = UNIT_ERROR_MEMORY;
    m_nFirstLostLine = reader.LineNumber() > 0 ? reader.LineNumber() : 1;
    return;
  }
  // A line too long to read ended the load: it and every line after it are lost.
  if (const int overlong = reader.OverlongLine(); overlong > 0) {
    if (!refused) m_nError = overlong;
    if (m_nFirstLostLine == 0) {
      m_nFirstLostLine = overlong;
      m_LostBecause = CurrencySaveResult::kOverlongLine;
    }
  }
}

int CUnitConvert::FirstUnusableRateLine(const std::string& text, int* units) {
  if (units) *units = 0;
  if (text.empty()) return 0;
  FILE* file = fmemopen(const_cast<char*>(text.data()), text.size(), "r");
  if (!file) return 1;
  DataFileLineReader reader(file);
  int bad = 0;
  CString line;
  while (bad == 0 && reader.Next(line)) {
    if (!TakeUnitLine(line)) continue;
    if (units) ++*units;
    UNIT_STRUCT unit;
    // A base currency ("!") has the factor 1; every other rate is a finite number above 0.
    if (!ParseUnitLine(line, unit) || !(unit.factor > 0) || !std::isfinite(unit.factor)) bad = reader.LineNumber();
  }
  if (bad == 0) bad = reader.OverlongLine();
  std::fclose(file);
  return bad;
}

int CUnitConvert::FindUnit(const wchar_t* text) const {
  if (!text) return 0;
  for (int i = 0; i < m_nCount; ++i) {
    const UNIT_STRUCT& unit = m_Units[static_cast<size_t>(i)];
    if (unit.name.Compare(text) == 0 || unit.symbol.Compare(text) == 0) return i + 1;
  }
  return 0;
}

BOOL CUnitConvert::IsBaseUnit(const wchar_t* text) const {
  if (!text) return FALSE;
  for (int i = 0; i < m_nCount; ++i) {
    const UNIT_STRUCT& unit = m_Units[static_cast<size_t>(i)];
    if ((unit.name.Compare(text) == 0 || unit.symbol.Compare(text) == 0) && HasNoNames(unit)) return TRUE;
  }
  return FALSE;
}

BOOL CUnitConvert::GetConversion(const wchar_t* source, const wchar_t* target, double* k, double* c) {
  int from = FindUnit(source);
  int to = FindUnit(target);
  if (from == 0 || to == 0) {
    m_nError = UNIT_ERROR_UNKNOWN;
    return FALSE;
  }
  // Work on copies: a conversion never changes the table.
  UNIT_STRUCT a, b;
  CopyUnit(a, m_Units[static_cast<size_t>(from - 1)]);
  CopyUnit(b, m_Units[static_cast<size_t>(to - 1)]);
  double kk = 0, cc = 0;
  if (!GetConversionFactors(a, b, &kk, &cc)) {
    m_nError = UNIT_ERROR_NOT_SAME;
    return FALSE;
  }
  if (k) *k = kk;
  if (c) *c = cc;
  return TRUE;
}

void CUnitConvert::GetErrorText(CString& text) const {
  if (m_nError > 0) {
    text.Format(L"Error on line %d in data file.", m_nError);
    return;
  }
  switch (m_nError) {
    case UNIT_ERROR_NONE: text = L"No Error."; break;
    case UNIT_ERROR_OPEN: text = L"Error open date file."; break;
    case UNIT_ERROR_NOT_SAME: text = L"Not same Unit."; break;
    case UNIT_ERROR_UNKNOWN: text = L"Unknown Unit."; break;
    default: text = L"Unknown Error."; break;
  }
}

double ApplyConversion(double x, double k, double c) {
  const double scaled = x * k;
  const double sum = scaled + c;
  if (c == 0 || !std::isfinite(sum)) return sum;
  // The terms' rounding: the residue of each factor and offset in binary (half a unit each), and
  // of the product and the quotients that made k and c, leaves a zero point within two units.
  constexpr double kResidueUnits = 4;
  const double larger = std::fmax(std::fabs(scaled), std::fabs(c));
  const double unit = std::ldexp(DBL_EPSILON, std::ilogb(larger));
  return std::fabs(sum) <= kResidueUnits * unit ? 0.0 : sum;
}
