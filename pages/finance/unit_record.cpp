#include "pages/finance/unit_record.h"

void InitUnit(UNIT_STRUCT& unit) {
  unit.name.Empty();
  unit.symbol.Empty();
  unit.factor = 0;
  unit.offset = 0;
  // swap with empty vectors so the storage itself is released, not only the size
  std::vector<CString>().swap(unit.numerators);
  std::vector<CString>().swap(unit.denominators);
}

void InitUnitList(UNIT_STRUCT* units, int count) {
  for (int i = 0; units && i < count; ++i) InitUnit(units[i]);
}

void CopyUnit(UNIT_STRUCT& target, const UNIT_STRUCT& source) {
  if (&target == &source) return;
  // CString and std::vector copy their content, so nothing is shared afterwards
  target = source;
}

void FreeUnit(UNIT_STRUCT& unit) { InitUnit(unit); }

void FreeUnitList(UNIT_STRUCT* units, int count) { InitUnitList(units, count); }
