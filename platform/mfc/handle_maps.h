// Internal: which objects stand for which handles. Permanent window objects are the program's
// own; temporary ones (windows, DCs, drawing objects met only as handles) are owned here and
// freed by AfxDeleteTemporaryObjects.
#pragma once

#include <memory>

#include "platform/core/types.h"

class CWnd;
class CDC;
class CGdiObject;

namespace mfc {

void MapPermanentWindow(HWND hwnd, CWnd* wnd);
void UnmapPermanentWindow(HWND hwnd, CWnd* wnd);
CWnd* PermanentWindow(HWND hwnd);
CWnd* TemporaryWindow(HWND hwnd);
CDC* TemporaryDC(HDC hdc);
// The temporary object of a drawing handle, of the given wrapper type, made by `make` when new.
CGdiObject* TemporaryGdiObject(HGDIOBJ handle, int kind, std::unique_ptr<CGdiObject> (*make)(HGDIOBJ));
void DeleteTemporaries();

}  // namespace mfc
