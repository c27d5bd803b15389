// Where the program's files are and how the program's paths reach the host file system.
//
// The program speaks of paths the phone's way: backslash separators, names compared without
// regard to case. This layer hands such paths to the host file system: every backslash becomes
// '/', and every part of the path that already exists is matched without regard to case (an
// exact match wins; among several case variants the first in sorted order). The part that does
// not exist yet keeps the caller's spelling, so a new file is created with the name given.
#pragma once

#include <string>

#include "platform/core/cstring.h"
#include "platform/core/types.h"

// The executable's full name in the program's form (backslash separators), for example
// "\home\me\tallix\tallix". Copies at most size - 1 characters and a terminator. Returns the
// number of characters copied; when the name did not fit it is cut at that bound and the result
// is `size`, so a caller can tell a cut name from a whole one. 0 on failure or size 0.
// The module handle is ignored: the program has one module.
DWORD GetModuleFileName(HMODULE module, LPWSTR buffer, DWORD size);
inline DWORD GetModuleFileNameW(HMODULE module, LPWSTR buffer, DWORD size) {
  return GetModuleFileName(module, buffer, size);
}

// The program folder is the executable's folder unless overridden: by SetProgramFolder (tests,
// tools) or else by the environment variable TALLIX_PROGRAM_FOLDER. The module file name is then
// that folder followed by the executable's own name. Pass null to drop the override.
// Either path form (backslash or '/') is accepted.
void SetProgramFolder(const wchar_t* folder);

// The program folder in the program's form, with its trailing backslash.
CString GetProgramFolder();

// Separators only: every backslash becomes '/', as UTF-8 for the host's calls.
std::string ToSlashPath(const wchar_t* path);

// A host path ('/' separators) whose existing parts are matched without regard to case, as
// described at the top. "." and ".." parts are kept as they are.
std::string ResolvePathNoCase(const std::string& hostPath);

// The full mapping from a program path to a host path: separators, then case resolution.
std::string ToHostPath(const wchar_t* path);

// A host path in the program's form (every '/' becomes a backslash).
CString FromHostPath(const std::string& hostPath);
