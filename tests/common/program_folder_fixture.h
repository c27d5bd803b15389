// A temporary program folder for tests of files the program keeps beside its executable.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/cstring.h"
#include "platform/files/paths.h"

class ProgramFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each test gets its own folder, named after the test and the process id; SetUp removes the
    // contents of any earlier run first and creates the Interfaces subfolder.
    folder_ = std::filesystem::temp_directory_path() /
              ("tallix_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
               std::to_string(getpid()));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_ / "Interfaces");
    SetProgramFolder(CString(folder_.string().c_str()));
  }
  void TearDown() override {
    // The program folder is unset before the folder is deleted.
    SetProgramFolder(nullptr);
    std::filesystem::remove_all(folder_);
  }
  void WriteFile(const std::string& relative, const std::string& content) {
    // Overwrites any existing file; a folder on the path must already exist, and SetUp makes only
    // Interfaces.
    std::ofstream(folder_ / relative, std::ios::binary) << content;
  }
  std::string ReadFile(const std::string& relative) {
    std::ifstream in(folder_ / relative, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // The program's form of a path below the folder.
  CString ProgramPath(const std::string& relative) {
    CString path((folder_ / relative).string().c_str());
    // Slashes from the filesystem path become backslashes, the form the program's paths take.
    path.Replace(L'/', L'\\');
    return path;
  }
  std::filesystem::path folder_;
};
