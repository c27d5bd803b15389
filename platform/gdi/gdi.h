// Drawing: device contexts, bitmaps, pens, brushes, fonts, clipping, block transfers and text.
//
// The phone's drawing interface as the program's code calls it. All pixels are 24-bit colour;
// colours are COLORREF 0x00BBGGRR. Coordinates are a context's own (a window context's (0, 0) is
// its client origin). Rectangles are half-open: right and bottom are outside. Functions refuse
// handles that are not live objects of the right kind (FALSE / null / 0 result) instead of
// touching memory through them.
#pragma once

#include <string>

#include "platform/core/types.h"
#include "platform/gdi/region.h"

// ---- Records ---------------------------------------------------------------------------------

constexpr int LF_FACESIZE = 32;

// Font request. lfHeight > 0 asks for that cell height (ascent + descent) in pixels, < 0 for that
// character (em) height, 0 for the default size. lfWeight 700 and above selects the bold face.
struct LOGFONT {
  LONG lfHeight;
  LONG lfWidth;
  LONG lfEscapement;
  LONG lfOrientation;
  LONG lfWeight;
  BYTE lfItalic;
  BYTE lfUnderline;
  BYTE lfStrikeOut;
  BYTE lfCharSet;
  BYTE lfOutPrecision;
  BYTE lfClipPrecision;
  BYTE lfQuality;
  BYTE lfPitchAndFamily;
  WCHAR lfFaceName[LF_FACESIZE];
};
using LOGFONTW = LOGFONT;

struct TEXTMETRIC {
  LONG tmHeight;  // ascent + descent: the height of a text line
  LONG tmAscent;
  LONG tmDescent;
  LONG tmInternalLeading;
  LONG tmExternalLeading;
  LONG tmAveCharWidth;
  LONG tmMaxCharWidth;
  LONG tmWeight;
  LONG tmOverhang;
  LONG tmDigitizedAspectX;
  LONG tmDigitizedAspectY;
  WCHAR tmFirstChar;
  WCHAR tmLastChar;
  WCHAR tmDefaultChar;
  WCHAR tmBreakChar;
  BYTE tmItalic;
  BYTE tmUnderlined;
  BYTE tmStruckOut;
  BYTE tmPitchAndFamily;
  BYTE tmCharSet;
};
using TEXTMETRICW = TEXTMETRIC;

// Header of a device-independent bitmap (40 bytes). biHeight > 0: rows stored bottom-up.
struct BITMAPINFOHEADER {
  DWORD biSize;
  LONG biWidth;
  LONG biHeight;
  WORD biPlanes;
  WORD biBitCount;
  DWORD biCompression;
  DWORD biSizeImage;
  LONG biXPelsPerMeter;
  LONG biYPelsPerMeter;
  DWORD biClrUsed;
  DWORD biClrImportant;
};
static_assert(sizeof(BITMAPINFOHEADER) == 40);

struct RGBQUAD {
  BYTE rgbBlue;
  BYTE rgbGreen;
  BYTE rgbRed;
  BYTE rgbReserved;
};

struct BITMAPINFO {
  BITMAPINFOHEADER bmiHeader;
  RGBQUAD bmiColors[1];
};

// What GetObject reports of a bitmap.
struct BITMAP {
  LONG bmType;
  LONG bmWidth;
  LONG bmHeight;
  LONG bmWidthBytes;  // bytes per stored row (a multiple of 4)
  WORD bmPlanes;
  WORD bmBitsPixel;
  LPVOID bmBits;  // pixel memory of a DIB section; null for other bitmaps
};

// ---- Constants -------------------------------------------------------------------------------

constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

// GetStockObject
constexpr int WHITE_BRUSH = 0;
constexpr int LTGRAY_BRUSH = 1;
constexpr int GRAY_BRUSH = 2;
constexpr int DKGRAY_BRUSH = 3;
constexpr int BLACK_BRUSH = 4;
constexpr int NULL_BRUSH = 5;
constexpr int HOLLOW_BRUSH = NULL_BRUSH;
constexpr int WHITE_PEN = 6;
constexpr int BLACK_PEN = 7;
constexpr int NULL_PEN = 8;
constexpr int SYSTEM_FONT = 13;
constexpr int DEFAULT_GUI_FONT = 17;

// Pen styles
constexpr int PS_SOLID = 0;
constexpr int PS_DASH = 1;
constexpr int PS_NULL = 5;

// Background modes
constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;

