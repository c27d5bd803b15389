// Image lists, bitmaps and icons from the program's resources. An image list keeps each image as
// its own 24-bit bitmap with the colour that is see-through in it; an icon is the same thing on
// its own. Bitmaps come from "BITMAP" resources (.bmp files, 24 bits a pixel); icons from "ICON"
// resources (.png, where see-through pixels become the key colour, or .bmp keyed on the first
// stored pixel).
#include <png.h>

#include <cstring>
#include <vector>

#include "platform/controls/controls.h"
#include "platform/gdi/gdi.h"
#include "platform/res/resources.h"

// One image of a list: a bitmap of its own, deleted by ImageList_Remove, and the colour drawn as
// see-through, or CLR_NONE to copy the pixels as they are.
struct ImageEntry {
  HBITMAP bitmap = nullptr;
  COLORREF key = CLR_NONE;
};

// Every image of a list is cx by cy; masked decides, when images are added, whether the caller's
// key colour is stored on each entry.
struct _IMAGELIST {
  int cx = 0;
  int cy = 0;
  bool masked = false;
  std::vector<ImageEntry> images;
};

// Owns its bitmap until DestroyIcon; cx and cy are the bitmap's own size, which DrawIconEx uses as
// the source rectangle when it stretches.
struct HICON__ {
  HBITMAP bitmap = nullptr;
  int cx = 0;
  int cy = 0;
  COLORREF key = CLR_NONE;
};

namespace {

// Looks in the program's own module (null handle); *size is left untouched when the resource is
// not found.
const unsigned char* ResourceBytes(LPCWSTR id, LPCWSTR type, DWORD* size) {
  HRSRC found = FindResource(nullptr, id, type);
  if (!found) return nullptr;
  *size = SizeofResource(nullptr, found);
  return static_cast<const unsigned char*>(LockResource(LoadResource(nullptr, found)));
}

// A positive biHeight makes the DIB bottom-up: the first row in memory is the picture's bottom
// row. Every decoder below relies on this when it places rows.
HBITMAP NewDib(int width, int height, void** bits) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  info.bmiHeader.biCompression = BI_RGB;
  return CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, bits, nullptr, 0);
}

// Little-endian, as .bmp headers store their fields; the top byte is widened before the 24-bit
// shift so it cannot land in int's sign bit.
std::uint32_t Read32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24); }
std::uint16_t Read16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

// A 24-bit uncompressed .bmp in memory; null for anything else or a short file.
HBITMAP DecodeBmp(const unsigned char* data, DWORD size) {
  // 54 bytes are the 14-byte file header plus the 40-byte BITMAPINFOHEADER; every field read below
  // lies within them.
  if (size < 54 || data[0] != 'B' || data[1] != 'M') return nullptr;
  const std::uint32_t offset = Read32(data + 10);
  const std::int32_t width = static_cast<std::int32_t>(Read32(data + 18));
  const std::int32_t rawHeight = static_cast<std::int32_t>(Read32(data + 22));
  // Only 24 bits a pixel with compression 0 (BI_RGB) is taken, and the width is held to 1..8192.
  if (Read16(data + 28) != 24 || Read32(data + 30) != 0 || width <= 0 || width > 8192 || rawHeight == 0) return nullptr;
  // A negative height in the file means its rows are stored top first.
  const bool bottomUp = rawHeight > 0;
  const int height = bottomUp ? rawHeight : -rawHeight;
  if (height > 8192) return nullptr;
  // Each stored row is padded to a multiple of 4 bytes: a width of 5 gives 15 bytes, rounded up to
  // 16.
  const std::size_t stride = (static_cast<std::size_t>(width) * 3 + 3) & ~std::size_t{3};
  // The check is made as a subtraction, after offset <= size is known, so neither side can wrap
  // round however large the header's numbers are.
  if (offset > size || stride * static_cast<std::size_t>(height) > size - offset) return nullptr;
  void* bits = nullptr;
  HBITMAP bitmap = NewDib(width, height, &bits);
  if (!bitmap || !bits) return nullptr;
  BITMAP info{};
  // Destination rows step by the DIB's own bmWidthBytes; only width * 3 bytes a row are copied, so
  // the padding of either side is never read from the file.
  GetObject(bitmap, sizeof info, &info);
  auto* out = static_cast<unsigned char*>(bits);
  for (int row = 0; row < height; ++row) {
    // Stored row `row` of a bottom-up file is the same stored row of our bottom-up DIB.
    const int src = bottomUp ? row : height - 1 - row;
    // For a top-down file of height 3, stored row 0 (the picture's top) goes to DIB row 2, which
    // is the top of the bottom-up DIB.
    std::memcpy(out + static_cast<std::size_t>(row) * static_cast<std::size_t>(info.bmWidthBytes),
                data + offset + stride * static_cast<std::size_t>(src), static_cast<std::size_t>(width) * 3);
  }
  return bitmap;
}

