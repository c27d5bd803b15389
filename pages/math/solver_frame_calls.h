// What the equation solver and grapher pages ask of the main frame: its tools panel and its one
// popup list. Every call tolerates a missing frame (pages are also run alone), doing nothing.
#pragma once

#include "platform/core/cstring.h"
#include "platform/mfc/afxwin.h"

class CQuorvenListBox;

// Whether the frame's tools panel is open.
BOOL PageToolsPanelOpen();
// Opens or closes the frame's tools panel.
void PageToggleToolsPanel();
// The frame's popup list, or null when none is open (or there is no frame).
CQuorvenListBox* PagePopupList();
// Asks the frame to close its popup list.
void PageClosePopupList();
// Makes a new popup list of the frame: see-through by the settings, the list colours, a visible
// topmost child of the frame with the window text "QuorvenListBox", the id and rectangle given
// (page coordinates of `page`), filled with the rows, fitted to them, `selected` chosen. Null
// without a frame or when the window cannot be made.
CQuorvenListBox* PageOpenPopupList(CWnd* page, UINT listId, const CRect& pageRect, const CString* rows,
                                   int rowCount, int selected);
