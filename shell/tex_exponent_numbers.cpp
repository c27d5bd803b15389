// Numbers with an exponent in the formula view: "2E-3" is typeset as 2 x 10 to the -3, one
// operand, as the engine reads it. The number is first marked with two characters that no
// rewriting step takes for an operator (so a fraction or a power takes the whole number), and
// written as TeX after the steps.
#include <cctype>

#include "shell/tex_convert.h"

namespace {

constexpr char kExponentMark = '\x01';   // in place of the "E"
constexpr char kNegativeMark = '\x02';   // in place of the exponent's "-"

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsMantissaCharacter(char c) { return IsDigit(c) || c == '.'; }

size_t SkipDigits(const std::string& t, size_t k) {
  while (k < t.size() && IsDigit(t[k])) ++k;
  return k;
}

}  // namespace

void TexMarkExponentNumbers(std::string& text) {
  for (size_t i = 1; i + 1 < text.size(); ++i) {
    if (text[i] != 'E') continue;
    size_t start = i;
    bool digit = false;
    for (; start > 0 && IsMantissaCharacter(text[start - 1]); --start) digit = digit || IsDigit(text[start - 1]);
    // A name that ends in digits ("VA2E3") is no number.
    if (!digit || (start > 0 && std::isalpha(static_cast<unsigned char>(text[start - 1])))) continue;
    const bool withSign = text[i + 1] == '-' || text[i + 1] == '+';
    const size_t digits = i + 1 + (withSign ? 1 : 0);
    if (SkipDigits(text, digits) == digits) continue;
    text[i] = kExponentMark;
    if (text[i + 1] == '-') {
      text[i + 1] = kNegativeMark;
    } else if (text[i + 1] == '+') {
      text.erase(i + 1, 1);
    }
  }
}

bool TexWriteExponentNumbers(std::string& text) {
  std::string out;
  size_t from = 0;
  for (size_t mark = text.find(kExponentMark); mark != std::string::npos; mark = text.find(kExponentMark, from)) {
    size_t start = mark;
    while (start > from && IsMantissaCharacter(text[start - 1])) --start;
    size_t digits = mark + 1;
    const bool negative = digits < text.size() && text[digits] == kNegativeMark;
    if (negative) ++digits;
    const size_t end = SkipDigits(text, digits);
    std::string number = text.substr(start, mark - start) + "\\times10^{" + (negative ? "-" : "") +
                         text.substr(digits, end - digits) + "}";
    // The base of a power is bracketed: the power is the whole number's.
    if (start > 0 && text[start - 1] == '{' && text.compare(end, 2, "}^") == 0) number = "(" + number + ")";
    out += text.substr(from, start - from) + number;
    if (out.size() >= TEX_BUFFER_SIZE) return false;
    from = end;
  }
  out += text.substr(from);
  if (out.size() >= TEX_BUFFER_SIZE) return false;
  text = out;
  return true;
}
