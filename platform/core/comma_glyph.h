// The comma of numbers in the program's texts.
#pragma once

// U+00B8 stands for the comma inside number texts: the digit-group mark of "United States" and the
// decimal mark of "European" are stored as it, so that a typed "," stays the argument separator
// of expressions. The fonts draw it as the comma it stands for.
constexpr wchar_t GLYPH_COMMA = 0x00B8;
