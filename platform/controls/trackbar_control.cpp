// Track bar: a position in a range on a horizontal (or vertical) channel with tick marks every
// `frequency` steps. Left/Right (Up/Down when vertical) and a tap or drag move it; the parent hears
// WM_HSCROLL (WM_VSCROLL) with TB_LINEUP/TB_LINEDOWN/TB_THUMBTRACK and then TB_ENDTRACK.
#include <algorithm>
#include <vector>

#include "platform/controls/control_common.h"

namespace controls {
namespace {

// Per-window state: the range min..max with pos inside it, the auto-tick spacing `frequency` and
// the key step `line`. `page` is read back only through TBM_GETPAGESIZE. `ticks` holds extra
// values from TBM_SETTIC, and `dragging` is set from button down to button up.
struct TrackState : CommonState {
  int min = 0, max = 100, pos = 0;
  int frequency = 1, line = 1, page = 20;
  std::vector<int> ticks;
  bool dragging = false, focused = false;
};
StateTable<TrackState>& States() {
  static StateTable<TrackState> table;
  return table;
}

bool Vertical(HWND hwnd) { return (StyleOf(hwnd) & TBS_VERT) != 0; }

// The channel's first and last pixel along the bar.
void Channel(HWND hwnd, int* from, int* to) {
  RECT r{};
  GetClientRect(hwnd, &r);
  // Each end is inset 6 scaled pixels, and `to` is the last pixel itself, hence the -1. So a bar
  // 100 pixels wide at scale 1 runs from 6 to 93.
  const int inset = 6 * ControlScale();
  *from = (Vertical(hwnd) ? r.top : r.left) + inset;
  *to = (Vertical(hwnd) ? r.bottom : r.right) - inset - 1;
}

// Maps a value linearly onto the channel, in 64-bit arithmetic so a large range does not overflow.
// For example, 0..100 over pixels 6..93 puts 50 at 6 + 50 × 87 / 100 = 49. An empty or inverted
// range gives the channel start.
int PixelOf(HWND hwnd, TrackState& s, int value) {
  int a = 0, b = 0;
  Channel(hwnd, &a, &b);
  if (s.max <= s.min) return a;
  return a + static_cast<int>(static_cast<long long>(value - s.min) * (b - a) / (s.max - s.min));
}

int ValueAt(HWND hwnd, TrackState& s, int pixel) {
  int a = 0, b = 0;
  Channel(hwnd, &a, &b);
  if (b <= a) return s.min;
  // The inverse of PixelOf, rounded to the nearest value by adding half the channel length before
  // dividing: pixel 49 gives (43 × 100 + 43) / 87 = 49. Pixels beyond either end clamp to the
  // range.
  const long long v = s.min + (static_cast<long long>(pixel - a) * (s.max - s.min) + (b - a) / 2) / (b - a);
  return static_cast<int>(std::clamp<long long>(v, s.min, s.max));
}

void Paint(HWND hwnd, TrackState& s) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  RECT r{};
  GetClientRect(hwnd, &r);
  const int scale = ControlScale();
  Fill(dc, r, kFieldColor);
  const bool vertical = Vertical(hwnd);
  const bool enabled = IsWindowEnabled(hwnd) != 0;
  int a = 0, b = 0;
  Channel(hwnd, &a, &b);
  // Horizontally, the channel sits 2 scaled pixels above centre, leaving room for the ticks drawn
  // below it.
  const int mid = vertical ? (r.left + r.right) / 2 : (r.top + r.bottom) / 2 - 2 * scale;
  RECT channel = vertical ? RECT{mid - scale, a, mid + scale, b + 1} : RECT{a, mid - scale, b + 1, mid + scale};
  Fill(dc, channel, kFrameColor);
  if (!(StyleOf(hwnd) & TBS_NOTICKS)) {
    // The ticks are the TBM_SETTIC values, a value every `frequency` steps with TBS_AUTOTICKS, and
    // always both ends. Values outside the range are skipped, and duplicates are painted twice.
    std::vector<int> marks = s.ticks;
    if ((StyleOf(hwnd) & TBS_AUTOTICKS) && s.frequency > 0)
      for (int v = s.min; v <= s.max; v += s.frequency) marks.push_back(v);
    marks.push_back(s.min);
    marks.push_back(s.max);
    for (int v : marks) {
      if (v < s.min || v > s.max) continue;
      const int p = PixelOf(hwnd, s, v);
      RECT tick = vertical ? RECT{mid + 5 * scale, p, mid + 8 * scale, p + 1} : RECT{p, mid + 5 * scale, p + 1, mid + 8 * scale};
      Fill(dc, tick, kTextColor);
    }
  }
  const int p = PixelOf(hwnd, s, s.pos);
  RECT thumb = vertical ? RECT{mid - 6 * scale, p - 3 * scale, mid + 6 * scale, p + 3 * scale} : RECT{p - 3 * scale, mid - 6 * scale, p + 3 * scale, mid + 6 * scale};
  Fill(dc, thumb, enabled ? (s.focused ? kFocusColor : kButtonPressed) : kGridColor);
  Frame(dc, thumb, kFrameColor);
  EndPaint(hwnd, &ps);
}

void Tell(HWND hwnd, TrackState& s, UINT code) {
  HWND parent = GetParent(hwnd);
  if (!parent) return;
  // Only the low 16 bits of pos travel, in the high word of wParam; lParam carries this window as
  // the sender.
  SendMessage(parent, Vertical(hwnd) ? WM_VSCROLL : WM_HSCROLL, MAKELONG(static_cast<WORD>(code), static_cast<WORD>(s.pos)),
              reinterpret_cast<LPARAM>(hwnd));
}

void MoveTo(HWND hwnd, TrackState& s, int value) {
  // The upper bound is raised to min when max < min, so std::clamp never gets a hi below lo and
  // pos then pins to min.
  value = std::clamp(value, s.min, std::max(s.min, s.max));
  if (value == s.pos) return;
  s.pos = value;
  InvalidateRect(hwnd, nullptr, FALSE);
}

}  // namespace

