/*
 * Emulates the phone's file search on POSIX: FindFirstFile reads the whole folder once, keeps the
 * names matching the pattern, sorts them and returns a heap FindSearch as the handle. FindNextFile
 * walks that snapshot by index, and FindClose frees it. Because the listing is taken up front,
 * files created or removed afterwards do not appear in an open search. Match is a case-insensitive
 * wildcard matcher, and FillFindData converts stat results into the phone's record.
 */
#include "platform/files/find.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cwchar>
#include <string>
#include <vector>

#include "platform/core/cstring.h"
#include "platform/core/utf.h"
#include "platform/files/paths.h"

namespace {

// Seconds between 1601-01-01 and 1970-01-01.
constexpr std::uint64_t kEpochDifference = 11644473600ULL;

struct FoundEntry {
  std::wstring name;
  WIN32_FIND_DATA data;
};

struct FindSearch {
  std::vector<FoundEntry> entries;
  size_t next = 0;
};

FILETIME ToFileTime(const timespec& ts) {
  // Example: tv_sec 0 and tv_nsec 250 give 116444736000000000 + 2 ticks, which are then split into
  // low and high 32-bit halves.
  std::uint64_t ticks = (static_cast<std::uint64_t>(ts.tv_sec) + kEpochDifference) * 10000000ULL +
                        static_cast<std::uint64_t>(ts.tv_nsec) / 100;
  return FILETIME{static_cast<DWORD>(ticks & 0xFFFFFFFFu), static_cast<DWORD>(ticks >> 32)};
}

bool SameCharNoCase(wchar_t a, wchar_t b) {
  // Comparing one-character strings reuses CompareTextNoCase's case folding for single characters.
  const wchar_t x[2] = {a, 0};
  const wchar_t y[2] = {b, 0};
  return CompareTextNoCase(x, y) == 0;
}

bool Match(const wchar_t* p, const wchar_t* n) {
  // Iterative wildcard match with one backtrack point for the last '*'.
  const wchar_t* star = nullptr;
  // resume marks how far the last '*' currently reaches. Example: "*.t?t" against "a.txt" first
  // fails at '.' vs 'a', backtracks so the star takes 'a', then matches ".txt".
  const wchar_t* resume = nullptr;
  while (*n) {
    if (*p == L'*') {
      star = p++;
      resume = n;
    } else if (*p && (*p == L'?' || SameCharNoCase(*p, *n))) {
      ++p;
      ++n;
    } else if (star) {
      p = star + 1;
      n = ++resume;
    } else {
      return false;
    }
  }
  while (*p == L'*') ++p;
  return *p == 0;
}

void FillFindData(const std::string& hostPath, const std::wstring& name, WIN32_FIND_DATA* out) {
  *out = WIN32_FIND_DATA{};
  struct stat st;
  if (::stat(hostPath.c_str(), &st) == 0) {
    // Anything that is not a directory is reported as archive. Read-only follows only the owner's
    // write bit.
    out->dwFileAttributes = S_ISDIR(st.st_mode) ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_ARCHIVE;
    if (!(st.st_mode & S_IWUSR)) out->dwFileAttributes |= FILE_ATTRIBUTE_READONLY;
    std::uint64_t size = S_ISDIR(st.st_mode) ? 0 : static_cast<std::uint64_t>(st.st_size);
    out->nFileSizeHigh = static_cast<DWORD>(size >> 32);
    out->nFileSizeLow = static_cast<DWORD>(size & 0xFFFFFFFFu);
    out->ftCreationTime = ToFileTime(st.st_ctim);
    out->ftLastAccessTime = ToFileTime(st.st_atim);
    out->ftLastWriteTime = ToFileTime(st.st_mtim);
  } else {
    // When stat fails, only attributes and name are filled; sizes and times stay zero from the
    // reset above.
    out->dwFileAttributes = FILE_ATTRIBUTE_NORMAL;
  }
  if (!name.empty() && name[0] == L'.') out->dwFileAttributes |= FILE_ATTRIBUTE_HIDDEN;
  // The terminator is copied too. FindFirstFile skips names of MAX_PATH characters or more, so the
  // copy fits cFileName.
  std::wmemcpy(out->cFileName, name.c_str(), name.size() + 1);
}

}  // namespace