// Magenta: written into the clear pixels of .png icons and then used as their key when they are
// drawn.
constexpr COLORREF kIconKey = RGB(255, 0, 255);

// A .png in memory; see-through pixels (alpha below half) become kIconKey.
HBITMAP DecodePng(const unsigned char* data, DWORD size, int* w, int* h) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  // libpng's simplified API: the call reads the header only, and the format is set after it so
  // that the finish step delivers 4 bytes a pixel, in R, G, B, A order.
  if (!png_image_begin_read_from_memory(&image, data, size)) return nullptr;
  image.format = PNG_FORMAT_RGBA;
  // Each side is held to 1..4096; every early return after a successful begin frees the image.
  if (image.width == 0 || image.width > 4096 || image.height == 0 || image.height > 4096) {
    png_image_free(&image);
    return nullptr;
  }
  std::vector<unsigned char> rgba(PNG_IMAGE_SIZE(image));
  // A row stride of 0 lets libpng use the packed width * 4; no background colour and no colour map
  // are given.
  if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) {
    png_image_free(&image);
    return nullptr;
  }
  *w = static_cast<int>(image.width);
  *h = static_cast<int>(image.height);
  void* bits = nullptr;
  HBITMAP bitmap = NewDib(*w, *h, &bits);
  if (!bitmap || !bits) return nullptr;
  BITMAP info{};
  GetObject(bitmap, sizeof info, &info);
  auto* out = static_cast<unsigned char*>(bits);
  for (int y = 0; y < *h; ++y) {
    // PNG rows come top first and the DIB is bottom-up, so picture row y goes to memory row h - 1
    // - y.
    unsigned char* row = out + static_cast<std::size_t>(*h - 1 - y) * static_cast<std::size_t>(info.bmWidthBytes);
    for (int x = 0; x < *w; ++x) {
      const unsigned char* p = &rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(*w) + static_cast<std::size_t>(x)) * 4];
      // Alpha 0..127 counts as clear; any alpha from 128 up is drawn at full strength with its
      // colour unchanged.
      const bool clear = p[3] < 128;
      // DIB pixels are stored B, G, R, so the RGBA bytes are written in reverse.
      row[x * 3 + 0] = clear ? GetBValue(kIconKey) : p[2];
      row[x * 3 + 1] = clear ? GetGValue(kIconKey) : p[1];
      row[x * 3 + 2] = clear ? GetRValue(kIconKey) : p[0];
    }
  }
  return bitmap;
}

// Copies a cx x cy piece of `source` at (sx, sy) into a new bitmap.
HBITMAP CopyPiece(HBITMAP source, int sx, int sy, int cx, int cy) {
  void* bits = nullptr;
  HBITMAP piece = NewDib(cx, cy, &bits);
  if (!piece) return nullptr;
  HDC from = CreateCompatibleDC(nullptr);
  HDC to = CreateCompatibleDC(nullptr);
  HGDIOBJ oldFrom = SelectObject(from, source);
  HGDIOBJ oldTo = SelectObject(to, piece);
  BitBlt(to, 0, 0, cx, cy, from, sx, sy, SRCCOPY);
  SelectObject(from, oldFrom);
  SelectObject(to, oldTo);
  DeleteDC(from);
  DeleteDC(to);
  return piece;
}

