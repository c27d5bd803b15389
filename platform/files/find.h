// File search and removal with the phone's names: FindFirstFile/FindNextFile/FindClose over a
// folder and a pattern, and DeleteFile.
//
// A pattern is a path in the program's form whose last part may hold '*' (any run of characters)
// and '?' (one character); names match without regard to case, and "*.*" matches every name.
// The folder part is resolved without regard to case (paths.h). "." and ".." are never listed.
// Entries come in the order of their names (case-insensitive, then exact), so every run sees the
// same order. Names longer than MAX_PATH - 1 characters are skipped.
#pragma once

#include "platform/core/types.h"

#ifndef MAX_PATH
#define MAX_PATH 260
#endif

#ifndef INVALID_HANDLE_VALUE
#define INVALID_HANDLE_VALUE (reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(-1)))
#endif

constexpr DWORD FILE_ATTRIBUTE_READONLY = 0x01;
constexpr DWORD FILE_ATTRIBUTE_HIDDEN = 0x02;
constexpr DWORD FILE_ATTRIBUTE_DIRECTORY = 0x10;
constexpr DWORD FILE_ATTRIBUTE_ARCHIVE = 0x20;
constexpr DWORD FILE_ATTRIBUTE_NORMAL = 0x80;

// 100-nanosecond intervals since 1 January 1601 (UTC), split in two halves.
struct FILETIME {
  DWORD dwLowDateTime;
  DWORD dwHighDateTime;
};

struct WIN32_FIND_DATA {
  DWORD dwFileAttributes;
  FILETIME ftCreationTime;
  FILETIME ftLastAccessTime;
  FILETIME ftLastWriteTime;
  DWORD nFileSizeHigh;
  DWORD nFileSizeLow;
  DWORD dwOID;
  WCHAR cFileName[MAX_PATH];
};
using WIN32_FIND_DATAW = WIN32_FIND_DATA;
using LPWIN32_FIND_DATA = WIN32_FIND_DATA*;

// The first entry matching the pattern, or INVALID_HANDLE_VALUE when none does (or the folder
// does not exist); data is filled only on success. A handle from a successful call must be given
// to FindClose.
HANDLE FindFirstFile(LPCWSTR pattern, WIN32_FIND_DATA* data);
// The next entry; FALSE when there is none left.
BOOL FindNextFile(HANDLE search, WIN32_FIND_DATA* data);
BOOL FindClose(HANDLE search);
inline HANDLE FindFirstFileW(LPCWSTR pattern, WIN32_FIND_DATA* data) { return FindFirstFile(pattern, data); }
inline BOOL FindNextFileW(HANDLE search, WIN32_FIND_DATA* data) { return FindNextFile(search, data); }

// Removes a file (never a folder). FALSE when it does not exist or cannot be removed.
BOOL DeleteFile(LPCWSTR path);
inline BOOL DeleteFileW(LPCWSTR path) { return DeleteFile(path); }

// Whether a name matches a pattern of '*' and '?' without regard to case ("*.*" matches all).
bool MatchFileNamePattern(const wchar_t* pattern, const wchar_t* name);
