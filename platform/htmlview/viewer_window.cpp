// The viewer's two window procedures: the "DISPLAYCLASS" window, which takes the text and the
// viewer's messages, and its first child, the page, which draws and takes keys and the stylus.
#include <algorithm>
#include <map>
#include <memory>

#include "platform/controls/control_common.h"
#include "platform/htmlview/viewer.h"

namespace htmlview {
namespace {

constexpr LPCWSTR kPageClass = L"DISPLAYPAGE";
constexpr int kPageId = 1;
// Pieces appended without an end of source are laid out this long after the last one.
constexpr UINT_PTR kLayoutTimer = 1;
constexpr UINT kLayoutDelayMs = 100;

// The viewers by their window, and by their page. A window manager reset lets windows die
// without messages, and a later window may get a dead one's handle: each map serves only its own
// class, is overwritten when a window of that class is made, and loses its dead entries then.
std::map<HWND, std::unique_ptr<Viewer>>& Viewers() {
  static std::map<HWND, std::unique_ptr<Viewer>> viewers;
  return viewers;
}
std::map<HWND, Viewer*>& Pages() {
  static std::map<HWND, Viewer*> pages;
  return pages;
}

void ForgetDeadWindows() {
  std::erase_if(Pages(), [](const auto& entry) { return !IsWindow(entry.first); });
  std::erase_if(Viewers(), [](const auto& entry) { return !IsWindow(entry.first); });
  std::erase_if(Pages(), [](const auto& entry) {
    return std::none_of(Viewers().begin(), Viewers().end(),
                        [&entry](const auto& viewer) { return viewer.second.get() == entry.second; });
  });
}

// What both windows do with keys: Up, Down, PageUp and PageDown scroll; key releases are left to
// the default handling (which ignores them), for a host's subclassing to pass on.
bool HandleKeys(Viewer& v, UINT message, WPARAM wParam, LRESULT* result) {
  if (message == WM_GETDLGCODE) {
    *result = DLGC_WANTARROWS | DLGC_WANTALLKEYS;
    return true;
  }
  if (message == WM_KEYDOWN && ScrollByKey(v, static_cast<UINT>(wParam))) {
    *result = 0;
    return true;
  }
  return false;
}

LRESULT ViewerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    ForgetDeadWindows();
    auto viewer = std::make_unique<Viewer>();
    viewer->window = hwnd;
    viewer->container.SetScale(ControlScale());
    Viewers()[hwnd] = std::move(viewer);
    return DefWindowProc(hwnd, message, wParam, lParam);
  }
  Viewer* v = ViewerOfWindow(hwnd);
  if (!v) return DefWindowProc(hwnd, message, wParam, lParam);
  if (LRESULT result = 0; HandleKeys(*v, message, wParam, &result)) return result;
  switch (message) {
    case WM_CREATE: {
      const auto* cs = reinterpret_cast<const CREATESTRUCT*>(lParam);
      HWND page = CreateWindowEx(0, kPageClass, L"", WS_CHILD | WS_VISIBLE, 0, 0, cs->cx, cs->cy, hwnd,
                                 reinterpret_cast<HMENU>(static_cast<UINT_PTR>(kPageId)), cs->hInstance, nullptr);
      return page ? 0 : -1;
    }
    case WM_SIZE:
      if (v->page) MoveWindow(v->page, 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE);
      return 0;
    case WM_SETFOCUS:
      if (v->page) SetFocus(v->page);
      return 0;
    case WM_SETTEXT: {
      KillTimer(hwnd, kLayoutTimer);
      ClearText(*v);
      const auto* text = reinterpret_cast<const wchar_t*>(lParam);
      if (text && *text) {
        v->source = text;
        v->built = false;
        BuildAndLayout(*v);
      }
      return TRUE;
    }
    case WM_GETTEXTLENGTH:
      return static_cast<LRESULT>(v->source.size());
    case WM_GETTEXT: {
      auto* buffer = reinterpret_cast<wchar_t*>(lParam);
      const size_t room = static_cast<size_t>(wParam);
      if (!buffer || room == 0) return 0;
      const size_t n = std::min(room - 1, v->source.size());
      v->source.copy(buffer, n);
      buffer[n] = 0;
      return static_cast<LRESULT>(n);
    }
    case DTM_ADDTEXTW: {
      const auto* text = reinterpret_cast<const wchar_t*>(lParam);
      if (!text) return FALSE;
      v->source += wParam ? PlainToHtml(text) : std::wstring(text);
      v->ended = false;
      v->built = false;
      SetTimer(hwnd, kLayoutTimer, kLayoutDelayMs, nullptr);
      return TRUE;
    }
    case DTM_ENDOFSOURCE:
      KillTimer(hwnd, kLayoutTimer);
      v->ended = true;
      BuildAndLayout(*v);
      return TRUE;
    case WM_TIMER:
      if (wParam != kLayoutTimer) break;
      KillTimer(hwnd, kLayoutTimer);
      BuildAndLayout(*v);
      return 0;
    case DTM_IMAGEFAIL:
      for (auto& [source, image] : v->images) {
        if (image.cookie != static_cast<DWORD>(lParam)) continue;
        image.missing = true;
        if (v->page) InvalidateRect(v->page, nullptr, FALSE);
        return TRUE;
      }
      return FALSE;
    case DTM_ENABLECONTEXTMENU:
      v->contextMenu = lParam != 0;
      return TRUE;
    case WM_ERASEBKGND:
      return 1;  // the page covers the whole window
    case WM_NCDESTROY:
      Viewers().erase(hwnd);
      return DefWindowProc(hwnd, message, wParam, lParam);
    default:
      break;
  }
  return DefWindowProc(hwnd, message, wParam, lParam);
}

