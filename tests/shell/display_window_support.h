// The display window made as the frame makes it: a child window of the frame's page class, which
// takes no double clicks, named "LED" with the display's control id.
#pragma once

#include "platform/mfc/afxwin.h"
#include "shell/led_ctrl.h"

inline BOOL CreateDisplayWindow(CLEDCtrl& led, CWnd* parent, const RECT& rect) {
  LPCTSTR pageClass =
      AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW, nullptr, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)), nullptr);
  return led.CreateEx(0, pageClass, L"LED", WS_CHILD | WS_VISIBLE, CRect(rect), parent, LED_CONTROL_ID);
}
