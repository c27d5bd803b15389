// One input as an expression typed on the calculator: its first five bytes choose the calculator
// mode, the number base, the angle unit, the word size and the number format (a digit '0' picks
// the start value of each: arithmetic, DEC, DEG, 32 bits, NORM), the rest is the display line
// (UTF-8), and the main frame evaluates it as "=" does: macro expansion, display glyphs to engine
// syntax, the engine, the result formatted onto the display, which is painted.
//
// The program runs for the whole process (starting it for every input would take longer than the
// evaluation). What an evaluation reads besides its text is set before each one, so that a result
// never depends on earlier inputs: the value slots (the answer 0, matrices VA to VD of a few
// shapes, the statistics list) and the display's indicators.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/core/cstring.h"

namespace fuzz {

// `accept` sees the line in engine syntax and may refuse it (nothing is evaluated then).
void EvaluateTypedExpression(const std::uint8_t* data, std::size_t size, bool (*accept)(const CString& engineText));

// Whether the engine text calls a numerical method (integration, derivative, root, sum, product),
// whose nested calls are the one place where an expression's work is not bounded by its length.
bool CallsNumericalMethod(const CString& engineText);

}  // namespace fuzz
