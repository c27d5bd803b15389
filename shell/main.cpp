// Tallix start-up. The program window comes with the calculator shell; until then this entry
// only reports which parts of the program are built.
#include <cstdio>

#include "engine/engine.h"

int main() {
  std::puts("Tallix: the expression engine is built; the calculator window is not built yet.");
  return 0;
}
