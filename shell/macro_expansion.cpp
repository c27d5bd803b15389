// Macro calls in a display line: finding them, cutting out their arguments, and putting the
// macro's formula with the arguments in their place.
#include "shell/macro_expansion.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "shell/display_text.h"

namespace {

constexpr size_t kMaxTextLength = EXPRESSION_BUFFER_SIZE - 1;

enum class Fit { kFits, kDoesNotFit, kTooLong };

// Characters that continue a name written before a parameter ("exp" holds no "x" of its own).
bool JoinsBefore(wchar_t c) { return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') || c == L'_'; }
// ... and after it ("x2" is another name, while "2x" is a product).
bool JoinsAfter(wchar_t c) { return JoinsBefore(c) || (c >= L'0' && c <= L'9'); }

// Where whole names may begin and end in a formula. The token map knows the display's tokens
// ("sin(" is one, each typed letter another), so a name is whole when it covers whole tokens; a
// formula whose map does not fit its text falls back on the characters around the name.
class NameBoundaries {
 public:
  NameBoundaries(const std::wstring& text, const CString& tokens) : text_(text) {
    if (!IsTokenMapConsistent(CString(text), tokens)) return;
    useTokens_ = true;
    edge_.assign(text.size() + 1, false);
    size_t at = 0;
    edge_[0] = true;
    for (int k = 0; k < tokens.GetLength(); ++k) {
      at += static_cast<size_t>(TokenLength(tokens, k));
      edge_[at] = true;
    }
  }
  bool IsWholeName(size_t at, size_t length) const {
    const size_t end = at + length;
    if (useTokens_) return edge_[at] && edge_[end];
    const bool starts = at == 0 || !JoinsBefore(text_[at]) || !JoinsBefore(text_[at - 1]);
    const bool ends = end == text_.size() || !JoinsAfter(text_[end - 1]) || !JoinsAfter(text_[end]);
    return starts && ends;
  }

 private:
  const std::wstring& text_;
  bool useTokens_ = false;
  std::vector<bool> edge_;
};

// Position of the first "," of s at parenthesis depth 0, or npos.
size_t TopLevelComma(const std::wstring& s) {
  int depth = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == L'(') ++depth;
    else if (s[i] == L')') --depth;
    else if (s[i] == L',' && depth == 0) return i;
  }
  return std::wstring::npos;
}

// Takes the next item of a list: up to its first separator (when that is not at position 0),
// else the whole rest, which only the last item may be and only when something is left.
bool TakeItem(std::wstring& list, size_t separator, bool last, CString& item) {
  if (separator != std::wstring::npos && separator > 0) {
    item = list.substr(0, separator);
    list.erase(0, separator + 1);
  } else {
    if (!last || list.empty()) return false;
    item = list;
    list.clear();
  }
  item.Trim();
  return true;
}

Fit Substitute(const MACRO_STRUCT& macro, const CString& call, CString& body) {
  CString s = call;
  s.Trim();
  const std::wstring& st = s.str();
  const size_t open = st.find(L'(');
  const size_t close = st.rfind(L')');
  if (st.empty() || st.compare(0, macro.strName.str().size(), macro.strName.str()) != 0) return Fit::kDoesNotFit;
  if (open == std::wstring::npos || close == std::wstring::npos || close < open) return Fit::kDoesNotFit;
  long balance = 0;
  for (wchar_t c : st) balance += c == L'(' ? 1 : c == L')' ? -1 : 0;
  if (balance != 0) return Fit::kDoesNotFit;

  std::wstring arguments = st.substr(open + 1, close - open - 1);
  std::wstring parameters = macro.strParameters.str();
  std::vector<std::pair<std::wstring, std::wstring>> pairs;  // parameter name, "(" + argument + ")"
  for (int k = 1; k <= macro.nParameters; ++k) {
    const bool last = k == macro.nParameters;
    CString argument, name;
    if (!TakeItem(arguments, TopLevelComma(arguments), last, argument)) return Fit::kDoesNotFit;
    if (!TakeItem(parameters, parameters.find(L','), last, name)) return Fit::kDoesNotFit;
    if (!name.IsEmpty()) pairs.emplace_back(name.str(), L"(" + argument.str() + L")");
  }

  // All parameters at once, in the formula as stored: an argument that holds a parameter's name
  // (f(β,1) of f(α,β)) must keep it, not have it replaced by another argument.
  const std::wstring& formula = macro.strFormula.str();
  const NameBoundaries boundaries(formula, macro.strFormulaTokens);
  std::wstring out;
  for (size_t i = 0; i < formula.size();) {
    bool replaced = false;
    for (const auto& [name, value] : pairs) {
      if (formula.compare(i, name.size(), name) == 0 && boundaries.IsWholeName(i, name.size())) {
        out += value;
        i += name.size();
        replaced = true;
        break;
      }
    }
    if (!replaced) out += formula[i++];
    if (out.size() > kMaxTextLength) return Fit::kTooLong;
  }
  // A formula is stored as it was typed: brackets it leaves open close at its own end.
  body = WithOpenBracketsClosed(CString(out));
  if (static_cast<size_t>(body.GetLength()) > kMaxTextLength) return Fit::kTooLong;
  return Fit::kFits;
}

