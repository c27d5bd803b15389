// Key sequences of "Basic-Standard" and "Basic-RPN", each with what a hand calculator shows after
// them (worked out by hand, the long ones with a second calculator; the line groups digits by
// three with U+00B8, in the other bases too). The display's tests press
// them as button codes; the end-to-end tests play them into the whole program as a user's keys,
// including visits to other modes, which only the whole program has.
//
// Keys, separated by blanks: the digits, the hexadecimal digits "A".."F", "+" "-" "*" "/" "=" "."
// "(" ")"; "neg" the sign key (-); "clear" "M" "R" the pad's C, store and recall keys; "back"
// Backspace; "enter" Return (in "Basic-RPN" the key that ends an entry); the function keys "x^y"
// "xroot" (x√y) "x2" "x3" "sqrt" "cbrt" "1/x" "10^x" "exp" (the exponent key) "%" "pi" "asin" "tan";
// "ans" the answer key (SHIFT, then the pad's =); "base" and
// "word" the next base and word size of the base-conversion mode; "tools:N" the tools panel's
// item N (1 arithmetic, 2 trigonometry, 3 constants, 7 base conversion, 8 units); "typed:TEXT"
// TEXT typed and Return (in a mode with a typed line).
#pragma once

#include <string>

struct BASIC_KEY_SEQUENCE_STRUCT {
  const char* shows;
  const wchar_t* inputMode;
  int mode;            // the calculator mode it starts in: 0, 1 or 2
  const char* keys;
  const wchar_t* line;  // what the line shows at the end
};

inline constexpr const wchar_t* kBasicStandard = L"Basic-Standard";
inline constexpr const wchar_t* kBasicRpn = L"Basic-RPN";

