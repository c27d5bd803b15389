// Program paths on the host: backslashes, names matched without regard to case, the program
// folder and its override.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "files_temp_folder.h"
#include "platform/files/file.h"
#include "platform/files/paths.h"

namespace {

// Needs nothing beyond the temporary folder and its path helpers.
class PathsTest : public TempFolderTest {};

TEST_F(PathsTest, ExistingPartsResolveWithoutRegardToCase) {
  WriteBytes("Interfaces/default.inf", {'x'});
  WriteBytes("Interfaces/Keys.png", {'y'});
  std::filesystem::create_directories(Host("Sounds"));
  struct Case {
    const char* name;
    std::string asked;  // relative, program form
    std::string found;  // relative, host form
  };
  // Each part is resolved in turn. An existing part takes its spelling on disk, a name not on disk
  // keeps the spelling asked for, and below a missing folder every part is left as given.
  const Case cases[] = {
      {"exact spelling", "Interfaces\\default.inf", "Interfaces/default.inf"},
      {"every part in another case", "INTERFACES\\Default.INF", "Interfaces/default.inf"},
      {"mixed separators", "interfaces/KEYS.png", "Interfaces/Keys.png"},
      {"doubled separator", "Interfaces\\\\keys.PNG", "Interfaces/Keys.png"},
      {"new file keeps its spelling", "sounds\\New Sound.wav", "Sounds/New Sound.wav"},
      {"below a missing folder nothing is changed", "Missing\\interfaces\\X.png", "Missing/interfaces/X.png"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The relative part is appended exactly as written, so mixed and doubled separators reach
    // ToHostPath unchanged.
    CString program = CString(FromHostPath(root_)) + L"\\" + CString(c.asked.c_str());
    EXPECT_EQ(ToHostPath(program), Host(c.found));
  }
}

// If two files differ only in case, the exact spelling is picked first.
TEST_F(PathsTest, ExactSpellingWinsOverACaseVariant) {
  WriteBytes("skin.inf", {'1'});
  WriteBytes("Skin.inf", {'2'});
  EXPECT_EQ(ToHostPath(Program("Skin.inf")), Host("Skin.inf"));
  EXPECT_EQ(ToHostPath(Program("skin.inf")), Host("skin.inf"));
  // Neither spelled so: the first in sorted order ("Skin" sorts before "skin").
  EXPECT_EQ(ToHostPath(Program("SKIN.INF")), Host("Skin.inf"));
}

TEST_F(PathsTest, FilesOpenThroughTheCaseResolution) {
  WriteBytes("Data/Led.DAT", {0x2A});
  CFile file;
  // CFile::Open goes through the same resolution: "data\\led.dat" opens Data/Led.DAT and reads its
  // single byte 0x2A.
  ASSERT_TRUE(file.Open(Program("data\\led.dat"), CFile::modeRead));
  BYTE b = 0;
  EXPECT_EQ(file.Read(&b, 1), 1u);
  EXPECT_EQ(b, 0x2A);
}

TEST_F(PathsTest, ModuleFileNameIsInTheProgramFolderWithBackslashes) {
  SetProgramFolder(FromHostPath(root_ + "/app"));
  wchar_t name[512];
  DWORD n = GetModuleFileName(nullptr, name, 512);
  ASSERT_GT(n, 0u);
  CString module(name);
  CString folder = FromHostPath(root_ + "/app/");
  EXPECT_EQ(module.Left(folder.GetLength()), folder);
  EXPECT_EQ(module.Find(L'/'), -1);
  // After the folder prefix no backslash is left, so the executable's name sits directly in the
  // folder.
  EXPECT_EQ(module.Mid(folder.GetLength()).Find(L'\\'), -1);  // just the executable's name
  EXPECT_EQ(GetProgramFolder(), folder);

  // The folder may also be given in host form, with a trailing separator.
  SetProgramFolder(CString((root_ + "/app/").c_str()));
  // The result equals a value built from "/app/", so GetProgramFolder ends with a separator
  // whichever form it was given.
  EXPECT_EQ(GetProgramFolder(), folder);
}

TEST_F(PathsTest, ModuleFileNameIsCutAtTheBuffer) {
  SetProgramFolder(FromHostPath(root_));
  wchar_t full[512];
  DWORD n = GetModuleFileName(nullptr, full, 512);
  ASSERT_GT(n, 8u);
  wchar_t small[8];
  std::wmemset(small, L'#', 8);
  // With a buffer of 8 it stores 7 characters and a terminator, then returns 8, the buffer size,
  // as the sign that the name was cut.
  EXPECT_EQ(GetModuleFileName(nullptr, small, 8), 8u);  // cut: the size says so
  EXPECT_EQ(std::wstring(small), std::wstring(full, 7));
  EXPECT_EQ(GetModuleFileName(nullptr, small, 0), 0u);
  // A buffer of n + 1 holds the name and its terminator, so the full length n comes back.
  EXPECT_EQ(GetModuleFileName(nullptr, full, n + 1), n);  // exactly fits
}

TEST_F(PathsTest, WithoutOverrideTheFolderIsTheExecutablesFolder) {
  SetProgramFolder(nullptr);
  // The environment variable would override the executable's folder, so the comparison below would
  // not hold.
  if (getenv("TALLIX_PROGRAM_FOLDER")) GTEST_SKIP() << "folder set from the environment";
  // Everything up to and including the last '/' of the running executable's path is the expected
  // folder.
  std::string exe = std::filesystem::read_symlink("/proc/self/exe").string();
  EXPECT_EQ(GetProgramFolder(), FromHostPath(exe.substr(0, exe.rfind('/') + 1)));
}

}  // namespace
