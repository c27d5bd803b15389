/*
 * Wraps a 24-bit bottom-up DIB section whose pixel memory the code writes directly, with a memory
 * drawing context made on demand. Every Create variant and loader goes through Create, which first
 * destroys any earlier bitmap and context. The pixels are then filled from a colour, a
 * red-green-blue array, another context, or a decoded PNG. Draw and Destroy release the cached
 * context before they use or delete the bitmap.
 */
#include "common/screen_buffer.h"

#include <cstring>

#include "common/png_decoder.h"
#include "platform/gdi/gdi.h"
#include "platform/res/memory_stream.h"
#include "platform/res/resources.h"
#include "platform/user/user.h"

namespace {

// Read callback for DecodePng: source is the CxFile passed with it, and the count of one-byte
// items read is returned.
std::size_t ReadFromStream(void* source, BYTE* buffer, std::size_t size) {
  return static_cast<CxFile*>(source)->Read(buffer, 1, size);
}

}  // namespace

CSTScreenBuffer::~CSTScreenBuffer() { Destroy(); }

BOOL CSTScreenBuffer::Create(int width, int height, HDC hdc) {
  Destroy();
  m_nWidth = width;
  m_nHeight = height;
  // Rounds the width up to a multiple of 4 pixels; width 10 gives pitch 12, so each row is 36
  // bytes, a multiple of 4 as DIB rows need.
  m_nRowPitch = (width + 3) / 4 * 4;

  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  // The bitmap is pitch pixels wide, so the system adds no row padding; the columns past m_nWidth
  // go unused, and Draw copies only m_nWidth.
  info.bmiHeader.biWidth = m_nRowPitch;
  // A positive height stores rows bottom-up, which PixelAt and GetKeyColor rely on.
  info.bmiHeader.biHeight = height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  info.bmiHeader.biCompression = BI_RGB;
  info.bmiHeader.biSizeImage = static_cast<DWORD>(m_nRowPitch) * static_cast<DWORD>(height) * 3;
  info.bmiHeader.biXPelsPerMeter = 3780;
  info.bmiHeader.biYPelsPerMeter = 3780;

  HDC screen = hdc ? nullptr : ::GetDC(nullptr);
  void* bits = nullptr;
  m_hBitmap = CreateDIBSection(hdc ? hdc : screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (screen) ::ReleaseDC(nullptr, screen);
  m_pPixels = m_hBitmap ? static_cast<BYTE*>(bits) : nullptr;
  return TRUE;
}

BOOL CSTScreenBuffer::CreateFilled(int width, int height, COLORREF color) {
  Create(width, height, nullptr);
  Fill(color);
  return TRUE;
}

void CSTScreenBuffer::Fill(COLORREF color) {
  if (!m_pPixels || m_nHeight < 1 || m_nWidth < 1) return;
  const BYTE bgr[3] = {GetBValue(color), GetGValue(color), GetRValue(color)};
  for (int y = 0; y < m_nHeight; ++y)
    for (int x = 0; x < m_nWidth; ++x) std::memcpy(PixelAt(x, y), bgr, 3);
}

BOOL CSTScreenBuffer::CreateFromRGB(const BYTE* rows, int width, int height) {
  Create(width, height, nullptr);
  // Without pixel memory the buffer stays empty, yet the call still answers TRUE.
  if (!m_pPixels) return TRUE;
  for (int y = 0; y < height; ++y) {
    const BYTE* source = rows + static_cast<long>(y) * width * 3;
    BYTE* target = PixelAt(0, y);
    for (int x = 0; x < width; ++x) {
      // The source holds red-green-blue and the bitmap blue-green-red, so bytes 0 and 2 swap.
      target[3 * x] = source[3 * x + 2];
      target[3 * x + 1] = source[3 * x + 1];
      target[3 * x + 2] = source[3 * x];
    }
  }
  return TRUE;
}

BOOL CSTScreenBuffer::CreateFromDC(HDC source, int left, int top, int right, int bottom) {
  Create(right - left, bottom - top, source);
  HDC dc = GetDC();
  if (!dc) return FALSE;
  return BitBlt(dc, 0, 0, m_nWidth, m_nHeight, source, left, top, SRCCOPY);
}

HDC CSTScreenBuffer::GetDC() {
  if (m_hMemoryDC) return m_hMemoryDC;
  if (!m_hBitmap) return nullptr;
  HDC screen = ::GetDC(nullptr);
  m_hMemoryDC = CreateCompatibleDC(screen);
  ::ReleaseDC(nullptr, screen);
  if (!m_hMemoryDC) return nullptr;
  // The context's own bitmap is kept so ReleaseDC can select it back before deleting the context.
  m_hPreviousBitmap = SelectObject(m_hMemoryDC, m_hBitmap);
  return m_hMemoryDC;
}

void CSTScreenBuffer::ReleaseDC() {
  if (!m_hMemoryDC) return;
  SelectObject(m_hMemoryDC, m_hPreviousBitmap);
  DeleteDC(m_hMemoryDC);
  m_hMemoryDC = nullptr;
  m_hPreviousBitmap = nullptr;
}

BOOL CSTScreenBuffer::Draw(HDC target, int x, int y) {
  if (!m_hBitmap) return FALSE;
  ReleaseDC();  // a bitmap can be selected into one context at a time
  HDC temporary = CreateCompatibleDC(target);
  if (!temporary) return FALSE;
  HGDIOBJ previous = SelectObject(temporary, m_hBitmap);
  BOOL copied = BitBlt(target, x, y, m_nWidth, m_nHeight, temporary, 0, 0, SRCCOPY);
  SelectObject(temporary, previous);
  DeleteDC(temporary);
  return copied;
}

COLORREF CSTScreenBuffer::GetKeyColor() const {
  if (!m_hBitmap || !m_pPixels) return 0xFFFFFF;
  return RGB(m_pPixels[2], m_pPixels[1], m_pPixels[0]);
}

void CSTScreenBuffer::Destroy() {
  // Releasing first means the bitmap is no longer selected anywhere when DeleteObject runs.
  ReleaseDC();
  if (m_hBitmap) DeleteObject(m_hBitmap);
  m_hBitmap = nullptr;
  m_pPixels = nullptr;
}

BOOL CSTScreenBuffer::LoadPng(const wchar_t* path) {
  DecodedImage image;
  if (DecodePngFile(path, &image) != PngFileResult::kDecoded) return FALSE;
  return CreateFromRGB(image.rgb.data(), image.width, image.height);
}

BOOL CSTScreenBuffer::LoadPngStream(CxFile* stream) {
  if (!stream) return FALSE;
  DecodedImage image;
  if (!DecodePng(ReadFromStream, stream, false, &image)) return FALSE;
  return CreateFromRGB(image.rgb.data(), image.width, image.height);
}

void CSTScreenBuffer::LoadPngResource(HINSTANCE module, int resourceId) {
  HRSRC resource = FindResource(module, MAKEINTRESOURCE(resourceId), L"PNGBITMAP");
  if (!resource) return;
  HGLOBAL loaded = LoadResource(module, resource);
  const void* bytes = loaded ? LockResource(loaded) : nullptr;
  if (!bytes) return;
  // The stream is given the locked resource bytes and their size from SizeofResource.
  CxMemFile stream(bytes, SizeofResource(module, resource));
  LoadPngStream(&stream);
}
