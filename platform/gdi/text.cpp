#include "platform/gdi/dc.h"
#include "platform/gdi/font.h"
#include "platform/gdi/gdi.h"

HFONT CreateFontIndirect(const LOGFONT*) { return nullptr; }
HFONT CreateFont(int, int, int, int, int, DWORD, DWORD, DWORD, DWORD, DWORD, DWORD, DWORD, DWORD,
                 LPCWSTR) {
  return nullptr;
}
int DrawText(HDC, LPCWSTR, int, RECT*, UINT) { return 0; }
BOOL ExtTextOut(HDC, int, int, UINT, const RECT*, LPCWSTR, UINT, const int*) { return FALSE; }
BOOL GetTextExtentPoint32(HDC, LPCWSTR, int, SIZE*) { return FALSE; }
BOOL GetTextExtentExPoint(HDC, LPCWSTR, int, int, int*, int*, SIZE*) { return FALSE; }
BOOL GetTextMetrics(HDC, TEXTMETRIC*) { return FALSE; }
int AddFontResource(LPCWSTR) { return 0; }
namespace gdi {
std::string FontFilePath(HFONT) { return {}; }
std::string FontFileForChar(HFONT, wchar_t) { return {}; }
}  // namespace gdi
