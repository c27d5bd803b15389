// Block transfers: BitBlt, StretchBlt, PatBlt and the colour-keyed TransparentImage.
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/gdi/dc.h"
#include "platform/gdi/gdi.h"

namespace gdi {
namespace {

// The three-operand code of a raster operation: bit (P<<2 | S<<1 | D) of the byte is the result
// for those operand bits.
BYTE RopCode(DWORD rop) { return static_cast<BYTE>((rop >> 16) & 0xFF); }
bool RopUsesSource(BYTE code) { return ((code >> 2) & 0x33) != (code & 0x33); }
bool RopUsesPattern(BYTE code) { return ((code >> 4) & 0x0F) != (code & 0x0F); }

BYTE ApplyRop(BYTE code, BYTE p, BYTE s, BYTE d) {
  BYTE result = 0;
  for (int i = 0; i < 8; ++i) {
    if (((code >> i) & 1) == 0) continue;
    const BYTE pp = (i & 4) ? p : static_cast<BYTE>(~p);
    const BYTE ss = (i & 2) ? s : static_cast<BYTE>(~s);
    const BYTE dd = (i & 1) ? d : static_cast<BYTE>(~d);
    result = static_cast<BYTE>(result | (pp & ss & dd));
  }
  return result;
}

// A readable source: pixels plus the offset of the source's (0, 0) in them. When the source is
// also the destination, the pixels are read from a snapshot so overlapping copies stay right.
struct Source {
  const PixelBuffer* pixels = nullptr;
  POINT origin{0, 0};
  PixelBuffer snapshot;

  bool Read(LONG x, LONG y, const BYTE*& out) const {
    const LONG px = x + origin.x, py = y + origin.y;
    if (!pixels->Inside(px, py)) return false;
    out = pixels->Row(py) + px * 3;
    return true;
  }
};

bool OpenSource(HANDLE handle, const PixelBuffer* dest, Source& source) {
  if (DeviceContext* dc = LookupAs<DeviceContext>(handle)) {
    source.pixels = dc->Target();
    source.origin = dc->origin;
  } else if (BitmapObject* b = LookupAs<BitmapObject>(handle)) {
    source.pixels = b->pixels.Empty() ? nullptr : &b->pixels;
  }
  if (source.pixels == nullptr) return false;
  if (source.pixels == dest) {
    source.snapshot = *source.pixels;
    source.pixels = &source.snapshot;
  }
  return true;
}

// Maps destination offset i (0..dstLen-1) to a source offset by nearest pixel centre.
LONG Scale(LONG i, LONG dstLen, LONG srcLen, bool mirror) {
  LONG j = static_cast<LONG>((2 * static_cast<long long>(i) + 1) * srcLen / (2LL * dstLen));
  return mirror ? srcLen - 1 - j : j;
}

// A transfer of srcW x srcH source pixels onto dstW x dstH destination pixels; sizes may be
// negative (mirrored), as the phone allows.
struct Span {
  LONG dst, dstLen, src, srcLen;
  bool mirror;
};

Span MakeSpan(LONG dst, LONG dstLen, LONG src, LONG srcLen) {
  bool mirror = false;
  if (dstLen < 0) {
    dst += dstLen;
    dstLen = -dstLen;
    mirror = !mirror;
  }
  if (srcLen < 0) {
    src += srcLen;
    srcLen = -srcLen;
    mirror = !mirror;
  }
  return Span{dst, dstLen, src, srcLen, mirror};
}

// Runs `pixel(dest bytes, source bytes or null)` over every visible destination pixel.
template <class F>
bool Transfer(DeviceContext& dc, const Span& sx, const Span& sy, const Source* source, F pixel) {
  PixelBuffer* target = dc.Target();
  if (target == nullptr) return true;  // nothing to draw on is not a failure
  if (sx.dstLen == 0 || sy.dstLen == 0) return true;
  if (source != nullptr && (sx.srcLen == 0 || sy.srcLen == 0)) return true;
  const RECT area{sx.dst, sy.dst, sx.dst + sx.dstLen, sy.dst + sy.dstLen};
  const Region visible = dc.Visible();
  for (const RECT& v : visible.Rects()) {
    const RECT part = RectIntersection(v, area);
    if (RectEmpty(part)) continue;
    for (LONG y = part.top; y < part.bottom; ++y) {
      BYTE* d = target->Row(y + dc.origin.y) + (part.left + dc.origin.x) * 3;
      const LONG srcY = source != nullptr
                            ? sy.src + Scale(y - sy.dst, sy.dstLen, sy.srcLen, sy.mirror)
                            : 0;
      for (LONG x = part.left; x < part.right; ++x, d += 3) {
        const BYTE* s = nullptr;
        if (source != nullptr) {
          const LONG srcX = sx.src + Scale(x - sx.dst, sx.dstLen, sx.srcLen, sx.mirror);
          if (!source->Read(srcX, srcY, s)) continue;  // outside the source: left as it was
        }
        pixel(d, s);
      }
    }
  }
  return true;
}

bool RasterTransfer(HDC hdcDest, const Span& sx, const Span& sy, HDC hdcSrc, DWORD rop) {
  DeviceContext* dc = LookupDC(hdcDest);
  if (dc == nullptr) return false;
  const BYTE code = RopCode(rop);
  Source source;
  const bool usesSource = RopUsesSource(code);
  if (usesSource && !OpenSource(hdcSrc, dc->Target(), source)) return false;
  const COLORREF pattern = dc->brush->color;
  if (RopUsesPattern(code) && dc->brush->hollow) return true;
  const BYTE pat[3] = {GetBValue(pattern), GetGValue(pattern), GetRValue(pattern)};
  const Source* src = usesSource ? &source : nullptr;
  if (code == RopCode(SRCCOPY)) {
    return Transfer(*dc, sx, sy, src, [](BYTE* d, const BYTE* s) { std::memcpy(d, s, 3); });
  }
  return Transfer(*dc, sx, sy, src, [&](BYTE* d, const BYTE* s) {
    for (int c = 0; c < 3; ++c) d[c] = ApplyRop(code, pat[c], s != nullptr ? s[c] : 0, d[c]);
  });
}

}  // namespace
}  // namespace gdi

BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC src, int srcX, int srcY,
            DWORD rop) {
  if (width < 0 || height < 0) return FALSE;
  return gdi::RasterTransfer(dest, gdi::MakeSpan(x, width, srcX, width),
                             gdi::MakeSpan(y, height, srcY, height), src, rop)
             ? TRUE
             : FALSE;
}

BOOL StretchBlt(HDC dest, int x, int y, int width, int height, HDC src, int srcX, int srcY,
                int srcWidth, int srcHeight, DWORD rop) {
  return gdi::RasterTransfer(dest, gdi::MakeSpan(x, width, srcX, srcWidth),
                             gdi::MakeSpan(y, height, srcY, srcHeight), src, rop)
             ? TRUE
             : FALSE;
}

BOOL PatBlt(HDC dest, int x, int y, int width, int height, DWORD rop) {
  if (gdi::RopUsesSource(gdi::RopCode(rop))) return FALSE;
  return gdi::RasterTransfer(dest, gdi::MakeSpan(x, width, 0, width),
                             gdi::MakeSpan(y, height, 0, height), nullptr, rop)
             ? TRUE
             : FALSE;
}

BOOL TransparentImage(HDC dest, LONG x, LONG y, LONG width, LONG height, HANDLE src, LONG srcX,
                      LONG srcY, LONG srcWidth, LONG srcHeight, COLORREF transparent) {
  gdi::DeviceContext* dc = gdi::LookupDC(dest);
  if (dc == nullptr || width < 0 || height < 0 || srcWidth < 0 || srcHeight < 0) return FALSE;
  gdi::Source source;
  if (!gdi::OpenSource(src, dc->Target(), source)) return FALSE;
  const BYTE key[3] = {GetBValue(transparent), GetGValue(transparent), GetRValue(transparent)};
  const gdi::Span sx = gdi::MakeSpan(x, width, srcX, srcWidth);
  const gdi::Span sy = gdi::MakeSpan(y, height, srcY, srcHeight);
  gdi::Transfer(*dc, sx, sy, &source, [&](BYTE* d, const BYTE* s) {
    if (s[0] != key[0] || s[1] != key[1] || s[2] != key[2]) std::memcpy(d, s, 3);
  });
  return TRUE;
}
