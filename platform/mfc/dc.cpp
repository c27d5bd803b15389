/*
 * Wraps a device-context handle and uses m_bTemporary to decide whether the destructor deletes it.
 * Attach and CreateCompatibleDC make the object own the handle, while the HDC constructor and
 * FromHandle wrap one they never free. The window-bound kinds also mark themselves temporary and
 * release their DC in their own destructors, through EndPaint or ReleaseDC, before ~CDC runs. Each
 * drawing member checks m_hDC first and forwards to the matching drawing-layer call.
 */
#include "platform/mfc/dc.h"

#include <cwchar>

#include "platform/mfc/handle_maps.h"
#include "platform/mfc/wnd.h"

// Temporary, so neither DeleteDC nor the destructor frees this handle.
CDC::CDC(HDC attachTo) : m_hDC(attachTo), m_bTemporary(true) {}

CDC::~CDC() {
  if (!m_bTemporary) DeleteDC();
}

CDC* CDC::FromHandle(HDC hdc) { return hdc ? mfc::TemporaryDC(hdc) : nullptr; }

BOOL CDC::Attach(HDC hdc) {
  // Refuses when a DC is already held, so a held handle is never dropped; an attached handle is
  // owned and freed by DeleteDC or the destructor.
  if (!hdc || m_hDC) return FALSE;
  m_hDC = hdc;
  m_bTemporary = false;
  return TRUE;
}

HDC CDC::Detach() {
  HDC hdc = m_hDC;
  // m_bTemporary stays as it was; with m_hDC null, DeleteDC and the destructor do nothing, and the
  // caller keeps the handle.
  m_hDC = nullptr;
  return hdc;
}

BOOL CDC::CreateCompatibleDC(CDC* dc) {
  if (m_hDC) return FALSE;
  // A null source passes a null DC, which gives a DC compatible with the screen.
  m_hDC = ::CreateCompatibleDC(dc ? dc->m_hDC : nullptr);
  // Set before the result is known; on failure m_hDC is null, so a later DeleteDC returns early.
  m_bTemporary = false;
  return m_hDC ? TRUE : FALSE;
}

BOOL CDC::DeleteDC() {
  // Temporary DCs are never deleted here. The handle is cleared even when deletion fails, so a
  // second call cannot delete it again.
  if (!m_hDC || m_bTemporary) return FALSE;
  BOOL ok = ::DeleteDC(m_hDC);
  m_hDC = nullptr;
  return ok;
}

// ---- Objects and clipping ----

HGDIOBJ CDC::SelectObject(HGDIOBJ object) { return m_hDC && object ? ::SelectObject(m_hDC, object) : nullptr; }

CPen* CDC::SelectObject(CPen* pen) {
  // Each typed overload forwards the raw handle to the HGDIOBJ overload and wraps the handle it
  // returns; a null argument gives null without touching the DC.
  return pen ? CPen::FromHandle(static_cast<HPEN>(SelectObject(pen->m_hObject))) : nullptr;
}
CBrush* CDC::SelectObject(CBrush* brush) {
  return brush ? CBrush::FromHandle(static_cast<HBRUSH>(SelectObject(brush->m_hObject))) : nullptr;
}
CFont* CDC::SelectObject(CFont* font) {
  return font ? CFont::FromHandle(static_cast<HFONT>(SelectObject(font->m_hObject))) : nullptr;
}
CBitmap* CDC::SelectObject(CBitmap* bitmap) {
  return bitmap ? CBitmap::FromHandle(static_cast<HBITMAP>(SelectObject(bitmap->m_hObject))) : nullptr;
}
CGdiObject* CDC::SelectObject(CGdiObject* object) {
  return object ? CGdiObject::FromHandle(SelectObject(object->m_hObject)) : nullptr;
}

CGdiObject* CDC::SelectStockObject(int which) {
  HGDIOBJ stock = ::GetStockObject(which);
  // The stock object is selected but not owned; the previously selected object comes back wrapped.
  return stock ? CGdiObject::FromHandle(SelectObject(stock)) : nullptr;
}

int CDC::SelectClipRgn(CRgn* rgn) {
  // A null region passes a null HRGN, which removes the DC's clipping region.
  return m_hDC ? ::SelectClipRgn(m_hDC, rgn ? static_cast<HRGN>(rgn->m_hObject) : nullptr) : RGN_ERROR;
}

