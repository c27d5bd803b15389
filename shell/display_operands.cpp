// Reading the operands of a line in engine signs: its lexemes, the products where operands meet,
// and the brackets that give each sign its operand.
#include "shell/display_operands.h"

#include <map>
#include <vector>

#include "shell/button_codes.h"
#include "shell/display_exponent.h"
#include "shell/display_text.h"

namespace {

enum class Kind {
  kNumber,    // digits, decimal marks, hexadecimal digits, an exponent
  kName,      // an operand with a name: pi, e, i, x, X, "[ans]"
  kFunction,  // a name its bracket follows: sin, RT, fnInt
  kOperator,  // a word between two operands: mod, and
  kUnknown,   // letters the keys never type as they stand: a macro's name, a parameter
  kOpen,
  kClose,
  kComma,
  kPlus,
  kMinus,
  kSignKey,
  kTimesOrDivide,
  kPower,
  kPostfix,  // "!" and "%"
  kBlank,
  kOther,
};

struct Lexeme {
  Kind kind;
  std::wstring text;
};

bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }
bool IsDecimalMark(wchar_t c) { return c == L'.' || c == GLYPH_COMMA; }
bool IsHexLetter(wchar_t c) { return c >= L'A' && c <= L'F'; }
bool IsLatinLetter(wchar_t c) { return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z'); }
// Beyond basic Latin the line holds its own glyphs and the letters a macro's parameters are named
// with (α, β): such a letter is a name the engine does not know, read as an operand.
bool IsOtherLetter(wchar_t c) { return c > 0x7F && c != GLYPH_COMMA && c != GLYPH_ROOT && c != SIGN_KEY_MARK; }

// The words of the line and what each is: every word of a key's tokens (a bracket after it makes
// it a function, blanks around it an operator, else it names an operand), the engine names the
// display glyphs and the root rewrite give, and none of the exponent key (read before).
const std::map<std::wstring, Kind>& Words() {
  static const std::map<std::wstring, Kind> words = [] {
    std::map<std::wstring, Kind> w;
    for (int code = 0; code < BUTTON_CODE_COUNT; ++code) {
      const BUTTON_STRUCT& button = GetButton(code);
      if (button.readInBase) continue;  // digits and signs; the hexadecimal digits are numbers
      for (int t = 0; t < BUTTON_MAX_TOKENS && button.text[t]; ++t) {
        const std::wstring token = button.text[t];
        if (token.empty() || token[0] == L'[' || token == DISPLAY_EXPONENT_KEY) continue;
        for (size_t i = 0; i < token.size();) {
          if (!IsLatinLetter(token[i])) {
            ++i;
            continue;
          }
          size_t end = i;
          while (end < token.size() && IsLatinLetter(token[end])) ++end;
          Kind kind = Kind::kName;
          if (end < token.size() && token[end] == L'(') kind = Kind::kFunction;
          if (i > 0 && token[i - 1] == L' ') kind = Kind::kOperator;
          w.emplace(token.substr(i, end - i), kind);
          i = end;
        }
      }
    }
    for (const wchar_t* name : {L"RT", L"fnInt", L"fnDeriv", L"fnEval", L"fnProduct", L"fnSum"})
      w.emplace(name, Kind::kFunction);
    return w;
  }();
  return words;
}

// A number from `at`: digits, marks and hexadecimal digits, and the signed exponent of a decimal
// mantissa ("2E-3").
size_t NumberEnd(const std::wstring& t, size_t at) {
  size_t end = at;
  bool decimal = true;  // digits and marks, and an "E" for the exponent
  while (end < t.size() && (IsDigit(t[end]) || IsDecimalMark(t[end]) || IsHexLetter(t[end]))) {
    if (IsHexLetter(t[end]) && t[end] != L'E') decimal = false;
    ++end;
  }
  const bool exponentMark = end > at + 1 && t[end - 1] == L'E';
  if (decimal && exponentMark && end + 1 < t.size() && (t[end] == L'-' || t[end] == L'+') && IsDigit(t[end + 1])) {
    end += 2;
    while (end < t.size() && IsDigit(t[end])) ++end;
  }
  return end;
}

// A run of letters as the words it is made of, longest first at each place; the whole run as one
// unknown word when it is not made of words alone.
void AddWords(const std::wstring& run, std::vector<Lexeme>& out) {
  const auto& words = Words();
  std::vector<Lexeme> split;
  for (size_t i = 0; i < run.size();) {
    size_t best = 0;
    Kind kind = Kind::kUnknown;
    for (size_t length = run.size() - i; length > 0 && best == 0; --length) {
      const auto found = words.find(run.substr(i, length));
      if (found != words.end()) {
        best = length;
        kind = found->second;
      }
    }
    if (best == 0) {
      out.push_back({Kind::kUnknown, run});
      return;
    }
    split.push_back({kind, run.substr(i, best)});
    i += best;
  }
  out.insert(out.end(), split.begin(), split.end());
}

std::vector<Lexeme> Lex(const std::wstring& t) {
  std::vector<Lexeme> out;
  for (size_t i = 0; i < t.size();) {
    const wchar_t c = t[i];
    size_t end = i + 1;
    Kind kind = Kind::kOther;
    if (IsDigit(c) || IsDecimalMark(c) || IsHexLetter(c)) {
      // No word begins with a capital hexadecimal digit: "A" to "F" are digits of a number.
      end = NumberEnd(t, i);
      kind = Kind::kNumber;
    } else if (IsLatinLetter(c)) {
      while (end < t.size() && IsLatinLetter(t[end])) ++end;
      AddWords(t.substr(i, end - i), out);
      i = end;
      continue;
    } else if (IsOtherLetter(c)) {
      while (end < t.size() && IsOtherLetter(t[end])) ++end;
      kind = Kind::kUnknown;
    } else if (c == L'[') {
      const size_t close = t.find(L']', i);
      if (close != std::wstring::npos) {
        end = close + 1;
        kind = Kind::kName;
      }
    } else {
      switch (c) {
        case L'(': kind = Kind::kOpen; break;
        case L')': kind = Kind::kClose; break;
        case L',': kind = Kind::kComma; break;
        case L'+': kind = Kind::kPlus; break;
        case L'-': kind = Kind::kMinus; break;
        case SIGN_KEY_MARK: kind = Kind::kSignKey; break;
        case L'*':
        case L'/': kind = Kind::kTimesOrDivide; break;
        case L'^': kind = Kind::kPower; break;
        case L'!':
        case L'%': kind = Kind::kPostfix; break;
        case L' ': kind = Kind::kBlank; break;
        default: break;
      }
    }
    out.push_back({kind, t.substr(i, end - i)});
    i = end;
  }
  return out;
}

bool EndsOperand(Kind k) { return k == Kind::kNumber || k == Kind::kName || k == Kind::kClose || k == Kind::kPostfix; }
bool StartsOperand(Kind k) {
  return k == Kind::kNumber || k == Kind::kName || k == Kind::kFunction || k == Kind::kUnknown || k == Kind::kOpen ||
         k == Kind::kSignKey;
}
bool IsSignCharacter(Kind k) { return k == Kind::kPlus || k == Kind::kMinus || k == Kind::kSignKey; }

std::vector<Lexeme> WithProducts(const std::vector<Lexeme>& in) {
  std::vector<Lexeme> out;
  out.reserve(in.size() * 2);
  for (size_t k = 0; k < in.size(); ++k) {
    if (k > 0 && EndsOperand(in[k - 1].kind) && StartsOperand(in[k].kind)) out.push_back({Kind::kTimesOrDivide, L"*"});
    out.push_back(in[k]);
  }
  return out;
}

// Just past the ")" that closes the "(" at `open`; the end when nothing closes it.
size_t PastClosing(const std::vector<Lexeme>& x, size_t open) {
  int depth = 0;
  for (size_t k = open; k < x.size(); ++k) {
    if (x[k].kind == Kind::kOpen) ++depth;
    if (x[k].kind == Kind::kClose && --depth == 0) return k + 1;
  }
  return x.size();
}

// Just past the operand of a sign that begins at `k`: its own signs, a number, a name, a bracket
// or a function with its bracket, then its factorials and percents, then a power of it.
size_t OperandEnd(const std::vector<Lexeme>& x, size_t k) {
  while (k < x.size() && IsSignCharacter(x[k].kind)) ++k;
  if (k >= x.size()) return k;
  switch (x[k].kind) {
    case Kind::kNumber:
    case Kind::kName: ++k; break;
    case Kind::kFunction:
    case Kind::kUnknown:
      ++k;
      if (k < x.size() && x[k].kind == Kind::kOpen) k = PastClosing(x, k);
      break;
    case Kind::kOpen: k = PastClosing(x, k); break;
    default: return k;
  }
  while (k < x.size() && x[k].kind == Kind::kPostfix) ++k;
  if (k < x.size() && x[k].kind == Kind::kPower) {
    const size_t power = OperandEnd(x, k + 1);
    if (power > k + 1) k = power;
  }
  return k;
}

}  // namespace