// Raster operations of BitBlt/StretchBlt/PatBlt (D destination, S source, P brush).
constexpr DWORD SRCCOPY = 0x00CC0020;      // S
constexpr DWORD SRCPAINT = 0x00EE0086;     // S | D
constexpr DWORD SRCAND = 0x008800C6;       // S & D
constexpr DWORD SRCINVERT = 0x00660046;    // S ^ D
constexpr DWORD SRCERASE = 0x00440328;     // S & ~D
constexpr DWORD NOTSRCCOPY = 0x00330008;   // ~S
constexpr DWORD NOTSRCERASE = 0x001100A6;  // ~(S | D)
constexpr DWORD MERGECOPY = 0x00C000CA;    // P & S
constexpr DWORD MERGEPAINT = 0x00BB0226;   // ~S | D
constexpr DWORD PATCOPY = 0x00F00021;      // P
constexpr DWORD PATPAINT = 0x00FB0A09;     // P | ~S | D
constexpr DWORD PATINVERT = 0x005A0049;    // P ^ D
constexpr DWORD DSTINVERT = 0x00550009;    // ~D
constexpr DWORD BLACKNESS = 0x00000042;
constexpr DWORD WHITENESS = 0x00FF0062;

// CreateDIBSection
constexpr DWORD BI_RGB = 0;
constexpr UINT DIB_RGB_COLORS = 0;
constexpr UINT DIB_PAL_COLORS = 1;

// Font weights, qualities, character sets, pitch and family
constexpr LONG FW_DONTCARE = 0;
constexpr LONG FW_THIN = 100;
constexpr LONG FW_LIGHT = 300;
constexpr LONG FW_NORMAL = 400;
constexpr LONG FW_MEDIUM = 500;
constexpr LONG FW_SEMIBOLD = 600;
constexpr LONG FW_BOLD = 700;
constexpr LONG FW_HEAVY = 900;
constexpr BYTE DEFAULT_QUALITY = 0;
constexpr BYTE DRAFT_QUALITY = 1;
constexpr BYTE PROOF_QUALITY = 2;
constexpr BYTE NONANTIALIASED_QUALITY = 3;  // one-bit glyphs
constexpr BYTE ANTIALIASED_QUALITY = 4;
constexpr BYTE CLEARTYPE_QUALITY = 5;  // drawn with grey-level smoothing here
constexpr BYTE ANSI_CHARSET = 0;
constexpr BYTE DEFAULT_CHARSET = 1;
constexpr BYTE OUT_DEFAULT_PRECIS = 0;
constexpr BYTE CLIP_DEFAULT_PRECIS = 0;
constexpr BYTE DEFAULT_PITCH = 0;
constexpr BYTE FIXED_PITCH = 1;
constexpr BYTE VARIABLE_PITCH = 2;
constexpr BYTE FF_DONTCARE = 0x00;
constexpr BYTE FF_ROMAN = 0x10;
constexpr BYTE FF_SWISS = 0x20;
constexpr BYTE FF_MODERN = 0x30;

// DrawText formats
constexpr UINT DT_TOP = 0x0000;
constexpr UINT DT_LEFT = 0x0000;
constexpr UINT DT_CENTER = 0x0001;
constexpr UINT DT_RIGHT = 0x0002;
constexpr UINT DT_VCENTER = 0x0004;  // only together with DT_SINGLELINE
constexpr UINT DT_BOTTOM = 0x0008;   // only together with DT_SINGLELINE
constexpr UINT DT_WORDBREAK = 0x0010;
constexpr UINT DT_SINGLELINE = 0x0020;
constexpr UINT DT_EXPANDTABS = 0x0040;
constexpr UINT DT_NOCLIP = 0x0100;
constexpr UINT DT_CALCRECT = 0x0400;
constexpr UINT DT_NOPREFIX = 0x0800;

// ExtTextOut options
constexpr UINT ETO_OPAQUE = 0x0002;
constexpr UINT ETO_CLIPPED = 0x0004;

// ---- Device contexts and objects -------------------------------------------------------------

// A memory context holding a 1 x 1 bitmap until another is selected; hdc is only a hint (every
// context here is 24-bit colour). Window contexts come from the window manager.
HDC CreateCompatibleDC(HDC hdc);
// Frees any context (memory or window); the objects selected into it become deletable.
BOOL DeleteDC(HDC hdc);
// Selects a pen, brush, font or bitmap and returns the previous one of that kind (null on
// failure). A bitmap goes only into a memory context and into one context at a time. Selecting a
// region acts as SelectClipRgn and returns the region kind.
HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object);
// Deletes a pen, brush, font, bitmap or region; the handle is dead from then on. An object still
// selected into a context stays usable by that context until it is deselected or the context is
// deleted, and is freed then. FALSE for a bad handle; stock objects answer TRUE and stay.
BOOL DeleteObject(HGDIOBJ object);
// A shared stock object (the *_BRUSH, *_PEN and *_FONT constants above); null for other numbers.
HGDIOBJ GetStockObject(int which);
// Copies a BITMAP (bitmaps) or LOGFONT (fonts) into *out when size allows; returns bytes written
// (0 on failure). With out null returns the size needed.
int GetObject(HGDIOBJ object, int size, LPVOID out);
inline int GetObjectW(HGDIOBJ object, int size, LPVOID out) { return GetObject(object, size, out); }

