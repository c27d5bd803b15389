// Small helpers that the main frame's routing, button and command files share.
#pragma once

#include "common/app_environment.h"
#include "common/settings.h"
#include "platform/mfc/afxwin.h"

// The key click, when the user has sound on.
inline void ClickSound() {
  if (g_EnableSound) PlayClickSound();
}

// A page object the frame holds is only talked to while it has a window.
inline bool HasWindow(const CWnd* wnd) { return wnd && wnd->m_hWnd; }
inline bool HasVisibleWindow(const CWnd* wnd) { return HasWindow(wnd) && wnd->IsWindowVisible(); }
