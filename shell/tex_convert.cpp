// The formula view's converter (see tex_convert.h).
#include "shell/tex_convert.h"

#include <cstdio>
#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/engine.h"

const char* const g_FormulaSizeWords[FORMULA_SIZE_COUNT] = {"\\tiny",  "\\small", "\\normalsize", "\\large",
                                                            "\\Large", "\\LARGE", "\\huge",       "\\Huge"};

const char* FormulaSizeWord(int index) {
  if (index < 0) index = 0;
  if (index >= FORMULA_SIZE_COUNT) index = FORMULA_SIZE_COUNT - 1;
  return g_FormulaSizeWords[index];
}

namespace {

// More rewrites than any text of TEX_BUFFER_SIZE can need; a text that asks for more is refused.
constexpr int MAX_REWRITES = 4096;

bool Fits(const std::string& text) { return text.size() < TEX_BUFFER_SIZE; }

// The engine's binding strength of one character ("+" "-" "*" "/" 4 and below, "^" "!" "%" 5).
int CharPriority(char c) {
  const wchar_t token[2] = {static_cast<wchar_t>(static_cast<unsigned char>(c)), 0};
  return GetOperatorPriority(token);
}

// Scans left from just before `end` for the operand that ends there. Parentheses nest; at depth 0
// a "," or a character of priority <= maxPriority ends the operand, and so does a "(" that
// opens around it. Answers the operand's first position.
size_t ScanLeft(const std::string& text, size_t end, int maxPriority) {
  int depth = 0;
  size_t start = end;
  while (start > 0) {
    const char c = text[start - 1];
    if (c == ')') {
      ++depth;
    } else if (c == '(') {
      if (depth == 0) break;
      --depth;
    } else if (depth == 0 && (c == ',' || CharPriority(c) <= maxPriority)) {
      break;
    }
    --start;
  }
  return start;
}

// The same to the right from `begin`: answers the position just after the operand.
size_t ScanRight(const std::string& text, size_t begin, int maxPriority) {
  int depth = 0;
  size_t end = begin;
  while (end < text.size()) {
    const char c = text[end];
    if (c == '(') {
      ++depth;
    } else if (c == ')') {
      if (depth == 0) break;
      --depth;
    } else if (depth == 0 && (c == ',' || CharPriority(c) <= maxPriority)) {
      break;
    }
    ++end;
  }
  return end;
}

// Text of a number as the view shows it: "%.4lf" without trailing zeros and point.
std::string NumberText(double value) {
  char buffer[512];
  std::snprintf(buffer, sizeof buffer, "%.4lf", value);
  std::string text = buffer;
  if (text.find('.') != std::string::npos) {
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
  }
  if (text == "-0") text = "0";
  return text;
}

struct FUNCTION_TEMPLATE_STRUCT {
  int index;
  const char* placeholder;
};

// What a call still being typed (its parentheses not closed) is shown as.
const FUNCTION_TEMPLATE_STRUCT g_FunctionPlaceholders[] = {
    {0, "\\sqrt[\\left(?\\right)]{\\left(?\\right)}"},
    {1, "\\int\\left(?\\right)"},
    {2, "\\left(?\\right)^{'}"},
    {3, "\\left(?\\right)"},
    {4, "gcd\\left(?\\right)"},
    {5, "\\left(?\\right)"},
    {6, "lcm\\left(?\\right)"},
    {8, "fib\\left(?\\right)"},
    {9, "ran\\left(?\\right)"},
    {10, "\\sum\\left(?\\right)"},
    {11, "\\prod\\left(?\\right)"},
    {25, "C\\left(?\\right)"},
    {26, "P\\left(?\\right)"},
};

const char* PlaceholderOf(int index) {
  for (const FUNCTION_TEMPLATE_STRUCT& entry : g_FunctionPlaceholders) {
    if (entry.index == index) return entry.placeholder;
  }
  return "";
}

// The statistics functions over the data list: fixed TeX, arguments ignored.
struct FIXED_TEX_STRUCT {
  int index;
  const char* tex;
};

const FIXED_TEX_STRUCT g_FixedFunctionTex[] = {
    {12, "\\displaystyle\\sum_{n=1}^{N}{X[n]}"},
    {13, "\\displaystyle\\sum_{n=1}^{N}{X[n]^2}"},
    {15, "\\displaystyle\\frac{\\sum_{n=1}^{N}{X[n]}}{N}"},
    {16, "\\displaystyle\\sqrt{\\frac{n*\\sum_{n=1}^{N}{X[n]^2}-\\left(\\sum_{n=1}^{N}{X[n]}\\right)^2}{n^2}}"},
    {17, "\\displaystyle\\sqrt{\\frac{n*\\sum_{n=1}^{N}{X[n]^2}-\\left(\\sum_{n=1}^{N}{X[n]}\\right)^2}{n*(n-1)}}"},
    {20, "\\displaystyle\\frac{\\sum_{n=1}^{N}{\\left|X[n]-\\bar X\\right|}}{n}"},
    {23, "\\displaystyle\\sum_{n=1}^{N}{\\left(X[n]-\\bar X\\right)^2}"},
    {24, "\\displaystyle\\sqrt[n]{\\prod_{n=1}^{N}{X[n]}}"},
};

// Names the converter leaves alone: the data-list counters and the order statistics.
bool IsNeverConverted(const wchar_t* name) {
  static const wchar_t* const kept[] = {L"N", L"min", L"max", L"median", L"md"};
  for (const wchar_t* k : kept) {
    if (std::wcscmp(k, name) == 0) return true;
  }
  return false;
}

std::string Narrow(const wchar_t* name) {
  std::string out;
  for (; *name; ++name) out.push_back(static_cast<char>(*name));
  return out;
}

// The arguments of a call, split at top-level commas (at most `limit`).
std::vector<std::string> SplitArguments(const std::string& arguments, size_t limit) {
  std::vector<std::string> parts;
  size_t position = 0;
  std::string part;
  while (parts.size() < limit && NextArgumentA(arguments, part, position)) parts.push_back(part);
  return parts;
}

bool Converted(const std::string& argument, std::string& out) {
  out = argument;
  return ExpressionToTex(out);
}

const char* const g_GreekNames[] = {"alpha", "beta",  "gamma", "delta", "epsilon", "zeta",    "eta",
                                    "theta", "iota",  "kappa", "lambda", "mu",     "nu",      "xi",
                                    "o",     "pi",    "rho",   "varsigma", "sigma", "tau",    "upsilon",
                                    "phi",   "chi",   "psi",   "omega"};

}  // namespace

