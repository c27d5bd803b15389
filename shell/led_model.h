// The calculator display's model and input processor, without a window: twelve pages of five
// expression lines (display text plus token map, cursor and visible window per line), five
// memories per page, the base, angle unit, number format and word size as button codes, the
// indicator set of each page, the state file "led.dat", and OnButton, which turns every button
// code 0..159 into an edit of the line or a key sent to the display's own key evaluator.
//
// CLEDCtrl (led_ctrl.h) is the window that owns this model; it supplies painting, the syntax
// tip, timers and notifications through the protected hooks below. Tests drive the model
// through a subclass that records the hooks.
#pragma once

#include <vector>

#include "common/private_messages.h"
#include "engine/engine.h"
#include "engine/key_evaluator.h"
#include "platform/core/cstring.h"
#include "platform/core/geometry.h"
#include "platform/core/types.h"
#include "shell/button_codes.h"
#include "shell/display_text.h"
#include "shell/led_memory.h"

constexpr int LED_PAGE_COUNT = 12;
constexpr int LED_LINE_COUNT = 5;
constexpr int LED_MEMORY_COUNT = 5;
constexpr int LED_INDICATOR_RECT_COUNT = 15;
constexpr int LED_COLOR_COUNT = 20;

// Indicator rectangles (index into the model's table).
enum {
  LED_RECT_LINE_NUMBER = 0,
  LED_RECT_SHIFT = 1,
  LED_RECT_MEMORY = 2,
  LED_RECT_BASE = 3,
  LED_RECT_ANGLE = 4,
  LED_RECT_FORMAT = 5,
  LED_RECT_LEFT_ARROW = 6,
  LED_RECT_EXPRESSION = 7,
  LED_RECT_RIGHT_ARROW = 8,
  LED_RECT_EQUALS_MARK = 9,
  LED_RECT_RESULT = 10,
  LED_RECT_RESULT_END = 11,
  LED_RECT_FORMULA_BUTTON = 12,
  LED_RECT_WORD_SIZE = 13,
  LED_RECT_PENDING_OPERATOR = 14,
};

// The display's notifications to the frame (WM_DISPLAY_TOGGLE_FORMULA, WM_DISPLAY_REFORMAT,
// WM_DISPLAY_CYCLE_BASE; wParam and lParam 0, sent synchronously) are in the shared list.

// The timer that repeats a held scroll arrow.
constexpr UINT TIMER_KEY_HOLD = 1113;
constexpr UINT KEY_HOLD_PERIOD_MS = 150;

// The number format that new input starts with (BTN_FIX, BTN_NORM or BTN_SCI); the frame records
// the user's choice here before it shows a result in SCI.
extern int g_DisplayFormat;

// The display shows results to 15 significant digits, and a number typed in the Basic input
// modes has no more (a 16th digit is refused, as on a hand calculator).
constexpr int LED_KEY_ENTRY_DIGITS = 15;

// Whether the display shows a real value in powers of ten: DBL_MIN <= |x| < 0.0001 or |x| > 1e11
// (below DBL_MIN it shows 0).
bool ShownInPowersOfTen(double x);

// The radix of a base code: 2, 8, 16 for BTN_BIN, BTN_OCT, BTN_HEX, else 10.
int RadixOfBase(int base);

// One expression line.
struct LED_LINE_STRUCT {
  CString text;               // display text
  LED_TOKEN_MAP tokens;
  std::vector<int> widths;    // drawn width of each token in pixels, rebuilt by painting
  int firstVisible = 0;
  int lastVisible = -1;
  int cursor = 0;             // token index 0..token count; the cursor stands before that token
  // The tokens [first, end) of a value put in bare (a recalled memory, a constant), while nothing
  // else has changed the line since; -1 for none. A digit typed against it is a new factor.
  int insertedFirst = -1;
  int insertedEnd = -1;
};

class CLEDModel {
 public:
  CLEDModel();
  virtual ~CLEDModel() = default;
  CLEDModel(const CLEDModel&) = delete;
  CLEDModel& operator=(const CLEDModel&) = delete;

  // ---- State file ----
  // Reads "led.dat" at path. No file: the defaults stay and g_DisplayFormat is not changed. A
  // short or damaged file: every line and memory emptied, the format NORM. A line whose token map
  // does not cover its text, or a base or format code out of range, takes its default; the rest
  // is kept. After a read g_DisplayFormat := the format.
  void LoadState(const wchar_t* path);
  // Writes "led.dat" at path, replacing the old file only once the new one is complete.
  // Failures lose the state without a message.
  void SaveState(const wchar_t* path) const;

  // ---- Mode ----
  // Selects the page and the indicator set of a frame mode 0..14.
  void SetMode(int mode);

