// CSTScreenBuffer: a 24-bit off-screen bitmap whose pixels the program addresses directly, with a
// memory drawing context made on first request. Skin images are decoded into it from PNG files
// and "PNGBITMAP" resources; pages paint into one and copy it to the screen in one transfer.
//
// Pixel layout: 3 bytes a pixel (blue, green, red); rows of row pitch x 3 bytes, the row pitch
// being the width rounded up to a multiple of 4 pixels; rows stored bottom-up, so the first
// stored pixel is the image's bottom-left pixel, the image's transparent (key) colour.
#pragma once

#include "platform/core/types.h"

class CxFile;

class CSTScreenBuffer {
 public:
  CSTScreenBuffer() = default;
  CSTScreenBuffer(const CSTScreenBuffer&) = delete;
  CSTScreenBuffer& operator=(const CSTScreenBuffer&) = delete;
  virtual ~CSTScreenBuffer();

  // Replaces the bitmap with an uninitialised width x height one compatible with hdc (the screen
  // when null). Answers TRUE even when no bitmap could be made: callers test GetBitmap().
  BOOL Create(int width, int height, HDC hdc = nullptr);
  BOOL CreateFilled(int width, int height, COLORREF color);
  void Fill(COLORREF color);
  // Copies height rows of width packed red-green-blue pixels, top row first.
  BOOL CreateFromRGB(const BYTE* rows, int width, int height);
  // Captures a rectangle of another context (what lies under a see-through control).
  BOOL CreateFromDC(HDC source, int left, int top, int right, int bottom);

  // The memory context with the bitmap selected, made on first call; null when none can be made.
  HDC GetDC();
  void ReleaseDC();
  // Copies the image to (x, y) of the target; FALSE without a bitmap.
  BOOL Draw(HDC target, int x, int y);
  // The bottom-left pixel's colour; 0xFFFFFF without a bitmap.
  COLORREF GetKeyColor() const;
  void Destroy();

  // Decode a PNG into the buffer; on any failure the buffer keeps its previous image.
  BOOL LoadPng(const wchar_t* path);
  BOOL LoadPngStream(CxFile* stream);
  // The "PNGBITMAP" resource of that id; callers test GetBitmap() afterwards.
  void LoadPngResource(HINSTANCE module, int resourceId);

  int GetWidth() const { return m_nWidth; }
  int GetHeight() const { return m_nHeight; }
  int GetRowPitch() const { return m_nRowPitch; }
  BYTE* GetPixels() const { return m_pPixels; }
  HBITMAP GetBitmap() const { return m_hBitmap; }
  // First byte of the pixel at column x, row y counted from the top.
  BYTE* PixelAt(int x, int y) const { return m_pPixels + (static_cast<long>(m_nHeight - y - 1) * m_nRowPitch + x) * 3; }

 private:
  int m_nWidth = 0;
  int m_nHeight = 0;
  int m_nRowPitch = 0;
  BYTE* m_pPixels = nullptr;
  HBITMAP m_hBitmap = nullptr;
  HDC m_hMemoryDC = nullptr;
  HGDIOBJ m_hPreviousBitmap = nullptr;
};
