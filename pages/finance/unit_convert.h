// CUnitConvert: the unit conversion engine over one flat table of unit records, loaded from
// "units.dat" (unit mode) or "currency.dat" (currency mode).
//
// To convert, both units are expanded down to base units; when the expansions name the same
// base units the engine returns k and c with: value in target = value in source x k + c.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "pages/finance/unit_record.h"
#include "platform/core/cstring.h"
#include "platform/core/types.h"

constexpr int UNIT_TABLE_CAPACITY = 800;
// ReadFirstLine's buffer: at most 255 bytes of the line and a terminator.
constexpr size_t UNIT_FIRST_LINE_BUFFER = 256;
// Definitions that refer to each other deeper than this (a cycle, in practice) are refused.
constexpr int UNIT_MAX_EXPANSION_DEPTH = 32;

// Error codes of the engine; a positive code is the number of the first bad line of a load.
constexpr int UNIT_ERROR_NONE = 0;
constexpr int UNIT_ERROR_OPEN = -1;
constexpr int UNIT_ERROR_NOT_SAME = -2;
constexpr int UNIT_ERROR_UNKNOWN = -3;
constexpr int UNIT_ERROR_MEMORY = -5;

// Lines of the loaded file that the table cannot take, listed beside the table (GetUnreadLines)
// up to this many; further ones are only counted. Every one of them is written back by a Save all
// the same, as the kept lines hold it.
constexpr int UNIT_MAX_UNREAD_LINES = 800;

// A unit line of the loaded file that the table could not take (a word missing, a number that
// does not fit a double, a malformed definition, or no room left), as the file holds it: what the
// currency editor's Save names to the user. The list guards nothing: a table written back writes
// such a line again from the kept lines (KEPT_LINE_STRUCT), whether it is listed or not.
struct UNREAD_LINE_STRUCT {
  int lineNumber = 0;     // its number in the file, as the error code counts lines
  int recordsBefore = 0;  // how many records of the table come before it in the file
  std::string bytes;      // the line as it stood, without its line feed
};

// A line of the loaded file exactly as it stood, its line end ("\n", "\r\n" or none at the end
// of the file) included, and the record it gave the table: what a table written back writes again.
struct KEPT_LINE_STRUCT {
  std::string bytes;
  int record = -1;  // the record's index, -1 for a line that gave none (date, section and empty
                    // lines, lines the table could not take)
};

// The memory a table spends on keeping the loaded file's lines (their bytes, and a line's own
// share for each): far beyond any rate file, and a bound on what a hostile file (millions of
// empty lines) can make a table hold.
constexpr size_t UNIT_MAX_KEPT_BYTES = size_t{4} << 20;

// What writing "currency.dat" came to; `where` says which line or record.
enum class CurrencySaveResult {
  kSaved,
  kLinesLost,     // the load could not keep every line (memory ran out, more bytes than a
                  // table keeps): nothing written; `where` is the number of the first line lost
  kOverlongLine,  // a line of the file is too long to read, so the load ended there: nothing
                  // written; `where` is that line's number
  kLineTooLong,   // a record's line would be longer than a reader takes: nothing written; `where`
                  // is the record's index
  kNotWritten,    // the file could not be written (the old one stays whole)
};
struct CurrencySaveOutcome {
  CurrencySaveResult result = CurrencySaveResult::kSaved;
  int where = 0;
};

class CUnitConvert {
 public:
  CUnitConvert();
  virtual ~CUnitConvert();
  CUnitConvert(const CUnitConvert&) = delete;
  CUnitConvert& operator=(const CUnitConvert&) = delete;

  // Replaces the table with the unit lines of the file. A file that cannot be opened sets
  // -1 and keeps the table. A line the table cannot take is left out and kept among the unread
  // lines, and the load goes on; the first such line's number becomes the error code. A line too
  // long to read ends the load there (its number is the error code unless an earlier line was
  // refused). A load without such lines does not clear an earlier error code.
  void Load(const wchar_t* path);

  // k and c from the unit named (by name or symbol) source to the unit named target. FALSE with
  // -3 when a name is unknown, -2 when the units are not of the same kind.
  BOOL GetConversion(const wchar_t* source, const wchar_t* target, double* k, double* c);
  void GetErrorText(CString& text) const;

  // Rewrites "currency.dat" from the records: every line of the last load is written back exactly
  // as it was read (line ends included), but the line of a record that changed since, which says
  // its new factor (only that word changes when only the factor did). Records after the last one
  // the file gave follow its line; the lines of records beyond `count` are left out. So a table
  // saved unchanged writes its file byte for byte. The file is replaced only when everything was
  // written; FALSE (old file kept) otherwise. `outcome`, when given, says which.
  BOOL SaveCurrencies(const wchar_t* path, const UNIT_STRUCT* units, int count,
                      CurrencySaveOutcome* outcome = nullptr);

