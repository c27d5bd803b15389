// Lines of the default input mode, "String-Standard": the button codes pressed, the line the
// display shows then, and what "=" gives for it. The display's tests play them into the display
// model and evaluate the line as "=" reads it; the program's tests press the same codes into the
// whole program and read its result line. Results are worked out by hand (or python3) from the
// numbers typed.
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
  EXP = 27,
  LOG = 28,
  SQUARE = 31,
  ROOT_WITH_INDEX = 40,  // the root sign alone: the digits typed before it are its index
  SIN = 54,
  PI = 59,
  ASIN = 63,
};

struct Case {
  const char* name;
  int mode;  // 0 arithmetic, 1 trigonometry (its angle unit DEG)
  // Codes in order; BTN_EQUALS evaluates the line as "=" does (also on the way, for a result to
  // store with M).
  std::vector<int> codes;
  std::wstring line;    // the line shown at the end
  std::wstring shown;   // the result line after the last "=" (digit groups as "United States")
  double value;         // its value; NAN where the line is an error
};

constexpr wchar_t kTimes = 0x00D7, kDivide = 0x00F7, kMinus = 0x2212, kRoot = 0x221A, kGroup = 0x00B8;

inline std::wstring W(std::initializer_list<wchar_t> glyphs) { return std::wstring(glyphs); }

// The "=" that ends every case is in `codes`.
inline const std::vector<Case>& Cases() {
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
      // Brackets the line leaves open close at its end.
      {"the sign key", 0, {BTN_NEGATIVE, K5, BTN_EQUALS}, L"(-5", L"-5", -5},
      {"the sign key after a product", 0, {K3, BTN_MULTIPLY, BTN_NEGATIVE, K5, BTN_EQUALS}, W({'3', kTimes}) + L"(-5",
       L"-15", -15},
      {"a function key", 0, {LOG, K1, K0, K0, BTN_EQUALS}, L"log(100", L"2", 2},
      {"two left open", 0, {LOG, BTN_OPEN_BRACKET, K1, K0, BTN_EQUALS}, L"log((10", L"1", 1},
      {"closed by hand", 0, {LOG, K1, K0, K0, BTN_CLOSE_BRACKET, BTN_EQUALS}, L"log(100)", L"2", 2},
      {"a bracket closed too often stays an error", 0, {K2, BTN_CLOSE_BRACKET, BTN_EQUALS}, L"2)", L"Syntax error",
       NAN},
      // R puts the stored value in as one operand.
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
      {"R of a tiny result is one number", 0,
       {K1, BTN_DIVIDE, K8, K0, K0, K0, K0, K0, BTN_EQUALS, BTN_MEMORY_STORE, BTN_CLEAR, K1, BTN_DIVIDE,
        BTN_MEMORY_RECALL, BTN_EQUALS},
       W({'1', kDivide, '1', '.', '2', '5', 'e', 'x', 'p', kMinus, '6'}),
       W({'8', '0', '0', kGroup, '0', '0', '0'}), 800000},
      // The digits before a root key that brings its own index stay a factor.
      {"a digit before the square root", 0, {K5, BTN_SQUARE_ROOT, K9, BTN_CLOSE_BRACKET, BTN_EQUALS},
       W({'5', kTimes, '2', kRoot, '(', '9', ')'}), L"15", 15},
      {"a digit before the cube root", 0, {K2, 42, K8, BTN_EQUALS}, W({'2', kTimes, '3', kRoot, '(', '8'}), L"4", 4},
      {"the square root alone", 0, {BTN_SQUARE_ROOT, K9, BTN_CLOSE_BRACKET, BTN_EQUALS}, W({'2', kRoot, '(', '9', ')'}),
       L"3", 3},
      {"digits typed before the root sign are its index", 0, {K3, ROOT_WITH_INDEX, K8, BTN_CLOSE_BRACKET, BTN_EQUALS},
       W({'3', kRoot, '(', '8', ')'}), L"2", 2},
      // An inverse function out of its real range leaves the angle unit as the user set it.
      {"sin after asin 2", 1,
       {ASIN, K2, BTN_CLOSE_BRACKET, BTN_EQUALS, BTN_CLEAR, SIN, K3, K0, BTN_CLOSE_BRACKET, BTN_EQUALS}, L"sin(30)",
       L"0.5", 0.5},
      // Backspace at the start of the line deletes nothing.
      {"delete at the start", 0, {K1, K2, K3, BTN_CURSOR_BACK_10, BTN_DELETE, BTN_EQUALS}, L"123", L"123", 123},
      {"delete in the middle takes the token before the cursor", 0,
       {K1, K2, BTN_CURSOR_BACK_10, K3, K4, BTN_DELETE, BTN_EQUALS}, L"312", L"312", 312},
      {"delete at the end", 0, {K1, K2, K3, BTN_DELETE, BTN_EQUALS}, L"12", L"12", 12},
      // Lines that gave their value before stay so.
      {"precedence", 0, {K2, BTN_PLUS, K3, BTN_MULTIPLY, K4, BTN_EQUALS}, W({'2', '+', '3', kTimes, '4'}), L"14", 14},
      {"a digit before a bracket", 0, {K2, BTN_OPEN_BRACKET, K3, BTN_CLOSE_BRACKET, BTN_EQUALS}, L"2(3)", L"6", 6},
      {"a digit before pi", 0, {K2, PI, BTN_EQUALS}, L"2pi", L"6.28318530717959", 2 * M_PI},
      {"ten to the x", 0, {BTN_POWER_OF_TEN, K3, BTN_EQUALS}, L"10^3", W({'1', kGroup, '0', '0', '0'}), 1000},
      {"a reciprocal", 0, {BTN_RECIPROCAL, K4, BTN_EQUALS}, W({'1', kDivide, '4'}), L"0.25", 0.25},
      {"sin(30) in degrees", 1, {SIN, K3, K0, BTN_CLOSE_BRACKET, BTN_EQUALS}, L"sin(30)", L"0.5", 0.5},
  };
  return cases;
}

}  // namespace string_lines
