#include "pages/datetime/html_view.h"

#include <algorithm>

#include "common/app_environment.h"

CMyHtmlCore::CMyHtmlCore() = default;
CMyHtmlCore::~CMyHtmlCore() = default;

void CMyHtmlCore::SetHtml(const CString& text) {
  m_strHtml = text;
  m_Document = ParseHtml(std::wstring(text.GetString()));
  m_nScrollTop = 0;
  Relayout();
}

void CMyHtmlCore::Relayout() {
  CRect client(0, 0, 0, 0);
  if (GetSafeHwnd()) GetClientRect(&client);
  CClientDC dc(GetSafeHwnd() ? this : nullptr);
  HtmlMetrics metrics = HtmlMetricsForDC(&dc, g_ScreenScale);
  m_Layout = LayoutHtml(m_Document, client.Width(), metrics);
  m_nScrollTop = std::clamp(m_nScrollTop, 0, MaxScrollTop());
  if (GetSafeHwnd()) Invalidate(TRUE);
}

int CMyHtmlCore::MaxScrollTop() const {
  CRect client(0, 0, 0, 0);
  if (GetSafeHwnd()) GetClientRect(&client);
  return std::max(0, m_Layout.height - client.Height());
}

int CMyHtmlCore::LineStep() const { return (HTML_FONT_HEIGHT + 2) * std::max(1, g_ScreenScale); }

void CMyHtmlCore::ScrollBy(int pixels) {
  int top = std::clamp(m_nScrollTop + pixels, 0, MaxScrollTop());
  if (top == m_nScrollTop) return;
  m_nScrollTop = top;
  Invalidate(TRUE);
}

LRESULT CMyHtmlCore::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_KEYUP) {
    // The keypad belongs to the page: every key release goes on to it unchanged.
    if (CWnd* parent = GetParent()) parent->SendMessage(WM_KEYUP, wParam, lParam);
    return 1;
  }
  return CWnd::WindowProc(message, wParam, lParam);
}

BOOL CMyHtmlCore::OnEraseBkgnd(CDC* dc) {
  CRect client;
  GetClientRect(&client);
  dc->FillSolidRect(&client, RGB(255, 255, 255));
  return TRUE;
}

void CMyHtmlCore::OnPaint() {
  CPaintDC dc(this);
  CRect client;
  GetClientRect(&client);
  PaintHtmlLayout(&dc, m_Layout, client, m_nScrollTop, g_ScreenScale);
}

void CMyHtmlCore::OnSize(UINT type, int cx, int cy) {
  CWnd::OnSize(type, cx, cy);
  if (cx != m_Layout.width) Relayout();
}

void CMyHtmlCore::OnKeyDown(UINT key, UINT repeat, UINT flags) {
  if (key == VK_UP) ScrollBy(-LineStep());
  else if (key == VK_DOWN) ScrollBy(LineStep());
  else CWnd::OnKeyDown(key, repeat, flags);
}

void CMyHtmlCore::OnLButtonDown(UINT flags, CPoint point) {
  SetFocus();
  CWnd::OnLButtonDown(flags, point);
}
