// Internal: the drawing objects behind the GDI handles and the table that owns them.
//
// A handle is the address of its object. Every live object sits in one table, so a handle can be
// checked before use: a stale or foreign handle is refused instead of being dereferenced. An
// object deleted while a device context still holds it dies when the last context lets go of it:
// its handle is dead at once, but no context ever points at freed memory.
#pragma once

#include <memory>
#include <string>

#include "platform/core/types.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/pixels.h"
#include "platform/gdi/region.h"

namespace gdi {

enum class ObjectKind { Pen, Brush, Bitmap, Font, Region, DC };

struct GdiObject {
  explicit GdiObject(ObjectKind k) : kind(k) {}
  virtual ~GdiObject() = default;
  GdiObject(const GdiObject&) = delete;
  GdiObject& operator=(const GdiObject&) = delete;

  const ObjectKind kind;
  bool stock = false;    // stock objects are shared and never deleted
  int selections = 0;    // how many device contexts hold this object
  bool deleted = false;  // deleted by the program, kept only while still selected
};

struct PenObject : GdiObject {
  static constexpr ObjectKind kKind = ObjectKind::Pen;
  PenObject() : GdiObject(kKind) {}
  int style = PS_SOLID;
  int width = 1;
  COLORREF color = 0;
};

struct BrushObject : GdiObject {
  static constexpr ObjectKind kKind = ObjectKind::Brush;
  BrushObject() : GdiObject(kKind) {}
  bool hollow = false;  // the null brush paints nothing
  COLORREF color = 0;
};

struct BitmapObject : GdiObject {
  static constexpr ObjectKind kKind = ObjectKind::Bitmap;
  BitmapObject() : GdiObject(kKind) {}
  PixelBuffer pixels;
  bool dibSection = false;
};

struct RegionObject : GdiObject {
  static constexpr ObjectKind kKind = ObjectKind::Region;
  RegionObject() : GdiObject(kKind) {}
  Region region;
};

class FontFace;  // font.h

struct FontObject : GdiObject {
  static constexpr ObjectKind kKind = ObjectKind::Font;
  FontObject() : GdiObject(kKind) {}
  LOGFONT logfont{};
  std::shared_ptr<FontFace> face;  // resolved when the font is created; null = no font found
};

// The handle of an object: the address of its GdiObject part.
inline void* HandleOf(GdiObject* object) { return object; }

// Takes ownership and returns the handle (the object's address).
void* RegisterObject(std::unique_ptr<GdiObject> object);
// The live object behind a handle, or null (also for an object already deleted).
GdiObject* LookupObject(const void* handle);
template <class T>
T* LookupAs(const void* handle) {
  GdiObject* o = LookupObject(handle);
  return o != nullptr && o->kind == T::kKind ? static_cast<T*>(o) : nullptr;
}
// Deletes a live non-stock object: at once when no context holds it, else when the last one
// releases it. FALSE for a dead handle; stock objects answer TRUE and stay.
bool DestroyObject(void* handle);
// Called when a context lets go of an object: frees it when it was deleted and nothing holds it.
void ReleaseSelection(GdiObject* object);

// The 1 x 1 bitmap a new memory context starts with.
BitmapObject* DefaultBitmap();
// The font a new context starts with (the stock system font).
FontObject* DefaultFont();
PenObject* DefaultPen();
BrushObject* DefaultBrush();

}  // namespace gdi