bool MatchFileNamePattern(const wchar_t* pattern, const wchar_t* name) {
  if (!pattern || !name) return false;
  // Match would require a literal dot for "*.*", so without this case "README" would not match.
  if (std::wcscmp(pattern, L"*.*") == 0) return true;
  return Match(pattern, name);
}

HANDLE FindFirstFile(LPCWSTR pattern, WIN32_FIND_DATA* data) {
  if (!pattern || !data) return INVALID_HANDLE_VALUE;
  std::string slashPattern = ToSlashPath(pattern);
  size_t slash = slashPattern.rfind('/');
  // With no separator the current directory is searched; "\\*.txt" gives slash 0 and searches the
  // root.
  std::string folder = slash == std::string::npos ? std::string(".") : slashPattern.substr(0, slash);
  if (slash == 0) folder.assign(1, '/');  // folder = "/" trips a false -Wrestrict in GCC 12
  std::wstring namePattern = Utf8OrLatin1ToWide(slash == std::string::npos ? slashPattern : slashPattern.substr(slash + 1));
  // A pattern ending in a separator, such as "data\\", has no name part and finds nothing.
  if (namePattern.empty()) return INVALID_HANDLE_VALUE;
  folder = ResolvePathNoCase(folder);

  DIR* dir = opendir(folder.c_str());
  if (!dir) return INVALID_HANDLE_VALUE;
  auto* search = new FindSearch;
  while (dirent* e = readdir(dir)) {
    std::string entry = e->d_name;
    if (entry == "." || entry == "..") continue;
    std::wstring name = Utf8OrLatin1ToWide(entry);
    if (name.size() >= MAX_PATH) continue;
    if (!MatchFileNamePattern(namePattern.c_str(), name.c_str())) continue;
    FoundEntry found;
    found.name = name;
    FillFindData(folder + "/" + entry, name, &found.data);
    search->entries.push_back(std::move(found));
  }
  closedir(dir);
  // Ties under case folding fall back to exact order, so "A.txt" and "a.txt" always come out in
  // the same order.
  std::sort(search->entries.begin(), search->entries.end(), [](const FoundEntry& a, const FoundEntry& b) {
    int c = CompareTextNoCase(a.name.c_str(), b.name.c_str());
    return c != 0 ? c < 0 : a.name < b.name;
  });
  if (search->entries.empty()) {
    delete search;
    return INVALID_HANDLE_VALUE;
  }
  *data = search->entries[0].data;
  // The first entry is handed out here, so FindNextFile starts at index 1.
  search->next = 1;
  return static_cast<HANDLE>(search);
}

BOOL FindNextFile(HANDLE handle, WIN32_FIND_DATA* data) {
  if (!handle || handle == INVALID_HANDLE_VALUE || !data) return FALSE;
  auto* search = static_cast<FindSearch*>(handle);
  if (search->next >= search->entries.size()) return FALSE;
  *data = search->entries[search->next++].data;
  return TRUE;
}

BOOL FindClose(HANDLE handle) {
  if (!handle || handle == INVALID_HANDLE_VALUE) return FALSE;
  delete static_cast<FindSearch*>(handle);
  return TRUE;
}

BOOL DeleteFile(LPCWSTR path) {
  if (!path || !*path) return FALSE;
  std::string host = ToHostPath(path);
  struct stat st;
  // lstat looks at the link itself, so a symbolic link to a folder is removed rather than refused.
  if (::lstat(host.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return FALSE;
  return ::unlink(host.c_str()) == 0 ? TRUE : FALSE;
}