MACRO_EXPANSION_RESULT Fail(MACRO_EXPANSION_RESULT result) {
  g_ErrorCode = result == MACRO_INVALID ? MACRO_ERROR_INVALID : OUT_OF_RANGE_ERROR;
  return result;
}

}  // namespace

BOOL MACRO_STRUCT::SubstituteArguments(CString call, CString& body, CString& spare) const {
  spare.Empty();
  return Substitute(*this, call, body) == Fit::kFits ? TRUE : FALSE;
}

int FindMacroName(const CQuorvenCalMacroData& macros, const CString& text, int& start, int& index) {
  int best = -1;
  int bestIndex = -1;
  for (int i = 0; i < macros.GetCount(); ++i) {
    const CString& name = macros[i].strName;
    if (name.IsEmpty()) continue;
    const size_t from = start < 0 ? 0 : static_cast<size_t>(start);
    const size_t found = text.str().find(name.str() + L"(", from);
    const int at = found == std::wstring::npos ? -1 : static_cast<int>(found);
    if (at >= 0 && (best < 0 || at < best)) {
      best = at;
      bestIndex = i;
    }
  }
  if (best < 0) return -1;
  start = best;
  index = bestIndex;
  return best;
}

BOOL ExtractArgument(const CString& text, int& position, CString& argument) {
  const std::wstring& t = text.str();
  size_t i = position < 0 ? 0 : static_cast<size_t>(position);
  const size_t from = i;
  int depth = 0;
  for (; i < t.size(); ++i) {
    if (t[i] == L'(') ++depth;
    if (t[i] == L')' && --depth < 0) {
      argument = CString(t.substr(from, i - from));
      position = static_cast<int>(i + 1);
      return TRUE;
    }
  }
  argument = from < t.size() ? CString(t.substr(from)) : CString();
  position = static_cast<int>(t.size());
  return FALSE;
}

MACRO_EXPANSION_RESULT ExpandMacros(const CQuorvenCalMacroData& macros, CString& text) {
  if (static_cast<size_t>(text.GetLength()) > kMaxTextLength) return Fail(MACRO_OVERLENGTH);
  int p = 0;
  for (;;) {
    int q = p;
    int index = -1;
    if (FindMacroName(macros, text, q, index) < 0) return MACRO_EXPANDED;
    const MACRO_STRUCT& macro = macros[index];
    int position = q + macro.strName.GetLength() + 1;  // past the "(" of the call
    CString argument;
    ExtractArgument(text, position, argument);  // an unclosed call ends with the text
    text.Delete(q, position - q);

    // Calls inside the argument first: each is a text of its own, bounded like the line.
    const MACRO_EXPANSION_RESULT inner = ExpandMacros(macros, argument);
    if (inner != MACRO_EXPANDED) return inner;

    CString body, spare;
    switch (Substitute(macro, macro.strName + L"(" + argument + L")", body)) {
      case Fit::kDoesNotFit: return Fail(MACRO_INVALID);
      case Fit::kTooLong: return Fail(MACRO_OVERLENGTH);
      case Fit::kFits: break;
    }
    if (static_cast<size_t>(text.GetLength() + body.GetLength() + 2) > kMaxTextLength) return Fail(MACRO_OVERLENGTH);
    text.Insert(q, CString(L"(") + body + L")");
    p = q + body.GetLength() + 2;  // the formula put in is not scanned again
  }
}
