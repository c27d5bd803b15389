// The statistics data list in slot 29 and "statistics.dat": exact text, byte-exact round trips,
// refused files that leave the list and the slot as they were, and the list operations.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "pages/math/data_file_text.h"
#include "pages/math/statistic_data_list.h"
#include "tests/common/program_folder_fixture.h"

namespace {

// Every variable slot is cleared before and after each test, so slot 29 starts empty and nothing
// is carried between tests.
class StatisticsDataList : public ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    for (int s = 0; s < VARIABLE_COUNT; ++s) ClearVariable(s);
  }
  void TearDown() override {
    list_.DeleteAll();
    for (int s = 0; s < VARIABLE_COUNT; ++s) ClearVariable(s);
    ProgramFolderTest::TearDown();
  }
  StatisticLoadResult Load() { return list_.Load(ProgramPath("statistics.dat")); }
  BOOL Save() { return list_.Save(ProgramPath("statistics.dat")); }
  // Resize returns FALSE when the size is unchanged, so a matching count is also accepted. Column
  // 2 is the value column that StoreEdit writes.
  void SetValues(const std::vector<double>& values) {
    ASSERT_TRUE(list_.Resize(static_cast<int>(values.size())) || list_.GetCount() == static_cast<int>(values.size()));
    for (size_t k = 0; k < values.size(); ++k) ASSERT_TRUE(list_.StoreEdit(static_cast<int>(k), 2, values[k]));
  }
  std::vector<double> Values() const {
    std::vector<double> v;
    for (int k = 0; k < list_.GetCount(); ++k) v.push_back(list_.GetValue(k));
    return v;
  }
  CStatisticDataList list_;
};

// The file has the count on one line and the values on the next, each value followed by a space,
// with CRLF line ends. Saving also leaves slot 29 holding a 5 x 1 matrix.
TEST_F(StatisticsDataList, WritesCountLineAndValueLine) {
  SetValues({1.5, 2, -3, 0.1, 1e15});
  ASSERT_TRUE(Save());
  EXPECT_EQ(ReadFile("statistics.dat"), "5\r\n1.5 2 -3 0.1 1e+15 \r\n");
  EXPECT_EQ(g_Variables[29].type, VALUE_MATRIX);
  EXPECT_EQ(g_Variables[29].rows, 5);
  EXPECT_EQ(g_Variables[29].cols, 1);

  // With no values the file is empty, and an empty file loads nothing.
  list_.DeleteAll();
  EXPECT_EQ(g_Variables[29].data, nullptr);
  ASSERT_TRUE(Save());
  EXPECT_EQ(ReadFile("statistics.dat"), "");
  EXPECT_EQ(Load(), StatisticLoadResult::kNotLoaded);
  EXPECT_EQ(list_.GetCount(), 0);
}

TEST_F(StatisticsDataList, RoundTripIsByteExact) {
  std::vector<double> values;
  // The 512 values mix large negatives, fractions, 1e300 and -0.0. Saving them, loading them and
  // saving again must reproduce the first file byte for byte.
  for (int k = 0; k < 512; ++k) values.push_back(k % 5 == 0 ? -k * 1e12 : k / 8.0 - 17.03125 + (k % 3) * 1e-4);
  values[7] = 1e300;
  values[8] = -0.0;
  SetValues(values);
  ASSERT_TRUE(Save());
  std::string first = ReadFile("statistics.dat");
  list_.DeleteAll();
  ASSERT_EQ(Load(), StatisticLoadResult::kLoaded);
  EXPECT_EQ(list_.GetCount(), 512);
  EXPECT_EQ(list_.GetValue(7), 1e300);
  // 10 is a multiple of 5, so the value at index 10 is -10 * 1e12.
  EXPECT_EQ(list_.GetValue(10), -10e12);
  ASSERT_TRUE(Save());
  EXPECT_EQ(ReadFile("statistics.dat"), first);
}

