// GetTickCount, Sleep and GetLocalTime live in clock.cpp next to the hooks they consult;
// CTimeSpan is wholly inline. This file keeps the header's one-file-per-header rule.
#include "platform/core/time.h"
