// Internal: the device context object and the helpers every drawing function shares.
#pragma once

#include "platform/core/types.h"
#include "platform/gdi/objects.h"
#include "platform/gdi/pixels.h"
#include "platform/gdi/region.h"
#include "platform/gdi/surface.h"

namespace gdi {

struct DeviceContext : GdiObject {
  static constexpr ObjectKind kKind = ObjectKind::DC;
  DeviceContext() : GdiObject(kKind) {}
  ~DeviceContext() override;

  Surface* surface = nullptr;      // window context: draws on the screen surface
  BitmapObject* bitmap = nullptr;  // memory context: the selected bitmap
  POINT origin{0, 0};              // target pixel of the context's (0, 0)
  bool limited = false;            // window context: `limit` bounds every drawing
  Region limit;                    // context coordinates
  bool clipped = false;            // the program selected a clip region
  Region clip;                     // context coordinates
  PenObject* pen = nullptr;
  BrushObject* brush = nullptr;
  FontObject* font = nullptr;
  COLORREF textColor = RGB(0, 0, 0);
  COLORREF bkColor = RGB(255, 255, 255);
  int bkMode = OPAQUE;
  POINT position{0, 0};

  // The pixels drawn on; null when there are none (an empty surface).
  PixelBuffer* Target();
  const PixelBuffer* Target() const;
  // Pixels that drawing may touch, in context coordinates: the target's area, the window limit
  // and the program's clip, intersected.
  Region Visible() const;
};

DeviceContext* LookupDC(HDC hdc);

// Replaces a selection slot, keeping the objects' selection counts right.
template <class T>
void Reselect(T*& slot, T* object) {
  if (slot == object) return;
  T* previous = slot;
  slot = object;
  if (slot != nullptr) ++slot->selections;
  ReleaseSelection(previous);
}

// Paints every visible pixel of r (context coordinates) with colour c.
void FillVisible(DeviceContext& dc, const Region& visible, const RECT& r, COLORREF c);

// Sorts a rectangle's corners so left <= right and top <= bottom.
RECT NormalizedRect(int left, int top, int right, int bottom);

}  // namespace gdi
