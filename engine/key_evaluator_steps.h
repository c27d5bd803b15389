// Inside the engine: the state of one key-driven calculation and the steps both evaluators
// (immediate execution and RPN) share. Callers outside engine/ use CKeyEvaluator of
// engine/key_evaluator.h.
#pragma once

#include <string>

#include "engine/key_evaluator.h"
#include "engine/tokens.h"

// The first character of the sign-change key.
constexpr wchar_t KEY_SIGN_CHANGE = L'\x2212';

struct KEY_CALCULATION {
  KEY_CALCULATION() = default;
  ~KEY_CALCULATION();
  KEY_CALCULATION(const KEY_CALCULATION&) = delete;
  KEY_CALCULATION& operator=(const KEY_CALCULATION&) = delete;

  void Reset();
  void ForgetLastOperation();
  COMPLEX_STRUCT Shown() const;
  COMPLEX_STRUCT PutValue(COMPLEX_STRUCT value, bool rpn);
  bool IsTyping() const { return entryKind == ENTRY_TYPED; }
  const wchar_t* WaitingOperator() const;

  enum EntryKind { ENTRY_NONE, ENTRY_TYPED, ENTRY_VALUE };
  COMPLEX_STRUCT operands[KEY_OPERAND_STACK_SIZE] = {};
  int operandCount = 0;
  TOKEN_NODE_STRUCT* operators = nullptr;  // pending operators and "(", the head the most recent
  int entryState = KEY_ENTRY_IDLE;
  int fractionDigits = 0;                  // digits typed after the point of the number typed
  double idleValue = 0;                    // the value shown while no operand is held
  EntryKind entryKind = ENTRY_NONE;        // ENTRY_VALUE only in immediate execution
  std::wstring entryText;                  // ENTRY_TYPED: the characters typed
  int entryRadix = KEY_RADIX_DEC;          // ENTRY_TYPED: the radix its digits are read in
  std::wstring lastOperator;               // the last binary operation applied, for "="
  double lastOperand = 0;                  // its right operand
  // Immediate execution: the entry is the answer of "=" (a bracket typed next starts anew rather
  // than taking it as a factor), and the sign key was pressed on a finished value (a number typed
  // next starts negative).
  bool entryIsAnswer = false;
  bool negativeNextNumber = false;
  // The most digits a decimal number typed may have; 0 for no limit.
  int entryDigitLimit = 0;
};

// Pushes a new operand; a full stack refuses it with -7 and returns false.
bool PushKeyOperand(KEY_CALCULATION& calculation, COMPLEX_STRUCT value);
// Ends the number being typed: immediate execution keeps it as a finished entry, RPN as a
// finished top (the next digit starts a number above it).
void EndTyping(KEY_CALCULATION& calculation, bool rpn);

// The two-operand keys.
bool IsKeyBinaryOperator(const wchar_t* token);
// Applies the scalar handler of a binary operator to the two top operands (no frame). False when
// the name has no handler.
bool ApplyKeyOperator(KEY_CALCULATION& calculation, const wchar_t* name);

// A one-operand key's value for x. `left`, when given, is the operand a percent is taken of. False
// when the key has no handler here (nothing changes) or it fails (g_ErrorCode says why).
bool ComputeOneOperandKey(const wchar_t* token, COMPLEX_STRUCT x, const COMPLEX_STRUCT* left,
                          COMPLEX_STRUCT* result);

// The controls of the entry, which both evaluators treat alike apart from where a finished value
// goes: "..", the sign change, "PI", the clear key, "Pop" and "DeleteDigit". Returns true when
// `token` was one of them, with *shown the value to show.
bool HandleEntryControl(KEY_CALCULATION& calculation, const wchar_t* token, bool rpn, COMPLEX_STRUCT* shown);
// Number entry for every token no other rule takes: a digit extends the number being typed, or a
// digit or number text starts a new one. Returns the value to show.
COMPLEX_STRUCT EnterKeyNumber(KEY_CALCULATION& calculation, const wchar_t* token, int radixCode);

// The two evaluators' handling of one token.
COMPLEX_STRUCT EvaluateStandardKey(KEY_CALCULATION& calculation, const wchar_t* token, int radixCode);
COMPLEX_STRUCT EvaluateRpnKey(KEY_CALCULATION& calculation, const wchar_t* token, int radixCode);
