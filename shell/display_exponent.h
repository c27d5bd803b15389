// The exponent entry of the display line: a number, "exp" (the EXP key), then the exponent with
// its sign typed after EXP ("2exp3", "1.5exp−7"). As scientific notation everywhere, the entry is
// one operand: 1÷2exp3 divides by 2000, 2exp3^2 squares 2000.
//
// Lines written before the exponent took its sign bare keep reading: the memories and the
// constants page put the exponent in brackets ("6.62607015exp(−34)"), and a bracketed whole
// exponent is the same entry.
#pragma once

#include <string>

#include "platform/core/cstring.h"

// The exponent key's token.
constexpr wchar_t DISPLAY_EXPONENT_KEY[] = L"exp";

// Rewrites every "exp" of a line whose operator glyphs are already engine signs ("-", "*"):
// - a whole exponent, bare or bracketed, makes one engine number: mantissa "E" exponent
//   ("2E3", "6.62607015E-34"), exactly the number the digits spell;
// - a bracketed expression or a fractional exponent makes one bracketed power of ten:
//   "(2*10^(1+2))", "(2*10^(3.5))";
// - anything else after "exp" is taken as a factor ten to the power of what follows ("*10^").
// Without digits before "exp" the mantissa is 1, a factor of what stands before it; so is an entry
// right after another one ("2exp3exp2" is 2E3*1E2).
void RewriteExponentEntries(std::wstring& text);

// Whether a display text is one unsigned number: digits and decimal marks, optionally with an
// exponent entry whose exponent is whole (bare or bracketed, with or without its sign).
bool IsOneUnsignedNumber(const CString& displayText);
