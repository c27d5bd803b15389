// File search over a folder and DeleteFile.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "files_temp_folder.h"
#include "platform/files/find.h"

namespace {

// Each test starts in an empty folder from TempFolderTest, and patterns are passed in program form
// through Program(), so the folder part is resolved along with the pattern.
class FindTest : public TempFolderTest {
 protected:
  // One search result as the tests check it: the name, whether it is a folder, and only the low 32
  // bits of the size.
  struct Entry {
    std::wstring name;
    bool directory;
    DWORD size;
  };
  // Returns entries in the order the search yields them. If FindFirstFile gives
  // INVALID_HANDLE_VALUE (no match or a missing folder), the result is empty and there is no
  // handle to close.
  std::vector<Entry> Find(const CString& pattern) {
    std::vector<Entry> out;
    WIN32_FIND_DATA fd;
    HANDLE h = FindFirstFile(pattern, &fd);
    if (h == INVALID_HANDLE_VALUE) return out;
    // A do-while loop, because FindFirstFile already filled fd with the first match; the loop ends
    // when FindNextFile returns false.
    do {
      out.push_back({fd.cFileName, (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0, fd.nFileSizeLow});
    } while (FindNextFile(h, &fd));
    EXPECT_TRUE(FindClose(h));
    return out;
  }
  // Keeps only the names, so each case checks the order as well as which entries were found.
  std::vector<std::wstring> Names(const CString& pattern) {
    std::vector<std::wstring> out;
    for (const Entry& e : Find(pattern)) out.push_back(e.name);
    return out;
  }
};

TEST_F(FindTest, PatternsMatchWithoutRegardToCaseInNameOrder) {
  WriteBytes("b.mcr", {1, 2, 3});
  WriteBytes("A.MCR", {1});
  WriteBytes("macro.mcr", {});
  WriteBytes("notes.txt", {});
  WriteBytes("x.mcr.bak", {});
  std::filesystem::create_directories(Host("dir.mcr"));
  struct Case {
    const char* name;
    std::string pattern;
    std::vector<std::wstring> names;
  };
  // "*.mcr" leaves out x.mcr.bak because a pattern must match the whole name. The folder dir.mcr
  // matches like a file. "?.mcr" stands for exactly one character, so macro.mcr is left out.
  const Case cases[] = {
      {"extension", "*.mcr", {L"A.MCR", L"b.mcr", L"dir.mcr", L"macro.mcr"}},
      {"extension in another case", "*.MCR", {L"A.MCR", L"b.mcr", L"dir.mcr", L"macro.mcr"}},
      {"question mark", "?.mcr", {L"A.MCR", L"b.mcr"}},
      {"star dot star is everything", "*.*",
       {L"A.MCR", L"b.mcr", L"dir.mcr", L"macro.mcr", L"notes.txt", L"x.mcr.bak"}},
      {"star inside", "m*o.*", {L"macro.mcr"}},
      {"exact name", "NOTES.TXT", {L"notes.txt"}},
      {"nothing matches", "*.wav", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Names(Program(c.pattern)), c.names);
  }
}

// "old.wav" comes before "Sound 01.wav", so names are ordered without regard to case; plain byte
// order would put 'S' first.
TEST_F(FindTest, EntriesCarryDirectoryFlagAndSize) {
  WriteBytes("Sounds/Sound 01.wav", {1, 2, 3, 4, 5});
  std::filesystem::create_directories(Host("Sounds/old.wav"));
  std::vector<Entry> found = Find(Program("sounds\\*.wav"));  // folder in another case
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0].name, L"old.wav");
  EXPECT_TRUE(found[0].directory);
  EXPECT_EQ(found[1].name, L"Sound 01.wav");
  EXPECT_FALSE(found[1].directory);
  // Five, the number of bytes written into the file.
  EXPECT_EQ(found[1].size, 5u);
}

// A missing folder makes the search fail outright rather than return a handle with no entries.
TEST_F(FindTest, MissingFolderFindsNothing) {
  WIN32_FIND_DATA fd;
  EXPECT_EQ(FindFirstFile(Program("nowhere\\*.mcr"), &fd), INVALID_HANDLE_VALUE);
}

TEST_F(FindTest, DeleteFileRemovesFilesOnly) {
  WriteBytes("one.mcr", {});
  WriteBytes("Two.mcr", {});
  std::filesystem::create_directories(Host("three.mcr"));
  EXPECT_TRUE(DeleteFile(Program("one.mcr")));
  EXPECT_TRUE(DeleteFile(Program("TWO.MCR")));  // names without regard to case
  // A folder with a matching name is not removed.
  EXPECT_FALSE(DeleteFile(Program("three.mcr")));
  // The file is already gone, so a second delete fails.
  EXPECT_FALSE(DeleteFile(Program("one.mcr")));
  EXPECT_EQ(Listing(), std::vector<std::string>{"three.mcr"});
}

// What closing the frame does with the macro files: delete every "*.mcr" found, then write one.
TEST_F(FindTest, DeletingWhileSearchingSeesEveryEntry) {
  for (const char* n : {"a.mcr", "b.mcr", "c.mcr"}) WriteBytes(n, {});
  WIN32_FIND_DATA fd;
  HANDLE h = FindFirstFile(Program("*.mcr"), &fd);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  int deleted = 0;
  do {
    // Program("") is the folder with a trailing separator, so appending the found name gives a
    // full path. Each successful delete adds TRUE (1), so a total of 3 means no entry was skipped
    // while the folder shrank.
    deleted += DeleteFile(Program("") + fd.cFileName);
  } while (FindNextFile(h, &fd));
  FindClose(h);
  EXPECT_EQ(deleted, 3);
  EXPECT_TRUE(Listing().empty());
}

}  // namespace
