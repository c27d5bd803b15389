// Resources embedded in the executable: images, icons and templates found by type and id.
//
// The build turns every file of resources/ named <type>_<id>[_words].<ext> into an entry of a
// table (type "PNGBITMAP", "BITMAP", "ICON", ...; id the number), which the program registers at
// start-up with RegisterResources. Lookups then work as the phone's resource calls do.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/core/types.h"

struct EmbeddedResource {
  const wchar_t* type;  // upper-case type name
  int id;
  const unsigned char* data;
  std::size_t size;
};

// Adds a table of resources (kept by reference: it must outlive every lookup). A later table's
// entry of the same type and id takes the place of an earlier one.
void RegisterResources(const EmbeddedResource* table, std::size_t count);
// Forgets every registered table (tests).
void ClearRegisteredResources();

using HRSRC = const EmbeddedResource*;
using HGLOBAL = const EmbeddedResource*;

// An integer id or type passed where a name is expected: values below 0x10000.
inline LPCWSTR MAKEINTRESOURCE(int id) {
  return reinterpret_cast<LPCWSTR>(static_cast<std::uintptr_t>(static_cast<WORD>(id)));
}
inline bool IS_INTRESOURCE(LPCWSTR name) { return (reinterpret_cast<std::uintptr_t>(name) >> 16) == 0; }

// Integer resource types of the platform, mapped to their type names.
#define RT_BITMAP MAKEINTRESOURCE(2)
#define RT_ICON MAKEINTRESOURCE(3)
#define RT_MENU MAKEINTRESOURCE(4)
#define RT_DIALOG MAKEINTRESOURCE(5)
#define RT_STRING MAKEINTRESOURCE(6)
#define RT_RCDATA MAKEINTRESOURCE(10)

// The resource of that name (an integer id through MAKEINTRESOURCE, or a decimal text "#190")
// and type (a name such as L"PNGBITMAP", compared without regard to case, or an RT_ value), or
// null. The module is ignored: the program has one.
HRSRC FindResource(HMODULE module, LPCWSTR name, LPCWSTR type);
inline HRSRC FindResourceW(HMODULE module, LPCWSTR name, LPCWSTR type) { return FindResource(module, name, type); }
HGLOBAL LoadResource(HMODULE module, HRSRC resource);
// The resource's bytes (read-only), or null.
const void* LockResource(HGLOBAL loaded);
DWORD SizeofResource(HMODULE module, HRSRC resource);
