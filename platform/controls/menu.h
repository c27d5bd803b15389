// Menus: built in code or loaded from "MENU" resources (resources/menu_<id>_<name>.mnu), and
// shown as a pop-up list with TrackPopupMenu. A menu text is lines of:
//
//   ITEM "<text>" <command id> [GRAYED] [CHECKED]
//   SEPARATOR
//   POPUP "<text>"        ... items ...   END
//
// '#' starts a comment line. The top level of a menu bar holds the soft keys' items (first: the
// left soft key, second: the right one).
#pragma once

#include <string>

#include "platform/core/types.h"
#include "platform/user/user.h"

constexpr UINT MF_STRING = 0x0000;
constexpr UINT MF_ENABLED = 0x0000;
constexpr UINT MF_UNCHECKED = 0x0000;
constexpr UINT MF_BYCOMMAND = 0x0000;
constexpr UINT MF_GRAYED = 0x0001;
constexpr UINT MF_DISABLED = 0x0002;
constexpr UINT MF_CHECKED = 0x0008;
constexpr UINT MF_POPUP = 0x0010;
constexpr UINT MF_SEPARATOR = 0x0800;
constexpr UINT MF_BYPOSITION = 0x0400;

constexpr UINT TPM_LEFTALIGN = 0x0000;
constexpr UINT TPM_CENTERALIGN = 0x0004;
constexpr UINT TPM_RIGHTALIGN = 0x0008;
constexpr UINT TPM_TOPALIGN = 0x0000;
constexpr UINT TPM_VCENTERALIGN = 0x0010;
constexpr UINT TPM_BOTTOMALIGN = 0x0020;
constexpr UINT TPM_NONOTIFY = 0x0080;
constexpr UINT TPM_RETURNCMD = 0x0100;

HMENU CreateMenu();
HMENU CreatePopupMenu();
BOOL DestroyMenu(HMENU menu);
BOOL IsMenu(HMENU menu);
// flags: MF_STRING / MF_POPUP (idOrPopup is the sub-menu, which the menu then owns) / MF_SEPARATOR,
// with MF_GRAYED, MF_CHECKED.
BOOL AppendMenu(HMENU menu, UINT flags, UINT_PTR idOrPopup, LPCWSTR text);
inline BOOL AppendMenuW(HMENU m, UINT f, UINT_PTR i, LPCWSTR t) { return AppendMenu(m, f, i, t); }
BOOL InsertMenu(HMENU menu, UINT position, UINT flags, UINT_PTR idOrPopup, LPCWSTR text);
BOOL RemoveMenu(HMENU menu, UINT position, UINT flags);
BOOL DeleteMenu(HMENU menu, UINT position, UINT flags);
int GetMenuItemCount(HMENU menu);
UINT GetMenuItemID(HMENU menu, int position);  // -1 (as UINT) for a pop-up or a bad position
HMENU GetSubMenu(HMENU menu, int position);
int GetMenuString(HMENU menu, UINT item, LPWSTR buffer, int maxCount, UINT flags);
UINT EnableMenuItem(HMENU menu, UINT item, UINT enable);
DWORD CheckMenuItem(HMENU menu, UINT item, UINT check);
UINT GetMenuState(HMENU menu, UINT item, UINT flags);
// The menu of resource id (a "MENU" text), or null; the caller destroys it.
HMENU LoadMenu(HINSTANCE instance, LPCWSTR id);
inline HMENU LoadMenuW(HINSTANCE i, LPCWSTR id) { return LoadMenu(i, id); }
// Parses a menu text (see above) into a new menu; null with *error on a bad text.
HMENU ParseMenuText(const std::string& text, std::string* error);

// Shows `menu` as a pop-up list with its corner at (x, y) (screen pixels; the flags say which
// corner) and runs a nested loop until the user chooses (Up/Down and Enter, the digit of a row,
// or a tap on it) or cancels (Back, or a tap elsewhere). With TPM_RETURNCMD the chosen command
// id is returned (0 when cancelled); otherwise WM_COMMAND (id, 0) is sent to `owner` and TRUE
// returned. A chosen sub-menu opens beside its row.
BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int reserved, HWND owner, const RECT* unused);
inline BOOL TrackPopupMenuEx(HMENU m, UINT f, int x, int y, HWND o, void*) { return TrackPopupMenu(m, f, x, y, 0, o, nullptr); }
