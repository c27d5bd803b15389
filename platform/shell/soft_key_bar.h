// The soft-key strip: the window of a command bar (menu bar). It sits across the bottom of its
// parent, 26 pixels x scale high, and shows the labels of the first two items of its menu: the
// left soft key's on the left, the right soft key's on the right. VK_F1 / VK_F2 (or a tap on a
// label) open that item's pop-up menu above the strip, or send its command to the parent.
#pragma once

#include "platform/core/types.h"
#include "platform/user/user.h"

inline constexpr LPCWSTR kSoftKeyBarClass = L"SoftKeyBar";

// Makes the class known (again after a reset).
void RegisterSoftKeyBarClass();
// Gives the strip its menu (the strip owns it from then on; null = no labels).
void SetSoftKeyBarMenu(HWND bar, HMENU menu);
HMENU GetSoftKeyBarMenu(HWND bar);
// Places the strip across the bottom of its parent's client area, above its siblings.
void PlaceSoftKeyBar(HWND bar);
// Runs soft key `index` (0 left, 1 right). FALSE when the strip has no such item.
BOOL PressSoftKey(HWND bar, int index);
// For a top-level window's key pre-translation: VK_F1/VK_F2 going down while the window shows a
// strip run its soft keys; their key-ups are taken too. TRUE when the message was used.
BOOL TranslateSoftKeys(HWND topLevel, MSG* msg);
