// The phone shell's calls: full-screen windows, full-screen dialog set-up, the menu bar of a
// window, the tap-and-hold gesture and the re-layout of a dialog to another template.
#pragma once

#include "platform/core/types.h"
#include "platform/user/user.h"

// ---- SHFullScreen ----
constexpr DWORD SHFS_SHOWTASKBAR = 0x0001;
constexpr DWORD SHFS_HIDETASKBAR = 0x0002;
constexpr DWORD SHFS_SHOWSIPBUTTON = 0x0004;
constexpr DWORD SHFS_HIDESIPBUTTON = 0x0008;
constexpr DWORD SHFS_SHOWSTARTICON = 0x0010;
constexpr DWORD SHFS_HIDESTARTICON = 0x0020;
// Records what the window asks the shell to hide or show (the phone has no input-panel button
// or start icon to draw; the status strip is covered by any window placed over it). FALSE for
// a window that does not exist.
BOOL SHFullScreen(HWND hwnd, DWORD state);
// The SHFS_ flags last given for the window, 0 when none.
DWORD SHFullScreenState(HWND hwnd);

// ---- SHInitDialog ----
constexpr DWORD SHIDIM_FLAGS = 0x0001;
constexpr DWORD SHIDIF_DONEBUTTON = 0x0001;
constexpr DWORD SHIDIF_SIZEDLG = 0x0002;
constexpr DWORD SHIDIF_SIZEDLGFULLSCREEN = 0x0004;
constexpr DWORD SHIDIF_SIPDOWN = 0x0008;
constexpr DWORD SHIDIF_FULLSCREENNOMENUBAR = 0x0010;
struct SHINITDLGINFO {
  DWORD dwMask;
  HWND hDlg;
  DWORD dwFlags;
};
// With SHIDIF_FULLSCREENNOMENUBAR (or the SIZEDLG flags) the dialog covers the screen below the
// status strip and its menu bar, if it has one, is hidden. FALSE without a dialog window.
BOOL SHInitDialog(SHINITDLGINFO* info);

// ---- SHFindMenuBar ----
// The command bar (CCommandBar) made for the window, or null.
HWND SHFindMenuBar(HWND hwnd);

// ---- SHRecognizeGesture ----
constexpr DWORD SHRG_NOTIFYPARENT = 0x0001;
constexpr DWORD SHRG_RETURNCMD = 0x0002;
constexpr DWORD SHRG_LONGDELAY = 0x0008;
constexpr DWORD SHRG_NOANIMATION = 0x0010;
constexpr DWORD GN_CONTEXTMENU = 1000;
struct SHRGINFO {
  DWORD cbSize;
  HWND hwndClient;
  POINT ptDown;
  DWORD dwFlags;
};
using PSHRGINFO = SHRGINFO*;
struct NMRGINFO {
  struct {
    HWND hwndFrom;
    UINT_PTR idFrom;
    UINT code;
  } hdr;
  POINT ptAction;
  DWORD dwItemSpec;
};
// Milliseconds the stylus must stay down (and within kGestureSlop pixels x scale) to be a hold.
constexpr DWORD kGestureHoldMs = 500;
constexpr DWORD kGestureLongHoldMs = 1000;
constexpr int kGestureSlop = 5;
// Called from a stylus-down handler: runs a nested loop until the stylus is lifted or moves away
// (0; the lift or move is still delivered) or the hold time passes on the clock (GN_CONTEXTMENU,
// also sent as WM_NOTIFY to the window's parent with SHRG_NOTIFYPARENT). Other windows keep
// painting and their timers keep firing meanwhile.
DWORD SHRecognizeGesture(SHRGINFO* info);

// ---- Dialog re-layout ----
namespace DRA {
// Moves and sizes the dialog's existing controls to where the template `templateId` puts them
// (matched by control id; controls sharing an id are matched in order), and gives its labels,
// buttons, check boxes and radio buttons the template's captions (an empty caption leaves the
// text). Edits, lists and combo boxes keep their contents; icons and visibility stay. FALSE when
// the template is missing.
BOOL RelayoutDialog(HINSTANCE instance, HWND dialog, LPCWSTR templateId);
}  // namespace DRA
