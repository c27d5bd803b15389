// Inside the engine: the pieces the special functions are built from. Callers outside engine/
// use engine/engine.h only.
#pragma once

#include <string>

#include "engine/engine.h"

// Indices of g_SpecialFunctionNames that the dispatch refers to by name.
enum SpecialFunctionIndex {
  SPECIAL_RT = 0,
  SPECIAL_FIRST_STATISTIC = 12,  // "sum"
  SPECIAL_LAST_STATISTIC = 24,   // "gm"
};

// As FindSpecialFunction, but passes over a name that stands as the postfix operator of the same
// name ("5 cpl": no "(" follows it), which the scalar evaluator applies; a name followed by "("
// (blanks between allowed) is a call.
int FindSpecialFunctionCall(const wchar_t* text, int& position);

// The statistic of g_SpecialFunctionNames[index] (12 "sum" .. 24 "gm") over the data list in slot
// 29; -49 while the slot holds no one-column matrix with at least one value.
double ListStatistic(int index);

// fnSum (product false) or fnProduct (product true) over the argument list of the call.
double SumOrProduct(const wchar_t* arguments, bool product);

// Replaces every whole-name occurrence of `name` in `text` (case-sensitive; a neighbouring letter
// or digit makes it part of a longer name) by `value`. False, with `text` unchanged, when the
// result would be longer than EXPRESSION_BUFFER_SIZE - 1 characters.
bool ReplaceWholeName(std::wstring& text, const std::wstring& name, const std::wstring& value);

// Reads the comma-separated arguments of one call from left to right.
class ArgumentReader {
 public:
  explicit ArgumentReader(const wchar_t* arguments) : arguments_(arguments) {}
  // The next argument exactly as written; false when it is missing or empty.
  bool NextText(std::wstring& out);
  // The next argument as a real number: its special functions expanded and the text evaluated, in
  // `radix`. A missing argument sets -8, a complex value -54; on any error the value is 0 and the
  // result false.
  bool NextNumber(double& value, int radix = 10);
  // As NextNumber, but a missing or empty argument gives `fallback` without an error.
  bool OptionalNumber(double& value, double fallback);

 private:
  const wchar_t* arguments_;
  int position_ = 0;
};

// The error a text that would grow beyond its buffer sets.
constexpr int TEXT_TOO_LONG_ERROR = OUT_OF_RANGE_ERROR;