// ---- Scanners ----

bool ExtractParenthesizedA(const std::string& text, std::string& out, size_t& position) {
  out.clear();
  size_t open = text.find('(', position);
  if (open == std::string::npos) {
    position = text.size();
    return true;
  }
  g_ParenDepth = 1;
  size_t i = open + 1;
  for (; i < text.size(); ++i) {
    if (text[i] == '(') {
      ++g_ParenDepth;
    } else if (text[i] == ')') {
      --g_ParenDepth;
      if (g_ParenDepth == 0) break;
    }
  }
  if (i >= text.size()) return false;  // still open: g_ParenDepth tells how deep
  if (i - open - 1 >= TEX_ARGUMENT_SIZE) return false;
  out = text.substr(open + 1, i - open - 1);
  position = i + 1;
  return true;
}

bool NextArgumentA(const std::string& text, std::string& out, size_t& position) {
  out.clear();
  if (position >= text.size()) return false;
  int depth = 0;
  size_t i = position;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '(') ++depth;
    if (c == ')') --depth;
    if (c == ',' && depth == 0) break;
  }
  out = text.substr(position, i - position);
  position = i < text.size() ? i + 1 : i;
  return !out.empty() && out.size() < TEX_ARGUMENT_SIZE;
}

int FindVariableNameA(const std::string& text, size_t& position) {
  // A reference is the whole bracketed name: "[VLRE]" is slot VLRE, never VL followed by "RE".
  for (int slot = 0; slot < VARIABLE_COUNT; ++slot) {
    const std::string reference = "[" + Narrow(g_VariableNames[slot]) + "]";
    const size_t at = text.find(reference, position);
    if (at != std::string::npos) {
      position = at;
      return slot;
    }
  }
  return -1;
}

namespace {

// The first special-function name, in table order, that stands at or after `from` as a call the
// converter still has to handle, passing over the calls at the `skipped` positions. A name right
// after a backslash is TeX the converter wrote, and "sum_" its own statistics sum.
int FindFunctionFrom(const std::string& text, size_t from, const std::vector<size_t>& skipped, size_t& position) {
  for (int index = 0; index < SPECIAL_FUNCTION_COUNT; ++index) {
    const wchar_t* name = g_SpecialFunctionNames[index];
    if (IsNeverConverted(name)) continue;
    const std::string narrow = Narrow(name);
    for (size_t at = text.find(narrow, from); at != std::string::npos; at = text.find(narrow, at + 1)) {
      const bool afterBackslash = at > 0 && text[at - 1] == '\\';
      const bool convertedSum = narrow == "sum" && at + 3 < text.size() && text[at + 3] == '_';
      if (afterBackslash || convertedSum) continue;
      if (std::find(skipped.begin(), skipped.end(), at) != skipped.end()) continue;
      position = at;
      return index;
    }
  }
  return -1;
}

}  // namespace

