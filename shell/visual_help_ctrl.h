// CVisualHelpCtrl: the function-syntax tip, a light-yellow strip near the display's cursor that
// shows the signature of the function call being typed ("gcd(number1, number2)") with the
// argument at the cursor in bold. It is a child window of the main frame, owned by the display
// (CLEDCtrl::m_wndVisualHelp), created on the first Show and then hidden and shown as the cursor
// moves.
//
// The signature table holds the built-in functions; the frame appends one entry per user macro
// after loading the macros, and the macro page keeps those entries in step (they are the last
// entries of the table, in the macro store's order).
#pragma once

#include <vector>

#include "platform/core/cstring.h"
#include "platform/mfc/wnd.h"

class CDC;

constexpr UINT VISUAL_HELP_CONTROL_ID = 4321;

// The call the cursor stands in: which signature and which of its arguments (from 0).
struct SIGNATURE_MATCH_STRUCT {
  int signature = -1;
  int argument = 0;
};

// Finds the innermost open call of a known function at the cursor of a display line. The cursor
// is a token index into tokenMap (the line's token-length map). The call's name is the run of
// name characters before a "(" left of the cursor; the first signature whose name and "(" the
// call begins with matches when the call is not yet closed before the cursor. Without a match
// (empty line, cursor at the start, closed or unknown call) answers false.
bool FindSignatureAtCursor(const std::vector<CString>& signatures, const CString& lineText, const CString& tokenMap,
                           int cursorToken, SIGNATURE_MATCH_STRUCT* match);

// A signature cut for drawing: the argument at `argument` (from 0) is `current`, drawn bold.
// Everything is `before` when the argument lies past the signature's last one or the signature
// has no parameters between its parentheses.
struct SIGNATURE_PARTS_STRUCT {
  CString before;
  CString current;
  CString after;
};
SIGNATURE_PARTS_STRUCT SplitSignature(const CString& signature, int argument);

class CVisualHelpCtrl : public CWnd {
 public:
  CVisualHelpCtrl();
  ~CVisualHelpCtrl() override;

  // Takes the line and caret, creates the strip (as a child of parent) if needed and hides it;
  // shows it again, placed at the caret, only when the cursor stands inside a known call.
  // caretX and caretY are screen pixels.
  void Show(CWnd* parent, const CString& lineText, const CString& tokenMap, int cursorToken, int caretX, int caretY);
  void Hide();
  // Sizes the strip for the matched signature, places it at the caret and shows it on top.
  void CalcWindowRect();

  void OnPaint() override;
  BOOL OnEraseBkgnd(CDC* dc) override;

  std::vector<CString> m_arrSignatures;
  CString m_strPrefix;     // the matched signature up to and including its "("
  CString m_strSignature;  // the matched signature, the text shown
  CString m_strText;
  CString m_strTokens;
  int m_nCursor = 0;
  int m_nArgument = 0;
  int m_nCaretX = 0;
  int m_nCaretY = 0;
  CWnd* m_pParent = nullptr;

 protected:
  void DrawFrame(CDC* dc);
  void DrawContent(CDC* dc);
};