inline constexpr BASIC_KEY_SEQUENCE_STRUCT kBasicKeySequences[] = {
    // One-operand keys work on the value shown and put the result in its place.
    {"10^x of the right operand", kBasicStandard, 0, "6 + 2 10^x =", L"106"},
    {"1/x of the right operand", kBasicStandard, 1, "6 + 4 1/x =", L"6.25"},
    {"1/x in reverse Polish entry keeps the level below", kBasicRpn, 1, "7 enter 4 1/x +", L"7.25"},
    {"= never repeats a one-operand key", kBasicStandard, 0, "3 x2 =", L"9"},
    {"= right after an operator takes the value shown: a square", kBasicStandard, 0, "5 * =", L"25"},
    {"and = again repeats it", kBasicStandard, 0, "5 * = =", L"125"},
    {"a double", kBasicStandard, 0, "5 + =", L"10"},
    {"the value shown is the operand after the last operator", kBasicStandard, 0, "2 + 3 * =", L"11"},
    {"= after asin", kBasicStandard, 1, ". 5 asin =", L"30"},
    {"a root right after an operator works on the value shown", kBasicStandard, 0, "6 + sqrt =", L"8.44948974278318"},
    {"a square right after an operator", kBasicStandard, 0, "6 + x2 =", L"42"},
    {"x2 squares the exponent typed", kBasicStandard, 0, "2 x^y 3 x2", L"9"},
    {"and the power is of it", kBasicStandard, 0, "2 x^y 3 x2 =", L"512"},
    {"the real cube root of a negative number", kBasicStandard, 0, "8 neg cbrt", L"-2"},
    {"a complex value ends the calculation", kBasicStandard, 0, "4 neg sqrt", L"Invalid parameter(s)"},
    {"a one-operand key after it leaves the message", kBasicStandard, 0, "4 neg sqrt x2", L"Invalid parameter(s)"},
    {"an operator after it starts from 0", kBasicStandard, 0, "4 neg sqrt x2 + 2 0 =", L"20"},
    // The entry: typed digits kept as typed, finished values replaced by the next number.
    {"pi is a finished operand", kBasicStandard, 1, "2 * pi + 1 =", L"7.28318530717959"},
    {"a number after pi replaces it", kBasicStandard, 1, "1 pi 2", L"2"},
    {"the sign key after an operator starts a negative operand", kBasicStandard, 0, "6 + neg 3 =", L"3"},
    {"the sign key negates the exponent typed", kBasicStandard, 0, "2 exp neg 3 =", L"0.002"},
    {"the exponent key makes one number of the digits before it", kBasicStandard, 0, "2 exp 3", L"2exp3"},
    {"= then has no operation to repeat", kBasicStandard, 0, "2 exp 3 = =", L"2\u00B8000"},
    {"a square is of the whole number", kBasicStandard, 0, "2 exp 3 x2", L"4\u00B8000\u00B8000"},
    {"after an operator the exponent key starts a number of mantissa 1", kBasicStandard, 0, "6 + exp 3 =",
     L"1\u00B8006"},
    {"a point in the exponent changes nothing", kBasicStandard, 0, "1 . 5 exp 2 . 1", L"1.5exp21"},
    {"the exponent is part of the reverse Polish entry", kBasicRpn, 0, "2 exp neg 3 enter 4 *", L"0.008"},
    {"R replaces the number typed", kBasicStandard, 0, "5 M clear 1 2 R + 1 =", L"6"},
    {"R in reverse Polish entry goes above the number typed", kBasicRpn, 0, "7 M 3 R +", L"10"},
    // M ends the number typed: the next digit starts a new one.
    {"M ends the number typed", kBasicStandard, 0, "2 + 3 M 4 =", L"6"},
    {"and R brings it back as often as asked", kBasicStandard, 0, "7 M 2 + R * R =", L"51"},
    {"in HEX too", kBasicStandard, 2, "base F M 1", L"01"},
    // "=" repeats only the operation "=" applied, never one done inside brackets.
    {"= after brackets shows their value", kBasicStandard, 0, "( 2 + 3 ) =", L"5"},
    {"a square of a bracket, then =", kBasicStandard, 0, "( 4 * 5 ) x2 =", L"400"},
    {"a bracket after an answer starts anew", kBasicStandard, 0, "2 + 3 = ( 1 + 1 ) =", L"2"},
    {"= = after a bracket keeps its value", kBasicStandard, 0, "( 6 / 2 ) = =", L"3"},
    {"a number before a bracket is a factor", kBasicStandard, 0, "2 ( 3 + 4 ) =", L"14"},
    {"after an operator it waits by priority", kBasicStandard, 0, "1 + 2 ( 3 ) =", L"7"},
    // The sign key on an answer or a function's result, then digits: a negative number.
    {"the sign key after an answer starts a negative number", kBasicStandard, 0, "2 + 3 = neg 4 + 1 =", L"-3"},
    {"after a function's result too", kBasicStandard, 0, "9 sqrt neg 4 + 1 =", L"-3"},
    {"without digits it negates the answer", kBasicStandard, 0, "2 + 3 = neg + 1 =", L"-4"},
    {"twice it gives the sign back", kBasicStandard, 0, "2 + 3 = neg neg 4 + 1 =", L"5"},
    // An operator right after another replaces it; what waits before it is applied first.
    {"a replaced operator applies what waits", kBasicStandard, 0, "2 - 3 * -", L"-1"},
    {"and goes on", kBasicStandard, 0, "2 - 3 * - 4 =", L"-5"},
    {"a power replaced by a division", kBasicStandard, 0, "8 / 2 x^y / 2 =", L"2"},
    // The answer key gives the last answer as the operand.
    {"ANS is the last answer", kBasicStandard, 0, "2 + 3 = 4 + ans =", L"9"},
    // A value with an imaginary part, however small, is complex.
    {"the root of a tiny negative number is complex", kBasicStandard, 0, "0 - 1 exp neg 2 0 = sqrt",
     L"Invalid parameter(s)"},
    // The odd root of a negative number is real, in both input modes.
    {"x root y of a negative number with an odd index", kBasicStandard, 0, "8 neg xroot 3 =", L"-2"},
    {"in reverse Polish entry too", kBasicRpn, 0, "8 neg enter 3 xroot", L"-2"},
    // Results show the fifteen digits of the decimal quotient, rounded once.
    {"40 / 9", kBasicStandard, 0, "4 0 / 9 =", L"4.44444444444444"},
    {"Backspace after an operator changes nothing", kBasicStandard, 0, "6 + back * 3 =", L"18"},
    // A number typed has at most fifteen digits, as the display shows results: a 16th digit, a
    // fourth exponent digit and an exponent past the range are refused, and nothing entered
    // before them is lost.
    {"fifteen digits typed show", kBasicStandard, 0, "6 4 . 1 8 6 8 8 2 6 1 6 1 3 0 7 1 7", L"64.1868826161307"},
    {"and count", kBasicStandard, 0, "6 4 . 1 8 6 8 8 2 6 1 6 1 3 0 7 1 7 - 6 4 =", L"0.1868826161307"},
    {"a leading zero is one of them", kBasicStandard, 0, "0 . 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9", L"0.99999999999999"},
    {"a 16th digit is refused", kBasicStandard, 0, "1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6 7",
     L"123\u00B8456\u00B8789\u00B8012\u00B8345"},
    {"so two long numbers are what their fifteen digits spell", kBasicStandard, 0,
     "1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6 7 8 9 - 1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6 0 0 0 =", L"0"},
    {"an exponent past the range is refused", kBasicStandard, 0, "5 + 1 exp 9 9 9", L"1exp99"},
    {"and the calculation goes on", kBasicStandard, 0, "5 + 1 exp 9 9 9 / 1 exp 9 9 =", L"6"},
    {"a negative one too", kBasicStandard, 0, "1 exp neg 9 9 9", L"1exp-99"},
    {"Backspace takes back the last digit", kBasicStandard, 0, "1 2 3 back", L"12"},
    {"and the point", kBasicStandard, 0, "1 . 5 back back 2", L"12"},
    {"in reverse Polish entry too", kBasicRpn, 0, "1 2 3 back back", L"1"},
    {"Backspace drops an answer, = repeats the operation", kBasicStandard, 0, "1 + 2 = back 5 =", L"7"},
    // The value behind the display: whole in DEC, what the word shows in the other bases.
    {"the answer keeps its full value", kBasicStandard, 0, "1 / 3 = * 3 =", L"1"},
    {"so does M of an answer", kBasicStandard, 0, "1 / 3 = M clear R * 3 =", L"1"},
    {"HEX 8 bit: FF + 1 shows 00", kBasicStandard, 2, "base F F + 1 =", L"00"},
    {"and is 0", kBasicStandard, 2, "base F F + 1 = / 2 =", L"00"},
    {"HEX: 7 / 2 shows 03", kBasicStandard, 2, "base 7 / 2 =", L"03"},
    {"and is 3", kBasicStandard, 2, "base 7 / 2 = * 2 =", L"06"},
    {"DEC after the bases round shows what HEX cut", kBasicStandard, 2, "7 / 2 = base base base base", L"3"},
    {"and goes on with it", kBasicStandard, 2, "7 / 2 = base base base base + 0 =", L"3"},
    {"R reads the memory in HEX", kBasicStandard, 2, "1 2 3 base M clear R + 1 =", L"7C"},
    {"M and R of a value cut by HEX", kBasicStandard, 2, "base 7 / 2 = M clear R * 2 =", L"06"},
    {"HEX 32 bit: 0 - 1", kBasicStandard, 2, "word word base 0 - 1 =", L"FFFFFFFF"},
    {"is -1", kBasicStandard, 2, "word word base 0 - 1 = + 1 =", L"00\u00B8000\u00B8000"},
    {"and R of it too", kBasicStandard, 2, "word word base 0 - 1 = M clear R + 2 =", L"00\u00B8000\u00B8001"},
    {"OCT 16 bit wraps at the word", kBasicStandard, 2, "word base base base 1 7 7 7 7 7 + 1 =", L"000\u00B8000"},
    {"and below it", kBasicStandard, 2, "word base base base 1 7 7 7 7 7 + 1 = - 1 =", L"177\u00B8777"},
    {"BIN 8 bit", kBasicStandard, 2, "base base 1 1 1 1 1 1 1 1 + 1 = + 1 =", L"00\u00B8000\u00B8001"},
    {"reverse Polish HEX 8 bit", kBasicRpn, 2, "base F F enter 1 + enter 2 /", L"00"},
    {"a larger word shows the value the smaller one cut", kBasicStandard, 2, "base 0 - 1 = word", L"00FF"},
    {"a smaller word cuts the value it goes on with", kBasicStandard, 2, "word base F F F F word word + 1 =", L"00"},
    {"R reads the memory in BIN", kBasicStandard, 2, "base base 1 0 1 M clear R + 1 =", L"00\u00B8000\u00B8110"},
    // The memory is a value: R gives it in the base shown.
    {"M in DEC, R in HEX", kBasicStandard, 2, "2 5 5 M clear base R", L"FF"},
    {"M in HEX, R in DEC", kBasicStandard, 2, "base F F M clear base base base R", L"255"},
    // Reverse Polish entry.
    {"the pad's = ends the entry, as Return does", kBasicRpn, 0, "7 = 4 +", L"11"},
    {"percent of the level below", kBasicRpn, 0, "2 0 0 enter 1 0 % +", L"220"},
    {"a failed operation leaves the entries below", kBasicRpn, 0, "7 enter 1 enter 0 / 5 +", L"12"},
    {"a complex value goes, the entries below stay", kBasicRpn, 0, "7 enter 4 neg sqrt 5 +", L"12"},
    // Visits to other modes: the calculation shown goes on.
    {"after the unit converter, + goes on from the answer", kBasicStandard, 0, "1 + 2 = tools:8 tools:1 + 5 =",
     L"8"},
    {"and a pending operator waits", kBasicStandard, 0, "1 + tools:8 tools:1 5 =", L"6"},
    {"keys typed into the converter leave it waiting", kBasicStandard, 0, "1 + tools:8 1 2 * tools:1 5 =", L"6"},
    {"the reverse Polish stack stays", kBasicRpn, 0, "7 enter 4 tools:8 tools:1 +", L"11"},
    {"trigonometry and back", kBasicStandard, 0, "1 + 2 = tools:2 tools:1 =", L"5"},
    {"= after a line typed on the constants page works on what the line shows", kBasicStandard, 0,
     "2 + 2 = tools:3 typed:5*3 tools:1 =", L"135"},
};

// Whether a sequence visits another mode, which only the whole program can play.
inline bool VisitsAnotherMode(const BASIC_KEY_SEQUENCE_STRUCT& sequence) {
  return std::string(sequence.keys).find("tools:") != std::string::npos;
}
