/*
 * Wraps drawing handles under a single ownership flag. Own and Attach make the wrapper the owner,
 * so DeleteObject and the destructor free the handle. FromHandle hands out shared wrappers marked
 * temporary, whose handles DeleteObject refuses to free. Temporaries come from a process-wide map
 * keyed by handle and wrapper kind, so repeated requests return the same object until the
 * temporaries are cleared.
 */
#include "platform/mfc/gdi_objects.h"

#include "platform/mfc/dc.h"
#include "platform/mfc/handle_maps.h"

namespace {
// Keys that keep the temporary wrappers of one handle apart by wrapper type.
enum TemporaryKind { kAnyObject, kPen, kBrush, kFont, kBitmap, kRegion };
}  // namespace

CGdiObject::~CGdiObject() {
  // A temporary shares its handle with the real owner, so destroying the wrapper must leave the
  // handle alone.
  if (!m_bTemporary) DeleteObject();
}

template <typename T>
T* CGdiObject::TemporaryOf(HGDIOBJ handle, int kind) {
  // A null handle yields null, and no map entry is made for it.
  if (!handle) return nullptr;
  // The lambda captures nothing, so it converts to the plain function pointer the map expects. It
  // runs only when the map holds no wrapper yet for this handle and kind.
  auto make = [](HGDIOBJ h) -> std::unique_ptr<CGdiObject> {
    auto object = std::make_unique<T>();
    object->m_hObject = h;
    object->m_bTemporary = true;
    return object;
  };
  // The cast holds because the kind key keeps wrapper types apart: a CPen and a CBrush requested
  // for one handle get separate entries.
  return static_cast<T*>(mfc::TemporaryGdiObject(handle, kind, make));
}

BOOL CGdiObject::Own(HGDIOBJ handle) {
  if (!handle) return FALSE;
  // Frees the previously owned handle only once the new one is known to exist. A null handle
  // changes nothing, so a failed Create* keeps the old handle.
  DeleteObject();
  m_hObject = handle;
  m_bTemporary = false;
  return TRUE;
}

BOOL CGdiObject::Attach(HGDIOBJ handle) {
  // Refuses while any handle is held, owned or temporary, so Attach never frees anything; call
  // Detach first.
  if (!handle || m_hObject) return FALSE;
  m_hObject = handle;
  m_bTemporary = false;
  return TRUE;
}

HGDIOBJ CGdiObject::Detach() {
  HGDIOBJ handle = m_hObject;
  m_hObject = nullptr;
  return handle;
}

BOOL CGdiObject::DeleteObject() {
  // Empty and temporary wrappers return FALSE without a call. Otherwise the handle is cleared even
  // when the drawing layer reports failure.
  if (!m_hObject) return FALSE;
  if (m_bTemporary) return FALSE;
  BOOL ok = ::DeleteObject(m_hObject);
  m_hObject = nullptr;
  return ok;
}

int CGdiObject::GetObject(int size, void* out) const { return m_hObject ? ::GetObject(m_hObject, size, out) : 0; }

BOOL CGdiObject::CreateStockObject(int which) {
  HGDIOBJ stock = ::GetStockObject(which);
  if (!stock) return FALSE;
  DeleteObject();
  m_hObject = stock;  // deleting a stock object is harmless
  return TRUE;
}

CGdiObject* CGdiObject::FromHandle(HGDIOBJ handle) { return TemporaryOf<CGdiObject>(handle, kAnyObject); }

BOOL CPen::CreatePen(int style, int width, COLORREF color) { return Own(::CreatePen(style, width, color)); }
CPen* CPen::FromHandle(HPEN pen) { return TemporaryOf<CPen>(pen, kPen); }

BOOL CBrush::CreateSolidBrush(COLORREF color) { return Own(::CreateSolidBrush(color)); }
CBrush* CBrush::FromHandle(HBRUSH brush) { return TemporaryOf<CBrush>(brush, kBrush); }

BOOL CFont::CreateFontIndirect(const LOGFONT* logfont) {
  return logfont ? Own(::CreateFontIndirect(logfont)) : FALSE;
}

BOOL CFont::CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                       BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision,
                       BYTE quality, BYTE pitchAndFamily, LPCTSTR face) {
  return Own(::CreateFont(height, width, escapement, orientation, weight, italic, underline, strikeOut, charSet,
                          outPrecision, clipPrecision, quality, pitchAndFamily, face));
}

CFont* CFont::FromHandle(HFONT font) { return TemporaryOf<CFont>(font, kFont); }

BOOL CBitmap::CreateCompatibleBitmap(CDC* dc, int width, int height) {
  return Own(::CreateCompatibleBitmap(dc ? dc->m_hDC : nullptr, width, height));
}

CBitmap* CBitmap::FromHandle(HBITMAP bitmap) { return TemporaryOf<CBitmap>(bitmap, kBitmap); }

BOOL CRgn::CreateRectRgn(int left, int top, int right, int bottom) {
  return Own(::CreateRectRgn(left, top, right, bottom));
}

BOOL CRgn::CreateRectRgnIndirect(LPCRECT rect) { return rect ? Own(::CreateRectRgnIndirect(rect)) : FALSE; }

int CRgn::CombineRgn(const CRgn* a, const CRgn* b, int mode) {
  if (!m_hObject || !a) return RGN_ERROR;
  // With b null the second operand repeats a, which is what CopyRgn relies on: RGN_COPY with a as
  // both sources.
  HRGN second = b ? static_cast<HRGN>(b->m_hObject) : static_cast<HRGN>(a->m_hObject);
  return ::CombineRgn(static_cast<HRGN>(m_hObject), static_cast<HRGN>(a->m_hObject), second, mode);
}

BOOL CRgn::SetRectRgn(int left, int top, int right, int bottom) {
  return m_hObject ? ::SetRectRgn(static_cast<HRGN>(m_hObject), left, top, right, bottom) : FALSE;
}

BOOL CRgn::SetRectRgn(LPCRECT rect) { return rect ? SetRectRgn(rect->left, rect->top, rect->right, rect->bottom) : FALSE; }

int CRgn::OffsetRgn(int dx, int dy) { return m_hObject ? ::OffsetRgn(static_cast<HRGN>(m_hObject), dx, dy) : RGN_ERROR; }

int CRgn::GetRgnBox(LPRECT rect) const {
  return m_hObject && rect ? ::GetRgnBox(static_cast<HRGN>(m_hObject), rect) : RGN_ERROR;
}

BOOL CRgn::PtInRegion(int x, int y) const { return m_hObject ? ::PtInRegion(static_cast<HRGN>(m_hObject), x, y) : FALSE; }

BOOL CRgn::EqualRgn(const CRgn* other) const {
  return m_hObject && other && other->m_hObject ? ::EqualRgn(static_cast<HRGN>(m_hObject), static_cast<HRGN>(other->m_hObject))
                                                : FALSE;
}

CRgn* CRgn::FromHandle(HRGN rgn) { return TemporaryOf<CRgn>(rgn, kRegion); }
