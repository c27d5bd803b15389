// The conversion engine on small tables written for each test: definitions, expansion, the
// conversion rules, loading and its failures.
#include <cmath>
#include <string>
#include <vector>

#include "pages/finance/data_file_text.h"
#include "pages/finance/unit_convert.h"
#include "tests/pages/units_test_support.h"

namespace {

// Copies each CString into a std::wstring so that whole name lists can be compared with EXPECT_EQ
// against the W literals below.
std::vector<std::wstring> NameList(const std::vector<CString>& list) {
  std::vector<std::wstring> out;
  for (const CString& n : list) out.push_back(n.str());
  return out;
}

using W = std::vector<std::wstring>;

// Each name is repeated once per power, and a '/' moves the names after it into the denominators.
// For example, kg*m^2/s^2 gives the numerators kg, m, m and the denominators s, s. Without
// parentheses a later '*' goes back to the numerator. Once a '(' has been seen after the '/',
// every later name stays in the denominator, even past the ')'.
TEST(UnitExpression, ParsesNamesOnBothSides) {
  struct Case {
    const char* what;
    const wchar_t* definition;
    W numerators;
    W denominators;
  };
  const Case cases[] = {
      {"powers repeat names", L"kg*m^2/s^2", {L"kg", L"m", L"m"}, {L"s", L"s"}},
      {"parentheses keep the denominator", L"kg/(m*s^2)", {L"kg"}, {L"m", L"s", L"s"}},
      {"a reciprocal keeps its 1", L"1/s", {L"1"}, {L"s"}},
      {"star returns to the numerator", L"kg/m*s", {L"kg", L"s"}, {L"m"}},
      {"grouping stays on once seen", L"kg/(m)*s", {L"kg"}, {L"m", L"s"}},
      {"power zero drops the name", L"m^0*s", {L"s"}, {}},
      {"power one is the name", L"m^1", {L"m"}, {}},
      {"surrounding blanks are trimmed", L"  m/s \t", {L"m"}, {L"s"}},
  };
  // ASSERT stops the test on a refused parse, so the list comparisons never run on a record the
  // parser did not fill.
  for (const Case& c : cases) {
    UNIT_STRUCT unit;
    ASSERT_TRUE(CUnitConvert::ParseUnitExpression(unit, c.definition)) << c.what;
    EXPECT_EQ(NameList(unit.numerators), c.numerators) << c.what;
    EXPECT_EQ(NameList(unit.denominators), c.denominators) << c.what;
  }
}

// Together with the ExpansionBeyondTwentyNames test, these cases put the limit at twenty names per
// side: both m^21 and a 21-name product are refused.
TEST(UnitExpression, RefusesMalformedTextAndLeavesTheRecord) {
  const wchar_t* bad[] = {
      L"s^-1",          // a sign is not a digit
      L"m^",            // empty exponent
      L"m^2x",          // exponent with a letter
      L"m /s",          // white space inside
      L"m^21",          // more names than a side holds
      L"m^99999999999999999999",  // an exponent that would overflow
      L"a*b*c*d*e*f*g*h*i*j*k*l*m*n*o*p*q*r*s*t*u",  // 21 names
  };
  for (const wchar_t* text : bad) {
    UNIT_STRUCT unit;
    // The record starts with a name in it so the test can show that a refused parse writes
    // nothing, not even a partial list.
    unit.numerators = {CString(L"kept")};
    EXPECT_FALSE(CUnitConvert::ParseUnitExpression(unit, text)) << std::wstring(text);
    EXPECT_EQ(NameList(unit.numerators), W{L"kept"});
  }
}

// Each denominator name cancels one equal numerator, the first one found, and every "1" is dropped
// from both sides. So m,1,s,m over m,1,kg keeps s,m over kg, and the survivors stay in their first
// order.
TEST(UnitExpression, SimplifyCancelsPairsAndOnes) {
  UNIT_STRUCT unit;
  unit.numerators = {CString(L"m"), CString(L"1"), CString(L"s"), CString(L"m")};
  unit.denominators = {CString(L"m"), CString(L"1"), CString(L"kg")};
  CUnitConvert::Simplify(unit);
  EXPECT_EQ(NameList(unit.numerators), (W{L"s", L"m"}));
  EXPECT_EQ(NameList(unit.denominators), W{L"kg"});
}

// Each test loads its own table through this fixture; later calls such as GetConversion and
// FindUnit then act on the table loaded last.
class UnitEngineTest : public DataFolderTest {
 protected:
  // Loads a table written from the given lines.
  void LoadTable(const std::string& text) {
    engine_.Load(Write("units.dat", text));
  }
  // The expected pair means target = k * source + c. The factor is checked to within 1e-12 of its
  // own size, and the offset to within a fixed 1e-9.
  void ExpectConversion(const wchar_t* from, const wchar_t* to, double k, double c) {
    double gotK = 0, gotC = 0;
    ASSERT_TRUE(engine_.GetConversion(from, to, &gotK, &gotC)) << std::wstring(from) << " -> " << std::wstring(to);
    EXPECT_NEAR(gotK, k, 1e-12 * std::fabs(k)) << std::wstring(from) << " -> " << std::wstring(to);
    EXPECT_NEAR(gotC, c, 1e-9) << std::wstring(from) << " -> " << std::wstring(to);
  }
  CString ErrorText() {
    CString text;
    engine_.GetErrorText(text);
    return text;
  }
  CUnitConvert engine_;
};

// A '!' in the factor column marks a base unit; the other lines give a name, a symbol, a factor,
// an offset and a definition. per_minute uses min before minute is defined, and zork is never
// defined at all.
constexpr const char* kTemperatureTable =
    "#Begin:Temperature:0\n"
    "\tkelvin\tK\t!\n"
    "\tCelsius\tC\t1\t273.15\tK\n"
    "\tFahrenheit\tF\t0.55555555555555556\t255.37222222222222\tK\n"
    "\tmeter\tm\t!\n"
    "\tkilometer\tkm\t1000\t0\tm\n"
    "\tmega\tMm\t1000\t0\tkm\n"
    "\tby_name\tbn\t1000\t0\tmeter\n"
    "\tsecond\ts\t!\n"
    "\thertz\tHz\t1\t0\t1/s\n"
    "\tper_minute\tpm\t1\t0\t1/min\n"
    "\tminute\tmin\t60\t0\ts\n"
    "\tmystery\tmy\t3\t0\tzork\n"
    "\tmystery2\tmy2\t6\t0\tzork\n"
    "#End\n";

// Worked example C to F: C is 1*x + 273.15 K and F is (5/9)*y + 255.3722 K. Setting these equal
// gives y = 1.8x + 32. For Hz to pm, 1/s against 1/(60 s) gives 60. For my2 to my, the unknown
// zork cancels and leaves 6/3 = 2.
TEST_F(UnitEngineTest, ConversionRulesGiveFactorAndOffset) {
  LoadTable(kTemperatureTable);
  ASSERT_EQ(engine_.GetError(), 0);
  struct Case {
    const char* what;
    const wchar_t* from;
    const wchar_t* to;
    double k, c;
  };
  const Case cases[] = {
      {"base to itself", L"K", L"kelvin", 1, 0},
      {"defined unit to itself", L"km", L"kilometer", 1, 0},
      {"offset unit to its base", L"Celsius", L"K", 1, 273.15},
      {"base to an offset unit", L"K", L"Celsius", 1, -273.15},
      {"two offset units on one base", L"C", L"F", 1.8, 32},
      {"back again", L"F", L"C", 5.0 / 9.0, -160.0 / 9.0},
      {"chain of definitions to base", L"Mm", L"m", 1e6, 0},
      {"base to a chain", L"m", L"Mm", 1e-6, 0},
      {"definition spelling the base by name", L"bn", L"m", 1000, 0},
      {"rule 4: one name equal to the target symbol", L"Mm", L"km", 1000, 0},
      {"rule 5: the target names the source", L"km", L"Mm", 0.001, 0},
      {"reciprocal units", L"Hz", L"pm", 60, 0},
      {"unknown names take part as written", L"my2", L"my", 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ExpectConversion(c.from, c.to, c.k, c.c);
  }
  // No success in the loop above may set an error code.
  EXPECT_EQ(engine_.GetError(), 0);
}

// Every failure must return false, set its own code and text, and leave the outputs as they were.
// The 7 placed in k shows that nothing was written.
TEST_F(UnitEngineTest, FailuresSetTheirCodeAndText) {
  LoadTable(kTemperatureTable);
  struct Case {
    const char* what;
    const wchar_t* from;
    const wchar_t* to;
    int error;
    const wchar_t* text;
  };
  const Case cases[] = {
      {"two different base units", L"m", L"s", UNIT_ERROR_NOT_SAME, L"Not same Unit."},
      {"different kinds", L"km", L"Hz", UNIT_ERROR_NOT_SAME, L"Not same Unit."},
      {"base name and symbol do not mix in rule 6", L"by name", L"km", UNIT_ERROR_NOT_SAME, L"Not same Unit."},
      {"unknown source", L"furlong", L"m", UNIT_ERROR_UNKNOWN, L"Unknown Unit."},
      {"empty target", L"m", L"", UNIT_ERROR_UNKNOWN, L"Unknown Unit."},
  };
  for (const Case& c : cases) {
    double k = 7, cc = 7;
    EXPECT_FALSE(engine_.GetConversion(c.from, c.to, &k, &cc)) << c.what;
    EXPECT_EQ(engine_.GetError(), c.error) << c.what;
    EXPECT_EQ(ErrorText(), CString(c.text)) << c.what;
    // Only the factor is checked for being left alone; cc is not compared.
    EXPECT_EQ(k, 7) << c.what;
  }
  // a success does not clear the code
  double k = 0, c = 0;
  // The last failing case left UNIT_ERROR_UNKNOWN, and this success must leave it in place, so
  // callers cannot read the code as the state of the last call.
  EXPECT_TRUE(engine_.GetConversion(L"km", L"m", &k, &c));
  EXPECT_EQ(engine_.GetError(), UNIT_ERROR_UNKNOWN);
}

// A conversion expands its names on its own copy. The stored Mm record must still hold factor 1000
// and the single name km afterwards.
TEST_F(UnitEngineTest, ConversionsLeaveTheTableAsItWas) {
  LoadTable(kTemperatureTable);
  double k, c;
  ASSERT_TRUE(engine_.GetConversion(L"Mm", L"m", &k, &c));
  // FindUnit counts from 1 and gives 0 for a name it does not find, as the later tests also show,
  // hence the - 1 before GetUnit.
  const UNIT_STRUCT& mega = engine_.GetUnit(engine_.FindUnit(L"Mm") - 1);
  EXPECT_EQ(mega.factor, 1000);
  EXPECT_EQ(NameList(mega.numerators), W{L"km"});
}

// A positive code is the number of a bad data-file line. -1, -2 and -3 have their own texts, and
// every other negative code falls back to "Unknown Error.".
TEST_F(UnitEngineTest, ErrorTextsOfEveryCode) {
  struct Case {
    int code;
    const wchar_t* text;
  };
  const Case cases[] = {{0, L"No Error."},
                        {12, L"Error on line 12 in data file."},
                        {-1, L"Error open date file."},
                        {-2, L"Not same Unit."},
                        {-3, L"Unknown Unit."},
                        {-5, L"Unknown Error."},
                        {-4, L"Unknown Error."}};
  for (const Case& c : cases) {
    engine_.SetError(c.code);
    EXPECT_EQ(ErrorText(), CString(c.text)) << c.code;
  }
}

TEST_F(UnitEngineTest, ABadLineIsLeftOutKeptAsItStoodAndTheRestIsRead) {
  struct Case {
    const char* what;
    std::string badLine;
  };
  const Case cases[] = {
      {"missing symbol", "\tlonely\n"},
      {"missing factor", "\tfoot\tft\n"},
      {"missing definition", "\tfoot\tft\t0.3048\t0\n"},
      {"negative exponent", "\tper\tps\t1\t0\ts^-1\n"},
      {"factor overflowing a double", "\thuge\thg\t1e999\t0\tm\n"},
      {"offset overflowing a double", "\thuge\thg\t1\t-1e400\tm\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CUnitConvert engine;
    // A fresh engine for each case, so the count and the unread lines cannot carry over from the
    // case before.
    engine.Load(Write("bad.dat", "#Begin:Length:0\n\tmeter\tm\t!\n\n" + c.badLine + "\tinch\tin\t0.0254\t0\tm\n#End\n"));
    EXPECT_EQ(engine.GetError(), 4);
    ASSERT_EQ(engine.GetCount(), 2);
    EXPECT_EQ(engine.FindUnit(L"in"), 2);
    ASSERT_EQ(engine.GetUnreadLines().size(), 1u);
    const UNREAD_LINE_STRUCT& unread = engine.GetUnreadLines()[0];
    EXPECT_EQ(unread.lineNumber, 4);
    EXPECT_EQ(unread.recordsBefore, 1);
    EXPECT_EQ(unread.bytes + "\n", c.badLine);
    // Every line is held, so the table can be written out with it.
    EXPECT_TRUE(engine.SaveCurrencies(Path("saved.dat"), &engine.GetUnit(0), engine.GetCount()));
  }
}

// Fields are split on runs of blanks, and an underscore reads as a space. A number is read from
// its leading numeric part, so 2.5e-1xyz gives 0.25 and -3junk gives -3. Lines starting with # or
// @ are skipped, as are blank lines, and fields beyond the definition are ignored. The four units
// are the ounce, meter, nothing and last.
TEST_F(UnitEngineTest, LoadReadsNamesNumbersAndSkipsOtherLines) {
  LoadTable(
      "#Date whatever\n"
      "@ignored line\n"
      "\t\n"
      "  fluid_ounce  fl_oz  2.5e-1xyz  -3junk  m^3  extra words\n"
      "\tmeter\tm\t!\tignored\n"
      "\tnothing\tno\tabc\t.\tm\n"
      "\tlast\tla\t1\t0\tm");  // no line end at the end of the file
  ASSERT_EQ(engine_.GetError(), 0);
  ASSERT_EQ(engine_.GetCount(), 4);
  const UNIT_STRUCT& ounce = engine_.GetUnit(0);
  EXPECT_EQ(ounce.name, CString(L"fluid ounce"));
  EXPECT_EQ(ounce.symbol, CString(L"fl oz"));
  EXPECT_EQ(ounce.factor, 0.25);
  EXPECT_EQ(ounce.offset, -3);
  // A base unit carries no names and a factor of 1.
  EXPECT_TRUE(HasNoNames(engine_.GetUnit(1)));
  EXPECT_EQ(engine_.GetUnit(1).factor, 1);
  EXPECT_EQ(engine_.GetUnit(2).factor, 0);  // text that is no number reads as 0
  EXPECT_EQ(engine_.GetUnit(2).offset, 0);
  EXPECT_EQ(engine_.FindUnit(L"last"), 4);
}

TEST_F(UnitEngineTest, AZeroFactorIsNoConversion) {
  // Reversing a definition divides by its factor: a zero factor would give infinities.
  LoadTable("\tmeter\tm\t!\n\tnothing\tno\tabc\t0\tm\n\tkilometer\tkm\t1000\t0\tm\n");
  double k, c;
  EXPECT_FALSE(engine_.GetConversion(L"m", L"no", &k, &c));
  EXPECT_FALSE(engine_.GetConversion(L"km", L"no", &k, &c));
  // The zero factor is reported as not the same unit, not as an unknown one.
  EXPECT_EQ(engine_.GetError(), UNIT_ERROR_NOT_SAME);
}

TEST_F(UnitEngineTest, AnUnopenableFileKeepsTheTable) {
  LoadTable(kTemperatureTable);
  const int count = engine_.GetCount();
  // A file that cannot be opened sets UNIT_ERROR_OPEN and leaves the table loaded before it
  // untouched.
  engine_.Load(Path("missing.dat"));
  EXPECT_EQ(engine_.GetError(), UNIT_ERROR_OPEN);
  EXPECT_EQ(engine_.GetCount(), count);
  EXPECT_EQ(ErrorText(), CString(L"Error open date file."));
}

TEST_F(UnitEngineTest, DefinitionsInACycleAreRefusedNotFollowedForever) {
  LoadTable(
      "\tmeter\tm\t!\n"
      "\tping\tpi\t2\t0\tpo\n"
      "\tpong\tpo\t3\t0\tpi\n"
      "\tself\tse\t1\t0\tse*m\n");
  // The load itself accepts the cycles; they are refused only when a conversion follows them.
  ASSERT_EQ(engine_.GetError(), 0);
  double k, c;
  EXPECT_FALSE(engine_.GetConversion(L"pi", L"m", &k, &c));
  EXPECT_FALSE(engine_.GetConversion(L"se", L"po", &k, &c));
  EXPECT_EQ(engine_.GetError(), UNIT_ERROR_NOT_SAME);
}

// d is m^16 and fits the twenty-name bound, so d to f gives 1 with both sides at 16 metres. e
// doubles this to 32 metres and is refused.
TEST_F(UnitEngineTest, ExpansionBeyondTwentyNamesIsRefused) {
  // Each level doubles the names: 2, 4, 8, 16, 32 metres.
  LoadTable(
      "\tmeter\tm\t!\n"
      "\ta\ta\t1\t0\tm^2\n"
      "\tb\tb\t1\t0\ta^2\n"
      "\tc\tc\t1\t0\tb^2\n"
      "\td\td\t1\t0\tc^2\n"
      "\te\te\t1\t0\td^2\n"
      "\tf\tf\t1\t0\tm^16\n");
  double k, c;
  EXPECT_TRUE(engine_.GetConversion(L"d", L"f", &k, &c));
  EXPECT_FALSE(engine_.GetConversion(L"e", L"f", &k, &c));
}

TEST_F(UnitEngineTest, DamagedFilesAreReadUpToTheDamage) {
  // Unit lines of 600 bytes, of the readers' bound exactly and of one byte more.
  const std::string start = "\tlong\tlg\t1\t0\t";
  const std::string longLine = start + std::string(600, 'm') + "\n";
  // atBound is exactly DATA_FILE_MAX_LINE_BYTES bytes before its line end, and overlong is one
  // byte more.
  const std::string atBound = start + std::string(DATA_FILE_MAX_LINE_BYTES - start.size(), 'm') + "\n";
  const std::string overlong = start + std::string(DATA_FILE_MAX_LINE_BYTES + 1 - start.size(), 'm') + "\n";
  // The string is built by concatenation so the '\0' is kept; a single literal would end at it.
  std::string withZero = std::string("\tmeter\tm\t!\n\tze") + '\0' + "ro\tzr\t1\t0\tm\n";
  struct Case {
    const char* what;
    std::string text;
    int error;
    int count;
  };
  // The expected error for the overlong line is its line number, 2, and the load keeps only meter.
  // Nothing after that line is read, and no tail of it is read as another line.
  const Case cases[] = {
      {"a line over the bound ends the load there, never read as two lines",
       "\tmeter\tm\t!\n" + overlong + "\tinch\tin\t0.0254\t0\tm\n", 2, 1},
      {"a line of 600 bytes is one line", "\tmeter\tm\t!\n" + longLine + "\tinch\tin\t0.0254\t0\tm\n", 0, 3},
      {"a line of the bound is one line", "\tmeter\tm\t!\n" + atBound + "\tinch\tin\t0.0254\t0\tm\n", 0, 3},
      {"a zero byte cuts its line", withZero, 2, 1},
      {"binary junk", std::string("\x01\x02\xff\xfe junk\n", 10), 1, 0},
      {"empty file", "", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CUnitConvert engine;
    engine.Load(Write("damaged.dat", c.text));
    EXPECT_EQ(engine.GetError(), c.error);
    EXPECT_EQ(engine.GetCount(), c.count);
  }
}

TEST_F(UnitEngineTest, ATableFullAtEightHundredKeepsTheLinesAfterAsUnreadUpToItsBound) {
  std::string text = "\tmeter\tm\t!\n";
  for (int i = 1; i < UNIT_TABLE_CAPACITY + 5; ++i) text += "\tu" + std::to_string(i) + "\ts" + std::to_string(i) + "\t2\t0\tm\n";
  LoadTable(text);
  EXPECT_EQ(engine_.GetCount(), UNIT_TABLE_CAPACITY);
  // The code is the number of the first line that did not fit, UNIT_TABLE_CAPACITY + 1.
  EXPECT_EQ(engine_.GetError(), UNIT_TABLE_CAPACITY + 1);
  EXPECT_EQ(engine_.FindUnit(L"u799"), UNIT_TABLE_CAPACITY);
  ASSERT_EQ(engine_.GetUnreadLines().size(), 5u);
  EXPECT_EQ(engine_.GetUnreadLines()[0].bytes, "\tu800\ts800\t2\t0\tm");
  EXPECT_EQ(engine_.GetUnreadLines()[0].recordsBefore, UNIT_TABLE_CAPACITY);
  EXPECT_TRUE(engine_.SaveCurrencies(Path("saved.dat"), &engine_.GetUnit(0), engine_.GetCount()));

  // Past the unread lines' bound, lines are only counted, and a Save still writes every one back.
  for (int i = 0; i < UNIT_MAX_UNREAD_LINES; ++i) text += "lonely\n";
  LoadTable(text);
  EXPECT_EQ(engine_.GetUnreadLines().size(), static_cast<size_t>(UNIT_MAX_UNREAD_LINES));
  EXPECT_EQ(engine_.GetUnreadLineCount(), UNIT_MAX_UNREAD_LINES + 5);
  CurrencySaveOutcome outcome;
  EXPECT_TRUE(engine_.SaveCurrencies(Path("saved.dat"), &engine_.GetUnit(0), engine_.GetCount(), &outcome));
  EXPECT_EQ(outcome.result, CurrencySaveResult::kSaved);
  // The saved file must match the loaded text byte for byte, the lines held only by count
  // included.
  EXPECT_EQ(Read("saved.dat"), text);
}

// A second Load replaces the whole table: K is gone, and only the two currency records remain.
TEST_F(UnitEngineTest, ReloadingReplacesTheTable) {
  LoadTable(kTemperatureTable);
  engine_.Load(Write("currency.dat", "#Date: 1.1.2026\n#Begin:Currency:0\n\tUSD\tUSD\t!\n\tEuro\tEUR\t1.25\t0\tUSD\n#End"));
  EXPECT_EQ(engine_.GetCount(), 2);
  EXPECT_EQ(engine_.FindUnit(L"K"), 0);
  ExpectConversion(L"EUR", L"USD", 1.25, 0);
  // Reversing the EUR definition divides by its factor, so 1/1.25 = 0.8.
  ExpectConversion(L"USD", L"Euro", 0.8, 0);
}

}  // namespace
