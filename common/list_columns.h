// Report lists whose columns would run past their right edge. A list wide enough for the widths
// the program prefers keeps them; a narrower one (a portrait screen) gives each column the room
// its widest text needs, its heading or a cell, and shares what is left in proportion to the
// preferred widths, so a text does not lose letters while the texts fit at all.
#pragma once

#include <span>

#include "platform/mfc/afxcmn.h"

// preferred: one width per column in pixels; 0 keeps a column hidden. least: widths a column needs
// for texts the list does not hold (a heading drawn above it), or empty. Call it after the rows
// are filled and again when the list changes its width.
void FitListColumns(CListCtrl& list, std::span<const int> preferred, std::span<const int> least = {});

// The widest text a column can show whole while the column stays in the list's view: the list's
// width less its scroll bar, the `others` pixels of the other columns and the cell's margins.
int ListColumnTextRoom(CListCtrl& list, int others);
