// Inside the engine: the compiled form behind EvaluateAtX (numeric_sampler.cpp), for the engine's
// own repeated evaluations of one text.
#pragma once

#include <vector>

#include "engine/engine.h"
#include "engine/sampler_steps.h"

// The value of `text` with g_BoundVariable = x over its compiled form, kept between calls as
// EvaluateAtX keeps it: what EvaluateComplex of the text with that bound name and radix 10 gives,
// bit for bit, with the same error, last operator and last operand. False, with g_ErrorCode set,
// on failure, and at once while it is set.
bool EvaluateCompiledAt(double x, const wchar_t* text, COMPLEX_STRUCT* value);
// The same, with the compiled form kept by the text itself rather than by the pointer that
// g_BoundExpression holds: a text is compiled again whenever it, or the bound name, differs from
// the one compiled last, wherever it lives. For the numerical methods, whose texts come and go
// in buffers that may reuse an address.
bool EvaluateTextAt(double x, const wchar_t* text, COMPLEX_STRUCT* value);
// The flat steps of the text compiled last, once a run of it has gone through without an error
// (see CompiledFormula); null before that. Valid until the next text is compiled.
const std::vector<SamplerStep>* CompiledFlatSteps();
