// The calculator at a desktop keyboard: what each PC key does in the calculator modes (0 to 5,
// with no popup list, tools panel or dialog open) and everywhere else. One table holds the whole
// convention; the frame's key routing acts from it and the README's key table is written from it
// (row by row, as DesktopKeyReadmeRow gives it).
//
// The window manager delivers a PC key as the key of the character it types (KeyOfCharacter) or
// as its phone key (the desktop window's key map); the rows name those keys.
#pragma once

#include <string>

#include "platform/core/types.h"

// What a key does in the calculator modes.
enum CalculatorKeyAction {
  CALC_KEY_PHONE,     // the phone key it is, routed as on the phone
  CALC_KEY_PAD,       // presses the number pad's key that shows the typed sign
  CALC_KEY_GRID,      // presses the function grid's key that shows the typed sign
  CALC_KEY_POWER,     // the power operator, which only the arithmetic keys show
  CALC_KEY_EVALUATE,  // the "=" key; in "Basic-RPN" the key that ends an entry
  CALC_KEY_ACTION,    // the phone's action key: presses the keypad's focused button
  CALC_KEY_BACK,      // the phone's Back key (in the calculator it deletes one token)
};

struct DESKTOP_KEY_STRUCT {
  const char* pcKeys;         // the PC keys, as the README names them
  const wchar_t* typed;       // characters whose keys (KeyOfCharacter) the row covers, or null
  UINT keys[4];               // further keys the row covers, 0-terminated
  CalculatorKeyAction action;
  const char* inCalculator;   // what the keys do in the calculator modes
  const char* inPages;        // in the pages of the other modes (the frame hands them the keys)
  const char* inEditors;      // in lists, dialogs, data pages and name boxes, which take their own
};

extern const DESKTOP_KEY_STRUCT DESKTOP_KEYS[];
extern const int DESKTOP_KEY_COUNT;

// The row covering `key`, or null.
const DESKTOP_KEY_STRUCT* FindDesktopKey(UINT key);

// The README table row of a desktop key: "| pcKeys | inCalculator | inPages | inEditors |".
std::string DesktopKeyReadmeRow(const DESKTOP_KEY_STRUCT& row);

// The glyph of the number pad's label strip that shows a sign ("0".."9" ".+-*/="), -1 if none.
int PadGlyphOfSign(wchar_t sign);

// The function grid key that shows a sign ("(" ")" ","; the same keys in every calculator mode),
// GRID_KEY_NONE when no key shows it.
int GridKeyOfSign(wchar_t sign);
