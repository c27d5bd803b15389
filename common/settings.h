// The user's settings: plain globals read everywhere, and CPreferencesEngine, which moves them to
// and from "preferences.dat" in the program folder (archive encoding, fields in a fixed order).
#pragma once

#include "common/my_date.h"
#include "platform/core/cstring.h"
#include "platform/core/types.h"

constexpr int CATEGORY_COUNT = 9;
constexpr int KEY_ACTION_COUNT = 12;  // phone keys 0..9, star, pound
constexpr int KEY_ACTION_KIND_COUNT = 12;  // what a held key may do: 0 "None" .. 11 "Main menu"
// The skin the program starts with, and falls back to when another cannot be used.
constexpr const wchar_t* DEFAULT_SKIN_FILE = L"default.inf";

extern int g_EnableTransparency;       // list boxes and tools panel drawn see-through
extern int g_TransparencyLevel;        // 0..50
extern int g_HoldEntersShift;          // a held calculator key enters its shifted function
extern int g_HoldDelay;                // 200..600 ms, every tap-and-hold timer
extern BYTE g_FixDigits;               // 0..10 decimals of the FIX format
extern int g_ScrollCategories;         // the soft keys step through the categories
extern int g_EnableSound;              // key clicks play g_SoundFile
extern int g_EnableTooltip;            // the function-syntax tip is shown
extern int g_CategoryEnabled[CATEGORY_COUNT];
extern BYTE g_CategoryOrder[CATEGORY_COUNT];  // a permutation of the modes 0, 1, 2, 6, 7, 8, 9, 10, 14
extern CString g_SoundFile;            // file name in "Sounds\"
extern CString g_SkinFile;             // file name in "Interfaces\"
extern BYTE g_LastPage;                // mode 0..14 shown at start-up
extern CMyDate g_BirthDate;            // the biorhythm page's date of birth (date part stored)
extern CString g_InputMode;            // "String-Standard", "Basic-Standard" or "Basic-RPN"
extern CString g_OutputMode;           // "United States" or "European"
extern BYTE g_HoldActionsEnabled;      // holding a phone key runs its g_KeyActions entry
extern int g_KeyActions[KEY_ACTION_COUNT];  // 0..KEY_ACTION_KIND_COUNT - 1, see the Buttons page

class CPreferencesEngine {
 public:
  virtual ~CPreferencesEngine() = default;
  // Reads the file into the globals. No file: nothing changes. A value outside what its setting
  // allows (a number out of its range, a sound or skin that is no file name inside its folder)
  // gives that setting alone its default and a line on standard error; the others keep what the
  // file holds. A file cut short or damaged gives the fallback values (every key action 0;
  // g_HoldDelay keeps what the file gave before the damage, else its value before the load) and
  // is kept beside under the name "preferences.dat.bad" (".bad2", ... when that is taken) so that
  // no Save writes over it; a line on standard error says so.
  void Load();
  // Writes the globals; the old file stays whole when writing fails. Failures are not reported.
  void Save();
  // Puts every setting back to the value a program starts with before any file is read.
  static void SetInitialValues();
};
