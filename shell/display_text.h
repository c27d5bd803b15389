// Display text: the glyphs the expression line shows in place of engine operators, the token map
// that cuts a line into tokens, and the conversions between display text and engine syntax.
//
// A line is its display text plus its LED_TOKEN_MAP: one character '1'..'9' per token giving the
// token's length in display characters; the tokens cover the text exactly and in order. A map
// character that is not '1'..'9' reads as length 0.
#pragma once

#include "platform/core/comma_glyph.h"
#include "platform/core/cstring.h"

constexpr wchar_t GLYPH_MULTIPLY = 0x00D7;
constexpr wchar_t GLYPH_DIVIDE = 0x00F7;
constexpr wchar_t GLYPH_MINUS = 0x2212;
constexpr wchar_t GLYPH_ROOT = 0x221A;
constexpr wchar_t GLYPH_INTEGRAL = 0x222B;
constexpr wchar_t GLYPH_DERIVATIVE = 0x03B4;
constexpr wchar_t GLYPH_EVALUATE = 0x0192;
constexpr wchar_t GLYPH_PRODUCT = 0x220F;
constexpr wchar_t GLYPH_SUM = 0x2211;

// The sign key's bracket that no ")" closes, as "=" reads a line: a sign of its own (see
// WithOpenBracketsClosed). Never shown; DisplayToEvalText makes it the engine's "-".
constexpr wchar_t SIGN_KEY_MARK = 0xE000;

// A line's token map.
using LED_TOKEN_MAP = CString;
constexpr int LED_MAX_TOKEN_LENGTH = 9;

// Length of token k of a map (0 for k outside the map or a character that is not '1'..'9').
int TokenLength(const CString& tokenMap, int k);
// Where token k begins in the text: the sum of the lengths of tokens 0..k-1 (k clamped to the map).
int TokenStart(const CString& tokenMap, int k);
// Whether every map character is '1'..'9' and the lengths add up to the text's length.
bool IsTokenMapConsistent(const CString& text, const CString& tokenMap);

// Display glyphs to engine syntax: operator glyphs, exponent entries (one number each, see
// display_exponent.h: "2exp3" -> "2E3"), leading zeros of decimal marks, roots
// ("3", root sign, "(8)" -> "RT(3,8)"), the glyphs of the numerical methods and "[ans]" ->
// "[VRE]", then products of operands that meet and signs on their operands (display_operands.h:
// "2sin(30)" -> "2*sin(30)", "2*-3" -> "2*(-3)"). `out` is left untouched for an empty input.
// Decimal marks stay as they are (see CleanDecimalMarks).
void DisplayToEvalText(const CString& in, CString& out);
// The line as "=" reads it: every "(" that no ")" closes is closed at the end ("log(100" ->
// "log(100)"), but the sign key's "(-" that none closes is a sign of its own, SIGN_KEY_MARK, on
// the operand that follows it alone: "2x(-3+4" reads as 2x(-3)+4. A ")" that closes nothing is
// left for the engine to refuse.
CString WithOpenBracketsClosed(const CString& text);
// Engine decimal marks for the output convention g_OutputMode: "European" drops every "." (group
// separators), "United States" every GLYPH_COMMA; then every GLYPH_COMMA left becomes ".".
void CleanDecimalMarks(CString& text);
// Engine text to display glyphs: "*", "/", "-", "[VRE]" and the numerical methods' names become
// their glyphs, and the decimal marks follow g_OutputMode ("." for "United States",
// GLYPH_COMMA for "European"). DisplayToEvalText gives the engine text back.
CString EvalToDisplayText(const CString& engineText);

// The decimal mark and group separator of g_OutputMode for numbers shown to the user; false for
// a convention that has none.
bool ConventionMarks(wchar_t* decimalMark, wchar_t* groupSeparator);
// ApplyDigitGrouping with the marks of g_OutputMode; other conventions leave the text alone.
void GroupDigits(CString& text);