int CDC::IntersectClipRect(int left, int top, int right, int bottom) {
  return m_hDC ? ::IntersectClipRect(m_hDC, left, top, right, bottom) : RGN_ERROR;
}
int CDC::IntersectClipRect(LPCRECT r) { return r ? IntersectClipRect(r->left, r->top, r->right, r->bottom) : RGN_ERROR; }
int CDC::ExcludeClipRect(int left, int top, int right, int bottom) {
  return m_hDC ? ::ExcludeClipRect(m_hDC, left, top, right, bottom) : RGN_ERROR;
}
int CDC::ExcludeClipRect(LPCRECT r) { return r ? ExcludeClipRect(r->left, r->top, r->right, r->bottom) : RGN_ERROR; }
int CDC::GetClipBox(LPRECT rect) const { return m_hDC && rect ? ::GetClipBox(m_hDC, rect) : RGN_ERROR; }

// ---- Text state ----

COLORREF CDC::SetTextColor(COLORREF color) { return m_hDC ? ::SetTextColor(m_hDC, color) : CLR_INVALID; }
COLORREF CDC::GetTextColor() const { return m_hDC ? ::GetTextColor(m_hDC) : CLR_INVALID; }
COLORREF CDC::SetBkColor(COLORREF color) { return m_hDC ? ::SetBkColor(m_hDC, color) : CLR_INVALID; }
COLORREF CDC::GetBkColor() const { return m_hDC ? ::GetBkColor(m_hDC) : CLR_INVALID; }
int CDC::SetBkMode(int mode) { return m_hDC ? ::SetBkMode(m_hDC, mode) : 0; }
int CDC::GetBkMode() const { return m_hDC ? ::GetBkMode(m_hDC) : 0; }

// ---- Shapes ----

void CDC::FillRect(LPCRECT rect, CBrush* brush) {
  if (m_hDC && rect && brush) ::FillRect(m_hDC, rect, static_cast<HBRUSH>(brush->m_hObject));
}

void CDC::FillSolidRect(LPCRECT rect, COLORREF color) {
  if (!m_hDC || !rect) return;
  // A solid brush is created and deleted for each call; filling with it, rather than with the
  // background colour, leaves the DC's background colour untouched.
  HBRUSH brush = ::CreateSolidBrush(color);
  if (!brush) return;
  ::FillRect(m_hDC, rect, brush);
  ::DeleteObject(brush);
}

void CDC::FillSolidRect(int x, int y, int width, int height, COLORREF color) {
  // Width and height become an exclusive right and bottom: (10, 20, 5, 3) gives {10, 20, 15, 23}.
  RECT r{x, y, x + width, y + height};
  FillSolidRect(&r, color);
}

void CDC::FrameRect(LPCRECT rect, CBrush* brush) {
  if (m_hDC && rect && brush) ::FrameRect(m_hDC, rect, static_cast<HBRUSH>(brush->m_hObject));
}

void CDC::Draw3dRect(int x, int y, int width, int height, COLORREF topLeft, COLORREF bottomRight) {
  // For x=0, y=0, width 4, height 3: the top row covers x 0–2 and the left column covers y 0–1 in
  // topLeft; the right column (x 3, y 0–2) and the bottom row (y 2, x 0–3) use bottomRight, so the
  // top-right and bottom-left corner pixels get bottomRight.
  FillSolidRect(x, y, width - 1, 1, topLeft);
  FillSolidRect(x, y, 1, height - 1, topLeft);
  FillSolidRect(x + width - 1, y, 1, height, bottomRight);
  FillSolidRect(x, y + height - 1, width, 1, bottomRight);
}

void CDC::Draw3dRect(LPCRECT r, COLORREF topLeft, COLORREF bottomRight) {
  if (r) Draw3dRect(r->left, r->top, r->right - r->left, r->bottom - r->top, topLeft, bottomRight);
}

BOOL CDC::Rectangle(int left, int top, int right, int bottom) {
  return m_hDC ? ::Rectangle(m_hDC, left, top, right, bottom) : FALSE;
}
BOOL CDC::Rectangle(LPCRECT r) { return r ? Rectangle(r->left, r->top, r->right, r->bottom) : FALSE; }

CPoint CDC::MoveTo(int x, int y) {
  // Starts at (0, 0), so a call without a DC answers that point.
  POINT previous{0, 0};
  if (m_hDC) ::MoveToEx(m_hDC, x, y, &previous);
  return CPoint(previous);
}

BOOL CDC::LineTo(int x, int y) { return m_hDC ? ::LineTo(m_hDC, x, y) : FALSE; }
BOOL CDC::Polyline(const POINT* points, int count) { return m_hDC && points ? ::Polyline(m_hDC, points, count) : FALSE; }
COLORREF CDC::SetPixel(int x, int y, COLORREF color) { return m_hDC ? ::SetPixel(m_hDC, x, y, color) : CLR_INVALID; }
COLORREF CDC::GetPixel(int x, int y) const { return m_hDC ? ::GetPixel(m_hDC, x, y) : CLR_INVALID; }

