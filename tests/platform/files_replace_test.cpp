// Replacing a data file: the old file survives every write that does not finish, and no
// temporary file is left behind.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "files_temp_folder.h"
#include "platform/files/archive.h"
#include "platform/files/file.h"
#include "platform/files/replace.h"

namespace {

using Bytes = std::vector<unsigned char>;

// Makes every write past `limit` bytes of a file fail, as a full storage card does.
class FileSizeLimit {
 public:
  // Only the soft limit changes; the hard limit is copied from old_. With SIGXFSZ ignored, a write
  // past the limit fails instead of ending the process.
  explicit FileSizeLimit(rlim_t limit) {
    getrlimit(RLIMIT_FSIZE, &old_);
    oldHandler_ = signal(SIGXFSZ, SIG_IGN);
    rlimit lim = old_;
    lim.rlim_cur = limit;
    setrlimit(RLIMIT_FSIZE, &lim);
  }
  // Restores the old limit and signal handler, so the limit lasts only for this object's scope.
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old_);
    signal(SIGXFSZ, oldHandler_);
  }

 private:
  rlimit old_{};
  sighandler_t oldHandler_;
};

class ReplaceTest : public TempFolderTest {
 protected:
  // Every test starts with state.dat holding the three bytes "old".
  void SetUp() override {
    TempFolderTest::SetUp();
    WriteBytes("state.dat", old_);
  }
  const Bytes old_ = {'o', 'l', 'd'};
};

TEST_F(ReplaceTest, CreateAndWriteReplacesTheFileOnClose) {
  CFile file;
  ASSERT_TRUE(file.Open(Program("state.dat"), CFile::modeCreate | CFile::modeWrite));
  file.Write("new!", 4);
  // While the file is open, writes do not reach state.dat.
  EXPECT_EQ(ReadBytes("state.dat"), old_);  // not before the file is closed
  file.Close();
  EXPECT_EQ(ReadBytes("state.dat"), (Bytes{'n', 'e', 'w', '!'}));
  // No temporary file is left beside the replaced one.
  EXPECT_EQ(Listing(), std::vector<std::string>{"state.dat"});
}

