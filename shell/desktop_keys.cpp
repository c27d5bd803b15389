/*
 * Holds the desktop key table and the lookups over it. FindDesktopKey scans the rows in order and
 * matches a key either through the characters a row types, mapped by KeyOfCharacter, or through
 * its list of keys; the first row that matches wins, so the order of the rows settles any overlap.
 * DesktopKeyReadmeRow joins a row's descriptive strings into one README table row. PadGlyphOfSign
 * and GridKeyOfSign turn a typed sign into the number pad glyph or the function grid key that
 * shows it.
 */
#include "shell/desktop_keys.h"

#include <cwchar>

#include "platform/user/user.h"
#include "shell/frame_buttons_tables.h"

namespace {

// The number pad's label strip draws these signs as its glyphs 0..15, in this order.
constexpr const wchar_t* kPadGlyphSigns = L"0123456789.+-*/=";

// Pairs a sign with the grid key constant of the key that shows it.
struct GRID_SIGN_STRUCT {
  wchar_t sign;
  int key;
};
// Only these three signs have a grid key, the same three the "`(` `)` `,`" row types;
// GridKeyOfSign gives GRID_KEY_NONE for any other sign.
constexpr GRID_SIGN_STRUCT kGridSigns[] = {
    {L'(', GRID_KEY_OPEN_BRACKET},
    {L')', GRID_KEY_CLOSE_BRACKET},
    {L',', GRID_KEY_COMMA},
};

}  // namespace

// A row covers keys either through `typed` (its keys list then being {0}) or through its keys list
// (with `typed` null). The F12 row has neither, so FindDesktopKey never returns it and it serves
// only the README table. The arrows row fills all four slots with no 0 terminator.
const DESKTOP_KEY_STRUCT DESKTOP_KEYS[] = {
    {"`0`-`9`", L"0123456789", {0}, CALC_KEY_PAD,
     "the digit keys (a digit the number base refuses does nothing, as does a 16th digit of a number typed in "
     "\"Basic-Standard\" or \"Basic-RPN\")",
     "the page's digit keys: into its box, field or cell in use",
     "typed into the cell, box or field being edited (in the biorhythm name box the phone's letter keys)"},
    {"`.` `+` `-` `/` `=`", L".+-/=", {0}, CALC_KEY_PAD,
     "the number pad's key that shows the sign (`=` evaluates; in \"Basic-RPN\" it ends an entry, as Return does; "
     "in \"String-Standard\" a `-` where no operand precedes it, as in `2*-3` or `2^-1`, is the sign of what "
     "follows, and a `+` at the start of the line changes nothing)",
     "the pad's keys that show them on the converters, the constants page's calculator and the tip calculator; the "
     "solver's and the grapher's keys that show them (`-` the solver's sign key)",
     "typed into a dialog's field being edited; a table's cell, which holds a number, takes `.` `+` `-` and refuses "
     "`/` `=`"},
    {"`*` or F8", L"*", {0}, CALC_KEY_PAD, "the number pad's multiplication key",
     "the pad's multiplication key on the converters, the constants page's calculator and the tip calculator; "
     "elsewhere the phone's star key; the grapher's multiplication key",
     "the phone's star key (in the biorhythm name box it switches capitals)"},
    {"`#` or F9", L"#", {0}, CALC_KEY_PHONE, "the phone's pound key (held: its shortcut)", "the phone's pound key",
     "the phone's pound key"},
    {"`(` `)` `,`", L"(),", {0}, CALC_KEY_GRID, "the function keys `(` `)` `,`",
     "typed into the constants page's calculator; the grapher's keys `(` `)` `,`",
     "typed into a dialog's field being edited; a table's cell, which holds a number, refuses them"},
    {"`^`", L"^", {0}, CALC_KEY_POWER, "the power operator `^` (not in the matrix mode, which has none)",
     "the power operator of the constants page's calculator; the grapher's power key",
     "typed into a dialog's field being edited; a table's cell, which holds a number, refuses it"},
    {"letters", L"ABCDEFGHIJKLMNOPQRSTUVWXYZ", {0}, CALC_KEY_PHONE, "nothing",
     "the grapher's `x` key; typed into the biorhythm name box",
     "typed into a name box (small letters, Shift giving capitals; the biorhythm's in the case multi-tap is in, `*` "
     "switching it, Shift giving the other); "
     "in a list or drop-down list, typed in quick succession, they choose the row that begins with them"},
    {"Space", nullptr, {VK_SPACE, 0}, CALC_KEY_ACTION, "the phone's action key: presses the keypad's focused button",
     "a blank in the biorhythm name box; on the constants page the phone's action key",
     "a blank in a name box or in what is typed to choose a list's row"},
    {"Return, keypad Enter", nullptr, {VK_RETURN, 0}, CALC_KEY_EVALUATE,
     "evaluates: the `=` key, in \"Basic-RPN\" the key that ends an entry; the line stays, and what is typed next "
     "extends it (the pad's `C` clears it); in \"Basic-Standard\" an operator goes on from the answer and a digit "
     "starts a new number",
     "the phone's action key: presses the focused button or item (on the date, time and biorhythm pages not the "
     "tools key they open with: the arrows take the focus there first); the solver's Solve, the grapher's Plot; in a "
     "tip calculator's box it works the tip out; in the unit and currency converters it works the amount out and on "
     "the constants page it evaluates the calculator's line, as their `=` does (on a list button that has the focus "
     "it opens the list)",
     "chooses a list's row, presses a dialog's focused button or OK, ends a cell's edit (the cell below follows) or "
     "the macro's name"},
    {"Backspace", nullptr, {VK_BACK, 0}, CALC_KEY_BACK,
     "deletes one token: in \"String-Standard\" the one before the cursor, as the function keys' delete key does "
     "(none at the start of the line); in \"Basic-Standard\" and \"Basic-RPN\" the last digit of the number being "
     "typed (in \"Basic-Standard\" an answer or other value not typed goes whole, and `=` still repeats the last "
     "operation)",
     "deletes the last character of the tip calculator's box or the converter's amount being typed into, one token "
     "of the constants page's calculator; elsewhere Back, as Esc",
     "deletes a character in the cell or box being edited, else Back"},
    {"Esc", nullptr, {VK_ESCAPE, 0}, CALC_KEY_PHONE, "Back: deletes one token, as Backspace does",
     "Back: empties the converters' amounts, clears the constants page's calculator as its `C` does, is the solver's "
     "and the grapher's delete key, clears a date's cell",
     "Back: closes a list, the tools panel or a dialog; cancels a cell's edit"},
    {"arrows", nullptr, {VK_LEFT, VK_UP, VK_RIGHT, VK_DOWN}, CALC_KEY_PHONE,
     "move the keypad focus; on the display line left and right move the cursor",
     "move the focus; in the solver and the grapher left and right move the cursor, up and down to the next field",
     "move in the list, the dialog or the table"},
    {"F1, F2", nullptr, {VK_F1, VK_F2, 0}, CALC_KEY_PHONE, "the soft keys: the previous and the next category",
     "the soft keys", "the soft keys (a dialog's menu)"},
    {"F10, Menu", nullptr, {VK_CAPITAL, 0}, CALC_KEY_PHONE, "the tools key: opens and closes the tools panel",
     "the tools key", "the tools key"},
    {"Tab", nullptr, {VK_TAB, 0}, CALC_KEY_PHONE, "nothing",
     "the tip calculator's next box, a converter's other amount",
     "the next field of a dialog, the next cell of a table"},
    {"F12", nullptr, {0}, CALC_KEY_PHONE, "turns the screen (portrait and landscape)",
     "turns the screen (portrait and landscape)", "turns the screen (portrait and landscape)"},
};
// The count has to be computed here, where the array's bound is known; the header's extern
// declaration has no bound to measure.
const int DESKTOP_KEY_COUNT = static_cast<int>(sizeof DESKTOP_KEYS / sizeof DESKTOP_KEYS[0]);

