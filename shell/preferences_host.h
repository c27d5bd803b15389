// What the preferences dialog needs of the main frame when the user confirms: the windows to
// tell about a new skin and a new date order, the display line to empty, the tool pages to reset
// and the input mode the frame keeps aside. The frame implements it; with no host (no frame yet)
// the dialog only edits and saves the settings.
#pragma once

#include "platform/core/cstring.h"
#include "platform/core/types.h"

class IPreferencesHost {
 public:
  virtual ~IPreferencesHost() = default;
  // The main window (receives WM_SKIN_CHANGED); null when there is none.
  virtual HWND GetMainWindow() = 0;
  // The date-calculator and biorhythm page windows, null while they do not exist.
  virtual HWND GetDatePageWindow() = 0;
  virtual HWND GetBiorythmPageWindow() = 0;
  // Empties the display's current line (text and token map).
  virtual void ClearDisplayLine() = 0;
  // Hands a button code to the display's input processor.
  virtual void PressDisplayButton(int buttonCode) = 0;
  // While the tip page's window exists: its input boxes back to "P", "%", "$" with no values and
  // its result box to "Tip Amount  = " / "Total/Person = ".
  virtual void ResetTipPage() = 0;
  // While the converter page's window exists: its value boxes 2004 to 2007 emptied.
  virtual void ClearConverterBoxes() = 0;
  // The mode the frame shows (MODE_* 0..14).
  virtual int GetCurrentMode() = 0;
  // The input mode the frame keeps aside for the calculator modes 0 to 2.
  virtual CString& SavedInputMode() = 0;
};
