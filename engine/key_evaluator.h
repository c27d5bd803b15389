// Inside the engine: the state and the shared steps of the two key-driven evaluators (immediate
// execution and RPN). Callers outside engine/ use engine/engine.h.
#pragma once

#include "engine/engine.h"
#include "engine/tokens.h"

// Pending operators and "(" of the immediate-execution evaluator; the head is the most recent.
extern TOKEN_NODE_STRUCT* g_KeyOperatorList;

// The entry on top of the operand stack, or 0 when it is empty.
COMPLEX_STRUCT KeyTopValue();
// Pushes a new entry; a full stack refuses it with -7 and returns false.
bool PushKeyOperand(COMPLEX_STRUCT value);

// The two-operand keys and the keys applied at once to the top entry.
bool IsKeyBinaryOperator(const wchar_t* token);
bool IsKeyUnaryOperator(const wchar_t* token);
// Applies the scalar handler of `name` to the operand stack (no frame); a name without a handler
// does nothing. The lookup records the name as the last operator.
void ApplyKeyOperator(const wchar_t* name);

// The tokens both evaluators treat alike: "..", a sign change, "PI", the clear key and "Pop".
// Returns true when `token` was one of them, with *shown the value to show. `immediate` selects
// what the clear key forgets in the immediate-execution evaluator as well.
bool HandleSharedKeyToken(const wchar_t* token, bool immediate, COMPLEX_STRUCT* shown);
// Number entry for every token no other rule takes: a digit extends the entry being typed, or a
// number text starts a new one. Returns the value to show.
COMPLEX_STRUCT EnterKeyNumber(const wchar_t* token, int radixCode);
