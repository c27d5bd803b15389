// What the tip and biorhythm pages use of the main frame, in one place. Every call allows for
// there being no frame (a page tested alone, or shown by another main window): reads then give
// null or 0 and actions do nothing.
#pragma once

#include "common/screen_buffer.h"
#include "platform/mfc/afxwin.h"

class CQuorvenListBox;

namespace page_frame {

// The main frame's window, or null.
CWnd* Frame();
// The frame's "SmallButtons" skin image, or null (no frame, or the image is not loaded).
CSTScreenBuffer* SmallButtons();
// The frame's "SmallButtons" image; without a main frame the page's own copy, read from the
// skin on first use (a page shown alone still draws). Null while neither is loaded.
CSTScreenBuffer* SmallButtonsOr(CSTScreenBuffer& own);
// The frame's keypad focus word; `known` tells whether there was a frame to ask.
DWORD KeypadFocus(bool* known = nullptr);
// Moves the frame's keypad focus to `focus` and repaints the frame (which draws it on its pad).
void SetKeypadFocus(DWORD focus);
void ToggleToolsPanel();
// The frame's popup list while it has a window, else null.
CQuorvenListBox* PopupList();
// Hands a new popup list to the frame, which deletes it when the list closes. FALSE without a
// frame (the caller keeps the list).
BOOL AdoptPopupList(CQuorvenListBox* list);
// The tools panel window while it is open, else null.
CWnd* ToolsPanel();
// The frame's alphabet keyboard while its window exists, else null.
CWnd* Keyboard();
// The frame's soft-key handling (category scrolling); FALSE when it did not take the key.
BOOL ScrollCategory(UINT key);

}  // namespace page_frame
