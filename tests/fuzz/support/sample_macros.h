// Two macros for the expansion to find, one with parameters ("Ma(x,y)" = x+y×2) and one without
// ("Mb" = sin(30)), as the program keeps them.
#pragma once

#include "shell/macro_store.h"

namespace fuzz {

void AddSampleMacros(CQuorvenCalMacroData& macros);
// Writes them as the program folder's "macro.mcr".
void WriteSampleMacros();

}  // namespace fuzz
