// The standard cursors as handles, and the current cursor. A standard cursor's handle is its
// resource number, so no cursor object is ever allocated.
#include "platform/user/internal.h"

namespace {

HCURSOR StandardCursor(LPCWSTR name) { return reinterpret_cast<HCURSOR>(const_cast<wchar_t*>(name)); }

HCURSOR g_current = StandardCursor(IDC_ARROW);

}  // namespace

HCURSOR LoadCursor(HINSTANCE instance, LPCWSTR name) {
  if (instance) return nullptr;  // the program has no cursor resources
  if (name == IDC_ARROW || name == IDC_WAIT) return StandardCursor(name);
  return nullptr;
}

HCURSOR SetCursor(HCURSOR cursor) {
  HCURSOR old = g_current;
  g_current = cursor;
  return old;
}

HCURSOR GetCursor() { return g_current; }
