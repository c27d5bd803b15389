// The converter's first-use defaults: what the unit, currency and constants fields show when
// their mode is entered with nothing chosen yet. Each function only reads; the page puts the
// texts into its fields.
#pragma once

#include <vector>

#include "pages/finance/unit_convert.h"
#include "platform/core/cstring.h"
#include "platform/core/types.h"

// Loads the table of a mode ("units.dat" or "currency.dat") into the page's engine, emptying it
// first: a file that cannot be read leaves an empty table, never the other mode's units, so the
// conversions fail with the engine's error text and the currency editor finds nothing to save.
void LoadModeTable(CUnitConvert& engine, const wchar_t* path);

// The status line of the currency mode, read from the first line of "currency.dat" (at most 255
// bytes of it); empty when the file cannot be read.
CString ReadCurrencyStatus(const wchar_t* currencyPath);

struct CONVERTER_UNITS_DEFAULT {
  BOOL hasCategory = FALSE;  // the first category was found: categoryName is its label
  CString categoryName;
  BOOL hasUnits = FALSE;     // the category has two units or more
  CString fromName, toName;  // the names given to the conversion
  CString fromSymbol, toSymbol;  // the labels of the value fields, whose numbers are "0"
};
// From "units.dat": its first category and that category's first two units.
void GetUnitsDefault(const wchar_t* unitsPath, CONVERTER_UNITS_DEFAULT& out);

struct CONVERTER_CURRENCY_DEFAULT {
  BOOL hasFrom = FALSE;  // record 0: the "from" field shows "1" and its symbol
  CString fromName, fromSymbol;
  BOOL hasTo = FALSE;    // record 1: the "to" field shows its symbol and toNumber
  CString toName, toSymbol;
  CString toNumber;      // 1 / factor of record 1; empty for a zero factor
};
// From the loaded currency table: its first two records.
void GetCurrencyDefault(const CUnitConvert& table, CONVERTER_CURRENCY_DEFAULT& out);

struct CONVERTER_CONSTANTS_DEFAULT {
  BOOL hasGroup = FALSE;
  CString groupName;
  BOOL hasSubGroups = FALSE;  // the group holds sub-groups: subGroupName is its first
  CString subGroupName;
  BOOL hasConstant = FALSE;   // the group, or its first sub-group, has one constant or more
  CString constantName;
  CString valueText;          // as "const.dat" writes it ('_' shown as blanks)
};
// From "const.dat": its first group, that group's first sub-group when it has sub-groups, and the
// first constant of the section that holds them.
void GetConstantsDefault(const wchar_t* constPath, CONVERTER_CONSTANTS_DEFAULT& out);

// The first sub-group of a constant group; empty when it has none.
CString GetFirstSubGroup(const wchar_t* constPath, const CString& group);
// The first constant of a section of "const.dat" (a group without sub-groups, or a sub-group):
// its name and value text as the file writes them; FALSE when the section has none.
BOOL GetFirstConstant(const wchar_t* constPath, const CString& section, CString& name, CString& value);

// One side of the unit or currency pair: the name given to the conversion, the symbol its field
// shows as label, and its row in the list the user picks it from.
struct CONVERTER_SIDE {
  CString name;
  CString symbol;
  BYTE row = 0;
};

// The units a side may be picked from: the currencies of the table, in table order.
std::vector<CONVERTER_SIDE> CurrencyChoices(const CUnitConvert& table);
// The units of one category of "units.dat", in file order (empty when it has none).
std::vector<CONVERTER_SIDE> CategoryChoices(const wchar_t* unitsPath, const CString& category);

// A side remembered from an earlier run whose unit the loaded table may no longer hold (the file
// was rewritten or updated since). When the table finds its name, nothing changes and the answer
// is false. Otherwise the side takes a listed unit: the one with the symbol its field shows, else
// the one on its remembered row, else the one at `preferred` (0 "from", 1 "to") or the last;
// the answer is true. Without choices nothing changes.
bool RepairRestoredSide(const CUnitConvert& table, const std::vector<CONVERTER_SIDE>& choices, int preferred,
                        CONVERTER_SIDE& side);
