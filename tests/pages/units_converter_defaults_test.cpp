// First-use defaults of the converter's three kinds of fields, and which file the table holds.
#include <string>

#include "pages/finance/converter_defaults.h"
#include "tests/pages/units_test_support.h"

namespace {

// Each default struct carries has… flags that say which fields were found. The names are checked
// only where the flags say they were filled.
TEST(ConverterDefaults, ShippedFilesFillEveryMode) {
  CONVERTER_UNITS_DEFAULT units;
  GetUnitsDefault(ShippedDataPath("units.dat"), units);
  EXPECT_TRUE(units.hasCategory && units.hasUnits);
  EXPECT_EQ(units.categoryName, CString(L"Length"));
  EXPECT_EQ(units.fromName, CString(L"meter"));
  EXPECT_EQ(units.toSymbol, CString(L"km"));

  CUnitConvert table;
  // The currency default is taken from a loaded table, whereas the units and constants defaults
  // read their file from a path.
  table.Load(ShippedDataPath("currency.dat"));
  CONVERTER_CURRENCY_DEFAULT currency;
  GetCurrencyDefault(table, currency);
  EXPECT_TRUE(currency.hasFrom && currency.hasTo);
  EXPECT_EQ(currency.fromSymbol, CString(L"USD"));
  EXPECT_EQ(currency.toSymbol, CString(L"EUR"));
  EXPECT_EQ(currency.toNumber, CString(L"0.95238095"));  // 1 / 1.05 to eight decimals

  CONVERTER_CONSTANTS_DEFAULT constants;
  GetConstantsDefault(ShippedDataPath("const.dat"), constants);
  EXPECT_TRUE(constants.hasGroup && constants.hasConstant);
  EXPECT_EQ(constants.groupName, CString(L"Universal"));
  EXPECT_EQ(constants.constantName, CString(L"speed of light in vacuum"));
  EXPECT_EQ(constants.valueText, CString(L"299792458 m s^-1"));
}

TEST_F(DataFolderTest, DefaultsOfThinOrMissingFiles) {
  CONVERTER_UNITS_DEFAULT units;
  // A category with a single unit sets hasCategory but not hasUnits.
  GetUnitsDefault(Write("one.dat", "#Begin:Solo:0\n\tmeter\tm\t!\n#End\n"), units);
  EXPECT_TRUE(units.hasCategory);
  EXPECT_FALSE(units.hasUnits);
  // The struct from the previous call is reused, and hasCategory comes back false for a missing
  // file, so GetUnitsDefault resets the flags rather than keeping earlier ones.
  GetUnitsDefault(Path("missing.dat"), units);
  EXPECT_FALSE(units.hasCategory);

  CUnitConvert table;
  // The "#Date" line is not a record, which leaves one record in the table.
  table.Load(Write("currency.dat", "#Date\n\tUSD\tUSD\t!\n"));
  CONVERTER_CURRENCY_DEFAULT currency;
  GetCurrencyDefault(table, currency);
  EXPECT_TRUE(currency.hasFrom);
  EXPECT_FALSE(currency.hasTo);  // a single record fills only the "from" field
  // A second record with a rate of 0 sets hasTo, yet toNumber stays empty, in line with
  // CurrencyDefaultNumber(0) giving an empty text.
  table.Load(Write("zero.dat", "\tUSD\tUSD\t!\n\tNothing\tNIL\t0\t0\tUSD\n"));
  GetCurrencyDefault(table, currency);
  EXPECT_TRUE(currency.hasTo);
  EXPECT_EQ(currency.toNumber, CString(L""));

  CONVERTER_CONSTANTS_DEFAULT constants;
  // The outer group holds a nested #Begin block, and hasSubGroups comes back true.
  GetConstantsDefault(Write("const.dat", "#Begin:Atomic:1\n#Begin:Electron:0\n\tmass\t1\n#End\n#End\n"), constants);
  EXPECT_TRUE(constants.hasGroup && constants.hasSubGroups);
  EXPECT_EQ(constants.groupName, CString(L"Atomic"));
  // A group with sub-groups offers its first sub-group's first constant.
  EXPECT_EQ(constants.subGroupName, CString(L"Electron"));
  EXPECT_TRUE(constants.hasConstant);
  EXPECT_EQ(constants.constantName, CString(L"mass"));
  GetConstantsDefault(Write("empty.dat", "#Begin:Atomic:1\n#Begin:Electron:0\n#End\n#End\n"), constants);
  EXPECT_EQ(constants.subGroupName, CString(L"Electron"));
  EXPECT_FALSE(constants.hasConstant);  // a sub-group without constants
}

// Load remembers the path of the file it read. ClearTable forgets both the records and that path.
TEST_F(DataFolderTest, TheTableKnowsWhichFileItHolds) {
  CUnitConvert table;
  const CString units = Write("units.dat", "\tmeter\tm\t!\n");
  table.Load(units);
  EXPECT_EQ(table.GetLoadedPath(), units);
  table.Load(Path("currency.dat"));  // cannot be opened: the table and its origin stay
  EXPECT_EQ(table.GetLoadedPath(), units);
  EXPECT_EQ(table.GetCount(), 1);
  table.ClearTable();
  EXPECT_EQ(table.GetCount(), 0);
  EXPECT_TRUE(table.GetLoadedPath().IsEmpty());
}

TEST_F(DataFolderTest, EnteringAModeWithAnUnreadableFileLeavesNoOldTable) {
  CUnitConvert engine;
  // LoadModeTable differs from a bare Load. When the file cannot be opened, no records are left,
  // the error is UNIT_ERROR_OPEN, the path is empty and conversions fail. The check for more than
  // 100 records only makes sure the shipped table was loaded first.
  LoadModeTable(engine, ShippedDataPath("units.dat"));
  ASSERT_GT(engine.GetCount(), 100);
  LoadModeTable(engine, Path("currency.dat"));
  EXPECT_EQ(engine.GetCount(), 0);
  EXPECT_EQ(engine.GetError(), UNIT_ERROR_OPEN);
  EXPECT_TRUE(engine.GetLoadedPath().IsEmpty());
  double k, c;
  EXPECT_FALSE(engine.GetConversion(L"meter", L"inch", &k, &c));
  // Without a readable file the status text is empty.
  EXPECT_EQ(ReadCurrencyStatus(Path("currency.dat")), CString(L""));
  // A status line of 400 nines is cut to UNIT_FIRST_LINE_BUFFER − 1 − 7 of them. The buffer keeps
  // one place for the terminator, and the 7 characters of "#Date: " are taken off the front.
  EXPECT_EQ(ReadCurrencyStatus(Write("currency.dat", "#Date: " + std::string(400, '9') + "\n")),
            CString(std::wstring(UNIT_FIRST_LINE_BUFFER - 1 - 7, L'9').c_str()));
}

}  // namespace
