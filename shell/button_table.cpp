// The button table: one row per code that does something. Display glyphs: U+00F7 division,
// U+00D7 multiplication, U+2212 minus, U+221A root, U+222B integral, U+03B4 derivative,
// U+0192 evaluation, U+220F product, U+2211 sum.
#include <array>
#include <cstddef>
#include <initializer_list>

#include "shell/button_codes.h"

namespace {

using List = std::initializer_list<const wchar_t*>;

// Copies the items into a fixed array of N slots and keeps at most N-1 of them, so the last slot
// always ends the list. Any items beyond that are not copied. Example: text has BUTTON_MAX_TOKENS
// + 1 = 4 slots, so three tokens fit and a fourth would be left out; keys and rpnKeys take up to
// eight.
template <std::size_t N>
constexpr void Fill(const wchar_t* (&out)[N], List items) {
  // i counts the slots written. The test i + 1 < N never writes slot N-1, which keeps the null it
  // got from the caller's value-initialised row.
  std::size_t i = 0;
  for (const wchar_t* item : items) {
    if (i + 1 < N) out[i++] = item;  // the last slot stays null: the list's end
  }
}

// A row whose key tokens are the same in both Basic modes.
constexpr BUTTON_STRUCT Row(int code, ButtonKind kind, bool readInBase, List text, List keys) {
  // Value-initialisation sets every field to zero: all unfilled slots of text, keys and rpnKeys
  // are null (each list's end) and rpnOwnKeys is false.
  BUTTON_STRUCT row{};
  row.code = code;
  row.kind = kind;
  row.readInBase = readInBase;
  Fill(row.text, text);
  Fill(row.keys, keys);
  return row;
}

// The same row with keys of its own in "Basic-RPN".
constexpr BUTTON_STRUCT Rpn(BUTTON_STRUCT row, List rpnKeys) {
  // Takes a finished row by value and gives it its own "Basic-RPN" keys; rows made by Row alone
  // keep rpnOwnKeys false. Example: BTN_CLEAR sends "." "." in "Basic-Standard" but only "." in
  // "Basic-RPN", and BTN_EQUALS sends "=" against "Pop".
  row.rpnOwnKeys = true;
  Fill(row.rpnKeys, rpnKeys);
  return row;
}

// One inserted token, with its key token read in decimal. With no key the key list is empty, so in
// the Basic modes the code sends nothing. Example: Token(BTN_ANS, L"[ans]") sends nothing, while
// Token(28, L"log(", L"log") sends "log".
constexpr BUTTON_STRUCT Token(int code, const wchar_t* text, const wchar_t* key = nullptr) {
  return key ? Row(code, BUTTON_TOKEN, false, {text}, {key}) : Row(code, BUTTON_TOKEN, false, {text}, {});
}
// The inserted text and the key token are the same glyph, and readInBase makes the key token read
// in the display's base. This covers the keypad digits and the hexadecimal digits A..F (codes
// 72..77).
constexpr BUTTON_STRUCT Digit(int code, const wchar_t* digit) {
  return Row(code, BUTTON_TOKEN, true, {digit}, {digit});
}
// A row with no tokens at all, whose whole behaviour lies in its kind. It also makes the default
// BUTTON_NONE rows.
constexpr BUTTON_STRUCT Kind(int code, ButtonKind kind) { return Row(code, kind, false, {}, {}); }

// The order of the rows does not matter for lookup, because ButtonIndex puts each row at its own
// code. If a code were listed twice, the later row would replace the earlier one.
constexpr BUTTON_STRUCT kButtons[] = {
    // The keypad "789/C456*M123-R0.~+=".
    Digit(0, L"7"),
    Digit(1, L"8"),
    Digit(2, L"9"),
    Row(BTN_DIVIDE, BUTTON_TOKEN, true, {L"\u00F7"}, {L"/"}),
    Rpn(Row(BTN_CLEAR, BUTTON_CLEAR, false, {}, {L".", L"."}), {L"."}),
    Digit(5, L"4"),
    Digit(6, L"5"),
    Digit(7, L"6"),
    Row(BTN_MULTIPLY, BUTTON_TOKEN, true, {L"\u00D7"}, {L"*"}),
    Kind(BTN_MEMORY_STORE, BUTTON_MEMORY_STORE),
    Digit(10, L"1"),
    Digit(11, L"2"),
    Digit(12, L"3"),
    Row(BTN_MINUS, BUTTON_TOKEN, true, {L"\u2212"}, {L"-"}),
    Kind(BTN_MEMORY_RECALL, BUTTON_MEMORY_RECALL),
    Digit(15, L"0"),
    Row(BTN_DECIMAL_POINT, BUTTON_DECIMAL_POINT, false, {}, {L".."}),
    Token(BTN_NEGATIVE, L"(-", L"\u2212"),
    Row(BTN_PLUS, BUTTON_TOKEN, true, {L"+"}, {L"+"}),
    // In "Basic-RPN" the pad's "=" stands in Enter's place: it ends the number typed.
    Rpn(Row(BTN_EQUALS, BUTTON_EQUALS, false, {}, {L"="}), {L"Pop"}),
    // Memories, answer, SHIFT.
    Kind(BTN_MEMORY_CYCLE, BUTTON_MEMORY_CYCLE),
    Kind(BTN_MEMORY_CLEAR, BUTTON_MEMORY_CLEAR),
    Token(BTN_ANS, L"[ans]"),
    Kind(BTN_SHIFT, BUTTON_SHIFT),
    // Functions and operators.
    Token(25, L"i"),
    Token(26, L"gcd("),
    Token(27, L"exp", L"iexp"),
    Token(28, L"log(", L"log"),
    Token(29, L"ln(", L"ln"),
    Token(30, L"^", L"^"),
    Row(31, BUTTON_TOKEN, false, {L"^", L"2"}, {L"x^2"}),
    Row(32, BUTTON_TOKEN, false, {L"^", L"3"}, {L"x^3"}),
    Token(33, L"!", L"!"),
    Token(34, L"x"),
    Token(35, L"ran("),
    Token(36, L"lcm("),
    Token(37, L" mod ", L"mod"),
    Row(BTN_POWER_OF_TEN, BUTTON_POWER_OF_TEN, false, {L"10", L"^"}, {L"10^x"}),
    Row(39, BUTTON_TOKEN, false, {L"e", L"^"}, {L"exp"}),
    Token(BTN_ROOT, L"\u221A(", L"iroot"),
    Row(BTN_SQUARE_ROOT, BUTTON_TOKEN, false, {L"2", L"\u221A("}, {L"sqrt"}),
    Row(42, BUTTON_TOKEN, false, {L"3", L"\u221A("}, {L"x^(1/3)"}),
    Token(43, L"%", L"%"),
    // Editing.
    Token(BTN_OPEN_BRACKET, L"(", L"("),
    Token(BTN_CLOSE_BRACKET, L")", L")"),
    Token(BTN_COMMA, L","),
    Row(BTN_DELETE, BUTTON_DELETE, false, {}, {L"DeleteDigit"}),
    Kind(BTN_CURSOR_LEFT, BUTTON_CURSOR_LEFT),
    Kind(BTN_CURSOR_RIGHT, BUTTON_CURSOR_RIGHT),
    Kind(BTN_ANGLE_CYCLE, BUTTON_ANGLE_CYCLE),
    Token(51, L"sinh(", L"sinh"),
    Token(52, L"cosh(", L"cosh"),
    Token(53, L"tanh(", L"tanh"),
    Token(BTN_SIN, L"sin(", L"sin"),
    Token(55, L"cos(", L"cos"),
    Token(56, L"tan(", L"tan"),
    Token(57, L"csc(", L"csc"),
    Token(58, L"sec(", L"sec"),
    Token(59, L"pi", L"PI"),
    Token(60, L"asinh(", L"asinh"),
    Token(61, L"acosh(", L"acosh"),
    Token(62, L"atanh(", L"atanh"),
    Token(63, L"asin(", L"asin"),
    Token(64, L"acos(", L"acos"),
    Token(65, L"atan(", L"atan"),
    Token(66, L"acsc(", L"acsc"),
    Token(67, L"asec(", L"asec"),
    Kind(BTN_BASE_CYCLE, BUTTON_BASE_CYCLE),
    Token(69, L" and ", L"and"),
    Token(70, L" or ", L"or"),
    Token(71, L" xor ", L"xor"),
    Digit(72, L"A"),
    Digit(73, L"B"),
    Digit(74, L"C"),
    Digit(75, L"D"),
    Digit(76, L"E"),
    Digit(77, L"F"),
    Token(78, L" nand ", L"nand"),
    Token(79, L" nor ", L"nor"),
    Token(80, L" shl ", L"shl"),
    Token(81, L" shr ", L"shr"),
    Token(82, L" rtl ", L"rtl"),
    Token(83, L" rtr ", L"rtr"),
    Token(84, L"not(", L"not"),
    Token(85, L"cpl(", L"cpl"),
    // Statistics over the data list, combinatorics.
    Token(86, L"N(X)"),
    Token(87, L"ncr("),
    Token(88, L"sum(X)"),
    Token(89, L"sdv(X)"),
    Token(90, L"avg(X)"),
    Token(91, L"avd(X)"),
    Token(92, L"dsq(X)"),
    Token(93, L"min(X)"),
    Token(94, L"npr("),
    Token(95, L"ssq(X)"),
    Token(96, L"ssd(X)"),
    Token(97, L"median(X)"),
    Token(98, L"md(X)"),
    Token(99, L"gm(X)"),
    Token(100, L"max(X)"),
    // Matrices.
    Token(101, L"det("),
    Token(102, L"inv("),
    Token(103, L"eigv("),
    Token(104, L"eigl("),
    Token(105, L"orth("),
    Token(106, L"rank("),
    Token(107, L"trans("),
    Token(108, L"diag("),
    Token(109, L"tri("),
    Token(110, L"solve("),
    // Finance.
    Token(111, L"syd("),
    Token(112, L"sln("),
    Token(113, L"fv("),
    Token(114, L"pv("),
    Token(115, L"nper("),
    Token(116, L"pmt("),
    Token(117, L"rate("),
    Token(118, L"db("),
    // Numerical methods.
    Token(119, L"\u222B("),
    Token(120, L"\u03B4("),
    Token(121, L"\u0192("),
    Token(122, L"fnRoot("),
    Token(123, L"\u220F("),
    Token(124, L"\u2211("),
    Token(125, L"fib("),
    // Memories, formats, word sizes, angle units, bases, lines.
    Kind(126, BUTTON_MEMORY_SELECT),
    Kind(127, BUTTON_MEMORY_SELECT),
    Kind(128, BUTTON_MEMORY_SELECT),
    Kind(129, BUTTON_MEMORY_SELECT),
    Kind(130, BUTTON_MEMORY_SELECT),
    Row(BTN_RECIPROCAL, BUTTON_RECIPROCAL, false, {L"1", L"\u00F7"}, {L"1/x"}),
    Kind(BTN_FORMAT_CYCLE, BUTTON_FORMAT_CYCLE),
    Kind(BTN_FIX, BUTTON_FORMAT_SET),
    Kind(BTN_NORM, BUTTON_FORMAT_SET),
    Kind(BTN_SCI, BUTTON_FORMAT_SET),
    Kind(BTN_WORDSIZE_CYCLE, BUTTON_WORDSIZE_CYCLE),
    Kind(BTN_8_BIT, BUTTON_WORDSIZE_SET),
    Kind(BTN_16_BIT, BUTTON_WORDSIZE_SET),
    Kind(BTN_32_BIT, BUTTON_WORDSIZE_SET),
    Kind(BTN_DEG, BUTTON_ANGLE_SET),
    Kind(BTN_RAD, BUTTON_ANGLE_SET),
    Kind(BTN_GRA, BUTTON_ANGLE_SET),
    Kind(BTN_BIN, BUTTON_BASE_SET),
    Kind(BTN_OCT, BUTTON_BASE_SET),
    Kind(BTN_DEC, BUTTON_BASE_SET),
    Kind(BTN_HEX, BUTTON_BASE_SET),
    Kind(BTN_LINE_UP, BUTTON_LINE_UP),
    Kind(BTN_LINE_DOWN, BUTTON_LINE_DOWN),
    Kind(151, BUTTON_LINE_SELECT),
    Kind(152, BUTTON_LINE_SELECT),
    Kind(153, BUTTON_LINE_SELECT),
    Kind(154, BUTTON_LINE_SELECT),
    Kind(155, BUTTON_LINE_SELECT),
    Kind(BTN_CURSOR_BACK_10, BUTTON_CURSOR_BACK_10),
    Kind(BTN_CURSOR_FORWARD_10, BUTTON_CURSOR_FORWARD_10),
    Kind(BTN_PRESS_INDICATOR, BUTTON_PRESS_INDICATOR),
};

// Codes 24, 132, 141 and 158 (and any code without a row) do nothing of their own.
struct ButtonIndex {
  // One slot per code 0..BUTTON_CODE_COUNT-1, indexed by the code itself.
  std::array<BUTTON_STRUCT, BUTTON_CODE_COUNT> rows{};
  ButtonIndex() {
    // Every code first gets a BUTTON_NONE row that carries its own code, so codes without a row of
    // their own (24, 132, 141, 158) still report the code asked for. The table's rows then
    // overwrite their slots.
    for (int code = 0; code < BUTTON_CODE_COUNT; ++code) rows[code] = Kind(code, BUTTON_NONE);
    // Each row's code is used directly as the index, so every code in kButtons must lie in 0..159.
    for (const BUTTON_STRUCT& row : kButtons) rows[row.code] = row;
  }
};

}  // namespace

// The function-local statics build the index once, on the first call. A code outside 0..159 gets
// the shared row `none`, whose code is -1, not the code passed. Example: GetButton(200) gives code
// -1 with BUTTON_NONE, while GetButton(24) gives code 24 with BUTTON_NONE.
const BUTTON_STRUCT& GetButton(int code) {
  static const ButtonIndex index;
  static const BUTTON_STRUCT none = Kind(-1, BUTTON_NONE);
  if (code < 0 || code >= BUTTON_CODE_COUNT) return none;
  return index.rows[code];
}
