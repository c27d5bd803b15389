// Loading one image of the current skin by its key.
#pragma once

#include "common/screen_buffer.h"

// Decodes the skin image named by `key` into `buffer`; FALSE when the skin has no such key or the
// file cannot be decoded.
BOOL LoadSkinImage(CSTScreenBuffer& buffer, const wchar_t* key);

// The colour of a pixel of a decoded image (x, y from the top-left); 0 outside it.
COLORREF ImagePixel(const CSTScreenBuffer& buffer, int x, int y);