// The count on the first line fixes the list's size. Missing values become 0 and extra values are
// dropped. A number followed by other text keeps only its numeric start, and text that is no
// number reads as 0.
TEST_F(StatisticsDataList, LoadReadsTheSecondLineWithZerosForMissingValues) {
  struct Case {
    const char* shows;
    std::string content;
    std::vector<double> values;
  } cases[] = {
      {"fewer values than the count", "3\r\n1.5 2\r\n", {1.5, 2, 0}},
      {"extra values are ignored", "2\r\n1 2 3 4\r\n", {1, 2}},
      {"text that is no number reads 0", "3\r\nx 2.5abc -1e2\r\n", {0, 2.5, -100}},
      {"blank second line", "2\r\n\r\n", {0, 0}},
      {"count with leading blanks and text after it", "  2 values\r\n7 8\r\n", {7, 8}},
      {"lines ended by LF alone", "2\n3 4\n", {3, 4}},
      {"second line without its line end", "2\r\n3 4", {3, 4}},
      {"the largest count", "512\r\n1\r\n", [] { std::vector<double> v(512, 0.0); v[0] = 1; return v; }()},
  };
  for (const Case& c : cases) {
    list_.DeleteAll();
    WriteFile("statistics.dat", c.content);
    EXPECT_EQ(Load(), StatisticLoadResult::kLoaded) << c.shows;
    EXPECT_EQ(Values(), c.values) << c.shows;
    EXPECT_EQ(g_Variables[29].rows, c.values.size()) << c.shows;
  }
}

// Each refused file must leave the values unchanged and slot 29 on the same data block. The huge
// case appends 2 << 20 blanks, 2,097,152 bytes.
TEST_F(StatisticsDataList, RefusedFilesLeaveTheListAndTheSlotAsTheyWere) {
  std::string huge = "2\r\n1 2";
  huge.append(2u << 20, ' ');
  struct Case {
    const char* shows;
    std::string content;
  } cases[] = {
      {"count 0", "0\r\n1 2\r\n"},
      {"count above 512", "513\r\n1 2\r\n"},
      {"negative count", "-3\r\n1 2\r\n"},
      {"count that overflows", "4294967298\r\n1 2\r\n"},
      {"count that is no number", "many\r\n1 2\r\n"},
      {"count on the second line", "\r\n2\r\n1 2\r\n"},
      {"no second line", "2\r\n"},
      {"count without line end", "2"},
      {"empty file", ""},
      {"file far bigger than any list", huge},
  };
  SetValues({4, 5, 6});
  const double* block = g_Variables[29].data;
  for (const Case& c : cases) {
    WriteFile("statistics.dat", c.content);
    EXPECT_EQ(Load(), StatisticLoadResult::kNotLoaded) << c.shows;
    EXPECT_EQ(Values(), (std::vector<double>{4, 5, 6})) << c.shows;
    EXPECT_EQ(g_Variables[29].data, block) << c.shows;
  }
  // A missing file and a path in a missing folder also leave the list as it was.
  EXPECT_EQ(list_.Load(ProgramPath("absent.dat")), StatisticLoadResult::kNotLoaded);
  EXPECT_FALSE(list_.Save(ProgramPath("no folder/statistics.dat")));
  EXPECT_EQ(Values(), (std::vector<double>{4, 5, 6}));
}

