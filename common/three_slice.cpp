#include "common/three_slice.h"

#include <algorithm>

#include "platform/gdi/gdi.h"

namespace {

// Copies `count` units along the slicing direction from source offset `from` to target offset `to`.
void CopyAlong(HDC target, int x, int y, HDC source, int srcX, int srcY, int srcWidth, int srcHeight,
               SliceDirection direction, int to, int from, int count) {
  if (count <= 0) return;
  if (direction == SliceDirection::Horizontal)
    BitBlt(target, x + to, y, count, srcHeight, source, srcX + from, srcY, SRCCOPY);
  else
    BitBlt(target, x, y + to, srcWidth, count, source, srcX, srcY + from, SRCCOPY);
}

}  // namespace

void DrawThreeSlice(HDC target, int x, int y, int length, HDC source, int srcX, int srcY, int srcWidth,
                    int srcHeight, SliceDirection direction) {
  const int extent = direction == SliceDirection::Horizontal ? srcWidth : srcHeight;
  if (length < 1 || extent < 1) return;
  if (extent == length) {
    CopyAlong(target, x, y, source, srcX, srcY, srcWidth, srcHeight, direction, 0, 0, length);
    return;
  }
  const int quarter = extent / 4;
  const int middle = 2 * quarter;
  // A source too short to have a middle half is copied as it is, cut to the length.
  if (middle < 1) {
    CopyAlong(target, x, y, source, srcX, srcY, srcWidth, srcHeight, direction, 0, 0, std::min(extent, length));
    return;
  }
  for (int at = 0; at < length; at += middle)
    CopyAlong(target, x, y, source, srcX, srcY, srcWidth, srcHeight, direction, at, quarter,
              std::min(middle, length - at));
  CopyAlong(target, x, y, source, srcX, srcY, srcWidth, srcHeight, direction, 0, 0, std::min(quarter, length));
  const int tail = std::min(quarter, length);
  CopyAlong(target, x, y, source, srcX, srcY, srcWidth, srcHeight, direction, length - tail, extent - tail, tail);
}
