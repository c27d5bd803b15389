// Inside the engine: the steps both key-driven evaluators (immediate execution and RPN) share.
// Callers outside engine/ use CKeyEvaluator of engine/engine.h.
#pragma once

#include "engine/engine.h"
#include "engine/tokens.h"

// Pushes a new operand; a full stack refuses it with -7 and returns false.
bool PushKeyOperand(CKeyEvaluator& evaluator, COMPLEX_STRUCT value);
// Ends the number being typed: immediate execution keeps it as a finished entry, RPN as a
// finished top (the next digit starts a number above it).
void EndTyping(CKeyEvaluator& evaluator, bool rpn);

// The two-operand keys.
bool IsKeyBinaryOperator(const wchar_t* token);
// Applies the scalar handler of a binary operator to the two top operands (no frame); records the
// name as the last operator found. False when the name has no handler.
bool ApplyKeyOperator(CKeyEvaluator& evaluator, const wchar_t* name);

// A one-operand key's value for x. `left`, when given, is the operand a percent is taken of. False
// when the key has no handler here (nothing changes) or it fails (g_ErrorCode says why).
bool ComputeOneOperandKey(const wchar_t* token, COMPLEX_STRUCT x, const COMPLEX_STRUCT* left,
                          COMPLEX_STRUCT* result);

// The controls of the entry, which both evaluators treat alike apart from where a finished value
// goes: "..", the sign change, "PI", the clear key, "Pop" and "DeleteDigit". Returns true when
// `token` was one of them, with *shown the value to show.
bool HandleEntryControl(CKeyEvaluator& evaluator, const wchar_t* token, bool rpn, COMPLEX_STRUCT* shown);
// Number entry for every token no other rule takes: a digit extends the number being typed, or a
// digit or number text starts a new one. Returns the value to show.
COMPLEX_STRUCT EnterKeyNumber(CKeyEvaluator& evaluator, const wchar_t* token, int radixCode);