  // The number of the first line of a rate file's text (a download's reply from "#Date" on) that
  // gives no currency the converter could use: a unit line the reader refuses, a line too long to
  // read, or a rate that is not a finite number above 0. 0 when every unit line is usable;
  // `units`, when given, receives how many unit lines were read.
  static int FirstUnusableRateLine(const std::string& text, int* units = nullptr);

  // The file's first line with its line feed, at most size - 1 bytes, always terminated; empty
  // when the file cannot be opened. size 0 writes nothing.
  static void ReadFirstLine(const wchar_t* path, char* buffer, size_t size);

  // Fills the record's two name lists from a definition such as "kg*m^2/s^2". FALSE, record
  // untouched, when the text is malformed or a side would hold more than 20 names.
  static BOOL ParseUnitExpression(UNIT_STRUCT& unit, const wchar_t* definition);

  // 1-based index of the first record whose name or symbol equals text; 0 when none.
  int FindUnit(const wchar_t* text) const;
  // TRUE when some record named (or with the symbol) text has no names on either side.
  BOOL IsBaseUnit(const wchar_t* text) const;
  // Expands the record's names down to base units. FALSE when the expansion would exceed the
  // per-side capacity or the depth bound (definitions that refer to each other in a cycle).
  BOOL ReduceToBase(UNIT_STRUCT& unit) const;
  // Cancels names present on both sides and drops the names "1".
  static void Simplify(UNIT_STRUCT& unit);
  static BOOL SameNumerators(const UNIT_STRUCT& a, const UNIT_STRUCT& b);
  static BOOL SameDenominators(const UNIT_STRUCT& a, const UNIT_STRUCT& b);
  BOOL GetConversionFactors(const UNIT_STRUCT& source, const UNIT_STRUCT& target, double* k,
                            double* c) const;

  int GetCount() const { return m_nCount; }
  int GetError() const { return m_nError; }
  void SetError(int error) { m_nError = error; }
  // The converter reads records directly and the currency editor writes their factors.
  UNIT_STRUCT& GetUnit(int index) { return m_Units[static_cast<size_t>(index)]; }
  const UNIT_STRUCT& GetUnit(int index) const { return m_Units[static_cast<size_t>(index)]; }
  // Empties the table (the converter does it before loading a mode's file).
  void ClearTable();
  // The file whose lines the table holds: the path of the last Load that opened its file, empty
  // after ClearTable. The currency editor saves only a table that came from "currency.dat".
  const CString& GetLoadedPath() const { return m_strLoadedPath; }
  // The lines of the last load the table could not take, in file order: the first
  // UNIT_MAX_UNREAD_LINES of them, and how many there were in all.
  const std::vector<UNREAD_LINE_STRUCT>& GetUnreadLines() const { return m_UnreadLines; }
  int GetUnreadLineCount() const { return m_nUnreadLineCount; }

 private:
  CurrencySaveOutcome WriteCurrencyFile(const wchar_t* path, const UNIT_STRUCT* units, int count) const;
  bool Expand(UNIT_STRUCT& unit, int depth) const;
  bool IsExpandable(const CString& name) const;

  std::vector<UNIT_STRUCT> m_Units;  // UNIT_TABLE_CAPACITY records, the first m_nCount valid
  int m_nCount = 0;
  int m_nError = UNIT_ERROR_NONE;
  CString m_strLoadedPath;
  std::vector<UNREAD_LINE_STRUCT> m_UnreadLines;
  int m_nUnreadLineCount = 0;
  // Every line of the last load, in file order, as long as they fit UNIT_MAX_KEPT_BYTES, and each
  // record as its line gave it (by the record's index).
  std::vector<KEPT_LINE_STRUCT> m_KeptLines;
  std::vector<UNIT_STRUCT> m_ReadRecords;
  size_t m_nKeptBytes = 0;
  // The first line of the last load that the kept lines do not hold, and why it was lost
  // (kLinesLost or kOverlongLine); 0 when every line is held.
  int m_nFirstLostLine = 0;
  CurrencySaveResult m_LostBecause = CurrencySaveResult::kLinesLost;
};

// The value in the target unit of x in the source unit, for the k and c of GetConversion:
// x * k + c, where a sum that cancels below the rounding of its terms (a few units in the last
// place of the larger) is 0. The factors and offsets of a unit file are decimals a double
// holds only to its last bit, so the zero point of an offset conversion (32 degrees Fahrenheit in
// Celsius, -459.67 Fahrenheit in kelvin) would keep their residue, not the 0 it is.
double ApplyConversion(double x, double k, double c);
