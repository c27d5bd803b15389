/*
 * Finds a skin image's file through its key and reads single pixels of the decoded image.
 */
#include "common/skin_image.h"

#include "common/app_environment.h"

BOOL LoadSkinImage(CSTScreenBuffer& buffer, const wchar_t* key) {
  CString path;
  GetSkinImagePath(&path, key);
  if (path.IsEmpty()) return FALSE;
  buffer.LoadPng(path);
  return buffer.GetBitmap() != nullptr;
}

COLORREF ImagePixel(const CSTScreenBuffer& buffer, int x, int y) {
  if (!buffer.GetPixels() || x < 0 || y < 0 || x >= buffer.GetWidth() || y >= buffer.GetHeight()) return 0;
  // PixelAt counts rows from the top, as x and y do here; the bytes are blue, green, red.
  const BYTE* p = buffer.PixelAt(x, y);
  return RGB(p[2], p[1], p[0]);
}
