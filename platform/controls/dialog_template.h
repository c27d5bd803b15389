// Dialog templates: the program's dialogs are described in text resources of type "DIALOG"
// (resources/dialog_<id>_<name>.dlg), one template per id and screen shape. The text is lines of
// words and "quoted texts" (\" for a quote, \n for a line break); '#' starts a comment line:
//
//   DIALOG <width> <height>              size in dialog units (required, first)
//   STYLE <word>...                      POPUP (default), CHILD, BORDER, VISIBLE
//   CAPTION "<text>"
//   FONT <points> "<face>"
//   <KIND> <id> "<text>" <x> <y> <w> <h> [<flag>...] [ITEMS "<text>"...]
//
// KIND is LTEXT, CTEXT, RTEXT, ICON (text: the icon id), PUSHBUTTON, DEFPUSHBUTTON, CHECKBOX,
// RADIO, GROUPBOX, EDIT, LISTBOX, COMBOBOX (h: the dropped height), LISTVIEW, TRACKBAR, UPDOWN,
// TAB. Flags add or remove styles: HIDDEN, DISABLED, GROUP, TABSTOP, NOTABSTOP, BORDER, NOBORDER,
// SORT, NOTIFY, MULTILINE, READONLY, LEFT, CENTER, RIGHT, AUTOHSCROLL, AUTOVSCROLL, WANTRETURN,
// NUMBER, NOHEADER, SINGLESEL, SHOWSELALWAYS, EDITLABELS, VSCROLL, HSCROLL, NOTICKS, VERT,
// AUTOBUDDY, SETBUDDYINT, ARROWKEYS, WRAP, ALIGNRIGHT. ITEMS fills a list or combo box in order.
//
// Dialog units become pixels through fixed base units (5 x 13 pixels a 4 x 8 unit cell, times
// the screen scale), so a layout never moves with the font.
#pragma once

#include <string>
#include <vector>

#include "platform/core/types.h"

struct DialogControl {
  std::wstring className;
  int id = -1;
  std::wstring text;
  int x = 0, y = 0, cx = 0, cy = 0;  // dialog units
  DWORD style = 0;
  DWORD exStyle = 0;
  std::vector<std::wstring> items;
};

struct DialogTemplate {
  int id = 0;
  int cx = 0, cy = 0;  // dialog units
  DWORD style = 0;
  std::wstring caption;
  int fontPoints = 8;
  std::wstring fontFace = L"Tahoma";
  std::vector<DialogControl> controls;
};

// Parses a template text; false with *error ("line 4: unknown control kind FOO") when it is not one.
bool ParseDialogTemplate(const std::string& text, DialogTemplate* out, std::string* error);
// The template of that id from the registered "DIALOG" resources; false when missing or broken
// (the reason goes to *error when given).
bool LoadDialogTemplate(int id, DialogTemplate* out, std::string* error = nullptr);

// Dialog units to pixels at the current screen scale.
int DialogUnitsToPixelsX(int units);
int DialogUnitsToPixelsY(int units);
// A rectangle in dialog units (left, top, right, bottom) to pixels.
void MapDialogUnits(RECT* rect);
