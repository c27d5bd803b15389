// A fresh folder per test for the converter's data files, with helpers to write a file's bytes
// and to read them back, and the paths of the shipped tables.
#pragma once

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/cstring.h"
#include "platform/files/paths.h"
#include "tests/platform/support/saved_variable.h"

class DataFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (std::filesystem::temp_directory_path() / "tallix-units-XXXXXX").string();
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    buf.push_back('\0');
    ASSERT_NE(mkdtemp(buf.data()), nullptr);
    root_ = buf.data();
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }

  std::string Host(const std::string& name) const { return root_ + "/" + name; }
  // The program's form of a path in the folder (backslashes), as the pages pass it.
  CString Path(const std::string& name) const { return FromHostPath(Host(name)); }

  CString Write(const std::string& name, const std::string& bytes) const {
    std::ofstream out(Host(name), std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return Path(name);
  }
  std::string Read(const std::string& name) const {
    std::ifstream in(Host(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(root_)) names.push_back(entry.path().filename());
    return names;
  }

  std::string root_;
};

// The tables the program ships, from the source tree.
inline CString ShippedDataPath(const char* name) {
  return FromHostPath(std::string(TALLIX_SOURCE_DIR) + "/data/" + name);
}
