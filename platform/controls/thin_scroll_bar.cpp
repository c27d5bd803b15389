/*
 * Computes and draws the thin scroll bar. VerticalBarRect takes the bar strip from an area's right
 * edge, and VerticalThumbRect maps that strip through ThumbAlong to a thumb. DrawThinBar paints
 * both, and TopAfterBarTap turns a tap on the bar into a new top row. Widths and the minimum thumb
 * length scale with ControlScale.
 */
#include "platform/controls/thin_scroll_bar.h"

#include <algorithm>

#include "platform/controls/control_common.h"

namespace controls {
namespace {

constexpr int kBarWidth = 5;          // x the control scale
constexpr int kMinThumbLength = 12;   // x the control scale
constexpr COLORREF kTrackColor = RGB(228, 228, 228);
constexpr COLORREF kThumbColor = RGB(128, 128, 128);

}  // namespace

int ThinBarWidth() { return kBarWidth * ControlScale(); }

THUMB_SPAN ThumbAlong(int track, long long total, long long inView, long long position) {
  if (track <= 0 || total <= 0) return {0, std::max(track, 0)};
  // The length is track × inView / total, held between the scaled minimum (or the track, if that
  // is shorter) and the track. For example, track 100, total 50 and inView 10 at scale 1 give 20.
  const int length = static_cast<int>(
      std::clamp<long long>(track * std::clamp<long long>(inView, 0, total) / total,
                            std::min(track, kMinThumbLength * ControlScale()), track));
  const long long hidden = std::max<long long>(0, total - inView);
  // The offset spreads the scrollable positions over the part of the track the thumb leaves free.
  // With the numbers above and position 20, hidden is 40, so the offset is (100 − 20) × 20 / 40 =
  // 40.
  const int offset = hidden > 0 ? static_cast<int>((track - length) * std::clamp<long long>(position, 0, hidden) / hidden) : 0;
  return {offset, length};
}

RECT VerticalBarRect(const RECT& area) {
  return RECT{std::max(area.left, area.right - ThinBarWidth()), area.top, area.right, area.bottom};
}

RECT VerticalThumbRect(const RECT& bar, long long total, long long inView, long long position) {
  const THUMB_SPAN span = ThumbAlong(bar.bottom - bar.top, total, inView, position);
  return RECT{bar.left, bar.top + span.offset, bar.right, bar.top + span.offset + span.length};
}

int TopAfterBarTap(const RECT& thumb, int y, int top, int page, int count) {
  if (y < thumb.top) top -= page;
  if (y >= thumb.bottom) top += page;
  return std::clamp(top, 0, std::max(0, count - page));
}

void DrawThinBar(HDC dc, const RECT& bar, const RECT& thumb) {
  Fill(dc, bar, kTrackColor);
  Fill(dc, thumb, kThumbColor);
}

}  // namespace controls
