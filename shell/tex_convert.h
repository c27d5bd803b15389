// The formula view's converter: an expression in engine syntax becomes TeX text for the external
// formula renderer. Powers become "{base}^{exponent}", divisions "\frac{}{}", the calculus and
// statistics calls their TeX notation, and slot references ("[VA]") the slot's value, a matrix
// as a bracketed matrix.
//
// All texts are 8-bit (the renderer's input). Every text is bounded by TEX_BUFFER_SIZE: a step
// whose result would not fit fails and reports it, so nothing is ever cut silently. Every loop
// that rewrites a text is bounded too, so no input can keep the converter busy.
#pragma once

#include <string>

#include "platform/core/cstring.h"

// Size of the converter's texts: a text holds at most TEX_BUFFER_SIZE - 1 bytes.
constexpr size_t TEX_BUFFER_SIZE = 8192;
// Size of one argument of a call (the engine's expression buffer).
constexpr size_t TEX_ARGUMENT_SIZE = 1024;

// The size words of the formula view, indexed by the frame's formula size 0..7.
constexpr int FORMULA_SIZE_COUNT = 8;
extern const char* const g_FormulaSizeWords[FORMULA_SIZE_COUNT];
// The size word of an index; indexes outside 0..7 are clamped into it.
const char* FormulaSizeWord(int index);

// ---- The rewriting steps; each works in place and answers false when the result would not fit
// (the text is then left as it was before the step) ----

// Every "^" becomes "{" base "}^{" exponent "}"; the exponent is passed through TexWrapFractions.
bool TexWrapPowers(std::string& text);
// Every "/" becomes "\frac{" numerator "}{" denominator "}".
bool TexWrapFractions(std::string& text);
// Fractions, then the special-function calls, then the slot references.
bool ExpressionToTex(std::string& text);
// The TeX of special function `index` (of g_SpecialFunctionNames) with its argument list; false
// for a function that has no TeX form, arguments that do not fit it, or a result too long.
bool FunctionToTex(int index, const std::string& arguments, std::string& out);
// The TeX of a value slot: a real number ("%.4lf" without trailing zeros), a matrix, or a complex
// number. False when it would not fit.
bool VariableToTex(int slot, std::string& out);
// Every "(" and ")" not directly preceded by "t" becomes "\left( " and " \right)".
bool TexWrapParentheses(std::string& text);
// Numbers with an exponent ("2E-3", "2E+3", "2E3"): the first step marks them so that the other
// steps take each as one operand; the second writes them as mantissa \times10^{exponent}, in
// brackets as the base of a power. The second answers false when the result would not fit.
void TexMarkExponentNumbers(std::string& text);
bool TexWriteExponentNumbers(std::string& text);

// ---- 8-bit argument and name scanners (twins of the engine's wide ones) ----

// From `position` to the first "(", then to its matching ")": `out` holds what lies between and
// `position` ends after the ")". No "(" at all: true with an empty `out` and `position` at the
// end. False when the text ends before the parentheses balance or the argument is too long.
bool ExtractParenthesizedA(const std::string& text, std::string& out, size_t& position);
// The text from `position` to the next "," at depth 0 (or the end); `position` moves past the
// comma. False at the end of the text or for an empty argument.
bool NextArgumentA(const std::string& text, std::string& out, size_t& position);
// The first slot of g_VariableNames, in table order, written as "[" name "]" at or after
// `position` (left where the "[" stands); -1 when none.
int FindVariableNameA(const std::string& text, size_t& position);
// The first special-function name, in table order, at or after `position` (left where it
// begins), not directly after a backslash; "N", "min", "max", "median" and "md" are never
// converted and so never found, and "sum" followed by "_" is skipped. -1 when none.
int FindSpecialFunctionA(const std::string& text, size_t& position);

// ---- What the frame calls ----

// The display's line in engine syntax turned to the TeX text of the view (before the size word
// and the parenthesis wrapping). Characters outside ASCII become TeX names (Greek small letters)
// or "?"; a backslash typed into the line is never passed on as a TeX command. False when the
// line is empty or the TeX text would reach TEX_BUFFER_SIZE (the frame then shows "Overlength
// string").
bool EngineTextToTex(const CString& engineText, std::string& tex);
// The renderer's input: size word, a blank, the TeX text, with the parentheses wrapped. False
// when it would not fit.
bool BuildRendererInput(const std::string& tex, int sizeIndex, std::string& input);
