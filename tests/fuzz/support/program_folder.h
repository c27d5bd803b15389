// The fuzz process's program folder: a temporary directory with the shipped data (the data files
// copied, the files of the skin and sound folders linked), set as the program folder on first use and removed
// when the process ends. Targets put the input into one of its files; ResetProgramFiles puts
// back what the program started with, so that no input sees what an earlier one left.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/core/cstring.h"

namespace fuzz {

const std::filesystem::path& ProgramFolder();
// The file's path in the program's form (what the program's readers take).
CString ProgramPath(const std::string& name);
void WriteProgramFile(const std::string& name, std::string_view bytes);
// The files the program or a target wrote are removed and the shipped data files copied back.
void ResetProgramFiles();

}  // namespace fuzz
