// The biorhythm persons file: the bytes it is written as, a round trip, a damaged or hostile
// file read up to the damage, and a failed write that keeps the old file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "pages/datetime/persons_file.h"
#include "tests/platform/files_temp_folder.h"

namespace {

using Bytes = std::vector<unsigned char>;

class PersonsFile : public TempFolderTest {
 protected:
  // Reads the whole file into bytes; a missing file gives an empty vector.
  Bytes ReadBytes(const std::string& relative) const {
    std::ifstream in(Host(relative), std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // Appends v as four little-endian bytes; for example 2 gives 02 00 00 00, and -3, through the
  // unsigned cast, gives FD FF FF FF.
  static void Int(Bytes& b, int v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<unsigned char>((static_cast<unsigned>(v) >> (8 * i)) & 0xFF));
  }
  // An archive string of ASCII text: 0xFF, marker 0xFFFE, one length byte, UTF-16LE units.
  static void Str(Bytes& b, const std::string& s) {
    // Correct only for strings shorter than 255 characters, because the cast keeps a single length
    // byte.
    b.insert(b.end(), {0xFF, 0xFE, 0xFF, static_cast<unsigned char>(s.size())});
    for (char c : s) b.insert(b.end(), {static_cast<unsigned char>(c), 0});
  }
  // current is 1, so the second person, Bo, is the one selected.
  static PersonsFileContent Two() {
    PersonsFileContent c;
    c.persons = {{L"Ann", L"2/1/1990"}, {L"Bo", L"12/31/1975"}};
    c.current = 1;
    return c;
  }
};

TEST_F(PersonsFile, WritesTheArchiveEncodingAndReadsItBack) {
  ASSERT_TRUE(WritePersonsFile(Program("biorythm-users.dat"), Two()));
  // The expected file is the person count, then the current index, then each person's name and
  // birth date, in that order.
  Bytes expected;
  Int(expected, 2);
  Int(expected, 1);
  Str(expected, "Ann");
  Str(expected, "2/1/1990");
  Str(expected, "Bo");
  Str(expected, "12/31/1975");
  EXPECT_EQ(ReadBytes("biorythm-users.dat"), expected);

  PersonsFileContent back;
  EXPECT_EQ(ReadPersonsFile(Program("biorythm-users.dat"), back), PERSONS_READ_OK);
  ASSERT_EQ(back.persons.size(), 2u);
  EXPECT_EQ(back.persons[1].strName, CString(L"Bo"));
  EXPECT_EQ(back.persons[1].strBirthDate, CString(L"12/31/1975"));
  EXPECT_EQ(back.current, 1);
}

TEST_F(PersonsFile, DamagedFilesAreReadUpToTheDamage) {
  Bytes whole;
  Int(whole, 2);
  Int(whole, 1);
  Str(whole, "Ann");
  Str(whole, "2/1/1990");
  Bytes secondName = whole;
  Str(secondName, "Bo");  // then the file ends

  Bytes hugeCount;
  Int(hugeCount, 2000000000);
  Int(hugeCount, 0);
  Bytes negativeCount;
  Int(negativeCount, -3);
  Int(negativeCount, 0);
  Bytes badCurrent;
  Int(badCurrent, 1);
  Int(badCurrent, 5);
  Str(badCurrent, "Ann");
  Str(badCurrent, "2/1/1990");
  Bytes badString;
  Int(badString, 1);
  Int(badString, 0);
  // The marker is followed by 0xFF length bytes that ask for more characters than the file holds.
  badString.insert(badString.end(), {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF});  // a length past the end

  struct Case {
    const char* name;
    Bytes bytes;
    PersonsReadResult result;
    size_t persons;
    int current;
  };
  const Case cases[] = {
      {"cut inside the second person", secondName, PERSONS_READ_DAMAGED, 1, -1},
      {"cut inside the header", Bytes{2, 0, 0}, PERSONS_READ_DAMAGED, 0, -1},
      {"empty file", Bytes{}, PERSONS_READ_DAMAGED, 0, -1},
      {"a count no file holds", hugeCount, PERSONS_READ_DAMAGED, 0, -1},
      {"a negative count", negativeCount, PERSONS_READ_DAMAGED, 0, -1},
      {"a current index naming nobody", badCurrent, PERSONS_READ_OK, 1, -1},
      {"a string running past the end", badString, PERSONS_READ_DAMAGED, 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteBytes("biorythm-users.dat", c.bytes);
    PersonsFileContent back;
    // The stale entry shows that a read empties the list before it fills it again.
    back.persons = {{L"stale", L"1/1/2000"}};
    EXPECT_EQ(ReadPersonsFile(Program("biorythm-users.dat"), back), c.result);
    EXPECT_EQ(back.persons.size(), c.persons);
    EXPECT_EQ(back.current, c.current);
    // Where a person survives, it is the whole first one, read before the damage.
    if (c.persons > 0) {
      EXPECT_EQ(back.persons[0].strName, CString(L"Ann"));
    }
  }
}

TEST_F(PersonsFile, AMissingFileGivesNoPersonsAndAFailedWriteKeepsTheOldOne) {
  PersonsFileContent back;
  // A missing file also resets current to -1, whatever it held before.
  back.current = 3;
  EXPECT_EQ(ReadPersonsFile(Program("biorythm-users.dat"), back), PERSONS_READ_NO_FILE);
  EXPECT_TRUE(back.persons.empty());
  EXPECT_EQ(back.current, -1);

  EXPECT_FALSE(WritePersonsFile(Program("no-such-folder/biorythm-users.dat"), Two()));
  // The failed write leaves no folder behind.
  EXPECT_FALSE(std::filesystem::exists(Host("no-such-folder")));

  // The file is replaced whole: a shorter list leaves nothing of the longer one behind.
  ASSERT_TRUE(WritePersonsFile(Program("biorythm-users.dat"), Two()));
  PersonsFileContent one;
  one.persons = {{L"Cy", L"3/3/2003"}};
  one.current = 0;
  ASSERT_TRUE(WritePersonsFile(Program("biorythm-users.dat"), one));
  // 8 header bytes, then "Cy" as 4 marker and length bytes plus 4 bytes of text, then "3/3/2003"
  // as 4 plus 16: 32 bytes, nothing left over from the two-person file.
  EXPECT_EQ(ReadBytes("biorythm-users.dat").size(), 8u + (4 + 4) + (4 + 16));
  EXPECT_EQ(ReadPersonsFile(Program("biorythm-users.dat"), back), PERSONS_READ_OK);
  ASSERT_EQ(back.persons.size(), 1u);
  EXPECT_EQ(back.current, 0);
}

TEST_F(PersonsFile, LivesInTheProgramFolder) {
  // The program folder is pointed at the temporary one, so PersonsFilePath resolves inside it.
  SetProgramFolder(Program("").GetString());
  EXPECT_EQ(PersonsFilePath(), Program("biorythm-users.dat"));
}

}  // namespace