// A width x height colour bitmap (black); a side of 0 gives 1 x 1 pixel; null if too large.
HBITMAP CreateCompatibleBitmap(HDC hdc, int width, int height);
// A 24-bit device-independent bitmap whose pixel memory the program addresses directly through
// *bits: 3 bytes a pixel (blue, green, red), rows of ((width x 3 + 3) & ~3) bytes, bottom row
// first when biHeight > 0 (top row first when negative). Only 24 bits a pixel and BI_RGB are
// made; anything else answers null with *bits null. The memory lives as long as the bitmap.
HBITMAP CreateDIBSection(HDC hdc, const BITMAPINFO* info, UINT usage, void** bits, HANDLE section,
                         DWORD offset);

HPEN CreatePen(int style, int width, COLORREF color);  // PS_SOLID, PS_DASH, PS_NULL
HBRUSH CreateSolidBrush(COLORREF color);

// Text state of a context; each setter returns the previous value (CLR_INVALID / 0 for a bad hdc).
COLORREF SetTextColor(HDC hdc, COLORREF color);
COLORREF GetTextColor(HDC hdc);
COLORREF SetBkColor(HDC hdc, COLORREF color);
COLORREF GetBkColor(HDC hdc);
int SetBkMode(HDC hdc, int mode);  // TRANSPARENT or OPAQUE
int GetBkMode(HDC hdc);

// ---- Clipping ----------------------------------------------------------------------------------

// Limits drawing to a copy of rgn (context coordinates); null rgn removes the program's limit.
// Returns the kind of the resulting clip region.
int SelectClipRgn(HDC hdc, HRGN rgn);
// Narrows the clip to the given rectangle / takes it out of the clip. Return the kind.
int IntersectClipRect(HDC hdc, int left, int top, int right, int bottom);
int ExcludeClipRect(HDC hdc, int left, int top, int right, int bottom);
// Bounding box of what the context may draw on; returns its kind.
int GetClipBox(HDC hdc, RECT* rect);

// ---- Rectangles, lines, pixels -----------------------------------------------------------------

// Fills left..right-1 x top..bottom-1 with the brush (the current brush is not used).
int FillRect(HDC hdc, const RECT* rect, HBRUSH brush);
// A one-pixel border just inside the rectangle, painted with the brush.
int FrameRect(HDC hdc, const RECT* rect, HBRUSH brush);
// Outline with the current pen inside left..right-1 x top..bottom-1, interior with the current
// brush.
BOOL Rectangle(HDC hdc, int left, int top, int right, int bottom);
// Sets the current position (the old one into *previous when given).
BOOL MoveToEx(HDC hdc, int x, int y, POINT* previous);
// Draws with the current pen from the current position up to, not including, (x, y), which
// becomes the current position.
BOOL LineTo(HDC hdc, int x, int y);
// Lines through the points; like LineTo, the last point itself is not drawn. The current
// position does not change.
BOOL Polyline(HDC hdc, const POINT* points, int count);
// Returns the colour set, or CLR_INVALID when (x, y) is clipped away.
COLORREF SetPixel(HDC hdc, int x, int y, COLORREF color);
// The colour at (x, y), or CLR_INVALID outside the context's pixels or its clip.
COLORREF GetPixel(HDC hdc, int x, int y);

// ---- Block transfers ---------------------------------------------------------------------------

// Combines the source rectangle with the destination by the raster operation (any of the
// three-operand codes, the brush being the destination's current brush). src may be null for
// operations that do not read the source. Source pixels outside the source are not copied.
BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC src, int srcX, int srcY, DWORD rop);
// As BitBlt, scaling srcWidth x srcHeight to width x height (nearest pixel); negative sizes
// mirror.
BOOL StretchBlt(HDC dest, int x, int y, int width, int height, HDC src, int srcX, int srcY,
                int srcWidth, int srcHeight, DWORD rop);
// Fills the rectangle by a raster operation that uses only the brush and the destination.
BOOL PatBlt(HDC dest, int x, int y, int width, int height, DWORD rop);
// Copies (scaling when the sizes differ) every source pixel whose colour is not `transparent`.
// The source is a context or a bitmap handle.
BOOL TransparentImage(HDC dest, LONG x, LONG y, LONG width, LONG height, HANDLE src, LONG srcX,
                      LONG srcY, LONG srcWidth, LONG srcHeight, COLORREF transparent);

