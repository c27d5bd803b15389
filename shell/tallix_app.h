// CTallixApp: the application object. Its start-up registers the main window class "TALLIX",
// records the screen shape, creates the main frame and shows it titled "Tallix".
//
// The program's single object `theApp` is defined beside the program's entry (shell/main.cpp),
// so that tests linking the shell library can make their own application object.
#pragma once

#include "platform/mfc/app.h"

class CTallixApp : public CWinApp {
 public:
  CTallixApp();

  // FALSE when the window class cannot be registered or the main frame cannot be created (no
  // skin): the program then ends.
  BOOL InitInstance() override;
  int ExitInstance() override;

  // The mode to start in (0..14) in place of the stored last mode; -1 (the default) keeps it.
  void SetStartMode(int mode) { m_nStartMode = mode; }

 private:
  int m_nStartMode = -1;
};

extern CTallixApp theApp;

// Sets the screen-shape globals (scale, VGA, landscape, square) from the screen in force.
void RecordScreenShape();
