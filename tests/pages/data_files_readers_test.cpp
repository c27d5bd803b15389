// The section readers of "const.dat" and "units.dat": sections, sub-sections, items and units,
// the line syntax they share, and damaged or hostile files.
#include <string>
#include <vector>

#include "pages/finance/data_file_text.h"
#include "pages/finance/section_readers.h"
#include "tests/pages/units_test_support.h"

namespace {

// Turns each section into its name, with "+" appended when its flag is nonzero, so one vector
// comparison checks names, order and flags together.
std::vector<std::wstring> SectionNames(const std::vector<SECTION_STRUCT>& list) {
  std::vector<std::wstring> out;
  for (const SECTION_STRUCT& s : list) out.push_back(s.name.str() + (s.flag ? L"+" : L""));
  return out;
}

using W = std::vector<std::wstring>;

// The lines show the variants the readers accept: ':', spaces or tabs between the words of a
// directive, blanks before '#', '_' read as a space in names and values, a third item field
// ignored, "#Beginning" taken as "#Begin", flags other than 0 and 1, and a repeated top name.
constexpr const char* kConstants =
    "# a comment line\n"
    "#Begin:Universal:0\n"
    "\tspeed_of_light\t299792458_m_s^-1\textra\n"
    "\tplanck\t6.62607015e-34_J_s\n"
    "#End\n"
    "#Begin:Atomic:1\n"
    "  #  Begin Free_Fall 0\n"
    "\tg\t9.80665_m_s^-2\n"
    "#End\n"
    "#\tBegin\tElectron\t3\n"
    "\tmass\t9.1093837015e-31_kg\n"
    "#Beginning:Deep:0\n"
    "\tdeep_item\t1\n"
    "#End\n"
    "#End\n"
    "#End\n"
    "#Begin:Universal:0\n"
    "\tlater\t1\n"
    "#End\n";

// The base set-up runs first, and then the constants text is written as "const.dat" for each test
// to read.
class ConstantReaderTest : public DataFolderTest {
 protected:
  void SetUp() override {
    DataFolderTest::SetUp();
    reader_.SetFileName(Write("const.dat", kConstants));
  }
  CConstant reader_;
};

TEST_F(ConstantReaderTest, GroupsAndSubGroups) {
  std::vector<SECTION_STRUCT> list;
  ASSERT_TRUE(reader_.GetTopSections(list));
  // Both "Universal" sections are listed, in file order; "Electron" has flag 3 but is not a top
  // section, so it does not appear here.
  EXPECT_EQ(SectionNames(list), (W{L"Universal", L"Atomic+", L"Universal"}));
  // Only the direct children of "Atomic" come back: "Deep", inside "Electron", is left out.
  // "Free_Fall" is read from a line indented and split by spaces.
  ASSERT_TRUE(reader_.GetSubSections(L"Atomic", list));
  EXPECT_EQ(SectionNames(list), (W{L"Free Fall", L"Electron+"}));
  ASSERT_TRUE(reader_.GetSubSections(L"Electron", list));
  EXPECT_EQ(SectionNames(list), W{L"Deep"});  // "Beginning" opens a section here
  // A query that succeeds leaves the error at 0.
  EXPECT_EQ(reader_.GetError(), 0);
}

TEST_F(ConstantReaderTest, ItemsOfTheFirstSectionOfAName) {
  std::vector<SECTION_ITEM_STRUCT> items;
  ASSERT_TRUE(reader_.GetSectionItems(L"Universal", items));
  ASSERT_EQ(items.size(), 2u);  // the later section of the same name is not read
  EXPECT_EQ(items[0].name, CString(L"speed of light"));
  EXPECT_EQ(items[0].value, CString(L"299792458 m s^-1"));
  ASSERT_TRUE(reader_.GetSectionItems(L"Free Fall", items));
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].value, CString(L"9.80665 m s^-2"));
  ASSERT_TRUE(reader_.GetSectionItems(L"Atomic", items));  // nested items count
  // Three items: g from Free Fall, mass from Electron and deep_item from Deep.
  EXPECT_EQ(items.size(), 3u);
  // An unknown name is not an error; the result is just an empty list.
  ASSERT_TRUE(reader_.GetSectionItems(L"Nowhere", items));
  EXPECT_TRUE(items.empty());
}