int FindSpecialFunctionA(const std::string& text, size_t& position) {
  return FindFunctionFrom(text, position, {}, position);
}

// ---- Rewriting steps ----

bool TexWrapPowers(std::string& text) {
  std::string work = text;
  size_t i = 0;
  for (int rewrites = 0; (i = work.find('^', i)) != std::string::npos; ++rewrites) {
    if (rewrites >= MAX_REWRITES) return false;
    const size_t start = ScanLeft(work, i, 5);
    const size_t end = ScanRight(work, i + 1, 5);
    std::string base = work.substr(start, i - start);
    std::string exponent = work.substr(i + 1, end - i - 1);
    if (!TexWrapPowers(base) || !TexWrapFractions(exponent)) return false;
    const std::string group = "{" + base + "}^{" + exponent + "}";
    work = work.substr(0, start) + group + work.substr(end);
    if (!Fits(work)) return false;
    i = start + group.size();
  }
  text = work;
  return true;
}

bool TexWrapFractions(std::string& text) {
  std::string work = text;
  size_t i = 0;
  for (int rewrites = 0; (i = work.find('/', i)) != std::string::npos; ++rewrites) {
    if (rewrites >= MAX_REWRITES) return false;
    const size_t start = ScanLeft(work, i, 4);
    const size_t end = ScanRight(work, i + 1, 4);
    std::string numerator = work.substr(start, i - start);
    std::string denominator = work.substr(i + 1, end - i - 1);
    if (!TexWrapFractions(numerator) || !TexWrapFractions(denominator)) return false;
    const std::string group = "\\frac{" + numerator + "}{" + denominator + "}";
    work = work.substr(0, start) + group + work.substr(end);
    if (!Fits(work)) return false;
    i = start + group.size();
  }
  text = work;
  return true;
}

bool FunctionToTex(int index, const std::string& arguments, std::string& out) {
  out.clear();
  for (const FIXED_TEX_STRUCT& entry : g_FixedFunctionTex) {
    if (entry.index == index) {
      out = entry.tex;
      return true;
    }
  }
  const std::vector<std::string> a = SplitArguments(arguments, 5);
  std::string c0, c1, c2, c3;
  switch (index) {
    case 0:  // RT(n, x)
      if (a.size() < 2 || !Converted(a[0], c0) || !Converted(a[1], c1)) return false;
      out = "\\sqrt";
      out += c0 == "2" ? "{" : "[" + c0 + "]{";
      out += c1 + "}";
      break;
    case 1:  // fnInt(f, v, a, b)
      if (a.size() < 4 || !Converted(a[0], c0) || !Converted(a[2], c2) || !Converted(a[3], c3)) return false;
      out = "\\int_{" + c2 + "}^{" + c3 + "}{\\left(" + c0 + "\\right)}\\hspace1d" + a[1];
      break;
    case 2:  // fnDeriv(f, v, x)
    case 3:  // fnEval(f, v, x)
      if (a.size() < 3 || !Converted(a[0], c0) || !Converted(a[2], c2)) return false;
      out = "\\left(" + c0 + (index == 2 ? "\\right)^{'}_{" : "\\right)_{") + a[1] + "=" + c2 + "}";
      break;
    case 5:  // fnRoot(f, v, a, b)
      if (a.size() < 4 || !Converted(a[0], c0) || !Converted(a[2], c2) || !Converted(a[3], c3)) return false;
      out = "\\left(" + c0 + "=0\\right)_{" + c2 + "<=" + a[1] + "<=" + c3 + "}";
      break;
    case 10:  // fnSum(f, v, a, b [, d])
    case 11: {
      if (a.size() < 4 || !Converted(a[0], c0) || !Converted(a[2], c2) || !Converted(a[3], c3)) return false;
      out = index == 10 ? "\\displaystyle\\sum_{" : "\\displaystyle\\prod_{";
      out += a[1] + "=" + c2;
      if (a.size() >= 5) {
        std::string step;
        if (!Converted(a[4], step)) return false;
        out += ",\\Delta=" + step;
      }
      out += "}^{" + c3 + "}{\\left(" + c0 + "\\right)}";
      break;
    }
    case 25:  // ncr(n, r)
    case 26:  // npr(n, r)
      if (a.size() < 2 || !Converted(a[0], c0) || !Converted(a[1], c1)) return false;
      out = (index == 25 ? "C^{" : "P^{") + c0 + "}_" + c1;
      break;
    default:
      return false;
  }
  return Fits(out);
}

