/*
 * Loads the template, makes a top-level window of the template's dialog class, sized from its
 * dialog units, fills it with the template's controls and shows it; any failure prints the reason
 * or destroys the window and gives null.
 */
#include "platform/controls/dialog_preview.h"

#include <cstdio>
#include <string>

#include "platform/controls/controls.h"
#include "platform/controls/dialog_manager.h"

HWND ShowDialogPreview(int templateId) {
  DialogTemplate tmpl;
  std::string error;
  if (!LoadDialogTemplate(templateId, &tmpl, &error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return nullptr;
  }
  RegisterControlClasses();
  const SIZE size = DialogPixelSize(tmpl);
  // Clearing WS_CHILD and adding WS_POPUP makes even a CHILD template a top-level window; clearing
  // WS_VISIBLE keeps it hidden until its controls exist.
  const DWORD style = ((tmpl.style & ~(WS_CHILD | WS_VISIBLE)) | WS_POPUP);
  HWND hwnd = CreateWindowEx(0, DialogClassFor(templateId), tmpl.caption.c_str(), style, 0, GetStatusStripHeight(), size.cx,
                             size.cy, nullptr, nullptr, nullptr, nullptr);
  if (!hwnd) return nullptr;
  if (!CreateDialogControls(hwnd, tmpl)) {
    DestroyWindow(hwnd);
    return nullptr;
  }
  ShowWindow(hwnd, SW_SHOW);
  return hwnd;
}
