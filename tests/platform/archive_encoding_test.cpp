// The archive's byte encoding: scalars, the three string length forms, surrogates, unmarked
// 8-bit strings, and what a reader sees at the end of a short or damaged file.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "files_temp_folder.h"
#include "platform/files/archive.h"
#include "platform/files/file.h"

namespace {

using Bytes = std::vector<unsigned char>;

class ArchiveTest : public TempFolderTest {
 protected:
  template <typename Fn>
  Bytes Store(Fn fn) {
    CFile file;
    EXPECT_TRUE(file.Open(Program("a.dat"), CFile::modeCreate | CFile::modeWrite));
    {
      CArchive ar(&file, CArchive::store);
      fn(ar);
      ar.Close();
    }
    file.Close();
    return ReadBytes("a.dat");
  }

  // Opens the given bytes for loading; the archive lives as long as the test's objects.
  CArchive& Load(const Bytes& bytes) {
    WriteBytes("in.dat", bytes);
    EXPECT_TRUE(in_.Open(Program("in.dat"), CFile::modeRead));
    ar_ = std::make_unique<CArchive>(&in_, CArchive::load);
    return *ar_;
  }

  CFile in_;
  std::unique_ptr<CArchive> ar_;
};

Bytes Concat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

Bytes Repeat(const Bytes& unit, size_t n) {
  Bytes out;
  for (size_t i = 0; i < n; ++i) out.insert(out.end(), unit.begin(), unit.end());
  return out;
}

TEST_F(ArchiveTest, ScalarsAreLittleEndianWithoutPadding) {
  Bytes got = Store([](CArchive& ar) {
    ar << static_cast<BYTE>(0x12) << static_cast<WORD>(0x3456) << 200 << static_cast<LONG>(-2)
       << static_cast<DWORD>(0x89ABCDEF) << 1.5 << 0.25f << true << false;
  });
  // 1.5 = 0x3FF8000000000000, 0.25f = 0x3E800000.
  Bytes want = {0x12, 0x56, 0x34, 0xC8, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF, 0xEF, 0xCD, 0xAB, 0x89,
                0, 0, 0, 0, 0, 0, 0xF8, 0x3F, 0, 0, 0x80, 0x3E, 1, 0};
  EXPECT_EQ(got, want);

  CArchive& ar = Load(got);
  BYTE b; WORD w; int i; LONG l; DWORD d; double x; float f; bool t, u;
  ar >> b >> w >> i >> l >> d >> x >> f >> t >> u;
  EXPECT_EQ(b, 0x12); EXPECT_EQ(w, 0x3456); EXPECT_EQ(i, 200); EXPECT_EQ(l, -2);
  EXPECT_EQ(d, 0x89ABCDEFu); EXPECT_EQ(x, 1.5); EXPECT_EQ(f, 0.25f); EXPECT_TRUE(t); EXPECT_FALSE(u);
}

TEST_F(ArchiveTest, BoolByteOtherThanOneReadsAsTrue) {
  CArchive& ar = Load({5});
  bool v = false;
  ar >> v;
  EXPECT_TRUE(v);
}

// Each string is written with the 0xFF 0xFFFE marker and the shortest length form for its
// count of UTF-16 units; reading it back gives the same text.
TEST_F(ArchiveTest, StringLengthFormsRoundTrip) {
  struct Case {
    const char* name;
    std::wstring text;
    Bytes prefix;  // marker and length as written by hand
    Bytes units;   // the UTF-16LE characters
  };
  const Case cases[] = {
      {"empty", L"", {0xFF, 0xFE, 0xFF, 0x00}, {}},
      {"short", L"Sound 01.wav", {0xFF, 0xFE, 0xFF, 0x0C},
       {'S', 0, 'o', 0, 'u', 0, 'n', 0, 'd', 0, ' ', 0, '0', 0, '1', 0, '.', 0, 'w', 0, 'a', 0, 'v', 0}},
      {"longest one-byte length 254", std::wstring(254, L'a'), {0xFF, 0xFE, 0xFF, 0xFE}, Repeat({'a', 0}, 254)},
      {"255 takes the 16-bit form", std::wstring(255, L'b'), {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0x00}, Repeat({'b', 0}, 255)},
      {"longest 16-bit length 0xFFFD", std::wstring(0xFFFD, L'c'), {0xFF, 0xFE, 0xFF, 0xFF, 0xFD, 0xFF},
       Repeat({'c', 0}, 0xFFFD)},
      {"0xFFFE takes the 32-bit form", std::wstring(0xFFFE, L'd'),
       {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}, Repeat({'d', 0}, 0xFFFE)},
      // U+1D6FF is one character here and two UTF-16 units in the file; U+00D7 and U+221A stay one.
      {"surrogate pair counts two units", std::wstring(L"x\U0001D6FF\u00D7\u221A"), {0xFF, 0xFE, 0xFF, 0x05},
       {'x', 0, 0x35, 0xD8, 0xFF, 0xDE, 0xD7, 0x00, 0x1A, 0x22}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bytes got = Store([&](CArchive& ar) { ar << CString(c.text); });
    EXPECT_EQ(got, Concat({c.prefix, c.units}));
    CArchive& ar = Load(got);
    CString back;
    ar >> back;
    EXPECT_TRUE(back.str() == c.text);
    ar_.reset();
    in_.Close();
  }
}

TEST_F(ArchiveTest, UnmarkedEightBitStringsAreAccepted) {
  struct Case {
    const char* name;
    Bytes bytes;
    std::wstring text;
  };
  const Case cases[] = {
      {"one-byte length", {0x03, 'a', 'b', 'c'}, L"abc"},
      {"empty", {0x00}, L""},
      {"16-bit length", Concat({{0xFF, 0x00, 0x01}, Bytes(256, 'x')}), std::wstring(256, L'x')},
      {"32-bit length", Concat({{0xFF, 0xFF, 0xFF, 0x02, 0x00, 0x00, 0x00}, {'h', 'i'}}), L"hi"},
      {"Latin-1 byte", {0x04, 'c', 'a', 'f', 0xE9}, L"caf\u00E9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A marked string follows, so the reader must stop exactly at the end of the unmarked one.
    CArchive& ar = Load(Concat({c.bytes, {0xFF, 0xFE, 0xFF, 0x01, 'z', 0}}));
    CString first, second;
    ar >> first >> second;
    EXPECT_TRUE(first.str() == c.text);
    EXPECT_TRUE(second == L"z");
    ar_.reset();
    in_.Close();
  }
}

TEST_F(ArchiveTest, ReadingPastTheEndThrowsTheArchiveException) {
  struct Case {
    const char* name;
    Bytes bytes;
    int cause;
  };
  const Case cases[] = {
      {"int cut short", {0x01, 0x02}, CArchiveException::endOfFile},
      {"string cut in its characters", {0xFF, 0xFE, 0xFF, 0x03, 'a', 0, 'b'}, CArchiveException::endOfFile},
      {"string cut in its length", {0xFF, 0xFE, 0xFF, 0xFF}, CArchiveException::endOfFile},
      {"huge length of a tiny file", {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 'a', 0},
       CArchiveException::endOfFile},
      {"marker after marker", {0xFF, 0xFE, 0xFF, 0xFF, 0xFE, 0xFF, 0x00}, CArchiveException::badIndex},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CArchive& ar = Load(c.bytes);
    int cause = -1;
    try {
      if (c.bytes.size() == 2) {
        int v;
        ar >> v;
      } else {
        CString s;
        ar >> s;
      }
    } catch (CArchiveException* e) {
      cause = e->m_cause;
      e->Delete();
    }
    EXPECT_EQ(cause, c.cause);
    ar_.reset();
    in_.Close();
  }
}

// The shape every state reader has: read field by field, and on any framework exception close
// the file and fall back to defaults.
struct SettingsLike {
  int level = 8;
  CString sound = L"Sound 01.wav";
  BYTE last = 0;

  void Load(const CString& path) {
    CFile file;
    if (!file.Open(path, CFile::modeRead)) return;
    try {
      CArchive ar(&file, CArchive::load);
      ar >> level >> sound >> last;
      ar.Close();
    } catch (CException* e) {
      e->Delete();
      level = 8;
      sound = L"Sound 01.wav";
      last = 0;
    }
    file.Close();
  }
};

TEST_F(ArchiveTest, ReaderOfAShortFileFallsBackToDefaults) {
  Bytes full = Store([](CArchive& ar) { ar << 30 << CString(L"Beep.wav") << static_cast<BYTE>(7); });
  SettingsLike good;
  good.Load(Program("a.dat"));
  EXPECT_EQ(good.level, 30);
  EXPECT_TRUE(good.sound == L"Beep.wav");
  EXPECT_EQ(good.last, 7);

  Bytes cut(full.begin(), full.begin() + 10);  // into the characters of the string
  WriteBytes("cut.dat", cut);
  SettingsLike bad;
  bad.level = 99;
  bad.Load(Program("cut.dat"));
  EXPECT_EQ(bad.level, 8);
  EXPECT_TRUE(bad.sound == L"Sound 01.wav");

  SettingsLike missing;
  missing.level = 99;
  missing.Load(Program("none.dat"));
  EXPECT_EQ(missing.level, 99);  // no file: nothing changes
}

TEST_F(ArchiveTest, LoadingArchiveLeavesTheFileWhereItStoppedReading) {
  Bytes bytes = Store([](CArchive& ar) { ar << 1 << 2 << 3; });
  ASSERT_EQ(bytes.size(), 12u);
  CArchive& ar = Load(bytes);
  int v;
  ar >> v;
  ar.Close();
  EXPECT_EQ(in_.GetPosition(), 4u);
}

TEST_F(ArchiveTest, StoringMoreThanTheBufferKeepsEveryByteInOrder) {
  Bytes got = Store([](CArchive& ar) {
    for (int i = 0; i < 3000; ++i) ar << i;
  });
  ASSERT_EQ(got.size(), 12000u);
  CArchive& ar = Load(got);
  for (int i = 0; i < 3000; ++i) {
    int v = -1;
    ar >> v;
    ASSERT_EQ(v, i);
  }
}

}  // namespace