bool VariableToTex(int slot, std::string& out) {
  out.clear();
  if (slot < 0 || slot >= VARIABLE_COUNT) return false;
  const CALC_VALUE_STRUCT& value = g_Variables[slot];
  if (value.type == VALUE_REAL) {
    out = NumberText(value.re);
    return true;
  }
  if (value.type == VALUE_COMPLEX) {
    // The answer slot holds every scalar result as a complex number.
    if (value.im == 0) {
      out = NumberText(value.re);
    } else {
      const std::string im = NumberText(value.im);
      out = "(" + NumberText(value.re) + (im[0] == '-' ? "" : "+") + im + "i)";
    }
    return true;
  }
  out = "\\left[\\begin{matrix} ";
  if (value.data != nullptr) {
    for (int r = 0; r < value.rows; ++r) {
      for (int c = 0; c < value.cols; ++c) {
        out += NumberText(value.data[static_cast<size_t>(r) * value.cols + c]);
        out += c + 1 < value.cols ? " & " : " \\\\ ";
        if (!Fits(out)) return false;
      }
    }
  }
  out += "\\end{matrix}\\right]";
  return Fits(out);
}

bool ExpressionToTex(std::string& text) {
  std::string work = text;
  if (!TexWrapFractions(work)) return false;

  // Special-function calls, found in table order. A call that has no TeX form stays as it is and
  // is stepped over by every later search, so calls of other names before it are still found.
  std::vector<size_t> skipped;
  for (int rewrites = 0;; ++rewrites) {
    if (rewrites >= MAX_REWRITES) return false;
    size_t at = 0;
    const int index = FindFunctionFrom(work, 0, skipped, at);
    if (index < 0) break;
    size_t after = at;
    std::string arguments;
    g_ParenDepth = 0;
    if (!ExtractParenthesizedA(work, arguments, after)) {
      const bool unbalanced = g_ParenDepth > 0;
      g_ParenDepth = 0;
      if (!unbalanced) return false;  // an argument longer than an expression
      // A call still being typed: everything from its name on becomes its placeholder.
      work = work.substr(0, at) + PlaceholderOf(index);
      if (!Fits(work)) return false;
      continue;
    }
    std::string tex;
    if (!FunctionToTex(index, arguments, tex)) {
      skipped.push_back(at);
      continue;
    }
    work = work.substr(0, at) + tex + work.substr(after);
    if (!Fits(work)) return false;
    // Calls skipped inside the replaced call are gone; those after it moved.
    std::vector<size_t> moved;
    for (size_t position : skipped) {
      if (position < at) moved.push_back(position);
      if (position >= after) moved.push_back(position + tex.size() - (after - at));
    }
    skipped.swap(moved);
  }

  // Slot references "[VA]" become their values.
  for (int rewrites = 0;; ++rewrites) {
    if (rewrites >= MAX_REWRITES) return false;
    size_t at = 0;
    const int slot = FindVariableNameA(work, at);
    if (slot < 0) break;
    std::string value;
    if (!VariableToTex(slot, value)) return false;
    const size_t length = Narrow(g_VariableNames[slot]).size() + 2;
    work = work.substr(0, at) + value + work.substr(at + length);
    if (!Fits(work)) return false;
  }
  text = work;
  return true;
}

bool TexWrapParentheses(std::string& text) {
  std::string out;
  out.reserve(text.size() + 16);
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const bool afterT = i > 0 && text[i - 1] == 't';
    if (c == '(' && !afterT) {
      out += "\\left( ";
    } else if (c == ')' && !afterT) {
      out += " \\right)";
    } else {
      out += c;
    }
    if (!Fits(out)) return false;
  }
  text = out;
  return true;
}

// ---- What the frame calls ----

bool EngineTextToTex(const CString& engineText, std::string& tex) {
  tex.clear();
  const int length = engineText.GetLength();
  if (length == 0) return false;
  std::string text;
  for (int i = 0; i < length; ++i) {
    const wchar_t c = engineText[i];
    if (c == 0x3BF) {
      text += 'o';  // omicron looks like the Latin letter and has no TeX name
    } else if (c >= 0x3B1 && c <= 0x3C9) {
      text += "\\";
      text += g_GreekNames[c - 0x3B1];
      text += " ";
    } else if (c == L'\\' || c >= 0x80 || c < 0x20) {
      // Never a TeX command the user did not get from the converter.
      text += '?';
    } else {
      text += static_cast<char>(c);
    }
    if (!Fits(text)) return false;
  }
  TexMarkExponentNumbers(text);
  if (!TexWrapPowers(text) || !ExpressionToTex(text) || !TexWriteExponentNumbers(text)) return false;
  tex = text;
  return true;
}

bool BuildRendererInput(const std::string& tex, int sizeIndex, std::string& input) {
  input = std::string(FormulaSizeWord(sizeIndex)) + " " + tex;
  if (!TexWrapParentheses(input)) {
    input.clear();
    return false;
  }
  return true;
}