void ReadOperandsAndSigns(std::wstring& text) {
  const std::vector<Lexeme> x = WithProducts(Lex(text));
  std::vector<int> opens(x.size() + 1, 0);
  std::vector<int> closes(x.size() + 1, 0);
  std::vector<bool> dropped(x.size(), false);
  Kind before = Kind::kOpen;  // the last lexeme but blanks; the start reads as a "("
  for (size_t k = 0; k < x.size(); ++k) {
    const Kind kind = x[k].kind;
    const bool noOperandBefore = !EndsOperand(before) && before != Kind::kUnknown && before != Kind::kFunction;
    if (kind == Kind::kSignKey || (IsSignCharacter(kind) && noOperandBefore)) {
      if (kind == Kind::kPlus) {
        dropped[k] = true;
      } else if (before != Kind::kOpen && before != Kind::kComma) {
        const size_t end = OperandEnd(x, k + 1);
        if (end > k + 1) {
          ++opens[k];
          ++closes[end];
        }
      }
    }
    if (kind != Kind::kBlank) before = kind;
  }
  std::wstring out;
  out.reserve(text.size() + 8);
  for (size_t k = 0; k < x.size(); ++k) {
    out += closes[k] > 0 ? std::wstring(static_cast<size_t>(closes[k]), L')') : L"";
    out.append(static_cast<size_t>(opens[k]), L'(');
    if (dropped[k]) continue;
    out += x[k].kind == Kind::kSignKey ? L"-" : x[k].text;
  }
  out.append(static_cast<size_t>(closes[x.size()]), L')');
  text.swap(out);
}
