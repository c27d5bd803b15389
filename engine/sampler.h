// Inside the engine: the compiled form behind EvaluateAtX (numeric_sampler.cpp), for the engine's
// own repeated evaluations of one text.
#pragma once

#include "engine/engine.h"

// The value of `text` with g_BoundVariable = x over its compiled form, kept between calls as
// EvaluateAtX keeps it: what EvaluateComplex of the text with that bound name and radix 10 gives,
// bit for bit, with the same error, last operator and last operand. False, with g_ErrorCode set,
// on failure, and at once while it is set.
bool EvaluateCompiledAt(double x, const wchar_t* text, COMPLEX_STRUCT* value);
