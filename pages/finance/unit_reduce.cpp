// Expanding unit records down to base units, cancelling names, and the factors (k, c) of one
// conversion.
#include <algorithm>
#include <cmath>

#include "pages/finance/unit_convert.h"

namespace {

const CString kOne(L"1");

// Multiset equality of two name lists.
bool SameNames(std::vector<CString> a, std::vector<CString> b) {
  if (a.size() != b.size()) return false;
  auto less = [](const CString& x, const CString& y) { return x.Compare(y) < 0; };
  std::sort(a.begin(), a.end(), less);
  std::sort(b.begin(), b.end(), less);
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i].Compare(b[i]) != 0) return false;
  }
  return true;
}

// A record that reduced to exactly one numerator name and nothing below the line.
bool IsSingleName(const UNIT_STRUCT& unit, const CString& name, const CString& symbol) {
  return unit.denominators.empty() && unit.numerators.size() == 1 &&
         (unit.numerators[0].Compare(name) == 0 || unit.numerators[0].Compare(symbol) == 0);
}

bool IsSingleName(const UNIT_STRUCT& unit, const CString& name) {
  return unit.denominators.empty() && unit.numerators.size() == 1 && unit.numerators[0].Compare(name) == 0;
}

// k and c of the reverse of a unit's definition: x in it is (value - offset) / factor. A zero
// factor has no reverse.
bool Reverse(const UNIT_STRUCT& unit, double* k, double* c) {
  if (unit.factor == 0) return false;
  *k = 1 / unit.factor;
  *c = -(unit.offset / unit.factor);
  return true;
}

}  // namespace

bool CUnitConvert::IsExpandable(const CString& name) const {
  if (IsBaseUnit(name)) return false;
  int index = FindUnit(name);
  return index > 0 && m_Units[static_cast<size_t>(index - 1)].offset == 0;
}

bool CUnitConvert::Expand(UNIT_STRUCT& unit, int depth) const {
  if (depth > UNIT_MAX_EXPANSION_DEPTH) return false;
  // Numerator pass: a name is replaced in place by its unit's numerators; that unit's
  // denominators go to the end of the denominator list.
  for (size_t i = 0; i < unit.numerators.size();) {
    if (!IsExpandable(unit.numerators[i])) {
      ++i;
      continue;
    }
    UNIT_STRUCT inner;
    CopyUnit(inner, m_Units[static_cast<size_t>(FindUnit(unit.numerators[i]) - 1)]);
    if (!Expand(inner, depth + 1)) return false;
    if (unit.numerators.size() - 1 + inner.numerators.size() > UNIT_MAX_SIDE_NAMES ||
        unit.denominators.size() + inner.denominators.size() > UNIT_MAX_SIDE_NAMES)
      return false;
    unit.numerators.erase(unit.numerators.begin() + static_cast<long>(i));
    unit.numerators.insert(unit.numerators.begin() + static_cast<long>(i), inner.numerators.begin(),
                           inner.numerators.end());
    unit.denominators.insert(unit.denominators.end(), inner.denominators.begin(), inner.denominators.end());
    unit.factor *= inner.factor;
    unit.offset = 0;
    // the inserted names are already expanded; a name that moved into place i is examined next
    i += inner.numerators.size();
  }
  // Denominator pass: the mirror image.
  for (size_t i = 0; i < unit.denominators.size();) {
    if (!IsExpandable(unit.denominators[i])) {
      ++i;
      continue;
    }
    UNIT_STRUCT inner;
    CopyUnit(inner, m_Units[static_cast<size_t>(FindUnit(unit.denominators[i]) - 1)]);
    if (!Expand(inner, depth + 1)) return false;
    if (unit.denominators.size() - 1 + inner.numerators.size() > UNIT_MAX_SIDE_NAMES ||
        unit.numerators.size() + inner.denominators.size() > UNIT_MAX_SIDE_NAMES)
      return false;
    unit.denominators.erase(unit.denominators.begin() + static_cast<long>(i));
    unit.denominators.insert(unit.denominators.begin() + static_cast<long>(i), inner.numerators.begin(),
                             inner.numerators.end());
    unit.numerators.insert(unit.numerators.end(), inner.denominators.begin(), inner.denominators.end());
    unit.factor /= inner.factor;
    unit.offset = 0;
    i += inner.numerators.size();
  }
  return true;
}

BOOL CUnitConvert::ReduceToBase(UNIT_STRUCT& unit) const { return Expand(unit, 0) ? TRUE : FALSE; }

void CUnitConvert::Simplify(UNIT_STRUCT& unit) {
  for (size_t i = 0; i < unit.numerators.size();) {
    auto match = std::find_if(unit.denominators.begin(), unit.denominators.end(),
                              [&](const CString& d) { return d.Compare(unit.numerators[i]) == 0; });
    if (match == unit.denominators.end()) {
      ++i;
      continue;
    }
    unit.denominators.erase(match);
    unit.numerators.erase(unit.numerators.begin() + static_cast<long>(i));
  }
  auto isOne = [](const CString& n) { return n.Compare(kOne) == 0; };
  unit.numerators.erase(std::remove_if(unit.numerators.begin(), unit.numerators.end(), isOne),
                        unit.numerators.end());
  unit.denominators.erase(std::remove_if(unit.denominators.begin(), unit.denominators.end(), isOne),
                          unit.denominators.end());
}

BOOL CUnitConvert::SameNumerators(const UNIT_STRUCT& a, const UNIT_STRUCT& b) {
  return SameNames(a.numerators, b.numerators) ? TRUE : FALSE;
}

BOOL CUnitConvert::SameDenominators(const UNIT_STRUCT& a, const UNIT_STRUCT& b) {
  return SameNames(a.denominators, b.denominators) ? TRUE : FALSE;
}

BOOL CUnitConvert::GetConversionFactors(const UNIT_STRUCT& source, const UNIT_STRUCT& target, double* k,
                                        double* c) const {
  UNIT_STRUCT a, b;
  CopyUnit(a, source);
  CopyUnit(b, target);
  const bool aBase = IsBaseUnit(a.symbol);
  const bool bBase = IsBaseUnit(b.symbol);
  double kk = 0, cc = 0;
  bool ok = false;
  if (aBase && bBase) {
    ok = a.symbol.Compare(b.symbol) == 0;
    kk = 1;
    cc = 0;
  } else if (aBase) {
    ok = Expand(b, 0);
    if (ok) Simplify(b);
    ok = ok && IsSingleName(b, a.name, a.symbol) && Reverse(b, &kk, &cc);
  } else if (bBase) {
    ok = Expand(a, 0);
    if (ok) Simplify(a);
    ok = ok && IsSingleName(a, b.name, b.symbol);
    kk = a.factor;
    cc = a.offset;
  } else if (IsSingleName(a, b.symbol)) {
    ok = true;
    kk = a.factor;
    cc = a.offset;
  } else if (IsSingleName(b, a.symbol)) {
    ok = Reverse(b, &kk, &cc);
  } else {
    ok = Expand(a, 0) && Expand(b, 0);
    if (ok) {
      Simplify(a);
      Simplify(b);
    }
    ok = ok && SameDenominators(a, b) && SameNumerators(a, b) && b.factor != 0;
    if (ok) {
      kk = a.factor / b.factor;
      cc = (a.offset - b.offset) / b.factor;
    }
  }
  // A table with absurd factors can still overflow; such a result is no conversion.
  if (!ok || !std::isfinite(kk) || !std::isfinite(cc)) return FALSE;
  *k = kk;
  *c = cc;
  return TRUE;
}
