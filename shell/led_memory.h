// The display's memories keep values, never the text a display showed: M takes the value shown
// whole (real or complex, as many digits as it holds), and R gives it back in whatever input mode,
// base and output convention it is pressed. In "led.dat" a memory is a text; this is its one
// writer and its one reader.
#pragma once

#include <optional>

#include "engine/engine.h"
#include "platform/core/cstring.h"

// One memory: empty, or the value stored.
using MEMORY_VALUE = std::optional<COMPLEX_STRUCT>;

// The decimal text of a value that reads back as exactly that value: each part in the fewest
// digits that do, in powers of ten as the EXP key types them where the display shows a value so
// ("1.4285714285714286exp-6"), an imaginary part with its sign and "i" ("3+2i", "-0.5i"). Engine
// signs ("-") and "." as the point; 0 is "0", never "-0".
CString ExactValueText(const COMPLEX_STRUCT& value);

// The text of a memory in "led.dat": the exact value text; empty for an empty memory.
CString MemoryFileText(const MEMORY_VALUE& memory);
// A memory text of "led.dat" (empty: an empty memory). A decimal number, complex or not, reads as
// the number it spells: this version's texts, and the display texts older versions kept (the
// exponent as "exp", "exp-" or "exp(-...)", the comma glyph as a European point, the display's
// minus, blanks of a scientific complex result). Anything else (older versions kept the digits
// of BIN, OCT and HEX) is read as the line it is, in `radix` (2, 8, 10 or 16); a text that gives
// no scalar value is an empty memory.
MEMORY_VALUE ReadMemoryFileText(const CString& text, int radix);
