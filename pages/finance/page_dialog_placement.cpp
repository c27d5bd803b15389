#include "pages/finance/page_dialog_placement.h"

#include "common/app_environment.h"
#include "platform/shell/shell.h"

void PlacePageDialogFullScreen(CWnd& dialog, BOOL repaint) {
  if (HWND bar = SHFindMenuBar(dialog.m_hWnd)) ::ShowWindow(bar, SW_HIDE);
  SHFullScreen(dialog.m_hWnd, SHFS_HIDESIPBUTTON);
  const int s = g_ScreenScale;
  // Below the strip a landscape screen has 214 rows: a taller dialog would lose its bottom rows
  // (and the number pad's lower edge) below the screen.
  if (g_SquareScreen)
    dialog.MoveWindow(0, 0, 240 * s - 1, 240 * s, repaint);
  else if (g_LandscapeScreen)
    dialog.MoveWindow(0, 26 * s, 320 * s - 1, 214 * s, repaint);
  else
    dialog.MoveWindow(0, 26 * s, 240 * s - 1, 294 * s, repaint);
}
