// Expansion of user macro calls in a display line, before the line is converted to engine syntax
// and evaluated. A call is a stored macro's name directly followed by "("; the call's argument
// list runs to the ")" that closes it (or to the end of the line, as if it were closed there).
// The call is replaced by "(" + the macro's formula with the arguments in place + ")".
#pragma once

#include "platform/core/cstring.h"
#include "platform/core/types.h"
#include "shell/macro_store.h"

// The error a call that does not fit its macro leaves in g_ErrorCode ("Invalid macro").
constexpr int MACRO_ERROR_INVALID = -52;

enum MACRO_EXPANSION_RESULT {
  MACRO_EXPANDED = 0,    // every call replaced (or there was none)
  MACRO_INVALID = 1,     // a call did not fit its macro; g_ErrorCode is -52
  MACRO_OVERLENGTH = 2,  // the text would outgrow an expression's 1023 characters; g_ErrorCode
                         // is -7, so nothing is evaluated (the frame shows "Overlength string")
};

// Expands every macro call of `text` in place. Calls inside an argument are expanded before the
// call that holds them; a formula put into the text is not scanned again, so a macro name inside
// another macro's formula stays for the engine to report. On failure the text holds what was
// done so far and must not be evaluated; g_ErrorCode tells why.
MACRO_EXPANSION_RESULT ExpandMacros(const CQuorvenCalMacroData& macros, CString& text);

// The earliest call at or after `start`: its position (also left in `start`) and the macro's
// index in the store (in `index`); at one position the macro stored first wins. -1 when there is
// none (start and index then unchanged). Macros without a name are never called.
int FindMacroName(const CQuorvenCalMacroData& macros, const CString& text, int& start, int& index);

// Copies the characters from `position` up to the ")" that closes the call into `argument`;
// `position` moves past that ")". FALSE when the text ends first: the argument is then the rest
// of the text and `position` its end.
BOOL ExtractArgument(const CString& text, int& position, CString& argument);
