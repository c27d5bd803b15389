#include "shell/display_text.h"

#include <string>
#include <vector>

#include "common/app_environment.h"
#include "common/settings.h"
#include "shell/display_exponent.h"
#include "shell/display_operands.h"

namespace {

bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }
bool IsDecimalMark(wchar_t c) { return c == L'.' || c == GLYPH_COMMA; }

void ReplaceAll(std::wstring& text, const std::wstring& from, const std::wstring& to) {
  for (size_t at = text.find(from); at != std::wstring::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

void ReplaceChar(std::wstring& text, wchar_t from, const wchar_t* to) { ReplaceAll(text, std::wstring(1, from), to); }

// "." or the decimal glyph with no digit before it gets a leading "0".
void InsertLeadingZeros(std::wstring& t) {
  if (!t.empty() && IsDecimalMark(t[0])) t.insert(0, 1, L'0');
  for (size_t i = 1; i < t.size(); ++i) {
    if (IsDecimalMark(t[i]) && !IsDigit(t[i - 1])) t.insert(i, 1, L'0');
  }
}

// Where the index of the root sign at i begins, or npos when it cannot be found (a ")" that no
// "(" balances). An index of digits and decimal marks, a bracketed index, or else everything
// from the start of the previous rewrite.
size_t RootIndexStart(const std::wstring& t, size_t i, size_t previousStart) {
  size_t j = i - 1;
  if (t[j] == L')') {
    int depth = 0;
    for (size_t k = j + 1; k-- > 0;) {
      if (t[k] == L')') {
        ++depth;
      } else if (t[k] == L'(' && --depth == 0) {
        return k;
      }
    }
    return std::wstring::npos;
  }
  if (IsDigit(t[j]) || IsDecimalMark(t[j])) {
    size_t start = j;
    while (start > 0 && (IsDigit(t[start - 1]) || IsDecimalMark(t[start - 1]))) --start;
    return start;
  }
  return previousStart < i ? previousStart : i;
}

// index, root sign, "(", radicand  ->  "RT(", index, ",", radicand. A root sign whose index
// cannot be found is left for the engine to refuse; one without "(" after it takes none.
void RewriteRoots(std::wstring& t) {
  size_t previousStart = 0;
  size_t i = 1;
  while (i < t.size()) {
    if (t[i] != GLYPH_ROOT) {
      ++i;
      continue;
    }
    size_t start = RootIndexStart(t, i, previousStart);
    if (start == std::wstring::npos) {
      ++i;
      continue;
    }
    size_t end = i + 1;
    if (end < t.size() && t[end] == L'(') ++end;
    std::wstring rewritten = L"RT(" + t.substr(start, i - start) + L",";
    t.replace(start, end - start, rewritten);
    previousStart = start;
    i = 2;  // every rewrite removes one root sign, so this ends
  }
}

}  // namespace

int TokenLength(const CString& tokenMap, int k) {
  if (k < 0 || k >= tokenMap.GetLength()) return 0;
  wchar_t c = tokenMap[k];
  return c >= L'1' && c <= L'9' ? c - L'0' : 0;
}

int TokenStart(const CString& tokenMap, int k) {
  if (k > tokenMap.GetLength()) k = tokenMap.GetLength();
  int start = 0;
  for (int i = 0; i < k; ++i) start += TokenLength(tokenMap, i);
  return start;
}

bool IsTokenMapConsistent(const CString& text, const CString& tokenMap) {
  int sum = 0;
  for (int i = 0; i < tokenMap.GetLength(); ++i) {
    int length = TokenLength(tokenMap, i);
    if (length == 0) return false;
    sum += length;
  }
  return sum == text.GetLength();
}

void DisplayToEvalText(const CString& in, CString& out) {
  if (in.IsEmpty()) return;
  std::wstring t = in.str();
  ReplaceChar(t, GLYPH_MULTIPLY, L"*");
  ReplaceChar(t, GLYPH_DIVIDE, L"/");
  ReplaceChar(t, GLYPH_MINUS, L"-");
  RewriteExponentEntries(t);
  InsertLeadingZeros(t);
  RewriteRoots(t);
  ReplaceChar(t, GLYPH_INTEGRAL, L"fnInt");
  ReplaceChar(t, GLYPH_DERIVATIVE, L"fnDeriv");
  ReplaceChar(t, GLYPH_PRODUCT, L"fnProduct");
  ReplaceChar(t, GLYPH_SUM, L"fnSum");
  ReplaceChar(t, GLYPH_EVALUATE, L"fnEval");
  ReplaceAll(t, L"[ans]", L"[VRE]");
  ReadOperandsAndSigns(t);
  out = CString(t);
}

CString WithOpenBracketsClosed(const CString& text) {
  std::wstring t = text.str();
  std::vector<size_t> open;  // where the brackets no ")" has closed yet begin
  for (size_t i = 0; i < t.size(); ++i) {
    if (t[i] == L'(') open.push_back(i);
    if (t[i] == L')' && !open.empty()) open.pop_back();
  }
  size_t closings = 0;
  // From the last, so that a bracket made a sign moves none of the positions still to come.
  for (auto at = open.rbegin(); at != open.rend(); ++at) {
    if (t.compare(*at, 2, L"(-") == 0) {
      t.replace(*at, 2, 1, SIGN_KEY_MARK);
    } else {
      ++closings;
    }
  }
  t.append(closings, L')');
  return CString(t);
}

void CleanDecimalMarks(CString& text) {
  if (g_OutputMode == L"European") {
    text.Remove(L'.');
  } else if (g_OutputMode == L"United States") {
    text.Remove(GLYPH_COMMA);
  }
  text.Replace(GLYPH_COMMA, L'.');
}

CString EvalToDisplayText(const CString& engineText) {
  CString t = engineText;
  t.Replace(L'*', GLYPH_MULTIPLY);
  t.Replace(L'/', GLYPH_DIVIDE);
  t.Replace(L'-', GLYPH_MINUS);
  t.Replace(L"[VRE]", L"[ans]");
  // The numerical methods go back to their glyphs: as words, the capitals of "fnDeriv" and
  // "fnEval" would read as hexadecimal digits and get a "*" inserted after them.
  t.Replace(L"fnInt", CString(GLYPH_INTEGRAL));
  t.Replace(L"fnDeriv", CString(GLYPH_DERIVATIVE));
  t.Replace(L"fnProduct", CString(GLYPH_PRODUCT));
  t.Replace(L"fnSum", CString(GLYPH_SUM));
  t.Replace(L"fnEval", CString(GLYPH_EVALUATE));
  // Engine text has no group separators, so every "." is a decimal point. Mapping it directly
  // (rather than through digit grouping, which leaves texts with letters alone) keeps the
  // decimal point of "sin(1.5)" in "European" text.
  if (g_OutputMode == L"European") t.Replace(L'.', GLYPH_COMMA);
  return t;
}

bool ConventionMarks(wchar_t* decimalMark, wchar_t* groupSeparator) {
  if (g_OutputMode == L"European") {
    *decimalMark = GLYPH_COMMA;
    *groupSeparator = L'.';
    return true;
  }
  if (g_OutputMode == L"United States") {
    *decimalMark = L'.';
    *groupSeparator = GLYPH_COMMA;
    return true;
  }
  return false;
}

void GroupDigits(CString& text) {
  wchar_t mark = 0;
  wchar_t separator = 0;
  if (ConventionMarks(&mark, &separator)) ApplyDigitGrouping(text, mark, separator);
}
