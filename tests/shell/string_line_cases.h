// Lines of the default input mode, "String-Standard": the keys pressed, the line the display shows
// then, and what "=" gives for it. The display's tests press the keys' button codes on the display
// of a started frame and "=" through the frame's own evaluation; the program's tests press the
// same keys as a user does (typed, the pad, the function grid, the tools panel, lists) and read the
// result line. Results are worked out by hand, or with python3 (fractions, mpmath) where they are
// not whole numbers.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "shell/button_codes.h"

namespace string_lines {

// Keypad positions of the digits in "789/C456*M123-R0.~+=".
enum { K7 = 0, K8 = 1, K9 = 2, K4 = 5, K5 = 6, K6 = 7, K1 = 10, K2 = 11, K3 = 12, K0 = 15 };
// Function codes by their keys.
enum {
  I = 25,
  EXP = 27,
  LOG = 28,
  SQUARE = 31,
  FACTORIAL = 33,
  X = BTN_VARIABLE_X,
  ROOT_WITH_INDEX = BTN_ROOT,  // the root sign alone: the digits typed before it are its index
  CUBE_ROOT = 42,
  SIN = BTN_SIN,
  PI = 59,
  ASIN = 63,
  INTEGRAL = 119,
  DERIVATIVE = 120,
};
// Steps that are no button code of the display.
enum {
  TO_ARITHMETIC = -1,    // the tools panel's arithmetic mode (the line stays: modes 0 and 1 share it)
  TO_TRIGONOMETRY = -2,  // the tools panel's trigonometry mode
  MACRO_MA = -3,         // the functions list's row of the macro Ma below
  PLANCK_CONSTANT = -4,  // the constants page (mode 9) sends Planck's constant, the 6th of its first group
};

// The one macro stored before every line: Ma(α) = α×α+1.
inline const wchar_t* const kMacroName = L"Ma";
inline const wchar_t* const kMacroParameters = L"\u03B1";
inline const wchar_t* const kMacroFormula = L"\u03B1\u00D7\u03B1+1";

struct Case {
  const char* name;
  int mode;  // 0 arithmetic, 1 trigonometry (its angle unit DEG), 9 constants
  // Codes and steps in order; BTN_EQUALS evaluates the line as "=" does (also on the way, for a
  // result to store with M).
  std::vector<int> codes;
  std::wstring line;   // the line shown at the end
  std::wstring shown;  // the result line after the last "=" (digit groups as "United States")
  double value;        // the answer's real part; NAN where the line is an error
};

constexpr wchar_t kTimes = 0x00D7, kDivide = 0x00F7, kMinus = 0x2212, kRoot = 0x221A, kGroup = 0x00B8;

inline std::wstring W(std::initializer_list<wchar_t> glyphs) { return std::wstring(glyphs); }

// The line 12×3+4 with `key` (the sign key or the minus key) pressed at token place `place`
// (0 before the 1, 6 after the 4), the cursor moved there with the cursor key, then "=".
inline std::vector<int> KeyAtPlace(int key, int place) {
  std::vector<int> codes = {K1, K2, BTN_MULTIPLY, K3, BTN_PLUS, K4};
  for (int moved = 6; moved > place; --moved) codes.push_back(BTN_CURSOR_LEFT);
  codes.push_back(key);
  codes.push_back(BTN_EQUALS);
  return codes;
}
inline std::wstring LineWithAt(const std::wstring& inserted, int place) {
  std::wstring line = W({'1', '2', kTimes, '3', '+', '4'});
  return line.insert(static_cast<size_t>(place), inserted);
}

// The "=" that ends every case is in `codes`.
inline const std::vector<Case>& Cases() {
  static const std::wstring sign = L"(-", minus = W({kMinus});
  static const std::vector<Case> cases = {
      // The exponent entry is one operand, its sign typed after EXP.
      {"EXP under a division", 0, {K1, BTN_DIVIDE, K2, EXP, K3, BTN_EQUALS}, W({'1', kDivide, '2'}) + L"exp3",
       L"0.0005", 0.0005},
      {"EXP squared", 0, {K2, EXP, K3, SQUARE, BTN_EQUALS}, L"2exp3^2",
       W({'4', kGroup, '0', '0', '0', kGroup, '0', '0', '0'}), 4e6},
      {"EXP with its minus typed after it", 0, {K2, EXP, BTN_MINUS, K3, BTN_EQUALS},
       W({'2', 'e', 'x', 'p', kMinus, '3'}), L"0.002", 0.002},
      {"EXP with the sign key after it", 0, {K2, EXP, BTN_NEGATIVE, K3, BTN_EQUALS}, L"2exp(-3", L"0.002", 0.002},
      {"EXP alone", 0, {K2, EXP, K3, BTN_EQUALS}, L"2exp3", W({'2', kGroup, '0', '0', '0'}), 2000},
      {"EXP then a sum", 0, {K2, EXP, K3, BTN_MINUS, K1, BTN_EQUALS}, W({'2', 'e', 'x', 'p', '3', kMinus, '1'}),
       W({'1', kGroup, '9', '9', '9'}), 1999},
      {"EXP of a negative number", 0, {BTN_MINUS, K2, EXP, K3, BTN_EQUALS}, W({kMinus, '2', 'e', 'x', 'p', '3'}),
       W({'-', '2', kGroup, '0', '0', '0'}), -2000},
      {"EXP with a decimal mantissa and a bracketed exponent", 0,
       {K1, BTN_DECIMAL_POINT, K5, EXP, BTN_OPEN_BRACKET, BTN_MINUS, K5, BTN_CLOSE_BRACKET, BTN_EQUALS},
       W({'1', '.', '5', 'e', 'x', 'p', '(', kMinus, '5', ')'}), L"1.5000000000e-005", 1.5e-5},
      {"EXP of a bracketed sum", 0, {K2, EXP, BTN_OPEN_BRACKET, K1, BTN_PLUS, K2, BTN_CLOSE_BRACKET, BTN_EQUALS},
       L"2exp(1+2)", W({'2', kGroup, '0', '0', '0'}), 2000},
      {"two EXP numbers in a row are a product", 0, {K2, EXP, K3, EXP, K2, BTN_EQUALS}, L"2exp3exp2",
       W({'2', '0', '0', kGroup, '0', '0', '0'}), 200000},
      {"the sign key after EXP signs the exponent alone", 0, {K2, EXP, BTN_NEGATIVE, K3, BTN_PLUS, K1, BTN_EQUALS},
       L"2exp(-3+1", L"1.002", 1.002},
      // Brackets the line leaves open close at its end.
      {"the sign key", 0, {BTN_NEGATIVE, K5, BTN_EQUALS}, L"(-5", L"-5", -5},
      {"the sign key after a product", 0, {K3, BTN_MULTIPLY, BTN_NEGATIVE, K5, BTN_EQUALS}, W({'3', kTimes}) + L"(-5",
       L"-15", -15},
      {"a function key", 0, {LOG, K1, K0, K0, BTN_EQUALS}, L"log(100", L"2", 2},
      {"two left open", 0, {LOG, BTN_OPEN_BRACKET, K1, K0, BTN_EQUALS}, L"log((10", L"1", 1},
      {"closed by hand", 0, {LOG, K1, K0, K0, BTN_CLOSE_BRACKET, BTN_EQUALS}, L"log(100)", L"2", 2},
      {"a bracket closed too often stays an error", 0, {K2, BTN_CLOSE_BRACKET, BTN_EQUALS}, L"2)", L"Syntax error",
       NAN},
      // The sign key negates its operand alone; a ")" typed for its bracket closes it there.
      {"the sign key before a sum's first term", 0, {K2, BTN_MULTIPLY, BTN_NEGATIVE, K3, BTN_PLUS, K4, BTN_EQUALS},
       W({'2', kTimes}) + L"(-3+4", L"-2", -2},
      {"the sign key before the first term of a longer sum", 0,
       {K1, K0, BTN_MULTIPLY, BTN_NEGATIVE, K2, BTN_PLUS, K5, BTN_EQUALS}, W({'1', '0', kTimes}) + L"(-2+5", L"-15",
       -15},
      {"the sign key's bracket closed by hand", 0,
       {BTN_NEGATIVE, K3, BTN_PLUS, K4, BTN_CLOSE_BRACKET, BTN_MULTIPLY, K2, BTN_EQUALS},
       W({'(', '-', '3', '+', '4', ')', kTimes, '2'}),
       L"2", 2},
      {"the sign key inside a function's bracket", 0, {LOG, BTN_NEGATIVE, K2, BTN_PLUS, K1, K2, BTN_EQUALS},
       L"log((-2+12", L"1", 1},
      {"the sign key after a digit: a factor", 0, {K2, BTN_NEGATIVE, K3, BTN_EQUALS}, L"2(-3", L"-6", -6},
      {"the sign key takes a power in", 0, {BTN_NEGATIVE, K2, SQUARE, BTN_EQUALS}, L"(-2^2", L"-4", -4},
      {"the sign key in an exponent", 0, {K2, BTN_POWER, BTN_NEGATIVE, K1, BTN_PLUS, K1, BTN_EQUALS}, L"2^(-1+1",
       L"1.5", 1.5},
      {"the sign key at place 0", 0, KeyAtPlace(BTN_NEGATIVE, 0), LineWithAt(sign, 0), L"-32", -32},
      {"the sign key at place 1", 0, KeyAtPlace(BTN_NEGATIVE, 1), LineWithAt(sign, 1), L"-2", -2},
      {"the sign key at place 2: no operand", 0, KeyAtPlace(BTN_NEGATIVE, 2), LineWithAt(sign, 2), L"Syntax error",
       NAN},
      {"the sign key at place 3", 0, KeyAtPlace(BTN_NEGATIVE, 3), LineWithAt(sign, 3), L"-32", -32},
      {"the sign key at place 4", 0, KeyAtPlace(BTN_NEGATIVE, 4), LineWithAt(sign, 4), L"-144", -144},
      {"the sign key at place 5", 0, KeyAtPlace(BTN_NEGATIVE, 5), LineWithAt(sign, 5), L"32", 32},
      {"the sign key at place 6: no operand", 0, KeyAtPlace(BTN_NEGATIVE, 6), LineWithAt(sign, 6), L"Syntax error",
       NAN},
      // A minus typed where no operand precedes it is the same sign; a leading "+" is nothing.
      {"a minus at place 0", 0, KeyAtPlace(BTN_MINUS, 0), LineWithAt(minus, 0), L"-32", -32},
      {"a minus at place 1 subtracts", 0, KeyAtPlace(BTN_MINUS, 1), LineWithAt(minus, 1), L"-1", -1},
      {"a minus at place 2: two operators", 0, KeyAtPlace(BTN_MINUS, 2), LineWithAt(minus, 2), L"Syntax error", NAN},
      {"a minus at place 3", 0, KeyAtPlace(BTN_MINUS, 3), LineWithAt(minus, 3), L"-32", -32},
      {"a minus at place 4, a plus sign after it", 0, KeyAtPlace(BTN_MINUS, 4), LineWithAt(minus, 4), L"32", 32},
      {"a minus at place 5", 0, KeyAtPlace(BTN_MINUS, 5), LineWithAt(minus, 5), L"32", 32},
      {"a minus at place 6: nothing to subtract", 0, KeyAtPlace(BTN_MINUS, 6), LineWithAt(minus, 6),
       L"Syntax error", NAN},
      {"a minus in an exponent", 0, {K2, BTN_POWER, BTN_MINUS, K1, BTN_EQUALS}, W({'2', '^', kMinus, '1'}), L"0.5",
       0.5},
      {"a minus after a product", 0, {K2, BTN_MULTIPLY, BTN_MINUS, K3, BTN_EQUALS}, W({'2', kTimes, kMinus, '3'}),
       L"-6", -6},
      {"a minus after a division", 0, {K8, BTN_DIVIDE, BTN_MINUS, K4, BTN_EQUALS}, W({'8', kDivide, kMinus, '4'}),
       L"-2", -2},
      {"a minus after a plus", 0, {K5, BTN_PLUS, BTN_MINUS, K3, BTN_EQUALS}, W({'5', '+', kMinus, '3'}), L"2", 2},
      {"a minus after a minus", 0, {K5, BTN_MINUS, BTN_MINUS, K3, BTN_EQUALS}, W({'5', kMinus, kMinus, '3'}), L"8", 8},
      {"a leading plus", 0, {BTN_PLUS, K3, BTN_EQUALS}, L"+3", L"3", 3},
      {"a leading minus takes a power in", 0, {BTN_MINUS, K2, SQUARE, BTN_EQUALS}, W({kMinus, '2', '^', '2'}),
       L"-4", -4},
      // Two operands that meet are a product.
      {"pi twice", 1, {PI, PI, BTN_EQUALS}, L"pipi", L"9.86960440108936", 9.869604401089358},
      {"pi before a function", 1, {PI, SIN, K3, K0, BTN_EQUALS}, L"pisin(30", L"1.5707963267949", 1.5707963267948966},
      {"i before pi", 0, {I, TO_TRIGONOMETRY, PI, BTN_EQUALS}, L"ipi", L"3.14159265358979i", 0},
      {"the answer before a digit", 0, {K5, BTN_EQUALS, BTN_CLEAR, BTN_ANS, K2, BTN_EQUALS}, L"[ans]2", L"10", 10},
      {"a factorial before a bracket", 0, {K3, FACTORIAL, BTN_OPEN_BRACKET, K2, BTN_CLOSE_BRACKET, BTN_EQUALS},
       L"3!(2)", L"12", 12},
      {"i before a root key", 0, {I, BTN_SQUARE_ROOT, K9, BTN_EQUALS}, W({'i', '2', kRoot, '(', '9'}), L"3i", 0},
      // R puts the stored value in as one operand, on both sides.
      {"R of a negative memory squared", 0,
       {K0, BTN_MINUS, K3, BTN_EQUALS, BTN_MEMORY_STORE, BTN_CLEAR, BTN_MEMORY_RECALL, SQUARE, BTN_EQUALS},
       W({'(', kMinus, '3', ')', '^', '2'}), L"9", 9},
      {"R of a negative memory after a product", 0,
       {K0, BTN_MINUS, K3, BTN_EQUALS, BTN_MEMORY_STORE, BTN_CLEAR, K2, BTN_MULTIPLY, BTN_MEMORY_RECALL, BTN_EQUALS},
       W({'2', kTimes, '(', kMinus, '3', ')'}), L"-6", -6},
      {"R of a positive memory stays bare", 0,
       {K1, K2, BTN_EQUALS, BTN_MEMORY_STORE, BTN_CLEAR, K2, BTN_MULTIPLY, BTN_MEMORY_RECALL, BTN_EQUALS},
       W({'2', kTimes, '1', '2'}), L"24", 24},
      {"R after a digit is a factor, not more digits", 0,
       {K1, K2, BTN_EQUALS, BTN_MEMORY_STORE, BTN_CLEAR, K2, BTN_MEMORY_RECALL, BTN_EQUALS}, L"2(12)", L"24", 24},
      {"a digit after R is a factor, not more digits", 0,
       {K1, K2, BTN_EQUALS, BTN_MEMORY_STORE, BTN_CLEAR, BTN_MEMORY_RECALL, K3, BTN_EQUALS},
       W({'1', '2', kTimes, '3'}), L"36", 36},
      {"and so is a digit typed before it", 0,
       {K1, K2, BTN_EQUALS, BTN_MEMORY_STORE, BTN_CLEAR, BTN_MEMORY_RECALL, BTN_CURSOR_LEFT, BTN_CURSOR_LEFT, K3, K4,
        BTN_EQUALS},
       W({'3', '4', kTimes, '1', '2'}), L"408", 408},
      {"R of a tiny result is one number", 0,
       {K1, BTN_DIVIDE, K8, K0, K0, K0, K0, K0, BTN_EQUALS, BTN_MEMORY_STORE, BTN_CLEAR, K1, BTN_DIVIDE,
        BTN_MEMORY_RECALL, BTN_EQUALS},
       W({'1', kDivide, '1', '.', '2', '5', 'e', 'x', 'p', kMinus, '6'}),
       W({'8', '0', '0', kGroup, '0', '0', '0'}), 800000},
      {"a digit after a constant sent to the line is a factor", 9, {PLANCK_CONSTANT, K2, BTN_EQUALS},
       W({'6', '.', '6', '2', '6', '0', '7', '0', '1', '5', 'e', 'x', 'p', kMinus, '3', '4', kTimes, '2'}),
       L"1.3252140300e-033", 1.32521403e-33},
      // The digits before a root key that brings its own index stay a factor.
      {"a digit before the square root", 0, {K5, BTN_SQUARE_ROOT, K9, BTN_CLOSE_BRACKET, BTN_EQUALS},
       W({'5', kTimes, '2', kRoot, '(', '9', ')'}), L"15", 15},
      {"a digit before the cube root", 0, {K2, CUBE_ROOT, K8, BTN_EQUALS}, W({'2', kTimes, '3', kRoot, '(', '8'}), L"4",
       4},
      {"the square root alone", 0, {BTN_SQUARE_ROOT, K9, BTN_CLOSE_BRACKET, BTN_EQUALS}, W({'2', kRoot, '(', '9', ')'}),
       L"3", 3},
      {"digits typed before the root sign are its index", 0, {K3, ROOT_WITH_INDEX, K8, BTN_CLOSE_BRACKET, BTN_EQUALS},
       W({'3', kRoot, '(', '8', ')'}), L"2", 2},
      // Odd whole roots of negative numbers are real; even ones stay complex.
      {"the cube root of a negative number", 0, {CUBE_ROOT, BTN_NEGATIVE, K8, BTN_EQUALS},
       W({'3', kRoot, '(', '(', '-', '8'}), L"-2", -2},
      {"the fifth root of a negative number", 0, {K5, ROOT_WITH_INDEX, BTN_NEGATIVE, K3, K2, BTN_EQUALS},
       W({'5', kRoot, '(', '(', '-', '3', '2'}), L"-2", -2},
      {"the square root of a negative number", 0, {BTN_SQUARE_ROOT, BTN_NEGATIVE, K4, BTN_EQUALS},
       W({'2', kRoot, '(', '(', '-', '4'}), L"2i", 0},
      // The angle unit shown is the one used, whatever the line holds.
      {"sin after asin 2", 1,
       {ASIN, K2, BTN_CLOSE_BRACKET, BTN_EQUALS, BTN_CLEAR, SIN, K3, K0, BTN_CLOSE_BRACKET, BTN_EQUALS}, L"sin(30)",
       L"0.5", 0.5},
      {"asin 2 in degrees", 1, {ASIN, K2, BTN_EQUALS}, L"asin(2", L"90-75.4561292902169i", 90},
      {"sin of a complex angle in degrees", 1, {SIN, K3, K0, BTN_PLUS, TO_ARITHMETIC, I, BTN_EQUALS}, L"sin(30+i",
       L"5.0008e-001 +1.5116e-002i", 0.500076156288128},
      {"sin of i, then of 30", 1,
       {SIN, TO_ARITHMETIC, I, BTN_CLOSE_BRACKET, BTN_PLUS, TO_TRIGONOMETRY, SIN, K3, K0, BTN_EQUALS},
       L"sin(i)+sin(30", L"0.5+0.0174541786296i", 0.5},
      {"sin of 30, then of i", 1,
       {SIN, K3, K0, BTN_CLOSE_BRACKET, BTN_PLUS, SIN, TO_ARITHMETIC, I, BTN_EQUALS}, L"sin(30)+sin(i",
       L"0.5+0.0174541786296i", 0.5},
      {"an integral, then sin 30", 0,
       {INTEGRAL, X, BTN_COMMA, X, BTN_COMMA, K0, BTN_COMMA, K1, BTN_CLOSE_BRACKET, BTN_PLUS, TO_TRIGONOMETRY, SIN, K3,
        K0, BTN_EQUALS},
       L"\u222B(x,x,0,1)+sin(30", L"1", 1},
      {"a derivative, then sin 30", 0,
       {DERIVATIVE, X, BTN_POWER, K3, BTN_COMMA, X, BTN_COMMA, K2, BTN_CLOSE_BRACKET, BTN_PLUS, TO_TRIGONOMETRY, SIN,
        K3, K0, BTN_EQUALS},
       L"\u03B4(x^3,x,2)+sin(30", L"12.5", 12.5},
      // A macro's call whose brackets are left open is the call with them closed.
      {"a macro's call left open", 0, {MACRO_MA, BTN_NEGATIVE, K3, BTN_EQUALS}, L"Ma((-3", L"10", 10},
      {"a macro's call closed by hand", 0, {MACRO_MA, K2, BTN_CLOSE_BRACKET, BTN_PLUS, K1, BTN_EQUALS}, L"Ma(2)+1",
       L"6", 6},
      // Backspace at the start of the line deletes nothing.
      {"delete at the start", 0, {K1, K2, K3, BTN_CURSOR_BACK_10, BTN_DELETE, BTN_EQUALS}, L"123", L"123", 123},
      {"delete in the middle takes the token before the cursor", 0,
       {K1, K2, BTN_CURSOR_BACK_10, K3, K4, BTN_DELETE, BTN_EQUALS}, L"312", L"312", 312},
      {"delete at the end", 0, {K1, K2, K3, BTN_DELETE, BTN_EQUALS}, L"12", L"12", 12},
      // Lines that gave their value before stay so.
      {"precedence", 0, {K2, BTN_PLUS, K3, BTN_MULTIPLY, K4, BTN_EQUALS}, W({'2', '+', '3', kTimes, '4'}), L"14", 14},
      {"a digit before a bracket", 0, {K2, BTN_OPEN_BRACKET, K3, BTN_CLOSE_BRACKET, BTN_EQUALS}, L"2(3)", L"6", 6},
      {"a digit before pi", 1, {K2, PI, BTN_EQUALS}, L"2pi", L"6.28318530717959", 2 * M_PI},
      {"ten to the x", 0, {BTN_POWER_OF_TEN, K3, BTN_EQUALS}, L"10^3", W({'1', kGroup, '0', '0', '0'}), 1000},
      {"a reciprocal", 1, {BTN_RECIPROCAL, K4, BTN_EQUALS}, W({'1', kDivide, '4'}), L"0.25", 0.25},
      {"sin(30) in degrees", 1, {SIN, K3, K0, BTN_CLOSE_BRACKET, BTN_EQUALS}, L"sin(30)", L"0.5", 0.5},
  };
  return cases;
}

}  // namespace string_lines
