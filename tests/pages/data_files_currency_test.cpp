// Writing "currency.dat" from the table and reading a data file's first line.
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "pages/finance/currency_save_report.h"
#include "pages/finance/data_file_text.h"
#include "pages/finance/unit_convert.h"
#include "tests/pages/units_test_support.h"

namespace {

// Base USD plus EUR and GB_P on it. The underscore in GB_P reads as a blank, so the conversion
// test names it "GB P".
constexpr const char* kRates =
    "#Date: 2026-01-02\n"
    "#Begin:Currency:0\n"
    "\tUS_Dollar\tUSD\t!\n"
    "\tEuro\tEUR\t1.25\t0\tUSD\n"
    "\tPound_Sterling\tGB_P\t1.5\t0\tUSD\n"
    "#End\n";

// Each test gets its own empty table. DataFolderTest supplies Write, Read, Path and Names for the
// test's data folder.
class CurrencyFileTest : public DataFolderTest {
 protected:
  CUnitConvert engine_;
};

TEST_F(CurrencyFileTest, SaveRewritesOnlyTheLineOfAChangedRate) {
  const CString path = Write("currency.dat", kRates);
  engine_.Load(path);
  ASSERT_EQ(engine_.GetCount(), 3);
  // 1/3 needs more than eleven decimals to read back exactly. It is therefore written with all its
  // significant digits, and only the Euro's line changes.
  engine_.GetUnit(1).factor = 1.0 / 3.0;  // as the currency editor changes a rate
  ASSERT_TRUE(engine_.SaveCurrencies(path, &engine_.GetUnit(0), engine_.GetCount()));
  EXPECT_EQ(Read("currency.dat"),
            "#Date: 2026-01-02\n"
            "#Begin:Currency:0\n"
            "\tUS_Dollar\tUSD\t!\n"
            "\tEuro\tEUR\t0.3333333333333333\t0\tUSD\n"
            "\tPound_Sterling\tGB_P\t1.5\t0\tUSD\n"
            "#End\n");
  CUnitConvert reloaded;
  reloaded.Load(path);
  EXPECT_EQ(reloaded.GetError(), 0);
  double k = 0, c = 0;
  // The pound's factor against USD comes back as the 1.5 read from the file.
  ASSERT_TRUE(reloaded.GetConversion(L"GB P", L"USD", &k, &c));
  EXPECT_EQ(k, 1.5);
  EXPECT_EQ(Names().size(), 1u);  // no temporary file left behind
}

// The shipped rate file with other line ends: CRLF, or no line feed after its last line.
std::string WithLineEnds(const std::string& file, const std::string& end, bool lastLineEnds) {
  // Each '\n' becomes `end`. With lastLineEnds false, one `end` is cut off the text, which assumes
  // the file ends with one. For example, "a\nb\n" with "\r\n" gives "a\r\nb\r\n", or "a\r\nb"
  // without the last line end.
  std::string text;
  for (char ch : file) text += ch == '\n' ? end : std::string(1, ch);
  if (!lastLineEnds && text.size() >= end.size()) text.resize(text.size() - end.size());
  return text;
}

TEST_F(CurrencyFileTest, TheShippedFileSavedUnchangedIsWrittenByteForByteAndAnEditChangesItsLineOnly) {
  // Loading the shipped file directly checks that it reads without error. The copies below are
  // written in other line ends.
  const CString shippedPath = ShippedDataPath("currency.dat");
  CUnitConvert shippedTable;
  shippedTable.Load(shippedPath);
  ASSERT_EQ(shippedTable.GetError(), 0);
  std::ifstream in(ToHostPath(shippedPath), std::ios::binary);
  const std::string shipped((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string poundLine = "\tBritish_Pound\tGBP\t1.27000000000\t0\tUSD";
  // The edit below replaces this exact line, so the shipped file must still contain it.
  ASSERT_NE(shipped.find(poundLine + "\n"), std::string::npos);
  struct Case {
    const char* shows;
    std::string file;
    std::string end;  // the line end of the pound's line
  };
  const Case cases[] = {
      {"as shipped", shipped, "\n"},
      {"with CRLF line ends", WithLineEnds(shipped, "\r\n", true), "\r\n"},
      {"without a line feed after the last line", WithLineEnds(shipped, "\n", false), "\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shows);
    const CString path = Write("currency.dat", c.file);
    // A fresh table is loaded for each save, so the second save works from what the first one
    // wrote. Both must give back the file byte for byte.
    for (int save = 1; save <= 2; ++save) {
      CUnitConvert table;
      table.Load(path);
      ASSERT_EQ(table.GetError(), 0);
      ASSERT_EQ(table.GetCount(), shippedTable.GetCount());
      ASSERT_TRUE(table.SaveCurrencies(path, &table.GetUnit(0), table.GetCount()));
      EXPECT_EQ(Read("currency.dat"), c.file) << "save " << save;
    }
    // A rate edited in the table changes its own line, and only the factor in it.
    CUnitConvert table;
    table.Load(path);
    // FindUnit's result minus one is used as the unit index. A result of 0, no match, gives -1 and
    // stops the test.
    const int pound = table.FindUnit(L"GBP") - 1;
    ASSERT_GE(pound, 0);
    table.GetUnit(pound).factor = 2;
    ASSERT_TRUE(table.SaveCurrencies(path, &table.GetUnit(0), table.GetCount()));
    std::string expected = c.file;
    // The pound's line is found together with its own line end. The replacement covers only the
    // line's text, so the CRLF or LF after it stays.
    const size_t at = expected.find(poundLine + c.end);
    ASSERT_NE(at, std::string::npos);
    // The new factor 2 is written with eleven decimals, like the shipped rates.
    expected.replace(at, poundLine.size(), "\tBritish_Pound\tGBP\t2.00000000000\t0\tUSD");
    EXPECT_EQ(Read("currency.dat"), expected);
    CUnitConvert reloaded;
    reloaded.Load(path);
    EXPECT_EQ(reloaded.GetError(), 0);
    EXPECT_EQ(reloaded.GetUnit(pound).factor, 2);
  }
}

TEST_F(CurrencyFileTest, ASavedTableReadsBackAsItWas) {
  // Every record as the converter names and converts it: the base currency under its own name,
  // factors with more digits than eleven decimals hold, a currency defined on another one.
  const CString path = Write("currency.dat",
                             "#Date: 2026-01-02\n#Begin:Currency:0\n"
                             "\tUS_Dollar\tUSD\t!\n"
                             "\tGold_Ounce\tXAU\t!\n"
                             "\tEuro\tEUR\t1.25\t0\tUSD\n"
                             "\tRupiah\tIDR\t0.0000612345678\t0\tUSD\n"
                             "\tBig_Unit\tBIG\t12345678901234.5\t0\tUSD\n"
                             "\tCent_Euro\tCEU\t0.01\t0\tEUR\n"
                             "#End\n");
  // Covers two "!" base rows, a rate with more digits than eleven decimals hold, and CEU, which is
  // defined on EUR, not on the base.
  engine_.Load(path);
  ASSERT_EQ(engine_.GetCount(), 6);
  engine_.GetUnit(2).factor = 1 / 0.95;  // a rate edited in the table
  ASSERT_TRUE(engine_.SaveCurrencies(path, &engine_.GetUnit(0), engine_.GetCount()));
  CUnitConvert reloaded;
  reloaded.Load(path);
  EXPECT_EQ(reloaded.GetError(), 0) << Read("currency.dat");
  ASSERT_EQ(reloaded.GetCount(), engine_.GetCount());
  for (int i = 0; i < engine_.GetCount(); ++i) {
    const UNIT_STRUCT& was = engine_.GetUnit(i);
    const UNIT_STRUCT& is = reloaded.GetUnit(i);
    EXPECT_EQ(is.name, was.name) << i;
    EXPECT_EQ(is.symbol, was.symbol) << i;
    // Factors are compared exactly: a written factor must read back as the same double.
    EXPECT_EQ(is.factor, was.factor) << i;
    EXPECT_EQ(is.numerators, was.numerators) << i;
    EXPECT_EQ(HasNoNames(is), HasNoNames(was)) << i;
  }
  // Written again, the file does not change.
  const std::string once = Read("currency.dat");
  ASSERT_TRUE(reloaded.SaveCurrencies(path, &reloaded.GetUnit(0), reloaded.GetCount()));
  EXPECT_EQ(Read("currency.dat"), once);
}

// The factor texts of a saved file's record lines, in order.
std::vector<std::string> FactorTexts(const std::string& file) {
  std::vector<std::string> factors;
  size_t at = 0;
  // The text before the first line feed, the date line, is skipped. Each pass takes the line after
  // the line feed just found, and the final empty piece after the last '\n' gives one word and is
  // skipped.
  while ((at = file.find('\n', at)) != std::string::npos) {
    const size_t end = file.find('\n', ++at);
    const std::string line = file.substr(at, end == std::string::npos ? std::string::npos : end - at);
    std::vector<std::string> words;
    // The split runs to line.size() inclusive, so a line ending in a tab gets an empty last word.
    // A record line that starts with a tab gets an empty first word, which puts the factor at
    // index 3.
    for (size_t from = 0, tab; from <= line.size(); from = tab + 1) {
      tab = line.find('\t', from);
      if (tab == std::string::npos) tab = line.size();
      words.push_back(line.substr(from, tab - from));
    }
    // Only rate records have six words: "", name, symbol, factor, 0 and base. "!" base lines have
    // four and are left out.
    if (words.size() == 6) factors.push_back(words[3]);
  }
  return factors;
}

TEST_F(CurrencyFileTest, AChangedFactorIsWrittenAsRateFilesWriteThemAndReadsBackExactly) {
  struct Case {
    const char* shows;
    double edited;  // the Euro's factor as the table editor leaves it
    std::vector<std::string> factors;
  };
  // Only the Euro's factor changes. 0.8 fits eleven decimals, 1/0.95 needs its full digits, and
  // 1.25e-31 uses an exponent. The untouched 1.5 and 0.0065 are kept as written.
  const Case cases[] = {
      {"a factor that eleven decimals hold gets the rate files' eleven", 0.8, {"0.80000000000", "1.5", "0.0065"}},
      {"a factor that needs more decimals has them", 1 / 0.95, {"1.0526315789473684", "1.5", "0.0065"}},
      {"a factor too small for plain decimals is written in the exponent form", 1.25e-31, {"1.25e-31", "1.5", "0.0065"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shows);
    const CString path = Write("currency.dat",
                               "#Date: 2026-01-02\n#Begin:Currency:0\n\tUS_Dollar\tUSD\t!\n\tEuro\tEUR\t1.25\t0\tUSD\n"
                               "\tPound\tGBP\t1.5\t0\tUSD\n\tYen\tJPY\t0.0065\t0\tUSD\n#End\n");
    CUnitConvert table;
    table.Load(path);
    ASSERT_EQ(table.GetCount(), 4);
    table.GetUnit(1).factor = c.edited;
    ASSERT_TRUE(table.SaveCurrencies(path, &table.GetUnit(0), table.GetCount()));
    EXPECT_EQ(FactorTexts(Read("currency.dat")), c.factors);
    CUnitConvert reloaded;
    reloaded.Load(path);
    ASSERT_EQ(reloaded.GetCount(), 4);
    // Every factor, edited or not, reads back as the exact double the table held.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(reloaded.GetUnit(i).factor, table.GetUnit(i).factor) << i;
  }
}

TEST_F(CurrencyFileTest, RowsTheReaderRefusesAreWrittenBackAsTheyStood) {
  struct Case {
    const char* shows;
    std::string refused;  // a row between the pound and the yen
  };
  // The length-taking constructor keeps the zero byte inside the last row, where a plain literal
  // would have stopped.
  const Case cases[] = {
      {"a rate that overflows a double", "\tIndian_Rupee\tINR\t1e999\t0\tUSD"},
      {"a row missing its fifth field", "\tKrona\tSEK\t0.092\t0"},
      {"a lone name", "Franc"},
      {"bytes that are no text", std::string("\tX\x01\xff\0Y\tXY", 9)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shows);
    const std::string rows = "\tUS_Dollar\tUSD\t!\n\tPound\tGBP\t1.27000000000\t0\tUSD\n" + c.refused +
                             "\n\tYen\tJPY\t0.00650000000\t0\tUSD\n" + c.refused + "\n";
    // The file has no line feed after #End, and the save must keep it that way.
    const std::string file = "#Date: 2026-01-02\n\n#Begin:Currency:0\n" + rows + "#End";
    const CString path = Write("currency.dat", file);
    engine_.Load(path);
    EXPECT_EQ(engine_.GetError(), 6);
    ASSERT_EQ(engine_.GetCount(), 3) << "the rows after a refused one are read";
    ASSERT_TRUE(engine_.SaveCurrencies(path, &engine_.GetUnit(0), engine_.GetCount()));
    EXPECT_EQ(Read("currency.dat"), file) << "no row is lost, none moves";
    CUnitConvert reloaded;
    reloaded.Load(path);
    EXPECT_EQ(reloaded.GetCount(), 3);
    // Both refused rows are still in the saved file, so a new load lists both as unread.
    EXPECT_EQ(reloaded.GetUnreadLines().size(), 2u);
  }
}

TEST_F(CurrencyFileTest, AFileWithoutADateLineComesBackAsItWasThroughSaves) {
  struct Case {
    const char* shows;
    std::string first;
  };
  const Case cases[] = {
      {"a currency first", "\tEuro\tEUR\t1.25000000000\t0\tUSD"},
      {"a refused row first", "Florin"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shows);
    // This file has no date line and no section lines. Three saves in a row must leave it as it
    // is.
    const CString path = Write("currency.dat", c.first + "\n\tUS_Dollar\tUSD\t!\n");
    for (int save = 0; save < 3; ++save) {
      CUnitConvert table;
      table.Load(path);
      ASSERT_TRUE(table.SaveCurrencies(path, &table.GetUnit(0), table.GetCount()));
    }
    EXPECT_EQ(Read("currency.dat"), c.first + "\n\tUS_Dollar\tUSD\t!\n");
  }
}

// Lines the table cannot read are kept as they stood however many there are: the bound on the list
// that names them does not stop a Save, and the report counts the ones it does not name.
TEST_F(CurrencyFileTest, ManyUnreadableLinesAreAllKeptByASaveOfAnEdit) {
  std::string lonely;
  // 900 lines the reader cannot use, placed between the Euro and #End.
  for (int i = 1; i <= 900; ++i) lonely += "lonely_" + std::to_string(i) + "\n";
  const std::string head = "#Date: 2026-01-02\n#Begin:Currency:0\n\tUS_Dollar\tUSD\t!\n";
  const std::string text = head + "\tEuro\tEUR\t1.25\t0\tUSD\n" + lonely + "#End\n";
  const CString path = Write("currency.dat", text);
  engine_.Load(path);
  ASSERT_EQ(engine_.GetCount(), 2);
  EXPECT_EQ(engine_.GetError(), 5);
  EXPECT_EQ(engine_.GetUnreadLineCount(), 900);
  // The count covers all 900 lines, while the list of unread lines stops at UNIT_MAX_UNREAD_LINES.
  EXPECT_EQ(engine_.GetUnreadLines().size(), static_cast<size_t>(UNIT_MAX_UNREAD_LINES));
  engine_.GetUnit(1).factor = 2;  // as the currency editor changes a rate
  CurrencySaveOutcome outcome;
  ASSERT_TRUE(engine_.SaveCurrencies(path, &engine_.GetUnit(0), engine_.GetCount(), &outcome));
  // Every lonely line is written back, including those the list does not hold.
  EXPECT_EQ(Read("currency.dat"), head + "\tEuro\tEUR\t2.00000000000\t0\tUSD\n" + lonely + "#End\n");
  // The report names the listed lines and counts the rest: 5 named plus 895 more makes 900.
  EXPECT_EQ(CurrencySaveReport(outcome, engine_),
            CString(L"The rates were saved. Lines 5, 6, 7, 8, 9 and 895 more of currency.dat could not be read; "
                    L"they were kept as they stood."));
}

// A rate edited in a line written by hand - blanks between its words, CRLF, words after the ones a
// reader needs - changes only its factor word; the rest of the line stays as it stood.
TEST_F(CurrencyFileTest, AnEditedRateInALineThatIsNotTabSeparatedChangesOnlyItsFactor) {
  struct Case {
    const char* shows;
    std::string line;      // the euro's line, as written by hand
    std::string expected;  // after its factor became 2
  };
  // Only the factor word is replaced. Leading blanks, the separators between words, trailing words
  // and the CRLF stay as they were. A factor written in powers of ten, 125e-2, reads as 1.25.
  const Case cases[] = {
      {"blanks", "Euro EUR 1.25 0 USD\n", "Euro EUR 2.00000000000 0 USD\n"},
      {"blanks before and many between", "   Euro    EUR   1.25   0   USD\n",
       "   Euro    EUR   2.00000000000   0   USD\n"},
      {"CRLF", "\tEuro\tEUR\t1.25\t0\tUSD\r\n", "\tEuro\tEUR\t2.00000000000\t0\tUSD\r\n"},
      {"blanks and CRLF", "Euro EUR 1.25 0 USD\r\n", "Euro EUR 2.00000000000 0 USD\r\n"},
      {"a comment after it", "\tEuro\tEUR\t1.25\t0\tUSD\t# the single currency\n",
       "\tEuro\tEUR\t2.00000000000\t0\tUSD\t# the single currency\n"},
      {"a comment, blanks and CRLF", "Euro EUR 1.25 0 USD  ; was 1.20 last year \r\n",
       "Euro EUR 2.00000000000 0 USD  ; was 1.20 last year \r\n"},
      {"tabs and blanks mixed, a factor in powers of ten", " \tEuro \t EUR\t 125e-2 \t0 USD\n",
       " \tEuro \t EUR\t 2.00000000000 \t0 USD\n"},
      {"the last line, without a line end", "Euro EUR 1.25 0 USD # end", "Euro EUR 2.00000000000 0 USD # end"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shows);
    // The head uses CRLF while some cases use LF, so a save must not make the line ends match each
    // other.
    const std::string head = "#Date: 2026-01-02\r\n#Begin:Currency:0\r\n\tUS_Dollar\tUSD\t!\r\n";
    const CString path = Write("currency.dat", head + c.line);
    CUnitConvert table;
    table.Load(path);
    ASSERT_EQ(table.GetError(), 0);
    ASSERT_EQ(table.GetCount(), 2);
    ASSERT_EQ(table.GetUnit(1).factor, 1.25);
    table.GetUnit(1).factor = 2;
    ASSERT_TRUE(table.SaveCurrencies(path, &table.GetUnit(0), table.GetCount()));
    EXPECT_EQ(Read("currency.dat"), head + c.expected);
    CUnitConvert reloaded;
    reloaded.Load(path);
    ASSERT_EQ(reloaded.GetCount(), 2);
    EXPECT_EQ(reloaded.GetUnit(1).factor, 2);
    EXPECT_EQ(reloaded.GetUnit(1).symbol, CString(L"EUR"));
  }
}

// A rate file: the date line, an empty line, the section with `row` between two currencies, no line
// feed after its last line.
std::string SavedRates(const std::string& dateLine, const std::string& row) {
  // Line numbers: date 1, empty 2, Begin 3, USD 4, Pound 5, row 6, Yen 7, #End 8. There is no line
  // feed after #End.
  return dateLine + "\n\n#Begin:Currency:0\n\tUS_Dollar\tUSD\t!\n\tPound\tGBP\t1.27000000000\t0\tUSD\n" + row +
         "\n\tYen\tJPY\t0.00650000000\t0\tUSD\n#End";
}

TEST_F(CurrencyFileTest, LongLinesAreReadWholeAndComeBackFromEverySaveAsTheyStood) {
  const std::string date = "#Date: 2026-01-02";
  const std::string euro = "\tEuro\tEUR\t1.05000000000\t0\tUSD";
  const std::string rupee = "\tRupee\tINR\t1e999\t0\tUSD\t";  // refused: the rate overflows
  // A date line of n characters.
  const auto dateOf = [&](size_t n) { return date + std::string(n - date.size(), '.'); };
  struct Case {
    const char* shows;
    std::string file;
    int count;            // currencies in the table
    const wchar_t* said;  // Save's message
  };
  // Refused rows leave three currencies and readable ones four. Whatever their lengths, up to the
  // readers' bound, no line is split or lost.
  const Case cases[] = {
      {"a refused row of 300 bytes", SavedRates(date, rupee + std::string(300 - rupee.size(), 'r')), 3,
       L"The rates were saved. Line 6 of currency.dat could not be read; it was kept as it stood."},
      {"a refused row of the readers' bound",
       SavedRates(date, rupee + std::string(DATA_FILE_MAX_LINE_BYTES - rupee.size(), 'r')), 3,
       L"The rates were saved. Line 6 of currency.dat could not be read; it was kept as it stood."},
      {"a currency whose name is 300 bytes long",
       SavedRates(date, "\t" + std::string(300, 'N') + "\tLNG\t1.27000000000\t0\tUSD"), 4, L"The rates were saved."},
      {"a date line of 254 characters", SavedRates(dateOf(254), euro), 4, L"The rates were saved."},
      {"a date line of 255 characters", SavedRates(dateOf(255), euro), 4, L"The rates were saved."},
      {"a date line of 1000 characters", SavedRates(dateOf(1000), euro), 4, L"The rates were saved."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shows);
    const CString path = Write("currency.dat", c.file);
    // Each save starts from a fresh load of the file the last save wrote.
    for (int save = 1; save <= 3; ++save) {
      CUnitConvert table;
      table.Load(path);
      ASSERT_EQ(table.GetCount(), c.count) << "save " << save;
      CurrencySaveOutcome outcome;
      ASSERT_TRUE(table.SaveCurrencies(path, &table.GetUnit(0), table.GetCount(), &outcome));
      EXPECT_EQ(CurrencySaveReport(outcome, table), CString(c.said)) << "save " << save;
      EXPECT_EQ(Read("currency.dat"), c.file) << "save " << save << ": no line split, none added";
    }
  }
}

TEST_F(CurrencyFileTest, ALineLongerThanTheReadersTakeEndsTheLoadAndNothingIsSaved) {
  // The row is longer than DATA_FILE_MAX_LINE_BYTES, which the readers take.
  const std::string overlong = "\tRupee\tINR\t0.0118\t0\tUSD\t" + std::string(DATA_FILE_MAX_LINE_BYTES, 'r');
  struct Case {
    const char* shows;
    std::string file;
    int line;   // the line too long
    int count;  // currencies read before it
  };
  const Case cases[] = {
      {"a row", SavedRates("#Date: 2026-01-02", overlong), 6, 2},
      {"the date line",
       SavedRates("#Date: " + std::string(DATA_FILE_MAX_LINE_BYTES, '.'), "\tEuro\tEUR\t1.05\t0\tUSD"), 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shows);
    const CString path = Write("currency.dat", c.file);
    CUnitConvert table;
    table.Load(path);
    // The load stops at the overlong line and reports its number. Only the currencies read before
    // it are in the table.
    EXPECT_EQ(table.GetError(), c.line);
    EXPECT_EQ(table.GetCount(), c.count);
    CurrencySaveOutcome outcome;
    // Writing would lose the lines from the overlong one on, so the save is refused with the
    // line's number, and the file stays as it was.
    EXPECT_FALSE(table.SaveCurrencies(path, &table.GetUnit(0), table.GetCount(), &outcome));
    EXPECT_EQ(outcome.result, CurrencySaveResult::kOverlongLine);
    EXPECT_EQ(outcome.where, c.line);
    EXPECT_EQ(CurrencySaveReport(outcome, table),
              CString((L"The rates were not saved: line " + std::to_wstring(c.line) +
                       L" of currency.dat is too long to read, and the lines from it on could not be kept. "
                       L"currency.dat was left as it was.")
                          .c_str()));
    EXPECT_EQ(Read("currency.dat"), c.file);
  }
}

TEST(RateReplies, ARateThatIsNoFiniteNumberAboveZeroMakesTheReplyUnusable) {
  struct Case {
    const char* shows;
    std::string text;
    int bad;    // the first unusable line, 0 for none
    int units;  // unit lines read up to it
  };
  const Case cases[] = {
      {"usable rates", "#Date: x\n#Begin:Currency:0\n\tUS_Dollar\tUSD\t!\n\tEuro\tEUR\t1.05\t0\tUSD\n#End", 0, 2},
      {"a rate that overflows", "#Date: x\n\tRupee\tINR\t1e999\t0\tUSD\n", 2, 1},
      {"a rate of 0", "#Date: x\n\tUS_Dollar\tUSD\t!\n\tEuro\tEUR\t0.0\t0\tUSD\n", 3, 2},
      {"a negative rate", "#Date: x\n\tEuro\tEUR\t-1\t0\tUSD\n", 2, 1},
      {"a rate in letters", "#Date: x\n\tEuro\tEUR\tinf\t0\tUSD\n", 2, 1},
      {"a lone name", "#Date: x\nEuro\n", 2, 1},
      {"a row of 300 bytes", "#Date: x\n\tEuro\tEUR\t1.05\t0\tUSD\t" + std::string(277, 'w') + "\n", 0, 1},
      {"a row longer than the readers take",
       "#Date: x\n\tEuro\tEUR\t1.05\t0\tUSD\t" + std::string(DATA_FILE_MAX_LINE_BYTES, 'w') + "\n", 2, 0},
      {"no rates at all", "#Date: x\n#Begin:Currency:0\n#End\n", 0, 0},
      {"nothing", "", 0, 0},
  };
  for (const Case& c : cases) {
    int units = -1;
    // units starts at -1, so each case shows that FirstUnusableRateLine sets it, even for empty
    // text.
    EXPECT_EQ(CUnitConvert::FirstUnusableRateLine(c.text, &units), c.bad) << c.shows;
    EXPECT_EQ(units, c.units) << c.shows;
  }
}

TEST_F(CurrencyFileTest, RecordsAreWrittenInTheLinesOfTheFileTheyCameFrom) {
  // The records come from rates.dat but are saved into currency.dat. The lines written are those
  // of the file the records came from.
  engine_.Load(Write("rates.dat", kRates));
  ASSERT_EQ(engine_.GetCount(), 3);
  // Into another file, with only the first record: the lines of the others are left out.
  ASSERT_TRUE(engine_.SaveCurrencies(Path("currency.dat"), &engine_.GetUnit(0), 1));
  EXPECT_EQ(Read("currency.dat"), "#Date: 2026-01-02\n#Begin:Currency:0\n\tUS_Dollar\tUSD\t!\n#End\n");
  // A record the file did not give follows the line of the last one it did.
  std::vector<UNIT_STRUCT> records;
  for (int i = 0; i < engine_.GetCount(); ++i) records.push_back(engine_.GetUnit(i));
  // A copy of the Euro record, renamed, has no line of its own. It is written just before #End,
  // after the last line the file gave, with eleven decimals.
  records.push_back(engine_.GetUnit(1));
  records.back().name = L"Franc";
  records.back().symbol = L"CHF";
  records.back().factor = 1.125;
  ASSERT_TRUE(engine_.SaveCurrencies(Path("currency.dat"), records.data(), static_cast<int>(records.size())));
  EXPECT_EQ(Read("currency.dat"), std::string(kRates).insert(std::string(kRates).find("#End"),
                                                                 "\tFranc\tCHF\t1.12500000000\t0\tUSD\n"));
}

TEST_F(CurrencyFileTest, AFileTooBigToKeepIsNotWritten) {
  // More empty lines than a table keeps (each costs it more than a byte), then a currency.
  const int emptyLines = static_cast<int>(UNIT_MAX_KEPT_BYTES / 8);
  const std::string text = "#Date: 2026-01-02\n" + std::string(static_cast<size_t>(emptyLines), '\n') +
                           "\tUS_Dollar\tUSD\t!\n";
  const CString path = Write("currency.dat", text);
  engine_.Load(path);
  EXPECT_EQ(engine_.GetCount(), 1) << "the lines after the bound are still read";
  CurrencySaveOutcome outcome;
  EXPECT_FALSE(engine_.SaveCurrencies(path, &engine_.GetUnit(0), engine_.GetCount(), &outcome));
  EXPECT_EQ(outcome.result, CurrencySaveResult::kLinesLost);
  // The refusal names a line among the empty ones, not the date line or the first empty line.
  EXPECT_GT(outcome.where, 2) << "a line among the empty ones";
  EXPECT_LE(outcome.where, 1 + emptyLines);
  EXPECT_EQ(Read("currency.dat"), text);
}

TEST_F(CurrencyFileTest, AFailedSaveLeavesTheOldFileWhole) {
  const CString path = Write("currency.dat", kRates);
  engine_.Load(path);
  // A record line longer than the readers take is refused, not cut.
  engine_.GetUnit(2).name = CString(std::wstring(DATA_FILE_MAX_LINE_BYTES, L'x').c_str());
  EXPECT_FALSE(engine_.SaveCurrencies(path, &engine_.GetUnit(0), engine_.GetCount()));
  EXPECT_EQ(Read("currency.dat"), kRates);
  // A refused save leaves no other file behind in the folder.
  EXPECT_EQ(Names().size(), 1u);
  // A folder that does not exist cannot take the file.
  EXPECT_FALSE(engine_.SaveCurrencies(Path("missing/currency.dat"), &engine_.GetUnit(0), 1));
}

TEST_F(CurrencyFileTest, FirstLineIsBoundedByTheBuffer) {
  // A 1000-character first line is longer than the buffer.
  const std::string longLine(1000, 'd');
  const CString path = Write("long.dat", longLine + "\nsecond\n");
  // The buffer is larger than the size passed and filled with '#', so any byte written past the
  // bound would show.
  char buffer[UNIT_FIRST_LINE_BUFFER + 8];
  std::memset(buffer, '#', sizeof buffer);
  CUnitConvert::ReadFirstLine(path, buffer, UNIT_FIRST_LINE_BUFFER);
  // At most size-1 characters are copied, followed by a terminator.
  EXPECT_EQ(std::string(buffer), longLine.substr(0, UNIT_FIRST_LINE_BUFFER - 1));
  EXPECT_EQ(buffer[UNIT_FIRST_LINE_BUFFER], '#');  // nothing past the bound

  char small[8];
  CUnitConvert::ReadFirstLine(Write("short.dat", "#Date\nnext"), small, sizeof small);
  // A line that fits keeps its line feed: "#Date\n" is six characters plus the terminator in eight
  // bytes.
  EXPECT_STREQ(small, "#Date\n");  // the line feed stays
  CUnitConvert::ReadFirstLine(path, small, sizeof small);
  // Seven characters plus the terminator fill the eight bytes.
  EXPECT_STREQ(small, "ddddddd");
  CUnitConvert::ReadFirstLine(Path("none.dat"), small, sizeof small);
  // A file that does not exist gives an empty text.
  EXPECT_STREQ(small, "");
  small[0] = 'k';
  // A size of 0 writes nothing, not even a terminator.
  CUnitConvert::ReadFirstLine(path, small, 0);
  EXPECT_EQ(small[0], 'k');
}

TEST(ShippedCurrencies, LoadWithTheDollarAsBase) {
  CUnitConvert engine;
  const CString path = ShippedDataPath("currency.dat");
  engine.Load(path);
  ASSERT_EQ(engine.GetError(), 0);
  ASSERT_GE(engine.GetCount(), 2);
  // USD comes first and is the base. Every other shipped currency converts to it with a factor
  // above 0.
  EXPECT_EQ(engine.GetUnit(0).symbol, CString(L"USD"));
  EXPECT_TRUE(engine.IsBaseUnit(L"USD"));
  for (int i = 1; i < engine.GetCount(); ++i) {
    double k = 0, c = 0;
    EXPECT_TRUE(engine.GetConversion(engine.GetUnit(i).name, L"USD", &k, &c));
    EXPECT_GT(k, 0);
  }
  char line[UNIT_FIRST_LINE_BUFFER];
  CUnitConvert::ReadFirstLine(path, line, sizeof line);
  // rfind from position 0 checks that the first line starts with "#Date".
  EXPECT_EQ(std::string(line).rfind("#Date", 0), 0u);
}

}  // namespace
