/*
 * FormatText walks a narrow or wide format once, parsing each conversion into a Spec and reading
 * its argument from a copy of the va_list. Integer, floating and pointer conversions go to the
 * host snprintf through a rebuilt narrow spec (HostSpec, HostPrint) and the resulting bytes are
 * widened; characters and texts are converted here, following the phone rules for which width %s,
 * %S, %c and %C take. Floating results get their exponent widened to three digits before Pad
 * applies the field width. The four public functions are va_list wrappers over the two FormatText
 * instantiations.
 */
#include "platform/core/format.h"

#include <cstdint>
#include <cstdio>
#include <cwchar>

namespace {

// One parsed conversion: flags keep their characters in order, -1 in width or precision means none
// was given, and narrowText and wideText record h or l/w apart from length because text
// conversions choose their argument width from them.
struct Spec {
  std::string flags;
  int width = -1;
  int precision = -1;
  std::string length;  // normalised host modifier: "", "hh", "h", "l", "ll", "L", "j", "z", "t"
  bool narrowText = false;  // h on a text conversion
  bool wideText = false;    // l or w on a text conversion
  char conversion = 0;
};

template <typename CharT>
std::basic_string<CharT> Widen(const std::string& s) {
  return std::basic_string<CharT>(s.begin(), s.end());
}

// Pads text to the field width: left-justified with '-', zero-filled after any sign or "0x"
// prefix with '0' (numbers only), else right-justified with blanks.
template <typename CharT>
std::basic_string<CharT> Pad(std::basic_string<CharT> text, const Spec& spec, bool numeric) {
  // Nothing to do when no width was given or the text already fills it.
  if (spec.width < 0 || static_cast<int>(text.size()) >= spec.width) return text;
  size_t fill = static_cast<size_t>(spec.width) - text.size();
  if (spec.flags.find('-') != std::string::npos) return text + std::basic_string<CharT>(fill, CharT(' '));
  bool zero = numeric && spec.flags.find('0') != std::string::npos;
  if (!zero) return std::basic_string<CharT>(fill, CharT(' ')) + text;
  // Zeros go after a sign and after a "0x" prefix: "-0x1p+0" in width 10 becomes "-0x0001p+0", and
  // "-12" in width 6 becomes "-00012".
  size_t at = 0;
  if (at < text.size() && (text[at] == '-' || text[at] == '+' || text[at] == ' ')) ++at;
  if (at + 1 < text.size() && text[at] == '0' && (text[at + 1] == 'x' || text[at + 1] == 'X')) at += 2;
  // Infinities and not-a-number values are never zero-filled.
  for (CharT c : text)
    if (c == 'i' || c == 'I' || c == 'n' || c == 'N') return std::basic_string<CharT>(fill, CharT(' ')) + text;
  text.insert(at, fill, CharT('0'));
  return text;
}

// withWidth is false for floating conversions, so the host adds no padding and Pad can size the
// field after WidenExponent has lengthened the text: %10.1e of 15000 prints "1.5e+04", widens to
// "1.5e+004", then pads to "  1.5e+004".
std::string HostSpec(const Spec& spec, bool withWidth) {
  std::string f = "%" + spec.flags;
  if (withWidth && spec.width >= 0) f += std::to_string(spec.width);
  if (spec.precision >= 0) f += "." + std::to_string(spec.precision);
  f += spec.length;
  f += spec.conversion;
  return f;
}

template <typename... Args>
std::string HostPrint(const std::string& format, Args... args) {
  // Most results fit the 128-byte stack buffer; otherwise the returned length n sizes a second
  // pass with room for the terminator, which is then dropped.
  char small[128];
  int n = std::snprintf(small, sizeof small, format.c_str(), args...);
  // A negative return from snprintf, which signals an error, yields an empty text.
  if (n < 0) return std::string();
  if (static_cast<size_t>(n) < sizeof small) return std::string(small, static_cast<size_t>(n));
  std::string big(static_cast<size_t>(n) + 1, '\0');
  std::snprintf(big.data(), big.size(), format.c_str(), args...);
  big.resize(static_cast<size_t>(n));
  return big;
}

// Characters at or above 0x100 become '?', and a negative maxChars means no limit, matching
// precision -1.
std::string NarrowFromWide(const wchar_t* s, int maxChars) {
  std::string out;
  for (int i = 0; s[i] && (maxChars < 0 || i < maxChars); ++i)
    out += static_cast<char>(s[i] < 0x100 ? s[i] : '?');
  return out;
}

template <typename CharT>
std::basic_string<CharT> FormatText(const CharT* format, va_list args) {
  constexpr bool kWide = sizeof(CharT) != 1;
  std::basic_string<CharT> out;
  va_list ap;
  // va_arg advances the copy ap, so the list passed in is not consumed; ap is closed at the end.
  va_copy(ap, args);
  for (const CharT* p = format; *p;) {
    if (*p != '%') {
      out += *p++;
      continue;
    }
    ++p;
    // A doubled percent sign writes one '%' and takes no argument.
    if (*p == '%') {
      out += CharT('%');
      ++p;
      continue;
    }
    Spec spec;
    while (*p == '-' || *p == '+' || *p == ' ' || *p == '#' || *p == '0') spec.flags += static_cast<char>(*p++);
    // A '*' width comes from the next int argument; a negative one means left-justify, so -8
    // becomes the '-' flag with width 8.
    if (*p == '*') {
      spec.width = va_arg(ap, int);
      if (spec.width < 0) {
        spec.flags += '-';
        spec.width = -spec.width;
      }
      ++p;
    } else if (*p >= '0' && *p <= '9') {
      spec.width = 0;
      while (*p >= '0' && *p <= '9') spec.width = spec.width * 10 + (*p++ - '0');
    }
    // A bare '.' with no digits gives precision 0; a negative '*' precision is treated as none.
    if (*p == '.') {
      ++p;
      spec.precision = 0;
      if (*p == '*') {
        spec.precision = va_arg(ap, int);
        if (spec.precision < 0) spec.precision = -1;
        ++p;
      } else {
        while (*p >= '0' && *p <= '9') spec.precision = spec.precision * 10 + (*p++ - '0');
      }
    }
    // Length modifiers, including the phone runtime's I64 / I32 / I forms.
    for (;;) {
      if (*p == 'I' && p[1] == '6' && p[2] == '4') {
        spec.length = "ll";
        p += 3;
      } else if (*p == 'I' && p[1] == '3' && p[2] == '2') {
        spec.length = "";
        p += 3;
      } else if (*p == 'I') {
        spec.length = "z";
        ++p;
      } else if (*p == 'h') {
        spec.length = spec.length == "h" ? "hh" : "h";
        spec.narrowText = true;
        ++p;
      } else if (*p == 'l') {
        spec.length = spec.length == "l" ? "ll" : "l";
        spec.wideText = true;
        ++p;
      } else if (*p == 'w') {
        spec.wideText = true;
        ++p;
      } else if (*p == 'L' || *p == 'q') {
        spec.length = *p == 'L' ? "L" : "ll";
        ++p;
      } else if (*p == 'j' || *p == 'z' || *p == 't') {
        spec.length = std::string(1, static_cast<char>(*p));
        ++p;
      } else {
        break;
      }
    }
    // A format that ends inside a conversion stops output there, dropping the partial spec.
    if (!*p) break;
    spec.conversion = static_cast<char>(*p++);
    switch (spec.conversion) {
      case 'd':
      case 'i': {
        std::string s;
        // The argument type follows the length so va_arg reads the size the caller passed; h and
        // hh read an int, which the host h or hh spec then narrows.
        if (spec.length == "ll" || spec.length == "j") s = HostPrint(HostSpec(spec, true), va_arg(ap, long long));
        else if (spec.length == "l") s = HostPrint(HostSpec(spec, true), va_arg(ap, long));
        else if (spec.length == "z" || spec.length == "t") s = HostPrint(HostSpec(spec, true), va_arg(ap, std::ptrdiff_t));
        else s = HostPrint(HostSpec(spec, true), va_arg(ap, int));
        out += Widen<CharT>(s);
        break;
      }
      case 'u':
      case 'o':
      case 'x':
      case 'X': {
        std::string s;
        if (spec.length == "ll" || spec.length == "j") s = HostPrint(HostSpec(spec, true), va_arg(ap, unsigned long long));
        else if (spec.length == "l") s = HostPrint(HostSpec(spec, true), va_arg(ap, unsigned long));
        else if (spec.length == "z" || spec.length == "t") s = HostPrint(HostSpec(spec, true), va_arg(ap, size_t));
        else s = HostPrint(HostSpec(spec, true), va_arg(ap, unsigned int));
        out += Widen<CharT>(s);
        break;
      }
      case 'e':
      case 'E':
      case 'f':
      case 'F':
      case 'g':
      case 'G':
      case 'a':
      case 'A': {
        std::string s;
        // Only L keeps its length and reads a long double; any other modifier is cleared so the
        // host gets a plain double conversion.
        Spec noLength = spec;
        if (spec.length == "L") {
          s = HostPrint(HostSpec(noLength, false), va_arg(ap, long double));
        } else {
          noLength.length = "";
          s = HostPrint(HostSpec(noLength, false), va_arg(ap, double));
        }
        // %f and %a results carry no decimal exponent, so only e and g results go through
        // WidenExponent; a %g result without an exponent comes back unchanged.
        if (spec.conversion != 'f' && spec.conversion != 'F' && spec.conversion != 'a' && spec.conversion != 'A')
          s = WidenExponent(s);
        out += Pad<CharT>(Widen<CharT>(s), spec, true);
        break;
      }
      case 'c':
      case 'C': {
        // In a wide format %c is wide unless h is given and %C only with l or w; a narrow format
        // swaps the roles of c and C.
        bool wideChar = kWide ? (spec.conversion == 'c' ? !spec.narrowText : spec.wideText)
                              : (spec.conversion == 'C' ? !spec.narrowText : spec.wideText);
        // The character arrives promoted to int. A wide character above 0xFF becomes '?' in narrow
        // output, and a narrow one goes through unsigned char so high bytes keep their value
        // instead of sign-extending.
        int c = va_arg(ap, int);
        std::basic_string<CharT> s;
        if (wideChar) s = kWide ? std::basic_string<CharT>(1, static_cast<CharT>(c))
                                : std::basic_string<CharT>(1, static_cast<CharT>(c < 0x100 ? c : '?'));
        else s = std::basic_string<CharT>(1, static_cast<CharT>(static_cast<unsigned char>(c)));
        out += Pad<CharT>(s, spec, false);
        break;
      }
      case 's':
      case 'S': {
        // Argument width is chosen as for %c; a null pointer prints "(null)", and precision caps
        // the number of characters taken.
        bool wideArg = kWide ? (spec.conversion == 's' ? !spec.narrowText : spec.wideText)
                             : (spec.conversion == 'S' ? !spec.narrowText : spec.wideText);
        std::basic_string<CharT> s;
        if (wideArg) {
          const wchar_t* w = va_arg(ap, const wchar_t*);
          if (!w) w = L"(null)";
          if constexpr (kWide) {
            size_t n = std::wcslen(w);
            if (spec.precision >= 0 && static_cast<size_t>(spec.precision) < n) n = static_cast<size_t>(spec.precision);
            s.assign(reinterpret_cast<const CharT*>(w), n);
          } else {
            s = NarrowFromWide(w, spec.precision);
          }
        } else {
          // Narrow text is widened one byte per character, so its bytes are taken as Latin-1
          // values rather than decoded as UTF-8.
          const char* a = va_arg(ap, const char*);
          if (!a) a = "(null)";
          for (int i = 0; a[i] && (spec.precision < 0 || i < spec.precision); ++i)
            s += static_cast<CharT>(static_cast<unsigned char>(a[i]));
        }
        out += Pad<CharT>(s, spec, false);
        break;
      }
      case 'p':
        // Flags, width and precision are ignored for %p; the host chooses how the pointer is
        // written.
        out += Widen<CharT>(HostPrint("%p", va_arg(ap, void*)));
        break;
      case 'n':
        (void)va_arg(ap, void*);  // never written: a format cannot write through an argument here
        break;
      default:
        // An unknown conversion is echoed as '%' and its letter, without flags or width, and
        // consumes no argument.
        out += CharT('%');
        out += static_cast<CharT>(spec.conversion);
        break;
    }
  }
  va_end(ap);
  return out;
}

}  // namespace

