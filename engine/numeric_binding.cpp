// The binding that the numerical methods evaluate, and the shell's hooks.
#include <chrono>

#include "engine/engine.h"

const wchar_t* g_BoundExpression = nullptr;
const wchar_t* g_BoundVariable = nullptr;
WaitCursorHook g_WaitCursorHook = nullptr;
TickCountHook g_TickCountHook = nullptr;
