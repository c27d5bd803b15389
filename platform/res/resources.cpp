/*
 * Keeps the registered resource tables in one process-wide list and answers the resource calls
 * from it. FindResource turns the type into a name and the name into a numeric id, then searches
 * the tables newest first. The handle it returns is the table entry itself, so LoadResource passes
 * it through unchanged and LockResource and SizeofResource just read its fields.
 */
#include "platform/res/resources.h"

#include <cwchar>
#include <vector>

#include "platform/core/cstring.h"

namespace {

struct Table {
  const EmbeddedResource* entries;
  std::size_t count;
};

std::vector<Table>& Tables() {
  // A function-local static is built on first call, so a registration made during start-up finds
  // the list ready.
  static std::vector<Table> tables;
  return tables;
}

// The type name behind an integer resource type; null for types no resource here uses.
const wchar_t* TypeName(LPCWSTR type) {
  // A string type passes through unchanged; FindResource compares it without regard to case.
  if (!IS_INTRESOURCE(type)) return type;
  switch (reinterpret_cast<std::uintptr_t>(type)) {
    case 2: return L"BITMAP";
    case 3: return L"ICON";
    case 4: return L"MENU";
    case 5: return L"DIALOG";
    case 6: return L"STRING";
    case 10: return L"RCDATA";
    default: return nullptr;
  }
}

// The numeric id of a name: an integer resource, or "#<decimal>"; -1 otherwise.
int IdOf(LPCWSTR name) {
  if (!name) return -1;
  if (IS_INTRESOURCE(name)) return static_cast<int>(reinterpret_cast<std::uintptr_t>(name));
  // A lone "#", or a name that does not start with "#", is no id.
  if (name[0] != L'#' || !name[1]) return -1;
  int id = 0;
  for (const wchar_t* p = name + 1; *p; ++p) {
    // The limit is checked before each digit is added, so a long run of digits fails instead of
    // overflowing an int.
    if (*p < L'0' || *p > L'9' || id > 0xFFFF) return -1;
    id = id * 10 + (*p - L'0');
  }
  return id;
}

}  // namespace

void RegisterResources(const EmbeddedResource* table, std::size_t count) { Tables().push_back({table, count}); }

void ClearRegisteredResources() { Tables().clear(); }

HRSRC FindResource(HMODULE, LPCWSTR name, LPCWSTR type) {
  const wchar_t* typeName = type ? TypeName(type) : nullptr;
  int id = IdOf(name);
  // An unknown integer type, or a name that is no id, finds nothing without searching.
  if (!typeName || id < 0) return nullptr;
  const auto& tables = Tables();
  // Walking from the back of the list lets a later table shadow an earlier one; within one table
  // the first match wins.
  for (auto t = tables.rbegin(); t != tables.rend(); ++t)
    for (std::size_t i = 0; i < t->count; ++i)
      if (t->entries[i].id == id && CompareTextNoCase(t->entries[i].type, typeName) == 0) return &t->entries[i];
  return nullptr;
}

// The entry already is the loaded form, so loading returns it as it is and nothing needs freeing.
HGLOBAL LoadResource(HMODULE, HRSRC resource) { return resource; }

const void* LockResource(HGLOBAL loaded) { return loaded ? loaded->data : nullptr; }

DWORD SizeofResource(HMODULE, HRSRC resource) { return resource ? static_cast<DWORD>(resource->size) : 0; }