// Finds the first e or E and counts the exponent's digits after any sign, padding with leading
// zeros up to three: in "1.5e+05" the digits start at index 5, the count is 2, and one '0' is
// inserted to give "1.5e+005". Three or more digits, no digits, or an e at the very end leave the
// text as it is.
std::string WidenExponent(const std::string& number) {
  size_t e = number.find_first_of("eE");
  if (e == std::string::npos || e + 1 >= number.size()) return number;
  size_t digits = e + 1;
  if (number[digits] == '+' || number[digits] == '-') ++digits;
  size_t end = digits;
  while (end < number.size() && number[end] >= '0' && number[end] <= '9') ++end;
  size_t count = end - digits;
  if (count == 0 || count >= 3) return number;
  std::string out = number;
  out.insert(digits, 3 - count, '0');
  return out;
}

// The wide and narrow entry points share FormatText and differ only in character type.
std::wstring FormatWideV(const wchar_t* format, va_list args) { return FormatText<wchar_t>(format, args); }

std::wstring FormatWide(const wchar_t* format, ...) {
  va_list args;
  va_start(args, format);
  std::wstring s = FormatWideV(format, args);
  va_end(args);
  return s;
}

std::string FormatNarrowV(const char* format, va_list args) { return FormatText<char>(format, args); }

std::string FormatNarrow(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string s = FormatNarrowV(format, args);
  va_end(args);
  return s;
}
