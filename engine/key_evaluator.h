// The key-driven evaluators: the "Basic-Standard" (immediate execution) and "Basic-RPN" input
// modes and the converter page's calculator feed one key token per call to an evaluator of their
// own, which keeps the calculation and returns the value to show.
//
// Tokens: digits and number texts; the binary operators "+" "-" "*" "/" "^" "and" "or" "nand"
// "nor" "xor" "iroot" "iexp" "mod" "shl" "shr" "rtl" "rtr"; one-operand keys such as "sin", "%",
// "!", "not", "cpl" and the composed ones "x^2", "x^3", "x^(1/3)", "1/x", "10^x"; and the controls
// "=", "(", ")", ".." (decimal point), "Pop" (ends the number being typed), "DeleteDigit" (its last
// character), "PI", a token starting with "." (clear) and one starting with U+2212 (sign change).
// Failures are reported in g_ErrorCode (-8 for a number text that is not wholly a number, -7 when
// the operand stack is full, -54 for the percent key on a complex operand, else the operator's own
// code).
#pragma once

#include <memory>
#include <string>

#include "engine/engine.h"

// The radix codes of the display's base indicators; every token that is not a digit comes with
// KEY_RADIX_DEC.
enum { KEY_RADIX_BIN = 145, KEY_RADIX_OCT = 146, KEY_RADIX_DEC = 147, KEY_RADIX_HEX = 148 };
// What the next digit does.
enum {
  KEY_ENTRY_IDLE = -1,      // starts a new number (at start, after a result, a function, pi...)
  KEY_ENTRY_INTEGER = 0,    // extends the integer digits of the number being typed
  KEY_ENTRY_OPERATOR = 1,   // starts the operand a binary operator just entered waits for
  KEY_ENTRY_FRACTION = 2,   // extends the fraction digits of the number being typed
};

constexpr int KEY_OPERAND_STACK_SIZE = 1024;

struct KEY_CALCULATION;

// One key-driven calculation, for one display or page. The operand stack holds the operands that
// pending operators wait for and, on top, the entry: the value the next key works on and the one
// to show. The entry is either the number being typed, kept as the characters typed (its value is
// that text read whole), or a finished value put there (a result, pi, a recalled memory). With no
// entry the top is the left operand an operator waits with, or nothing (0 is shown). Immediate
// execution also keeps its pending operators and the last binary operation it applied, which a
// repeated "=" applies again to the entry; typed lines and other evaluations never change it.
class CKeyEvaluator {
 public:
  CKeyEvaluator();
  ~CKeyEvaluator();
  CKeyEvaluator(const CKeyEvaluator&) = delete;
  CKeyEvaluator& operator=(const CKeyEvaluator&) = delete;

  // Immediate execution: binary operators wait by priority (equal priorities group from the left);
  // an operator right after another replaces it. "=" applies them, or with none pending applies
  // the last binary operation "=" applied again to the entry (not one done inside brackets). A
  // value before "(" is a factor of the bracket, but for the answer of "=", which gives way to it.
  // A one-operand key works on the value shown and puts its result in the entry's place; the sign
  // key on such a finished value negates it, and a number typed right after it starts negative.
  // Returns the value to show.
  COMPLEX_STRUCT Standard(const wchar_t* token, int radixCode);
  // Reverse Polish entry: every operator acts at once on the top entries; "=" changes nothing.
  // Returns the value to show (the top entry, 0 when there is none).
  COMPLEX_STRUCT Rpn(const wchar_t* token, int radixCode);
  // Puts a finished value (a recalled memory) in the entry's place: immediate execution replaces
  // the entry, reverse Polish entry pushes it above the entry. Returns it.
  COMPLEX_STRUCT PutValue(COMPLEX_STRUCT value, bool rpn);
  // Empties the operand stack and the pending operators; the last operation stays.
  void Reset();
  // Forgets the last binary operation, and the value shown with no operand.
  void ForgetLastOperation();
  // The most digits a decimal number typed may have (0, the default: no limit). A digit past it is
  // refused, as are a fourth exponent digit and any key that would take the number typed beyond
  // the range of doubles (or below their smallest normal value): the key changes nothing.
  void SetEntryDigitLimit(int digits);
  // The value shown while no operand is held (0 until set): a holder that shows an amount of its
  // own (the converter's field) sets it, and "=" with nothing pending repeats the last operation
  // on it then.
  void SetIdleValue(double value);

  // The value the next key works on and that is shown: the top entry, else the idle value.
  COMPLEX_STRUCT Shown() const;
  // Makes `value` the value shown and worked on (a display that shows only part of it, such as
  // the word-size digits of a base, hands back what it shows). The number being typed stays typed.
  void ReplaceShown(COMPLEX_STRUCT value);
  // Takes the value shown off the stack, as a failed operation takes its operands: a value its
  // holder cannot show (a complex one) goes, the entries below stay.
  void DropShown();

  // What the next digit does (KEY_ENTRY_*).
  int EntryState() const;
  // Whether a number is being typed, its characters (sign, digits, point, "e" and exponent) as
  // typed, and how many digits of it follow the point.
  bool IsTyping() const;
  const std::wstring& TypedText() const;
  int FractionDigits() const;
  // How many operands the stack holds.
  int OperandCount() const;
  // The binary operator that waits for its right operand while none has been entered, or null.
  const wchar_t* WaitingOperator() const;

 private:
  std::unique_ptr<KEY_CALCULATION> m_calculation;
};

// Whether a key token is a one-operand key (it works on the value shown).
bool IsOneOperandKey(const wchar_t* token);
