// Parsing a unit definition into numerator and denominator names.
//
// The grammar is deliberately loose: '*' returns to the numerator unless a parenthesis was seen,
// '/' switches sides, '^n' repeats the name n times. Once a parenthesis has been seen the
// grouping stays on to the end of the definition, so "kg/(m)*s" puts s below the line.
#include <vector>

#include "pages/finance/data_file_text.h"
#include "pages/finance/unit_convert.h"

namespace {

bool IsOperatorChar(wchar_t ch) {
  return ch == L'(' || ch == L')' || ch == L'*' || ch == L'/' || ch == L'^';
}

struct DefinitionParser {
  std::vector<CString> numerators;
  std::vector<CString> denominators;
  CString name;
  bool inDenominator = false;
  bool grouping = false;

  std::vector<CString>& Side() { return inDenominator ? denominators : numerators; }

  // Adds the current name count times to the current side; false past the side's capacity.
  bool AddName(int count) {
    if (name.IsEmpty()) return true;
    std::vector<CString>& side = Side();
    if (static_cast<int>(side.size()) + count > UNIT_MAX_SIDE_NAMES) return false;
    for (int i = 0; i < count; ++i) side.push_back(name);
    name.Empty();
    return true;
  }
};

}  // namespace

BOOL CUnitConvert::ParseUnitExpression(UNIT_STRUCT& unit, const wchar_t* definition) {
  if (!definition) return FALSE;
  CString text(definition);
  TrimSpace(text);
  DefinitionParser p;
  int i = 0;
  const int length = text.GetLength();
  while (i < length) {
    wchar_t ch = text[i];
    if (IsDataFileSpace(ch)) return FALSE;
    if (!IsOperatorChar(ch)) {
      p.name += ch;
      ++i;
      continue;
    }
    ++i;
    switch (ch) {
      case L'(':
        p.grouping = true;
        break;
      case L')':
        if (!p.AddName(1)) return FALSE;
        p.grouping = true;
        break;
      case L'*':
        if (!p.AddName(1)) return FALSE;
        if (!p.grouping) p.inDenominator = false;
        break;
      case L'/':
        if (!p.AddName(1)) return FALSE;
        p.inDenominator = !p.inDenominator;
        break;
      case L'^': {
        // The exponent runs to the next operator character or the end; digits only. Any
        // exponent above the side's capacity is refused, so it is counted with a cap.
        int start = i;
        int exponent = 0;
        while (i < length && !IsOperatorChar(text[i])) {
          wchar_t digit = text[i];
          if (digit < L'0' || digit > L'9') return FALSE;
          if (exponent <= UNIT_MAX_SIDE_NAMES) exponent = exponent * 10 + (digit - L'0');
          ++i;
        }
        if (i == start) return FALSE;
        if (exponent > 0) {
          if (!p.AddName(exponent)) return FALSE;
        }
        p.name.Empty();
        if (!p.grouping) p.inDenominator = false;
        break;
      }
      default:
        break;
    }
  }
  if (!p.AddName(1)) return FALSE;
  unit.numerators = std::move(p.numerators);
  unit.denominators = std::move(p.denominators);
  return TRUE;
}
