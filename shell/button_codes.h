// The calculator's button codes 0..159: the command vocabulary of the display's input processor
// (CLEDCtrl::OnButton), also understood by the solver's and grapher's formula lines. Codes 0..19
// are the positions of the keys in KEYPAD_TEXT. What every code does is one row of the table in
// button_table.cpp; the display keeps its mode state (base, angle unit, number format, word size,
// memory) as these codes.
#pragma once

constexpr int BUTTON_CODE_COUNT = 160;
constexpr const wchar_t* KEYPAD_TEXT = L"789/C456*M123-R0.~+=";

enum {
  BTN_KEYPAD = 0,  // + index into KEYPAD_TEXT
  BTN_DIVIDE = 3,
  BTN_CLEAR = 4,
  BTN_MULTIPLY = 8,
  BTN_MEMORY_STORE = 9,
  BTN_MINUS = 13,
  BTN_MEMORY_RECALL = 14,
  BTN_DECIMAL_POINT = 16,
  BTN_NEGATIVE = 17,
  BTN_PLUS = 18,
  BTN_EQUALS = 19,
  BTN_MEMORY_CYCLE = 20,
  BTN_MEMORY_CLEAR = 21,
  BTN_ANS = 22,
  BTN_SHIFT = 23,
  BTN_FUNCTION = 25,  // first of the function and operator codes
  BTN_POWER = 30,     // the power operator "^" (the x^y key)
  BTN_VARIABLE_X = 34,
  BTN_POWER_OF_TEN = 38,
  BTN_ROOT = 40,
  BTN_SQUARE_ROOT = 41,
  BTN_OPEN_BRACKET = 44,
  BTN_CLOSE_BRACKET = 45,
  BTN_COMMA = 46,
  BTN_DELETE = 47,
  BTN_CURSOR_LEFT = 48,
  BTN_CURSOR_RIGHT = 49,
  BTN_ANGLE_CYCLE = 50,
  BTN_SIN = 54,
  BTN_BASE_CYCLE = 68,
  BTN_HEX_A = 72,
  BTN_M1 = 126,
  BTN_M5 = 130,
  BTN_RECIPROCAL = 131,
  BTN_FORMAT_CYCLE = 133,
  BTN_FIX = 134,
  BTN_NORM = 135,
  BTN_SCI = 136,
  BTN_WORDSIZE_CYCLE = 137,
  BTN_8_BIT = 138,
  BTN_16_BIT = 139,
  BTN_32_BIT = 140,
  BTN_DEG = 142,
  BTN_RAD = 143,
  BTN_GRA = 144,
  BTN_BIN = 145,
  BTN_OCT = 146,
  BTN_DEC = 147,
  BTN_HEX = 148,
  BTN_LINE_UP = 149,
  BTN_LINE_DOWN = 150,
  BTN_LINE_1 = 151,
  BTN_LINE_5 = 155,
  BTN_CURSOR_BACK_10 = 156,
  BTN_CURSOR_FORWARD_10 = 157,
  BTN_CHANGE_SIGN = 158,  // the formula lines' sign key; the display has none
  BTN_PRESS_INDICATOR = 159,
};

// What a code does beyond inserting and sending its tokens.
enum ButtonKind {
  BUTTON_NONE,            // nothing but SHIFT off (and the result line emptied in "String-Standard")
  BUTTON_TOKEN,           // inserts its tokens; sends its key tokens in the Basic modes
  BUTTON_DECIMAL_POINT,   // inserts the convention's decimal mark; sends ".."
  BUTTON_CLEAR,
  BUTTON_DELETE,
  BUTTON_CURSOR_LEFT,
  BUTTON_CURSOR_RIGHT,
  BUTTON_CURSOR_BACK_10,
  BUTTON_CURSOR_FORWARD_10,
  BUTTON_EQUALS,
  BUTTON_SHIFT,
  BUTTON_MEMORY_STORE,
  BUTTON_MEMORY_RECALL,
  BUTTON_MEMORY_CYCLE,
  BUTTON_MEMORY_CLEAR,
  BUTTON_MEMORY_SELECT,
  BUTTON_RECIPROCAL,      // 1/x: inserts "1" and the division sign; a one-operand key
  BUTTON_POWER_OF_TEN,    // 10 to the x: inserts "10" and "^"; a one-operand key
  BUTTON_LINE_UP,
  BUTTON_LINE_DOWN,
  BUTTON_LINE_SELECT,
  BUTTON_ANGLE_CYCLE,
  BUTTON_ANGLE_SET,
  BUTTON_BASE_CYCLE,
  BUTTON_BASE_SET,
  BUTTON_FORMAT_CYCLE,
  BUTTON_FORMAT_SET,
  BUTTON_WORDSIZE_CYCLE,
  BUTTON_WORDSIZE_SET,
  BUTTON_PRESS_INDICATOR,
};

constexpr int BUTTON_MAX_TOKENS = 3;
constexpr int BUTTON_MAX_KEYS = 8;

struct BUTTON_STRUCT {
  int code;
  ButtonKind kind;
  // Key tokens of digits, operators and hexadecimal digits are read in the display's base;
  // every other key token in decimal.
  bool readInBase;
  // "String-Standard": the tokens inserted at the cursor, each one token (null-terminated list).
  const wchar_t* text[BUTTON_MAX_TOKENS + 1];
  // "Basic-Standard": the key tokens sent in order; an empty list means the key sends nothing.
  const wchar_t* keys[BUTTON_MAX_KEYS + 1];
  // "Basic-RPN" sends the same keys unless rpnOwnKeys is set.
  bool rpnOwnKeys;
  const wchar_t* rpnKeys[BUTTON_MAX_KEYS + 1];
};

// The row of a code; codes outside 0..159 and codes without a row get a BUTTON_NONE row.
const BUTTON_STRUCT& GetButton(int code);