// ---- Fonts and text ----------------------------------------------------------------------------

// A font matched by face name (fontconfig; "Tahoma" finds the metric-compatible Tahoma, an unknown
// face falls back to DejaVu Sans), weight and height. Characters the face lacks are drawn from
// DejaVu Sans. Quality NONANTIALIASED_QUALITY draws one-bit glyphs, others grey-level smoothed.
HFONT CreateFontIndirect(const LOGFONT* logfont);
inline HFONT CreateFontIndirectW(const LOGFONT* logfont) { return CreateFontIndirect(logfont); }
HFONT CreateFont(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                 DWORD underline, DWORD strikeOut, DWORD charSet, DWORD outPrecision,
                 DWORD clipPrecision, DWORD quality, DWORD pitchAndFamily, LPCWSTR face);
inline HFONT CreateFontW(int height, int width, int escapement, int orientation, int weight,
                         DWORD italic, DWORD underline, DWORD strikeOut, DWORD charSet,
                         DWORD outPrecision, DWORD clipPrecision, DWORD quality,
                         DWORD pitchAndFamily, LPCWSTR face) {
  return CreateFont(height, width, escapement, orientation, weight, italic, underline, strikeOut,
                    charSet, outPrecision, clipPrecision, quality, pitchAndFamily, face);
}

// Draws text (count -1: up to the terminator) in the rectangle with the context's font, text
// colour and background mode. Horizontal: DT_LEFT/DT_CENTER/DT_RIGHT. Vertical: DT_TOP, or with
// DT_SINGLELINE also DT_VCENTER/DT_BOTTOM. Without DT_SINGLELINE, "\n" (and "\r\n") break lines
// and DT_WORDBREAK wraps words at the rectangle's width. Without DT_NOPREFIX "&x" underlines x
// and "&&" draws "&". Output is clipped to the rectangle unless DT_NOCLIP. DT_CALCRECT draws
// nothing and sets the rectangle's right and bottom to fit the text. Returns the text height.
int DrawText(HDC hdc, LPCWSTR text, int count, RECT* rect, UINT format);
inline int DrawTextW(HDC hdc, LPCWSTR text, int count, RECT* rect, UINT format) {
  return DrawText(hdc, text, count, rect, format);
}
// Draws count characters with the line's top-left at (x, y). ETO_OPAQUE fills rect with the
// background colour first; ETO_CLIPPED clips to rect. dx (optional) gives each character's
// advance in place of the font's.
BOOL ExtTextOut(HDC hdc, int x, int y, UINT options, const RECT* rect, LPCWSTR text, UINT count,
                const int* dx);
inline BOOL ExtTextOutW(HDC hdc, int x, int y, UINT options, const RECT* rect, LPCWSTR text,
                        UINT count, const int* dx) {
  return ExtTextOut(hdc, x, y, options, rect, text, count, dx);
}
// Width (sum of the characters' advances) and height (tmHeight) of count characters.
BOOL GetTextExtentPoint32(HDC hdc, LPCWSTR text, int count, SIZE* size);
inline BOOL GetTextExtentPoint32W(HDC hdc, LPCWSTR text, int count, SIZE* size) {
  return GetTextExtentPoint32(hdc, text, count, size);
}
// As GetTextExtentPoint32; also *fit (when given) = how many leading characters fit in
// maxExtent, and dx[i] (when given, count entries) = width of the first i + 1 characters.
BOOL GetTextExtentExPoint(HDC hdc, LPCWSTR text, int count, int maxExtent, int* fit, int* dx,
                          SIZE* size);
inline BOOL GetTextExtentExPointW(HDC hdc, LPCWSTR text, int count, int maxExtent, int* fit,
                                  int* dx, SIZE* size) {
  return GetTextExtentExPoint(hdc, text, count, maxExtent, fit, dx, size);
}
BOOL GetTextMetrics(HDC hdc, TEXTMETRIC* metrics);
inline BOOL GetTextMetricsW(HDC hdc, TEXTMETRIC* metrics) { return GetTextMetrics(hdc, metrics); }
// Makes the faces of a font file (a '/' or '\' path) available to CreateFont by their family
// names. Returns the number of faces added, 0 when the file is not a font.
int AddFontResource(LPCWSTR path);
inline int AddFontResourceW(LPCWSTR path) { return AddFontResource(path); }

namespace gdi {
// The font file a font was matched to (empty for a bad handle); lets tests pin the face.
std::string FontFilePath(HFONT font);
// The font file whose glyph draws character ch in this font (the face's own, or the fallback's).
std::string FontFileForChar(HFONT font, wchar_t ch);
}  // namespace gdi
