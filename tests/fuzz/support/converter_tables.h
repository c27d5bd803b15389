// The converter's tables used as the converter page uses them, from files of the program folder:
// the first-use defaults of a mode, its lists, conversions between what the lists hold and, for
// the currencies, the currency editor's saving.
//
// Every query of the readers scans its whole file again (as the page's lists do), so only the
// first few sections of each kind are followed, and conversions are made among the first few
// units of each, each one to each other one, of a few values.
#pragma once

#include "platform/core/cstring.h"

namespace fuzz {

// "units.dat": the first category and its first two units, every category with its units.
void UseUnitTable(const CString& path);
// "const.dat": the groups, their sub-groups and constants, each value as the display takes it.
void UseConstantTable(const CString& path);
// "currency.dat": the status line, the table, its defaults, conversions, and the table written
// back as the currency editor writes it.
void UseCurrencyTable(const CString& path);

}  // namespace fuzz