TEST_F(StatisticsDataList, RowOperations) {
  SetValues({4, 5, 6});
  // InsertRow(i) puts a 0 before row i. An index equal to the count or below 0 is refused.
  ASSERT_TRUE(list_.InsertRow(0));
  EXPECT_EQ(Values(), (std::vector<double>{0, 4, 5, 6}));
  ASSERT_TRUE(list_.InsertRow(3));
  EXPECT_EQ(Values(), (std::vector<double>{0, 4, 5, 0, 6}));
  EXPECT_FALSE(list_.InsertRow(5));  // only before an existing row
  EXPECT_FALSE(list_.InsertRow(-1));

  list_.DeleteAll();
  SetValues({4, 5, 6});
  ASSERT_TRUE(list_.DeleteRow(0));
  EXPECT_EQ(Values(), (std::vector<double>{5, 6}));
  EXPECT_FALSE(list_.DeleteRow(2));
  ASSERT_TRUE(list_.DeleteRow(1));
  ASSERT_TRUE(list_.DeleteRow(0));
  // The last value gone: a 0 x 1 matrix without elements, saved as an empty file.
  EXPECT_EQ(list_.GetCount(), 0);
  EXPECT_EQ(g_Variables[29].type, VALUE_MATRIX);
  EXPECT_EQ(g_Variables[29].rows, 0);
  EXPECT_EQ(g_Variables[29].data, nullptr);
  EXPECT_EQ(list_.GetData(), nullptr);
  // An empty list refuses both an insert and a delete at row 0.
  EXPECT_FALSE(list_.InsertRow(0));
  EXPECT_FALSE(list_.DeleteRow(0));
  ASSERT_TRUE(Save());
  EXPECT_EQ(ReadFile("statistics.dat"), "");

  // A full list takes no further row.
  ASSERT_TRUE(list_.Resize(512));
  EXPECT_FALSE(list_.InsertRow(100));
  EXPECT_EQ(list_.GetCount(), 512);
}

TEST_F(StatisticsDataList, ResizeClearEditAndData) {
  SetValues({1, 2, 3});
  // Resizing to the same size, to 0 or to above 512 returns FALSE and leaves the list alone. A
  // real resize sets every value to 0.
  EXPECT_FALSE(list_.Resize(3));  // the same size keeps every value
  EXPECT_EQ(Values(), (std::vector<double>{1, 2, 3}));
  EXPECT_FALSE(list_.Resize(0));
  EXPECT_FALSE(list_.Resize(513));
  EXPECT_EQ(list_.GetCount(), 3);
  ASSERT_TRUE(list_.Resize(2));
  EXPECT_EQ(Values(), (std::vector<double>{0, 0}));

  // Only the value column of an existing row takes an edit.
  EXPECT_FALSE(list_.StoreEdit(2, 2, 9));
  EXPECT_FALSE(list_.StoreEdit(0, 1, 9));
  EXPECT_FALSE(list_.StoreEdit(-1, 2, 9));
  EXPECT_TRUE(list_.StoreEdit(1, 2, 9));
  EXPECT_EQ(Values(), (std::vector<double>{0, 9}));

  // GetData hands back a block that the caller frees with std::free. Sixteen zero entries follow
  // the values in it.
  double* data = list_.GetData();
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data[1], 9.0);
  for (int k = 2; k < 2 + 16; ++k) EXPECT_EQ(data[k], 0.0);
  std::free(data);

  // ClearAll zeroes the values but keeps the count. DeleteAll puts slot 29 back to a real value.
  list_.ClearAll();
  EXPECT_EQ(Values(), (std::vector<double>{0, 0}));
  list_.DeleteAll();
  EXPECT_EQ(list_.GetData(), nullptr);
  EXPECT_EQ(g_Variables[29].type, VALUE_REAL);
}

TEST(StatisticsText, GridAndCountTexts) {
  struct Case {
    double value;
    const wchar_t* text;
  } cases[] = {{2.5, L"2.5"}, {3, L"3"}, {-0.125, L"-0.125"}, {0.1, L"0.1"}, {1e-9, L"1e-009"}, {-4e-9, L"-4e-009"}, {-7, L"-7"}, {1e15, L"1000000000000000"}};
  // Whole numbers are shown without a point, 1e15 is written out in full, and tiny values use a
  // three-digit exponent.
  for (const Case& c : cases) EXPECT_EQ(FormatListValue(c.value), c.text) << c.value;
  EXPECT_EQ(FormatStatisticCountText(0), L"N : 0");
  EXPECT_EQ(FormatStatisticCountText(37), L"N : 37");
  // Sizes are clamped to the range 0 to 512.
  EXPECT_EQ(ClampStatisticSize(600), 512);
  EXPECT_EQ(ClampStatisticSize(-4), 0);
  EXPECT_EQ(ClampStatisticSize(12), 12);
}

}  // namespace
