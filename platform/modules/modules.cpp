/*
 * Serves LoadLibrary, GetProcAddress and FreeLibrary from a fixed table of built-in libraries
 * instead of files. LoadLibrary matches the lower-cased base name to a table entry and hands out
 * that entry's address as the handle, raising its count. GetProcAddress and FreeLibrary accept a
 * handle only while its count is above 0.
 */
#include "platform/modules/modules.h"

#include <cwctype>
#include <string>

#include "platform/htmlview/htmlview.h"

namespace {

struct Export {
  WORD ordinal;
  const wchar_t* name;
  FARPROC proc;
};

struct Library {
  const wchar_t* fileName;
  const Export* exports;
  int exportCount;
  // Number of outstanding LoadLibrary calls; 0 means the handle is refused.
  int loadCount;
};

template <class F>
FARPROC AsProc(F* function) {
  return reinterpret_cast<FARPROC>(function);
}

const Export kHtmlViewExports[] = {
    {1, L"InitHTMLControl", AsProc(&InitHTMLControl)},
};

// The libraries of the layer.
Library g_libraries[] = {
    {L"htmlview.dll", kHtmlViewExports, static_cast<int>(std::size(kHtmlViewExports)), 0},
};

// Drops everything up to the last '\' or '/' and lowers the case: "\Windows\HtmlView.DLL" becomes
// "htmlview.dll". Table names must therefore be lower case to match.
std::wstring BaseNameLower(LPCWSTR path) {
  std::wstring name(path);
  const size_t slash = name.find_last_of(L"\\/");
  if (slash != std::wstring::npos) name.erase(0, slash + 1);
  for (wchar_t& c : name) c = static_cast<wchar_t>(std::towlower(c));
  return name;
}

Library* Find(LPCWSTR fileName) {
  if (!fileName) return nullptr;
  const std::wstring wanted = BaseNameLower(fileName);
  for (Library& library : g_libraries)
    if (wanted == library.fileName) return &library;
  return nullptr;
}

Library* Loaded(HMODULE module) {
  for (Library& library : g_libraries)
    if (reinterpret_cast<HMODULE>(&library) == module) return library.loadCount > 0 ? &library : nullptr;
  return nullptr;
}

}  // namespace

HMODULE LoadLibrary(LPCWSTR fileName) {
  Library* library = Find(fileName);
  if (!library) return nullptr;
  ++library->loadCount;
  return reinterpret_cast<HMODULE>(library);
}

FARPROC GetProcAddress(HMODULE module, LPCWSTR procName) {
  const Library* library = Loaded(module);
  if (!library || !procName) return nullptr;
  const auto value = reinterpret_cast<std::uintptr_t>(procName);
  for (int i = 0; i < library->exportCount; ++i) {
    const Export& e = library->exports[i];
    // Values below 0x10000 are taken as ordinals, never dereferenced; larger values are compared
    // as names, with case.
    if (value < 0x10000 ? e.ordinal == value : std::wstring(procName) == e.name) return e.proc;
  }
  return nullptr;
}

// Does nothing to the count, and returns FALSE, once it has reached 0, so the count never goes
// negative.
BOOL FreeLibrary(HMODULE module) {
  Library* library = Loaded(module);
  if (!library) return FALSE;
  --library->loadCount;
  return TRUE;
}

int LibraryLoadCount(LPCWSTR fileName) {
  const Library* library = Find(fileName);
  return library ? library->loadCount : 0;
}