  // ---- Line access (current page, current line) ----
  LED_LINE_STRUCT& Line() { return m_lines[m_nPage][m_nLine]; }
  const LED_LINE_STRUCT& Line() const { return m_lines[m_nPage][m_nLine]; }
  CString GetLineText() const { return Line().text; }
  CString GetLineTokens() const { return Line().tokens; }
  // The caller keeps the two consistent; a map that does not cover the text empties the line.
  void SetLineAndTokens(const CString& text, const CString& tokens);
  void ClearLine();
  // Ends the key-driven calculation as C does: the display's key evaluator is emptied and forgets
  // the last operation, so nothing the line no longer shows goes on (after a failed key, or a line
  // emptied from outside). The line itself is left as it is.
  void EndKeyCalculation();
  // Inserts `text` at token `index` (callers pass the cursor) and moves the cursor after it. A
  // text longer than LED_MAX_TOKEN_LENGTH goes in as several tokens of at most that length, so the
  // map always covers the text; the map characters come from the text's length. Empty: nothing.
  void InsertToken(int index, wchar_t lengthChar, const CString& text);
  // Inserts a whole string as one token (several when it is longer than 9 characters) at the
  // cursor and repaints. FALSE for an empty string.
  BOOL InsertText(const CString& text);
  // Removes the token right of index (the cursor), or the last token when index is at the end.
  void DeleteToken(int index);
  // Puts engine text into the current line, one token per character (replacing it when asked).
  void SetLineText(const CString& engineText, BOOL replace);
  // Inserts engine text (a memory, a constant's value) at the cursor as one operand, one token
  // per character: bracketed unless it is one unsigned number that no digit or letter touches.
  // A digit or decimal mark typed right against it afterwards goes in as a new factor ("12"
  // recalled, then 3, is 12x3), as a digit typed before the recall already is.
  void InsertOperand(const CString& engineText);

  // ---- Conversions ----
  void DisplayToEvalText(const CString& in, CString& out) const;
  void ToEvalText(const CString& in, CString& out) const;
  // The current line in engine syntax (also kept as m_strEvalText).
  void GetExpression(CString& out);
  // The text of a key-driven value in the current base (see led_number_format.cpp); in BIN, OCT
  // and HEX `value` becomes the word-size masked value.
  void FormatNumber(CString& out, double& value);

  // ---- Result ----
  CString GetResult() const { return m_strResult; }
  void SetResult(const CString& text);
  void SetComplexResult(BOOL complex) { m_bComplexResult = complex; }

  // ---- Mode state as button codes ----
  int GetBase() const { return m_nBase; }
  int GetNumberFormat() const { return m_nFormat; }
  int GetAngleUnit() const { return m_nAngle; }
  int GetWordSize() const { return m_nWordSize; }
  // The base and the word size as numbers: radix 2, 8, 10 or 16; 8, 16 or 32 bits.
  int Radix() const;
  int WordBits() const;
  int GetPage() const { return m_nPage; }
  BOOL GetShift() const { return m_bShift; }

  // ---- Memories of page 0, for the converter page ----
  // The selected memory of page 0 (empty when no memory is selected).
  MEMORY_VALUE GetMemoryValue() const;
  void SetMemoryValue(const MEMORY_VALUE& value);

  // ---- Indicator row ----
  void SetFormulaButton(BOOL show) { m_bShowFormulaButton = show; }
  void SetIndicatorFocus(BOOL on);
  BOOL IsIndicatorFocus() const { return m_bIndicatorFocus; }
  void SetFocusedIndicator(int indicator);
  void ValidateIndicatorFocus();

  // ---- Input ----
  // Processes one button code 0..159 in the input mode g_InputMode.
  void OnButton(int code);
  // Repaints at once, then shows the syntax tip for the cursor when g_EnableTooltip is on.
  virtual void RedrawAndHelp();
  // Hides the syntax tip (also done by SetMode and by "=" in "String-Standard").
  virtual void HideVisualHelp() {}

  // ---- Stylus and keys, in client coordinates (the window forwards its messages) ----
  void TapDown(CPoint point);
  void TapMove(CPoint point);
  void TapUp(CPoint point);
  void HoldTimerTick();
  // Left and Right while the display holds the keypad focus. On the expression line (focused
  // indicator 0) the cursor is moved by the frame's key-up alone, so one press moves it once;
  // here Left and Right only step the focused indicator. TRUE when the key was used.
  BOOL ArrowKeyDown(UINT key);

  // ---- Visible window ----
  // Recomputes the first and last visible token of the current line from its width array, as
  // painting does before it draws (budget 200 x scale pixels from a start of 10 x scale).
  void FitVisibleWindow(int scale);

