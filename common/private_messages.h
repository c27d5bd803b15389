// The program's private window messages. All are sent synchronously (SendMessage) between the
// program's own windows; nothing is posted.
#pragma once

#include "platform/core/types.h"

constexpr UINT WM_FIELD_CLICKED = 0x401;          // a date, time or formula field was tapped
constexpr UINT WM_DATE_FORMAT_CHANGED = 0x402;    // the output convention changed
constexpr UINT WM_CLOSE_POPUP_LIST = 0x509;       // a page asks the frame to close its popup list
constexpr UINT WM_LIST_SELECT = 0x50A;            // wParam row, lParam list id
constexpr UINT WM_LIST_KILLFOCUS = 0x50B;         // a popup list lost the focus
constexpr UINT WM_LIST_BUTTON = 0x520;            // wParam row, lParam list id
constexpr UINT WM_TOGGLE_TOOLS_PANEL = 0x7E8;
constexpr UINT WM_EDITBOX_CLICKED = 0x9DD;        // wParam the box's HWND, lParam x + (y << 16)
constexpr UINT WM_TOOL_KEY = 0xBD0;               // wParam a character code or TOOL_KEY_MEMORY_RECALL
// The number pad's memory recall key "R" to the tip and converter pages, which read the character
// "R" as the phone's letter key of the digit 3 (as they read its clear key "C" as 9: that key
// arrives as "G"). Above every character code, so that no key a keyboard types can stand for it.
constexpr UINT TOOL_KEY_MEMORY_RECALL = 0x10000 + 'R';
constexpr UINT WM_COPY_MATRIX_CLOSED = 0xBD1;
constexpr UINT WM_NEW_MATRIX_CLOSED = 0xFB9;
constexpr UINT WM_DISPLAY_TOGGLE_FORMULA = 0xC3F;
constexpr UINT WM_DISPLAY_REFORMAT = 0xC40;
constexpr UINT WM_DISPLAY_CYCLE_BASE = 0xC41;
constexpr UINT WM_SOFTKEY_COMMAND = 0xCAE;        // wParam key 0..2, lParam sender id
constexpr UINT WM_LISTEDIT_DONE = 0xE33;          // an in-place cell edit ended
constexpr UINT WM_KEYBOARD_FUNCTION = 0x1105;     // wParam key 0..2, lParam keyboard id
constexpr UINT WM_SKIN_CHANGED = 0x1110;
constexpr UINT WM_CHILD_DIALOG_CLOSED = 0x13A1;
constexpr UINT WM_CHILD_DIALOG_OPENED = 0x13A2;