bool ValidList(HIMAGELIST list) { return list != nullptr; }

}  // namespace

// The two growth counts are ignored, and of the flags only ILC_MASK is looked at; a size of zero
// or less gives null.
HIMAGELIST ImageList_Create(int cx, int cy, UINT flags, int, int) {
  if (cx <= 0 || cy <= 0) return nullptr;
  auto* list = new _IMAGELIST;
  list->cx = cx;
  list->cy = cy;
  list->masked = (flags & ILC_MASK) != 0;
  return list;
}

// Removing with -1 deletes every image's bitmap before the list itself is freed.
BOOL ImageList_Destroy(HIMAGELIST list) {
  if (!ValidList(list)) return FALSE;
  ImageList_Remove(list, -1);
  delete list;
  return TRUE;
}

int ImageList_GetImageCount(HIMAGELIST list) { return ValidList(list) ? static_cast<int>(list->images.size()) : 0; }

BOOL ImageList_GetIconSize(HIMAGELIST list, int* cx, int* cy) {
  if (!ValidList(list)) return FALSE;
  if (cx) *cx = list->cx;
  if (cy) *cy = list->cy;
  return TRUE;
}

// Cuts the bitmap into strips cx wide from its left edge: a bitmap 50 wide with cx 16 gives 3
// images, and its last 2 columns are dropped. The returned index is that of the first new image;
// if a copy fails, adding stops and the images already added stay.
int ImageList_AddMasked(HIMAGELIST list, HBITMAP bitmap, COLORREF mask) {
  if (!ValidList(list) || !bitmap) return -1;
  BITMAP info{};
  if (!GetObject(bitmap, sizeof info, &info)) return -1;
  const int count = info.bmWidth / list->cx;
  // A bitmap narrower than one image adds nothing and gives -1.
  if (count <= 0) return -1;
  const int first = static_cast<int>(list->images.size());
  for (int i = 0; i < count; ++i) {
    HBITMAP piece = CopyPiece(bitmap, i * list->cx, 0, list->cx, list->cy);
    if (!piece) break;
    list->images.push_back(ImageEntry{piece, list->masked ? mask : CLR_NONE});
  }
  return first;
}

// The mask bitmap is ignored: images are added with no key.
int ImageList_Add(HIMAGELIST list, HBITMAP bitmap, HBITMAP) { return ImageList_AddMasked(list, bitmap, CLR_NONE); }

BOOL ImageList_Remove(HIMAGELIST list, int index) {
  if (!ValidList(list)) return FALSE;
  // -1 removes every image at once.
  if (index == -1) {
    for (ImageEntry& e : list->images) DeleteObject(e.bitmap);
    list->images.clear();
    return TRUE;
  }
  if (index < 0 || index >= static_cast<int>(list->images.size())) return FALSE;
  DeleteObject(list->images[static_cast<size_t>(index)].bitmap);
  // Every later image moves down one place, so their indexes change.
  list->images.erase(list->images.begin() + index);
  return TRUE;
}

BOOL ImageList_Draw(HIMAGELIST list, int index, HDC dest, int x, int y, UINT) {
  if (!ValidList(list) || index < 0 || index >= static_cast<int>(list->images.size())) return FALSE;
  const ImageEntry& e = list->images[static_cast<size_t>(index)];
  // A keyed entry goes through TransparentImage at the list's size; one without a key is copied as
  // it is.
  if (e.key != CLR_NONE) return TransparentImage(dest, x, y, list->cx, list->cy, e.bitmap, 0, 0, list->cx, list->cy, e.key);
  HDC from = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(from, e.bitmap);
  BitBlt(dest, x, y, list->cx, list->cy, from, 0, 0, SRCCOPY);
  SelectObject(from, old);
  DeleteDC(from);
  return TRUE;
}