// The first section, "Universal", has flag 0, and the caller's flag of 7 is kept rather than set
// to 0. A file with no "#Begin" line reports success and leaves the entry as it was.
TEST_F(ConstantReaderTest, FirstSectionKeepsTheCallersFlagForZero) {
  SECTION_STRUCT entry;
  entry.flag = 7;
  ASSERT_TRUE(reader_.GetFirstSection(entry));
  EXPECT_EQ(entry.name, CString(L"Universal"));
  EXPECT_EQ(entry.flag, 7);
  CConstant empty;
  empty.SetFileName(Write("empty.dat", "\tjust\titems\n"));
  SECTION_STRUCT untouched;
  untouched.name = L"before";
  EXPECT_TRUE(empty.GetFirstSection(untouched));
  EXPECT_EQ(untouched.name, CString(L"before"));
}

TEST_F(DataFolderTest, MalformedLinesStopAQueryWithTheirNumber) {
  struct Case {
    const char* what;
    std::string text;
    int error;
    size_t kept;
  };
  const Case cases[] = {
      {"begin without a name", "#Begin:A:0\n#End\n#Begin\n#End\n", 3, 1},
      {"top section without a flag", "#Begin:A:0\n#End\n#Begin:B\n#End\n", 3, 1},
      {"an end without a section hides the next one", "#End\n#Begin:A:0\n#End\n", 0, 0},
      {"directives of other words are passed over", "#Date 1 2\n#\n#Begin:A:1\n#End\n", 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CConstant reader;
    reader.SetFileName(Write("c.dat", c.text));
    std::vector<SECTION_STRUCT> list;
    // The return value is TRUE exactly when no line number was recorded.
    EXPECT_EQ(reader.GetTopSections(list), c.error == 0 ? TRUE : FALSE);
    EXPECT_EQ(reader.GetError(), c.error);
    EXPECT_EQ(list.size(), c.kept);
  }
  CConstant reader;
  reader.SetFileName(Write("c.dat", "#Begin:G:0\n\tone\t1\n\tlonely\n\tthree\t3\n#End\n"));
  std::vector<SECTION_ITEM_STRUCT> items;
  EXPECT_FALSE(reader.GetSectionItems(L"G", items));
  EXPECT_EQ(reader.GetError(), 3);
  EXPECT_EQ(items.size(), 1u);
}

// The caller's three entries are cleared even though the file cannot be opened.
TEST_F(DataFolderTest, MissingFilesGiveMinusOneAndEmptyLists) {
  CConstant constants;
  constants.SetFileName(Path("none.dat"));
  std::vector<SECTION_STRUCT> list(3);
  EXPECT_FALSE(constants.GetTopSections(list));
  EXPECT_EQ(constants.GetError(), SECTION_ERROR_OPEN);
  EXPECT_TRUE(list.empty());
  CUnits units;
  units.SetFileName(Path("none.dat"));
  std::vector<UNIT_STRUCT> unitList;
  EXPECT_FALSE(units.GetUnits(L"Length", unitList));
  EXPECT_EQ(units.GetError(), SECTION_ERROR_OPEN);
}

// Unit lines give name, symbol, factor, offset and a unit expression, or "!" alone. Directives
// appear here in lower and upper case, and "Length" is split into two sections.
constexpr const char* kUnits =
    "#Begin:Length:0\n"
    "\tmeter\tm\t!\n"
    "@\tat_line\tat\t1\t0\tm\n"
    "#Begin:Nested:0\n"
    "\tfluid_x\tfl_x\t2.5\t1\tm^2/s\n"
    "#End\n"
    "#End\n"
    "#begin:Constants:0\n"
    "\tgravity\tgn\t9.80665\t0\tm/s^2\n"
    "#END\n"
    "#Begin:Time:1\n"
    "\tsecond\ts\t!\n"
    "#End\n"
    "#Begin:Length:0\n"
    "\tinch\tin\t0.0254\t0\tm\n"
    "#End\n";

TEST_F(DataFolderTest, UnitCategoriesAndTheirUnits) {
  CUnits reader;
  reader.SetFileName(Write("units.dat", kUnits));
  std::vector<SECTION_STRUCT> categories;
  ASSERT_TRUE(reader.GetUnitCategories(categories));
  // The Constants section is not listed as a category, although GetUnits still reads it below.
  EXPECT_EQ(SectionNames(categories), (W{L"Length", L"Time+", L"Length"}));  // Constants is no category
  SECTION_STRUCT first;
  ASSERT_TRUE(reader.GetFirstCategory(first));
  EXPECT_EQ(first.name, CString(L"Length"));

  std::vector<UNIT_STRUCT> units;
  ASSERT_TRUE(reader.GetUnits(L"Length", units));
  // Unlike GetSectionItems, which stops after the first section of a name, GetUnits gathers meter,
  // the '@' line, fluid_x from the nested section and inch from the second Length section.
  ASSERT_EQ(units.size(), 4u);  // every section of the name, nested ones and '@' lines too
  EXPECT_EQ(units[1].name, CString(L"@"));  // the '@' is the first word
  EXPECT_EQ(units[2].name, CString(L"fluid x"));
  EXPECT_EQ(units[2].symbol, CString(L"fl_x"));  // symbols keep their '_' here
  EXPECT_EQ(units[2].factor, 2.5);
  EXPECT_EQ(units[2].offset, 1);
  // "m^2/s" yields two numerator entries, so the power 2 is counted as two factors of m.
  EXPECT_EQ(units[2].numerators.size(), 2u);
  EXPECT_EQ(units[3].symbol, CString(L"in"));
  ASSERT_TRUE(reader.GetUnits(L"Constants", units));
  EXPECT_EQ(units.size(), 1u);

  reader.SetFileName(Write("bad.dat", "#Begin:L:0\n\tmeter\tm\t!\n\tper\tps\t1\t0\ts^-1\n#End\n"));
  EXPECT_FALSE(reader.GetUnits(L"L", units));
  EXPECT_EQ(reader.GetError(), 3);
  EXPECT_EQ(units.size(), 1u);
}

// The lists have the room the converter gives them: a file with more entries is refused at the
// first one that does not fit, never written past.
TEST_F(DataFolderTest, HugeCountsAreBoundedByTheCallersRoom) {
  std::string sections, items;
  for (int i = 0; i < 500; ++i) sections += "#Begin:S" + std::to_string(i) + ":0\n#End\n";
  items = "#Begin:G:0\n";
  // Item i sits on line i+2, after the "#Begin:G:0" line, and the item list is cut at its own
  // capacity.
  for (int i = 0; i < 500; ++i) items += "\tc" + std::to_string(i) + "\t" + std::to_string(i) + "\n";
  items += "#End\n";
  CConstant constants;
  constants.SetFileName(Write("s.dat", sections));
  std::vector<SECTION_STRUCT> list;
  EXPECT_FALSE(constants.GetTopSections(list));
  EXPECT_EQ(list.size(), static_cast<size_t>(CONVERTER_GROUP_CAPACITY));
  EXPECT_EQ(constants.GetError(), 2 * CONVERTER_GROUP_CAPACITY + 2);
  constants.SetFileName(Write("i.dat", items));
  std::vector<SECTION_ITEM_STRUCT> itemList;
  EXPECT_FALSE(constants.GetSectionItems(L"G", itemList));
  EXPECT_EQ(itemList.size(), static_cast<size_t>(CONVERTER_CONSTANT_CAPACITY));
}

TEST_F(DataFolderTest, OverLongAndBinaryLinesNeverCrashTheReaders) {
  // A word as long as the readers' bound makes its line longer than they take: the query stops
  // there, with the line's own number, and nothing after it is read as a line of its own.
  const std::string longWord(DATA_FILE_MAX_LINE_BYTES, 'x');
  // The explicit length of 8 keeps the zero byte and ends the string at the newline, so the
  // trailing byte is not part of it.
  const std::string binary("\x00\xff\xfe#End\n\x01", 8);
  CConstant constants;
  constants.SetFileName(Write("head.dat", "#Begin:" + longWord + ":0\n#End\n" + binary));
  std::vector<SECTION_STRUCT> list;
  EXPECT_FALSE(constants.GetTopSections(list));
  EXPECT_EQ(constants.GetError(), 1);
  EXPECT_TRUE(list.empty());

  const CString items = Write("items.dat", "#Begin:G:0\n\t" + longWord + "\t1\n#Begin:H:0\n#End\n#End\n");
  constants.SetFileName(items);
  std::vector<SECTION_ITEM_STRUCT> itemList;
  EXPECT_FALSE(constants.GetSectionItems(L"G", itemList));
  EXPECT_EQ(constants.GetError(), 2);
  EXPECT_FALSE(constants.GetTopSections(list));
  EXPECT_EQ(constants.GetError(), 2);
  CUnits units;
  units.SetFileName(items);
  std::vector<UNIT_STRUCT> unitList;
  EXPECT_FALSE(units.GetUnits(L"G", unitList));
  EXPECT_EQ(units.GetError(), 2);

  // After a zero byte nothing of its line is read: the "#End" there closes nothing.
  constants.SetFileName(Write("binary.dat", "#Begin:G:0\n\tone\t1\n#End\n" + binary));
  EXPECT_TRUE(constants.GetTopSections(list));  // the binary tail is one more item line
  EXPECT_EQ(list.size(), 1u);
}

TEST_F(DataFolderTest, LinesLongerThanAnyTableHasAreReadWhole) {
  // Lines of 300 to 4096 bytes (the bound): each is one line, numbered as the file's lines are.
  for (size_t length : {size_t{300}, size_t{1000}, DATA_FILE_MAX_LINE_BYTES}) {
    SCOPED_TRACE(length);
    const std::string head = "#Begin:";
    // The 7 bytes of "#Begin:" and the 2 of ":1" make the header exactly `length` bytes. With
    // "\tc\t", the value line is also `length` bytes.
    const std::string name(length - head.size() - 2, 'n');
    const std::string value(length - 3, 'v');
    CConstant constants;
    constants.SetFileName(Write("long.dat", head + name + ":1\n#Begin:Sub:0\n\tc\t" + value + "\n#End\n#End\n"
                                            "#Begin:After:0\n\tlonely\n#End\n"));
    std::vector<SECTION_STRUCT> list;
    ASSERT_TRUE(constants.GetSubSections(CString(name.c_str()), list));
    EXPECT_EQ(SectionNames(list), W{L"Sub"});
    std::vector<SECTION_ITEM_STRUCT> items;
    ASSERT_TRUE(constants.GetSectionItems(CString(name.c_str()), items));
    ASSERT_EQ(items.size(), 1u);
    // The value is returned at its full length, with nothing cut off.
    EXPECT_EQ(items[0].value.GetLength(), static_cast<int>(value.size()));
    // A malformed line after them is named by its number in the file.
    EXPECT_FALSE(constants.GetSectionItems(L"After", items));
    // The file's lines are: header 1, Sub 2, item 3, two ends 4 and 5, "After" 6 and "\tlonely" 7.
    // The long lines still count as one line each.
    EXPECT_EQ(constants.GetError(), 7);
  }
}

TEST(ShippedConstants, EveryGroupAndConstantReads) {
  CConstant reader;
  reader.SetFileName(ShippedDataPath("const.dat"));
  std::vector<SECTION_STRUCT> groups;
  ASSERT_TRUE(reader.GetTopSections(groups));
  ASSERT_GE(groups.size(), 4u);
  int constants = 0;
  for (const SECTION_STRUCT& group : groups) {
    std::vector<SECTION_STRUCT> subGroups;
    ASSERT_TRUE(reader.GetSubSections(group.name, subGroups)) << group.name.str();
    // In the shipped file a group's flag is nonzero exactly when it has sub-groups.
    EXPECT_EQ(group.flag != 0, !subGroups.empty()) << group.name.str();
    // Constants are read from the sub-groups of a flagged group, or from the group itself
    // otherwise, and each of those sections must hold at least one.
    std::vector<SECTION_STRUCT> owners = group.flag ? subGroups : std::vector<SECTION_STRUCT>{group};
    for (const SECTION_STRUCT& owner : owners) {
      std::vector<SECTION_ITEM_STRUCT> items;
      ASSERT_TRUE(reader.GetSectionItems(owner.name, items)) << owner.name.str();
      EXPECT_FALSE(items.empty()) << owner.name.str();
      constants += static_cast<int>(items.size());
    }
  }
  EXPECT_GE(constants, 60);
  std::vector<SECTION_ITEM_STRUCT> universal;
  ASSERT_TRUE(reader.GetSectionItems(L"Universal", universal));
  EXPECT_EQ(universal[0].name, CString(L"speed of light in vacuum"));
  EXPECT_EQ(universal[0].value, CString(L"299792458 m s^-1"));
  SECTION_STRUCT first;
  ASSERT_TRUE(reader.GetFirstSection(first));
  EXPECT_EQ(first.name, CString(L"Universal"));
}

}  // namespace
