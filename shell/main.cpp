// Tallix start-up. The program window comes with the main frame; until then this entry only
// reports which parts of the program are built.
#include <cstdio>

#include "engine/engine.h"

int main() {
  std::puts("Tallix: the engine, the display, the dialogs and the page engines are built; "
            "the main window that brings them together is not built yet.");
  return 0;
}
