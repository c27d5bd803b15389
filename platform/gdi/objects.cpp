/*
 * Keeps every drawing object in one process-wide table keyed by the object's own address, which is
 * also its handle, and builds the stock brushes, pens, font and 1 x 1 bitmap on first use.
 * Deleting marks an object dead at once, so LookupObject stops finding it. It is freed only when
 * its selection count is zero, either right away or later through ReleaseSelection as contexts let
 * go of it. Stock objects are never freed. GetObject copies bitmaps and fonts out as BITMAP and
 * LOGFONT records.
 */
#include "platform/gdi/objects.h"

#include <cstring>
#include <unordered_map>

#include "platform/gdi/font.h"

namespace gdi {
namespace {

std::unordered_map<const void*, std::unique_ptr<GdiObject>>& Table() {
  // Allocated once and never destroyed, so lookups made during static destruction still find a
  // live table.
  static auto* table = new std::unordered_map<const void*, std::unique_ptr<GdiObject>>();
  return *table;
}

template <class T>
T* MakeStock(std::unique_ptr<T> object) {
  // With this flag set, DestroyObject answers true and leaves the object in place.
  object->stock = true;
  T* raw = object.get();
  RegisterObject(std::move(object));
  return raw;
}

BrushObject* StockBrush(COLORREF color, bool hollow) {
  auto b = std::make_unique<BrushObject>();
  b->color = color;
  b->hollow = hollow;
  return MakeStock(std::move(b));
}

PenObject* StockPen(COLORREF color, int style) {
  auto p = std::make_unique<PenObject>();
  p->color = color;
  p->style = style;
  return MakeStock(std::move(p));
}

// The phone's system font: Tahoma of a 12-pixel character height.
FontObject* StockFont(LONG weight) {
  auto f = std::make_unique<FontObject>();
  f->logfont.lfHeight = -12;
  f->logfont.lfWeight = weight;
  const wchar_t face[] = L"Tahoma";
  // sizeof face counts the terminator, so seven wide characters are copied, well within
  // LF_FACESIZE.
  std::memcpy(f->logfont.lfFaceName, face, sizeof face);
  f->face = ResolveFont(f->logfont);
  return MakeStock(std::move(f));
}

}  // namespace

void* RegisterObject(std::unique_ptr<GdiObject> object) {
  void* handle = object.get();
  Table().emplace(handle, std::move(object));
  return handle;
}

GdiObject* LookupObject(const void* handle) {
  if (handle == nullptr) return nullptr;
  auto it = Table().find(handle);
  // A deleted object that is still selected stays in the table but reads as dead here, so new
  // calls refuse its handle.
  return it == Table().end() || it->second->deleted ? nullptr : it->second.get();
}

namespace {

void Free(const void* handle) {
  auto it = Table().find(handle);
  if (it == Table().end()) return;
  // Out of the table first: a context's destructor may release (and so free) other objects.
  std::unique_ptr<GdiObject> dying = std::move(it->second);
  Table().erase(it);
}

}  // namespace

bool DestroyObject(void* handle) {
  GdiObject* o = LookupObject(handle);
  if (o == nullptr) return false;
  // Stock objects are shared, so deleting one is accepted but does nothing.
  if (o->stock) return true;
  o->deleted = true;
  // While contexts still hold the object, ReleaseSelection frees it when the last one lets go.
  if (o->selections == 0) Free(handle);
  return true;
}

void ReleaseSelection(GdiObject* object) {
  if (object == nullptr) return;
  --object->selections;
  // Passing the object pointer as the handle works because RegisterObject keys each entry by that
  // same address.
  if (object->selections == 0 && object->deleted) Free(object);
}

BitmapObject* DefaultBitmap() {
  static BitmapObject* bitmap = [] {
    auto b = std::make_unique<BitmapObject>();
    b->pixels.Allocate(1, 1, false);
    return MakeStock(std::move(b));
  }();
  return bitmap;
}

FontObject* DefaultFont() {
  static FontObject* font = StockFont(FW_NORMAL);
  return font;
}

// Going through GetStockObject makes the defaults the same registered stock instances the program
// gets.
PenObject* DefaultPen() { return LookupAs<PenObject>(GetStockObject(BLACK_PEN)); }
BrushObject* DefaultBrush() { return LookupAs<BrushObject>(GetStockObject(WHITE_BRUSH)); }

}  // namespace gdi