TEST_F(ReplaceTest, UnfinishedWritesLeaveTheOldFile) {
  struct Case {
    const char* name;
    void (*write)(const CString& path);
  };
  // The cases run in turn on the same file, so each one also checks that the case before it left
  // no trace.
  const Case cases[] = {
      {"aborted file",
       [](const CString& path) {
         CFile file(path, CFile::modeCreate | CFile::modeWrite);
         file.Write("partial", 7);
         file.Abort();
       }},
      {"exception while storing through an archive",
       [](const CString& path) {
         try {
           CFile file(path, CFile::modeCreate | CFile::modeWrite);
           CArchive ar(&file, CArchive::store);
           ar << 1 << CString(L"half");
           AfxThrowArchiveException(CArchiveException::genericException);
         } catch (CException* e) {
           e->Delete();
         }
       }},
      {"write failing on a full card",
       [](const CString& path) {
         // The 4096-byte write goes past the 1024-byte limit. Write throws diskFull, and the
         // following Close also throws because the new contents are incomplete.
         FileSizeLimit limit(1024);
         std::vector<char> big(4096, 'x');
         CFile file(path, CFile::modeCreate | CFile::modeWrite);
         bool thrown = false;
         try {
           file.Write(big.data(), static_cast<UINT>(big.size()));
         } catch (CFileException* e) {
           thrown = e->m_cause == CFileException::diskFull;
           e->Delete();
         }
         EXPECT_TRUE(thrown);
         bool closeThrown = false;
         try {
           file.Close();
         } catch (CFileException* e) {
           closeThrown = true;
           e->Delete();
         }
         EXPECT_TRUE(closeThrown);
       }},
      {"C runtime stream failing on a full card",
       [](const CString& path) {
         // The 8192 bytes go past the limit; the test expects fclose, where the stream is flushed
         // and closed, to report the failure with EOF.
         FileSizeLimit limit(1024);
         FILE* f = _wfopen(path, L"wb");
         ASSERT_NE(f, nullptr);
         std::vector<char> big(8192, 'x');
         std::fwrite(big.data(), 1, big.size(), f);
         EXPECT_EQ(std::fclose(f), EOF);
       }},
      {"creation in a missing folder", [](const CString& path) {
         CFile file;
         // The same folder with "missing" appended, which does not exist, so creation fails with
         // fileNotFound and writes nothing.
         CString elsewhere = path.Left(path.ReverseFind(L'\\')) + L"\\missing\\state.dat";
         CFileException error;
         EXPECT_FALSE(file.Open(elsewhere, CFile::modeCreate | CFile::modeWrite, &error));
         EXPECT_EQ(error.m_cause, CFileException::fileNotFound);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.write(Program("state.dat"));
    EXPECT_EQ(ReadBytes("state.dat"), old_);
    EXPECT_EQ(Listing(), std::vector<std::string>{"state.dat"});
  }
}

TEST_F(ReplaceTest, CRuntimeWriteModeReplacesOnClose) {
  // The "wb" mode in the C runtime replaces the file on fclose, the same way CFile does.
  FILE* f = _wfopen(Program("STATE.DAT"), L"wb");  // the existing file, named in another case
  ASSERT_NE(f, nullptr);
  std::fputs("macro", f);
  EXPECT_EQ(ReadBytes("state.dat"), old_);
  EXPECT_EQ(std::fclose(f), 0);
  EXPECT_EQ(ReadBytes("state.dat"), (Bytes{'m', 'a', 'c', 'r', 'o'}));
  EXPECT_EQ(Listing(), std::vector<std::string>{"state.dat"});

  FILE* r = _wfopen(Program("state.dat"), L"rb");
  ASSERT_NE(r, nullptr);
  char buf[8] = {};
  // The read returns exactly 5 bytes into the 8-byte buffer, so no trace of the old three bytes
  // remains after the new ones.
  EXPECT_EQ(std::fread(buf, 1, sizeof buf, r), 5u);
  std::fclose(r);
}

TEST_F(ReplaceTest, WholeContentHelper) {
  EXPECT_TRUE(WriteFileReplacing(Program("state.dat"), "abc", 3));
  EXPECT_EQ(ReadBytes("state.dat"), (Bytes{'a', 'b', 'c'}));
  // Returns FALSE when the target folder does not exist.
  EXPECT_FALSE(WriteFileReplacing(Program("missing\\state.dat"), "abc", 3));
}

TEST_F(ReplaceTest, OpeningAMissingFileFailsTheWayReadersExpect) {
  CFile file;
  CFileException error;
  EXPECT_FALSE(file.Open(Program("none.dat"), CFile::modeRead, &error));
  EXPECT_EQ(error.m_cause, CFileException::fileNotFound);

  int cause = -1;
  try {
    // The constructor reports the same cause by throwing, and the catch must delete the exception.
    CFile thrown(Program("none.dat"), CFile::modeRead);
  } catch (CFileException* e) {
    cause = e->m_cause;
    e->Delete();
  }
  EXPECT_EQ(cause, CFileException::fileNotFound);

  // A folder is not a file, for reading or for replacing.
  std::filesystem::create_directories(Host("folder.dat"));
  // A folder gives accessDenied both when opened for reading and when replaced.
  EXPECT_FALSE(file.Open(Program("folder.dat"), CFile::modeRead, &error));
  EXPECT_EQ(error.m_cause, CFileException::accessDenied);
  EXPECT_FALSE(file.Open(Program("folder.dat"), CFile::modeCreate | CFile::modeWrite, &error));
  EXPECT_EQ(error.m_cause, CFileException::accessDenied);
}

TEST_F(ReplaceTest, NoTruncateWritesInPlace) {
  CFile file;
  // With modeNoTruncate, modeCreate keeps the existing file and writes to it in place. "old" plus
  // "er" at the end gives "older", and reading 8 returns 5.
  ASSERT_TRUE(file.Open(Program("state.dat"), CFile::modeCreate | CFile::modeNoTruncate | CFile::modeReadWrite));
  EXPECT_EQ(file.GetLength(), 3u);
  file.SeekToEnd();
  file.Write("er", 2);
  file.SeekToBegin();
  char buf[8] = {};
  EXPECT_EQ(file.Read(buf, 8), 5u);
  file.Close();
  EXPECT_EQ(ReadBytes("state.dat"), (Bytes{'o', 'l', 'd', 'e', 'r'}));
}

}  // namespace