// The instance is ignored; the bitmap belongs to the caller, who deletes it.
HBITMAP LoadBitmap(HINSTANCE, LPCWSTR id) {
  DWORD size = 0;
  const unsigned char* data = ResourceBytes(id, RT_BITMAP, &size);
  return data ? DecodeBmp(data, size) : nullptr;
}

// The list takes the loaded bitmap's height as its image height and copies each strip into images
// of its own, which is why the loaded bitmap can be deleted straight after. A mask of CLR_NONE
// makes a list without keys.
HIMAGELIST ImageList_LoadBitmap(HINSTANCE instance, LPCWSTR id, int cx, int grow, COLORREF mask) {
  HBITMAP bitmap = LoadBitmap(instance, id);
  if (!bitmap) return nullptr;
  BITMAP info{};
  GetObject(bitmap, sizeof info, &info);
  HIMAGELIST list = ImageList_Create(cx, info.bmHeight, mask == CLR_NONE ? ILC_COLOR24 : ILC_MASK, 0, grow);
  if (list) ImageList_AddMasked(list, bitmap, mask);
  DeleteObject(bitmap);
  return list;
}

HICON LoadIcon(HINSTANCE, LPCWSTR id) {
  DWORD size = 0;
  const unsigned char* data = ResourceBytes(id, RT_ICON, &size);
  if (!data) return nullptr;
  int w = 0, h = 0;
  HBITMAP bitmap = nullptr;
  COLORREF key = kIconKey;
  // 0x89 followed by 'P' begins the 8-byte PNG signature; any other resource is tried as a .bmp.
  if (size >= 8 && data[0] == 0x89 && data[1] == 'P') {
    bitmap = DecodePng(data, size, &w, &h);
  } else if ((bitmap = DecodeBmp(data, size)) != nullptr) {
    BITMAP info{};
    GetObject(bitmap, sizeof info, &info);
    w = info.bmWidth;
    h = info.bmHeight;
    // bmBits is the DIB section's pixel memory; as DecodeBmp builds it bottom-up, its first three
    // bytes are the picture's bottom-left pixel, stored B, G, R.
    const auto* first = static_cast<const unsigned char*>(info.bmBits);
    key = first ? RGB(first[2], first[1], first[0]) : CLR_NONE;
  }
  if (!bitmap) return nullptr;
  auto* icon = new HICON__;
  icon->bitmap = bitmap;
  icon->cx = w;
  icon->cy = h;
  icon->key = key;
  return icon;
}

// A width or height of zero or less means the icon's own size; any other size stretches the whole
// bitmap to it. The step, the brush and the flags are ignored.
BOOL DrawIconEx(HDC dc, int x, int y, HICON icon, int cx, int cy, UINT, HBRUSH, UINT) {
  if (!icon || !dc) return FALSE;
  if (cx <= 0) cx = icon->cx;
  if (cy <= 0) cy = icon->cy;
  return TransparentImage(dc, x, y, cx, cy, icon->bitmap, 0, 0, icon->cx, icon->cy, icon->key);
}

BOOL DrawIcon(HDC dc, int x, int y, HICON icon) { return DrawIconEx(dc, x, y, icon, 0, 0, 0, nullptr, 0); }

// Frees the bitmap together with the icon; the handle must not be used after this call.
BOOL DestroyIcon(HICON icon) {
  if (!icon) return FALSE;
  DeleteObject(icon->bitmap);
  delete icon;
  return TRUE;
}

// A null icon measures 0 by 0.
SIZE IconSize(HICON icon) { return icon ? SIZE{icon->cx, icon->cy} : SIZE{0, 0}; }
