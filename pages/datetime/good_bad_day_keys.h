// Keypad moves of the good and bad days dialog: from one of its four controls (0 "Show good
// day", 1 "Show bad day", 2 years box, 3 day list) an arrow key moves to another or stays.
#pragma once

#include "platform/core/types.h"

// The control the arrow key moves to, also stored through next; -1 to stay (another key, or an
// arrow that leads nowhere), next then untouched.
int NavigateGoodBadDayKeys(int focus, UINT key, int* next);
