// CCommandBar: a window's menu bar, shown as the soft-key strip across the bottom of its parent
// (platform/shell/soft_key_bar.h). The parent's key pre-translation (CDialog does it) turns
// VK_F1/VK_F2 into the soft keys; SHFindMenuBar finds the strip from the parent.
#pragma once

#include "platform/mfc/wnd.h"

constexpr UINT AFX_IDW_COMMAND_BAR = 0xE800;

class CCommandBar : public CWnd {
 public:
  // A child strip of `parent` (WS_CHILD is always added; WS_VISIBLE shows it).
  BOOL Create(CWnd* parent, DWORD style = WS_CHILD | WS_VISIBLE, UINT id = AFX_IDW_COMMAND_BAR);
  BOOL CreateEx(CWnd* parent, DWORD style = WS_CHILD | WS_VISIBLE, UINT id = AFX_IDW_COMMAND_BAR) {
    return Create(parent, style, id);
  }
  // Fills the strip from menu resource `menuId`; FALSE when the menu is missing.
  BOOL InsertMenuBar(UINT menuId, int button = 0);
  HMENU GetMenu() const;
};