LRESULT TrackBarProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  TrackState* s = States().ForMessage(hwnd, message);
  if (!s) return DefWindowProc(hwnd, message, wParam, lParam);
  switch (message) {
    case WM_PAINT: Paint(hwnd, *s); return 0;
    case WM_ERASEBKGND: return 1;
    case WM_GETDLGCODE: return 0;
    case TBM_GETPOS: return s->pos;
    case TBM_SETPOS: MoveTo(hwnd, *s, static_cast<int>(lParam)); return 0;
    case TBM_GETRANGEMIN: return s->min;
    case TBM_GETRANGEMAX: return s->max;
    case TBM_SETRANGE:
      s->min = static_cast<SHORT>(LOWORD(lParam));
      s->max = static_cast<SHORT>(HIWORD(lParam));
      // Both bounds are sign-extended 16-bit halves of lParam. The page becomes a fifth of the
      // span, at least 1, so 0..100 gives the default 20.
      s->page = std::max(1, (s->max - s->min) / 5);
      s->pos = std::clamp(s->pos, s->min, std::max(s->min, s->max));
      InvalidateRect(hwnd, nullptr, FALSE);
      return 0;
    case TBM_SETRANGEMIN: s->min = static_cast<int>(lParam); s->pos = std::max(s->pos, s->min); InvalidateRect(hwnd, nullptr, FALSE); return 0;
    case TBM_SETRANGEMAX: s->max = static_cast<int>(lParam); s->pos = std::min(s->pos, s->max); InvalidateRect(hwnd, nullptr, FALSE); return 0;
    case TBM_SETTICFREQ: s->frequency = std::max(1, static_cast<int>(wParam)); InvalidateRect(hwnd, nullptr, FALSE); return 0;
    case TBM_SETTIC: s->ticks.push_back(static_cast<int>(lParam)); InvalidateRect(hwnd, nullptr, FALSE); return TRUE;
    case TBM_CLEARTICS: s->ticks.clear(); InvalidateRect(hwnd, nullptr, FALSE); return 0;
    // Counts the TBM_SETTIC marks plus the two ends, not the automatic ticks.
    case TBM_GETNUMTICS: return static_cast<LRESULT>(s->ticks.size()) + 2;
    case TBM_SETPAGESIZE: { const int old = s->page; s->page = static_cast<int>(lParam); return old; }
    case TBM_GETPAGESIZE: return s->page;
    case TBM_SETLINESIZE: { const int old = s->line; s->line = static_cast<int>(lParam); return old; }
    case WM_KEYDOWN: {
      const bool less = Vertical(hwnd) ? wParam == VK_UP : wParam == VK_LEFT;
      const bool more = Vertical(hwnd) ? wParam == VK_DOWN : wParam == VK_RIGHT;
      if (!less && !more) return DefWindowProc(hwnd, message, wParam, lParam);
      // The notifications go out even when the position is already at an end and MoveTo changes
      // nothing.
      MoveTo(hwnd, *s, s->pos + (less ? -s->line : s->line));
      Tell(hwnd, *s, less ? TB_LINEUP : TB_LINEDOWN);
      // The parent's handling of the first notification may destroy the window.
      if (IsWindow(hwnd)) Tell(hwnd, *s, TB_ENDTRACK);
      return 0;
    }
    case WM_LBUTTONDOWN:
      SetFocus(hwnd);
      // Taking the focus runs focus handlers that may destroy the window. The press then falls
      // through so the thumb jumps to the pressed point at once.
      if (!IsWindow(hwnd)) return 0;
      SetCapture(hwnd);
      s->dragging = true;
      [[fallthrough]];
    case WM_MOUSEMOVE:
      if (s->dragging) {
        // Coordinates are sign-extended, so a drag beyond the left or top edge under capture reads
        // as negative and clamps to min.
        const int at = Vertical(hwnd) ? static_cast<SHORT>(HIWORD(lParam)) : static_cast<SHORT>(LOWORD(lParam));
        MoveTo(hwnd, *s, ValueAt(hwnd, *s, at));
        Tell(hwnd, *s, TB_THUMBTRACK);
      }
      return 0;
    case WM_LBUTTONUP:
      if (s->dragging) {
        s->dragging = false;
        if (GetCapture() == hwnd) ReleaseCapture();
        Tell(hwnd, *s, TB_ENDTRACK);
      }
      return 0;
    case WM_SETFOCUS: FocusChanged(hwnd, s->focused, true); return 0;
    case WM_KILLFOCUS: FocusChanged(hwnd, s->focused, false); return 0;
    case WM_NCDESTROY: States().Drop(hwnd); return 0;
    default: return CommonOrDefault(*s, hwnd, message, wParam, lParam);
  }
}

}  // namespace controls
