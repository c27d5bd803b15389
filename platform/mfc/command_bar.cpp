/*
 * Creates the soft-key strip as a hidden child of its parent and places it before showing it
 * without activation, so it never appears at its zero-size start rectangle. A loaded menu resource
 * becomes the strip's menu.
 */
#include "platform/mfc/command_bar.h"

#include "platform/controls/menu.h"
#include "platform/res/resources.h"
#include "platform/shell/soft_key_bar.h"

BOOL CCommandBar::Create(CWnd* parent, DWORD style, UINT id) {
  if (!parent || !parent->m_hWnd) return FALSE;
  RegisterSoftKeyBarClass();
  if (!CWnd::CreateEx(0, kSoftKeyBarClass, L"", (style | WS_CHILD) & ~WS_VISIBLE, RECT{0, 0, 0, 0}, parent, id)) return FALSE;
  PlaceSoftKeyBar(m_hWnd);
  if (style & WS_VISIBLE) ShowWindow(SW_SHOWNA);
  return TRUE;
}

BOOL CCommandBar::InsertMenuBar(UINT menuId, int) {
  if (!m_hWnd) return FALSE;
  HMENU menu = LoadMenu(nullptr, MAKEINTRESOURCE(static_cast<int>(menuId)));
  if (!menu) return FALSE;
  SetSoftKeyBarMenu(m_hWnd, menu);
  return TRUE;
}

HMENU CCommandBar::GetMenu() const { return m_hWnd ? GetSoftKeyBarMenu(m_hWnd) : nullptr; }
