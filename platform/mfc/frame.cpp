/*
 * Turns frame requests into a single CreateEx call. LoadFrame records the resource id and hands
 * the default rectangle to Create, which converts corners into a size. PreCreateWindow fills in a
 * window class when none is set and strips the title flag.
 */
#include "platform/mfc/frame.h"

const RECT CFrameWnd::rectDefault = {CW_USEDEFAULT, CW_USEDEFAULT, 0, 0};

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCT& cs) {
  if (!cs.lpszClass) {
    cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, nullptr,
                                       reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(COLOR_WINDOW + 1)));
  }
  cs.style &= ~static_cast<LONG>(FWS_ADDTOTITLE);
  return TRUE;
}

BOOL CFrameWnd::Create(LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent,
                       LPCTSTR, DWORD exStyle, void* context) {
  // A CW_USEDEFAULT corner passes CW_USEDEFAULT as the size too; otherwise a rectangle {10, 20,
  // 310, 220} gives width 300 and height 200.
  int width = rect.left == CW_USEDEFAULT ? CW_USEDEFAULT : rect.right - rect.left;
  int height = rect.top == CW_USEDEFAULT ? CW_USEDEFAULT : rect.bottom - rect.top;
  return CreateEx(exStyle, className, windowName, style, rect.left, rect.top, width, height,
                  parent ? parent->m_hWnd : nullptr, nullptr, context);
}

BOOL CFrameWnd::LoadFrame(UINT resourceId, DWORD style, CWnd* parent, void* context) {
  m_nIDHelp = resourceId;
  return Create(nullptr, L"", style, rectDefault, parent, nullptr, 0, context);
}

void CFrameWnd::PostNcDestroy() { delete this; }