LRESULT PageProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    Viewer* owner = ViewerOfWindow(GetParent(hwnd));
    if (owner && !owner->page) {
      owner->page = hwnd;
      Pages()[hwnd] = owner;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
  }
  Viewer* v = ViewerOfPage(hwnd);
  if (!v) return DefWindowProc(hwnd, message, wParam, lParam);
  if (LRESULT result = 0; HandleKeys(*v, message, wParam, &result)) return result;
  switch (message) {
    case WM_SIZE:
      Relayout(*v);
      return 0;
    case WM_ERASEBKGND:
      return 1;  // painting fills every pixel
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(hwnd, &ps);
      RECT client{};
      GetClientRect(hwnd, &client);
      PaintPage(*v, dc, client);
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_LBUTTONDOWN:
      SetFocus(hwnd);
      StylusDown(*v, POINT{static_cast<SHORT>(LOWORD(lParam)), static_cast<SHORT>(HIWORD(lParam))});
      return 0;
    case WM_MOUSEMOVE:
      StylusMove(*v, POINT{static_cast<SHORT>(LOWORD(lParam)), static_cast<SHORT>(HIWORD(lParam))});
      return 0;
    case WM_LBUTTONUP:
      StylusUp(*v);
      return 0;
    case WM_CAPTURECHANGED:
      v->drag = Drag::None;
      return 0;
    case WM_NCDESTROY:
      v->page = nullptr;
      Pages().erase(hwnd);
      return DefWindowProc(hwnd, message, wParam, lParam);
    default:
      break;
  }
  return DefWindowProc(hwnd, message, wParam, lParam);
}

bool Register(LPCWSTR name, WNDPROC proc, HINSTANCE instance) {
  WNDCLASS existing{};
  if (GetClassInfo(nullptr, name, &existing)) return true;
  WNDCLASS wc{};
  wc.lpfnWndProc = proc;
  wc.hInstance = instance;
  wc.lpszClassName = name;
  return RegisterClass(&wc) != 0;
}

}  // namespace

Viewer* ViewerOfWindow(HWND window) {
  auto it = Viewers().find(window);
  return it == Viewers().end() ? nullptr : it->second.get();
}

Viewer* ViewerOfPage(HWND page) {
  auto it = Pages().find(page);
  return it == Pages().end() ? nullptr : it->second;
}

int ScrollTop(HWND viewer) {
  const Viewer* v = ViewerOfWindow(viewer);
  return v ? v->scrollTop : 0;
}

int PageHeight(HWND viewer) {
  const Viewer* v = ViewerOfWindow(viewer);
  return v ? PageHeightPixels(*v) : 0;
}

std::wstring ShownText(HWND viewer) {
  const Viewer* v = ViewerOfWindow(viewer);
  return v ? DocumentText(*v) : std::wstring();
}

std::vector<ShownCell> ShownCells(HWND viewer) {
  const Viewer* v = ViewerOfWindow(viewer);
  return v ? DocumentCells(*v) : std::vector<ShownCell>();
}

}  // namespace htmlview

BOOL InitHTMLControl(HINSTANCE instance) {
  const bool page = htmlview::Register(htmlview::kPageClass, &htmlview::PageProc, instance);
  const bool viewer = htmlview::Register(WC_HTMLVIEW, &htmlview::ViewerProc, instance);
  return page && viewer;
}
