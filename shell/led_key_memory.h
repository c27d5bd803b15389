// The memories of the key-driven input: what M keeps of a value and what R reads back.
#pragma once

#include "engine/engine.h"
#include "platform/core/cstring.h"

// The text a memory keeps of a value shown in radix 2, 8, 10 or 16. In DEC it holds the value
// whole (the display rounds it): the fewest digits that read back as the same number, written in
// powers of ten as "exp" where the display shows such values so (as a result stored by the
// typed-line mode reads). In the other bases it is `shownDigits`, the word's digits shown.
CString KeyMemoryText(double value, int radix, const CString& shownDigits);
// The value of a memory text in radix 2, 8, 10 or 16: a decimal number (also written with "exp")
// read exactly, else the text evaluated as an expression. False when it is no scalar value.
bool ReadKeyMemory(const CString& text, int radix, COMPLEX_STRUCT* value);
