/*
 * Maps the program's backslash, case-insensitive paths to host paths, and reports where the
 * program lives. ResolvePathNoCase walks a path part by part: it keeps parts that exist, replaces
 * the others with a case-insensitive match from the directory listing, and keeps the caller's
 * spelling from the first part with no match. ModulePath builds the executable's path from the
 * SetProgramFolder override, then the environment variable, then /proc/self/exe. GetModuleFileName
 * and GetProgramFolder are both derived from it.
 */
#include "platform/files/paths.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/core/utf.h"

namespace {

// The flag is kept apart from the string, so SetProgramFolder(nullptr) can be told from any
// override value.
bool g_folderOverridden = false;
std::string g_folderOverride;  // host form, no trailing '/'

std::string ExecutablePath() {
  std::vector<char> buf(4096);
  // readlink does not terminate, so the returned length n builds the string; one byte of the
  // buffer is left unused.
  ssize_t n = readlink("/proc/self/exe", buf.data(), buf.size() - 1);
  if (n <= 0) return std::string();
  return std::string(buf.data(), static_cast<size_t>(n));
}

std::string WithoutTrailingSlashes(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

// The module file name in host form, honouring the program folder override.
std::string ModulePath() {
  std::string exe = ExecutablePath();
  std::string folder;
  if (g_folderOverridden) {
    folder = g_folderOverride;
  } else if (const char* env = std::getenv("TALLIX_PROGRAM_FOLDER"); env && *env) {
    std::wstring wide = Utf8OrLatin1ToWide(env);
    folder = WithoutTrailingSlashes(ToSlashPath(wide.c_str()));
  } else {
    return exe;
  }
  size_t slash = exe.rfind('/');
  std::string name = slash == std::string::npos ? exe : exe.substr(slash + 1);
  // An empty executable path still yields a file name inside the override folder.
  if (name.empty()) name = "tallix";
  // Avoids a doubled "//name" when the override is the root.
  return folder == "/" ? "/" + name : folder + "/" + name;
}

bool Exists(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0;
}

// The entry of `dir` whose name equals `name` without regard to case; the first in sorted order
// when several do. Empty when none does.
std::string FindNameNoCase(const std::string& dir, const std::string& name) {
  // An empty dir means the current directory. Callers pass the resolved prefix, which ends with
  // '/'.
  DIR* d = opendir(dir.empty() ? "." : dir.c_str());
  if (!d) return std::string();
  std::wstring wanted = Utf8OrLatin1ToWide(name);
  std::vector<std::string> hits;
  while (dirent* e = readdir(d)) {
    std::string entry = e->d_name;
    if (entry == "." || entry == "..") continue;
    if (CompareTextNoCase(Utf8OrLatin1ToWide(entry).c_str(), wanted.c_str()) == 0) hits.push_back(entry);
  }
  closedir(d);
  if (hits.empty()) return std::string();
  // The lowest byte order wins, so of "Data" and "data" the result is "Data" every time.
  return *std::min_element(hits.begin(), hits.end());
}

}  // namespace

std::string ToSlashPath(const wchar_t* path) {
  std::string out = WideToUtf8(path ? path : L"");
  std::replace(out.begin(), out.end(), '\\', '/');
  return out;
}

CString FromHostPath(const std::string& hostPath) {
  std::wstring wide = Utf8OrLatin1ToWide(hostPath);
  std::replace(wide.begin(), wide.end(), L'/', L'\\');
  return CString(wide);
}

std::string ResolvePathNoCase(const std::string& hostPath) {
  if (hostPath.empty()) return hostPath;
  std::string resolved = hostPath[0] == '/' ? "/" : "";
  size_t pos = hostPath[0] == '/' ? 1 : 0;
  bool resolving = true;
  // The <= bound gives the last part one pass, even the empty part after a trailing '/'.
  while (pos <= hostPath.size()) {
    size_t next = hostPath.find('/', pos);
    if (next == std::string::npos) next = hostPath.size();
    std::string part = hostPath.substr(pos, next - pos);
    bool last = next == hostPath.size();
    if (!part.empty()) {
      std::string base = resolved;
      std::string candidate = base + part;
      // An exact spelling is accepted without reading the listing. Example: for "/Home/x/NEW.txt"
      // with only "/home/x" present, "Home" becomes "home", "x" stays, and "NEW.txt" is kept as
      // given.
      if (resolving && part != "." && part != ".." && !Exists(candidate)) {
        std::string dir = base.empty() ? "." : base;
        std::string found = FindNameNoCase(dir, part);
        if (found.empty()) {
          // From here on, later parts are appended exactly as given.
          resolving = false;  // nothing below a missing part can exist
        } else {
          candidate = base + found;
        }
      }
      resolved = candidate;
      if (!last) resolved += '/';
    } else if (!last) {
      // Doubled separators ("a\\b" written as folder + "\" + name) are harmless; keep one.
      if (!resolved.empty() && resolved.back() != '/') resolved += '/';
    }
    pos = next + 1;
  }
  return resolved;
}

std::string ToHostPath(const wchar_t* path) { return ResolvePathNoCase(ToSlashPath(path)); }

void SetProgramFolder(const wchar_t* folder) {
  g_folderOverridden = folder != nullptr;
  g_folderOverride = folder ? WithoutTrailingSlashes(ToSlashPath(folder)) : std::string();
}

DWORD GetModuleFileName(HMODULE, LPWSTR buffer, DWORD size) {
  if (!buffer || size == 0) return 0;
  std::string host = ModulePath();
  if (host.empty()) {
    buffer[0] = L'\0';
    return 0;
  }
  std::wstring name = FromHostPath(host).str();
  size_t n = std::min<size_t>(name.size(), size - 1);
  std::copy_n(name.begin(), n, buffer);
  buffer[n] = L'\0';
  // Example: a 20-character name with size 10 copies 9 characters and returns 10, while a
  // 5-character name returns 5.
  return n < name.size() ? size : static_cast<DWORD>(n);
}

CString GetProgramFolder() {
  CString module = FromHostPath(ModulePath());
  int slash = module.ReverseFind(L'\\');
  // Left(slash + 1) keeps the trailing backslash. With no backslash, such as an empty module path,
  // the result is empty.
  return slash < 0 ? CString() : module.Left(slash + 1);
}