// Returning early for key 0 keeps 0, the terminator of the keys lists, from ever matching,
// whatever KeyOfCharacter gives for a character.
const DESKTOP_KEY_STRUCT* FindDesktopKey(UINT key) {
  if (key == 0) return nullptr;
  for (const DESKTOP_KEY_STRUCT& row : DESKTOP_KEYS) {
    // A row's typed characters are tried before its keys, and KeyOfCharacter is called afresh on
    // each lookup. Example: the key that types '7' finds the first row.
    if (row.typed)
      for (const wchar_t* c = row.typed; *c; ++c)
        if (KeyOfCharacter(*c) == key) return &row;
    // Walks at most the four slots and stops at the first 0. For the arrows row, which has no 0,
    // the walk ends after VK_DOWN.
    for (UINT k : row.keys) {
      if (k == 0) break;
      if (k == key) return &row;
    }
  }
  return nullptr;
}

// All four text fields are appended as C strings, so each must be non-null; every row in
// DESKTOP_KEYS sets all four.
std::string DesktopKeyReadmeRow(const DESKTOP_KEY_STRUCT& row) {
  return std::string("| ") + row.pcKeys + " | " + row.inCalculator + " | " + row.inPages + " | " + row.inEditors + " |";
}

// The sign's position in kPadGlyphSigns is its glyph index: '7' gives 7, '.' gives 10, '+' gives
// 11, '=' gives 15, and '%' gives -1. A zero sign is refused first, because wcschr finds the
// string's terminator for L'\0' and would give 16.
int PadGlyphOfSign(wchar_t sign) {
  const wchar_t* at = sign ? std::wcschr(kPadGlyphSigns, sign) : nullptr;
  return at ? static_cast<int>(at - kPadGlyphSigns) : -1;
}

// A linear scan of the three pairs. Any sign not listed, including 0, gives GRID_KEY_NONE.
int GridKeyOfSign(wchar_t sign) {
  for (const GRID_SIGN_STRUCT& g : kGridSigns)
    if (g.sign == sign) return g.key;
  return GRID_KEY_NONE;
}
