#include "tests/fuzz/support/program_folder.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <utility>
#include <vector>

#include "platform/files/paths.h"

namespace fuzz {

namespace fs = std::filesystem;

namespace {

const fs::path kShipped = TALLIX_DATA_DIR;

void RemoveFolder() {
  std::error_code ignored;
  fs::remove_all(ProgramFolder(), ignored);
}

fs::path MakeFolder() {
  // In memory where the machine offers it: the program syncs every file it writes.
  std::error_code error;
  const fs::path base = fs::is_directory("/dev/shm", error) ? fs::path("/dev/shm") : fs::temp_directory_path();
  std::string pattern = (base / "tallix-fuzz-XXXXXX").string();
  if (!mkdtemp(pattern.data())) std::abort();
  const fs::path folder = pattern;
  // The skin and sound folders are folders of links, so that a target can add a file of its own.
  for (const fs::directory_entry& entry : fs::directory_iterator(kShipped)) {
    if (!entry.is_directory()) continue;
    const fs::path copy = folder / entry.path().filename();
    fs::create_directory(copy);
    for (const fs::directory_entry& file : fs::directory_iterator(entry.path()))
      fs::create_symlink(file.path(), copy / file.path().filename());
  }
  SetProgramFolder(CString(folder.string().c_str()));
  return folder;
}

// The shipped data files (not the folders), read once. They are written back through streams,
// not copied: the fuzzer's timer signal interrupts the kernel's file copy, which is not retried.
const std::vector<std::pair<std::string, std::string>>& ShippedFiles() {
  static const auto files = [] {
    std::vector<std::pair<std::string, std::string>> read;
    for (const fs::directory_entry& entry : fs::directory_iterator(kShipped)) {
      if (!entry.is_regular_file()) continue;
      std::ifstream in(entry.path(), std::ios::binary);
      read.emplace_back(entry.path().filename().string(),
                        std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    }
    return read;
  }();
  return files;
}

}  // namespace

const fs::path& ProgramFolder() {
  static const fs::path folder = MakeFolder();
  static const bool removed = std::atexit(RemoveFolder) == 0;
  (void)removed;
  return folder;
}

CString ProgramPath(const std::string& name) { return FromHostPath((ProgramFolder() / name).string()); }

void WriteProgramFile(const std::string& name, std::string_view bytes) {
  std::ofstream(ProgramFolder() / name, std::ios::binary | std::ios::trunc).write(bytes.data(), bytes.size());
}

void ResetProgramFiles() {
  const fs::path& folder = ProgramFolder();
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    if (!entry.is_directory()) {
      fs::remove(entry.path());
      continue;
    }
    for (const fs::directory_entry& inner : fs::directory_iterator(entry.path()))
      if (!inner.is_symlink()) fs::remove_all(inner.path());
  }
  for (const auto& [name, bytes] : ShippedFiles()) WriteProgramFile(name, bytes);
}

}  // namespace fuzz
