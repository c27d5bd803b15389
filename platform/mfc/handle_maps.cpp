#include "platform/mfc/handle_maps.h"

#include <map>
#include <unordered_map>
#include <utility>

#include "platform/mfc/dc.h"
#include "platform/mfc/gdi_objects.h"
#include "platform/mfc/wnd.h"

namespace mfc {
namespace {

// Never destroyed: a window object that is itself a static may let go of its window after every
// function-local static is gone.
std::unordered_map<HWND, CWnd*>& Permanent() {
  static auto* map = new std::unordered_map<HWND, CWnd*>;
  return *map;
}

// Temporaries are kept in maps that live until exit, so nothing is reported as leaked.
struct Temporaries {
  std::unordered_map<HWND, std::unique_ptr<CWnd>> windows;
  std::unordered_map<HDC, std::unique_ptr<CDC>> dcs;
  std::map<std::pair<HGDIOBJ, int>, std::unique_ptr<CGdiObject>> gdi;
};

Temporaries& Temps() {
  static Temporaries temps;
  return temps;
}

}  // namespace

void MapPermanentWindow(HWND hwnd, CWnd* wnd) { Permanent()[hwnd] = wnd; }

void UnmapPermanentWindow(HWND hwnd, CWnd* wnd) {
  auto it = Permanent().find(hwnd);
  if (it != Permanent().end() && it->second == wnd) Permanent().erase(it);
}

CWnd* PermanentWindow(HWND hwnd) {
  auto it = Permanent().find(hwnd);
  return it == Permanent().end() ? nullptr : it->second;
}

CWnd* TemporaryWindow(HWND hwnd) {
  auto& slot = Temps().windows[hwnd];
  if (!slot) slot = std::make_unique<CWnd>(hwnd);
  return slot.get();
}

CDC* TemporaryDC(HDC hdc) {
  auto& slot = Temps().dcs[hdc];
  if (!slot) slot = std::make_unique<CDC>(hdc);
  return slot.get();
}

CGdiObject* TemporaryGdiObject(HGDIOBJ handle, int kind, std::unique_ptr<CGdiObject> (*make)(HGDIOBJ)) {
  auto& slot = Temps().gdi[{handle, kind}];
  if (!slot) slot = make(handle);
  return slot.get();
}

void DeleteTemporaries() {
  Temporaries& t = Temps();
  // Temporary objects never own their handles: clearing them frees nothing of the window manager.
  t.windows.clear();
  t.dcs.clear();
  t.gdi.clear();
}

}  // namespace mfc

void AfxDeleteTemporaryObjects() { mfc::DeleteTemporaries(); }
