// Run-time libraries: LoadLibrary, GetProcAddress and FreeLibrary over the libraries built into
// the layer.
//
// The phone loads some components as libraries at run time and finds their entry points by name
// or by export number. Here those components are part of the layer itself: each is listed in a
// table with its file name and its exports, and "loading" it hands out a handle with a reference
// count. Names compare without regard to case and without any folder part ("\Windows\x.dll" and
// "X.DLL" are the same library). A name that is not in the table does not load (null), as a
// missing file would not.
#pragma once

#include <cstdint>

#include "platform/core/types.h"

// An entry point as GetProcAddress returns it; the caller casts it to the function's real type.
using FARPROC = void (*)();

// The library's handle, its reference count raised by one; null for a library the layer lacks.
HMODULE LoadLibrary(LPCWSTR fileName);
inline HMODULE LoadLibraryW(LPCWSTR fileName) { return LoadLibrary(fileName); }

// The export named `procName`, or numbered when procName is a small integer (below 0x10000, as
// MAKEINTRESOURCE makes). Null for an unknown export or a handle that is not loaded.
FARPROC GetProcAddress(HMODULE module, LPCWSTR procName);
inline FARPROC GetProcAddressW(HMODULE module, LPCWSTR procName) { return GetProcAddress(module, procName); }

// Lowers the reference count; at 0 the handle stops being loaded (GetProcAddress refuses it)
// until the next LoadLibrary. FALSE for a handle that is not loaded.
BOOL FreeLibrary(HMODULE module);

// How many times the library is loaded now (0 when not); tests check that users free it.
int LibraryLoadCount(LPCWSTR fileName);
