// Where the pages' full-screen dialogs sit: over the whole screen below the 26-pixel status strip
// (a square screen has none), with the menu bar hidden and no input-panel button.
#pragma once

#include "platform/mfc/afxwin.h"

// Places the dialog for the current screen shape and scale; called again after a rotation.
void PlacePageDialogFullScreen(CWnd& dialog, BOOL repaint = TRUE);
