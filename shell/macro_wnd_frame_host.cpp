// The macro page's way to the main frame.
#include "shell/macro_wnd.h"

IMacroPageHost* GetFrameMacroPageHost() { return nullptr; }