// ---- Block transfers ----

BOOL CDC::BitBlt(int x, int y, int width, int height, CDC* src, int srcX, int srcY, DWORD rop) {
  return m_hDC ? ::BitBlt(m_hDC, x, y, width, height, src ? src->m_hDC : nullptr, srcX, srcY, rop) : FALSE;
}

BOOL CDC::StretchBlt(int x, int y, int width, int height, CDC* src, int srcX, int srcY, int srcWidth, int srcHeight,
                     DWORD rop) {
  return m_hDC ? ::StretchBlt(m_hDC, x, y, width, height, src ? src->m_hDC : nullptr, srcX, srcY, srcWidth, srcHeight,
                              rop)
               : FALSE;
}

BOOL CDC::PatBlt(int x, int y, int width, int height, DWORD rop) {
  return m_hDC ? ::PatBlt(m_hDC, x, y, width, height, rop) : FALSE;
}

// ---- Text ----

int CDC::DrawText(const CString& text, LPRECT rect, UINT format) {
  // Passes the CString's own length, so no terminator scan is needed.
  return DrawText(text.GetString(), text.GetLength(), rect, format);
}

int CDC::DrawText(LPCTSTR text, int count, LPRECT rect, UINT format) {
  return m_hDC && text && rect ? ::DrawText(m_hDC, text, count, rect, format) : 0;
}

BOOL CDC::ExtTextOut(int x, int y, UINT options, LPCRECT rect, const CString& text, const int* dx) {
  return ExtTextOut(x, y, options, rect, text.GetString(), static_cast<UINT>(text.GetLength()), dx);
}

BOOL CDC::ExtTextOut(int x, int y, UINT options, LPCRECT rect, LPCTSTR text, UINT count, const int* dx) {
  return m_hDC ? ::ExtTextOut(m_hDC, x, y, options, rect, text, count, dx) : FALSE;
}

BOOL CDC::TextOut(int x, int y, const CString& text) { return ExtTextOut(x, y, 0, nullptr, text, nullptr); }

BOOL CDC::TextOut(int x, int y, LPCTSTR text, int count) {
  if (!text) return FALSE;
  // A negative count means the text is null-terminated and is measured with wcslen.
  if (count < 0) count = static_cast<int>(std::wcslen(text));
  return ExtTextOut(x, y, 0, nullptr, text, static_cast<UINT>(count), nullptr);
}

CSize CDC::GetTextExtent(const CString& text) const { return GetTextExtent(text.GetString(), text.GetLength()); }

CSize CDC::GetTextExtent(LPCTSTR text, int count) const {
  SIZE size{0, 0};
  // The size stays (0, 0) when there is no DC or text, or when the measurement fails.
  if (m_hDC && text) ::GetTextExtentPoint32(m_hDC, text, count, &size);
  return CSize(size);
}

BOOL CDC::GetTextMetrics(LPTEXTMETRIC metrics) const { return m_hDC && metrics ? ::GetTextMetrics(m_hDC, metrics) : FALSE; }

// ---- Window-bound DCs ----

CPaintDC::CPaintDC(CWnd* wnd) : m_hWnd(wnd ? wnd->m_hWnd : nullptr) {
  // BeginPaint fills m_ps, which EndPaint needs in the destructor.
  if (m_hWnd) m_hDC = ::BeginPaint(m_hWnd, &m_ps);
  m_bTemporary = true;  // EndPaint frees it, not DeleteDC
}

CPaintDC::~CPaintDC() {
  // EndPaint runs only when BeginPaint gave a DC; clearing m_hDC leaves ~CDC nothing to act on.
  if (m_hWnd && m_hDC) ::EndPaint(m_hWnd, &m_ps);
  m_hDC = nullptr;
}

CClientDC::CClientDC(CWnd* wnd) : m_hWnd(wnd ? wnd->m_hWnd : nullptr) {
  if (m_hWnd) m_hDC = ::GetDC(m_hWnd);
  m_bTemporary = true;
}

CClientDC::~CClientDC() {
  // Released against the same window the DC was obtained for.
  if (m_hDC) ::ReleaseDC(m_hWnd, m_hDC);
  m_hDC = nullptr;
}

CWindowDC::CWindowDC(CWnd* wnd) : m_hWnd(wnd ? wnd->m_hWnd : nullptr) {
  if (m_hWnd) m_hDC = ::GetWindowDC(m_hWnd);
  // Marked temporary so ~CDC never calls DeleteDC on a DC obtained with GetDC.
  m_bTemporary = true;
}

CWindowDC::~CWindowDC() {
  if (m_hDC) ::ReleaseDC(m_hWnd, m_hDC);
  m_hDC = nullptr;
}