 protected:
  // Hooks for the window. The model calls them; without a window they do nothing.
  virtual void Repaint() {}
  virtual void RepaintEqualsMark() {}
  virtual void ShowSyntaxTip(int /*tokenIndex*/) {}
  virtual BOOL IsMacroEditing() const { return FALSE; }
  virtual void NotifyParent(UINT /*message*/) {}
  virtual void StartHoldTimer() {}
  virtual void StopHoldTimer() {}

  MEMORY_VALUE* CurrentMemory(int page);
  int TokenCount() const { return Line().tokens.GetLength(); }

  // Input steps (led_input.cpp).
  void ButtonString(const BUTTON_STRUCT& button);
  void ButtonBasic(const BUTTON_STRUCT& button, bool rpn);
  void ButtonCommonTail(const BUTTON_STRUCT& button, bool basic);
  bool MemoryCommand(const BUTTON_STRUCT& button);
  void StoreResultToMemory();
  void RecallMemoryString();
  void InsertCharacters(const CString& text);
  // The key-driven input (led_basic_input.cpp).
  COMPLEX_STRUCT SendKey(const wchar_t* token, int radixCode, bool rpn);
  bool KeyLineUnchanged() const;
  void TakeUpChangedLine(const BUTTON_STRUCT& button, bool rpn);
  void StoreMemoryBasic(bool rpn);
  void RecallMemoryBasic(bool rpn);
  void RecallAnswerBasic();
  void StoreAnswerBasic();
  // Shows the value the last key gave (or its failure).
  void ShowKeyResult(COMPLEX_STRUCT value);
  void ShowKeyText(const CString& text, bool failure);
  void ReshowKeyValueInBase();
  void ShowPendingOperator();
  void MoveCursor(int code);
  // "String-Standard" editing (led_string_entry.cpp).
  // Deletes the token before the cursor; nothing at the start of the line.
  void DeleteTokenBeforeCursor();
  // Inserts a key's tokens at the cursor; see InsertOperand for a digit typed against a value
  // put in bare.
  void InsertKeyTokens(const wchar_t* const* texts);
  // A root key that brings its own index ("2" or "3" before the root sign) after a digit or a
  // decimal mark: a multiplication sign goes in first, so the digits typed stay a factor.
  void KeepFactorBeforeRootIndex(const BUTTON_STRUCT& button);
  void CopyLineIntoHistory();
  void PressFocusedIndicator();
  void TapWordSize();

 public:
  // Fields, in the order the display keeps them; painting and the frame read them.
  CString m_strPendingOperator;
  int m_nFormat = BTN_NORM;
  int m_nAngle = BTN_DEG;
  int m_nBase = BTN_DEC;
  int m_nMemory = BTN_M1;
  int m_nLine = 0;
  int m_nPage = 0;
  BOOL m_bFormulaButtonDown = FALSE;
  int m_nWordSize = BTN_8_BIT;
  int m_nSavedBase = BTN_DEC;
  BOOL m_bShowEquals = FALSE;
  BOOL m_bShift = FALSE;
  BOOL m_bShowBase = TRUE;
  BOOL m_bShowFormat = TRUE;
  BOOL m_bShowAngle = TRUE;
  BOOL m_bShowMemory = TRUE;
  BOOL m_bShowLineNumber = TRUE;
  BOOL m_bShowFormulaButton = TRUE;
  BOOL m_bTapPending = FALSE;
  BOOL m_bComplexResult = FALSE;
  BOOL m_bShowWordSize = FALSE;
  CString m_strResult;
  int m_nHeldButton = -1;
  LED_LINE_STRUCT m_lines[LED_PAGE_COUNT][LED_LINE_COUNT];
  CString m_strEvalText;
  MEMORY_VALUE m_arrMemory[LED_PAGE_COUNT][LED_MEMORY_COUNT];
  CRect m_rcIndicators[LED_INDICATOR_RECT_COUNT];
  COLORREF m_crColors[LED_COLOR_COUNT];
  CPoint m_ptCaret;
  int m_nScrollFix = 0;
  double m_dLastValue = 0;
  // The value of the result shown after "=" in "String-Standard", whole (what M stores); empty
  // while the result line shows no value: nothing evaluated since the last key, or a failure.
  // Written by the frame's evaluation with m_dLastValue.
  MEMORY_VALUE m_lastResult;
  int m_nFocusedIndicator = -1;
  BYTE m_bIndicatorFocus = FALSE;
  // "Basic-Standard" and "Basic-RPN": the key-driven calculation that the line shows.
  CKeyEvaluator m_keyEvaluator;
  // What the key-driven input last put on the line: which line, the text, and whether it was the
  // message of a failure. When the line holds anything else, other input changed it (a typed line
  // of a mode that shares the page, text put in by a list or another page), and the next key
  // starts from the value the line shows.
  struct KEY_LINE_STRUCT {
    int page = -1;
    int line = -1;
    CString text;
    bool failure = false;
  } m_keyLine;
};