HGDIOBJ GetStockObject(int which) {
  using namespace gdi;
  // These statics are built on the first call only, and each one is registered in the table at
  // that moment.
  static BrushObject* white = StockBrush(RGB(255, 255, 255), false);
  static BrushObject* ltgray = StockBrush(RGB(192, 192, 192), false);
  static BrushObject* gray = StockBrush(RGB(128, 128, 128), false);
  static BrushObject* dkgray = StockBrush(RGB(64, 64, 64), false);
  static BrushObject* black = StockBrush(RGB(0, 0, 0), false);
  static BrushObject* hollow = StockBrush(RGB(0, 0, 0), true);
  static PenObject* whitePen = StockPen(RGB(255, 255, 255), PS_SOLID);
  static PenObject* blackPen = StockPen(RGB(0, 0, 0), PS_SOLID);
  static PenObject* nullPen = StockPen(RGB(0, 0, 0), PS_NULL);
  switch (which) {
    case WHITE_BRUSH: return HandleOf(white);
    case LTGRAY_BRUSH: return HandleOf(ltgray);
    case GRAY_BRUSH: return HandleOf(gray);
    case DKGRAY_BRUSH: return HandleOf(dkgray);
    case BLACK_BRUSH: return HandleOf(black);
    case NULL_BRUSH: return HandleOf(hollow);
    case WHITE_PEN: return HandleOf(whitePen);
    case BLACK_PEN: return HandleOf(blackPen);
    case NULL_PEN: return HandleOf(nullPen);
    case SYSTEM_FONT: return HandleOf(DefaultFont());
    // Both font numbers give the same stock object.
    case DEFAULT_GUI_FONT: return HandleOf(DefaultFont());
    default: return nullptr;
  }
}

BOOL DeleteObject(HGDIOBJ object) {
  const gdi::GdiObject* o = gdi::LookupObject(object);
  // Contexts are refused here; DeleteDC is the call that frees them.
  if (o == nullptr || o->kind == gdi::ObjectKind::DC) return FALSE;
  return gdi::DestroyObject(object) ? TRUE : FALSE;
}

int GetObject(HGDIOBJ object, int size, LPVOID out) {
  if (const auto* b = gdi::LookupAs<gdi::BitmapObject>(object)) {
    if (out == nullptr) return sizeof(BITMAP);
    if (size < static_cast<int>(sizeof(BITMAP))) return 0;
    BITMAP bm{};
    bm.bmType = 0;
    bm.bmWidth = b->pixels.Width();
    bm.bmHeight = b->pixels.Height();
    bm.bmWidthBytes = b->pixels.Stride();
    bm.bmPlanes = 1;
    bm.bmBitsPixel = 24;
    // Only a DIB section exposes its pixel memory; other bitmaps report null.
    bm.bmBits = b->dibSection ? const_cast<BYTE*>(b->pixels.Bits()) : nullptr;
    std::memcpy(out, &bm, sizeof bm);
    return sizeof(BITMAP);
  }
  if (const auto* f = gdi::LookupAs<gdi::FontObject>(object)) {
    if (out == nullptr) return sizeof(LOGFONT);
    if (size < static_cast<int>(sizeof(LOGFONT))) return 0;
    std::memcpy(out, &f->logfont, sizeof(LOGFONT));
    return sizeof(LOGFONT);
  }
  // Pens, brushes, regions, contexts and unknown or deleted handles all give 0.
  return 0;
}
