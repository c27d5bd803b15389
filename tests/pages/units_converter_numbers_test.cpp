// The converter's calculation without a window: field texts under the output conventions,
// reading shown numbers back, keys of the field calculator with their conversion, the currency
// status line and a constant's value for the main display.
#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "common/settings.h"
#include "engine/engine.h"
#include "engine/key_evaluator.h"
#include "pages/finance/converter_numbers.h"
#include "platform/core/utf.h"
#include "tests/pages/units_test_support.h"

namespace {

const std::wstring kUs = L"United States";
const std::wstring kEu = L"European";
constexpr wchar_t kComma = 0x00B8;

// Writes ',' for the comma glyph so that expected texts stay readable.
CString Marks(std::wstring text) {
  for (wchar_t& ch : text)
    if (ch == L',') ch = kComma;
  return CString(text);
}

class ConverterNumbersTest : public DataFolderTest {
 protected:
  void SetUp() override {
    DataFolderTest::SetUp();
    saved_ = g_OutputMode;
  }
  void TearDown() override {
    g_OutputMode = saved_;
    DataFolderTest::TearDown();
  }
  // ApplyDigitGrouping reads the convention from the settings as well.
  CString Use(const std::wstring& mode) {
    g_OutputMode = CString(mode);
    return g_OutputMode;
  }
  // A fresh calculator for the active field.
  void NewCalculator() { calculator_ = std::make_unique<CKeyEvaluator>(); }
  CKeyEvaluator& Calculator() { return *calculator_; }
  // Plays keys written as text: "." the point, "b" Backspace, "R" the memory recall of `memory`,
  // any other character its own token.
  void Play(CONVERTER_PAIR& pair, const wchar_t* keys, CUnitConvert& engine, const std::wstring& mode,
            std::optional<double> memory = std::nullopt) {
    for (const wchar_t* k = keys; *k; ++k) {
      const wchar_t key[2] = {*k, 0};
      if (*k == L'R')
        RecallConverterAmount(Calculator(), pair, memory, engine, Use(mode));
      else
        ProcessConverterKey(Calculator(), pair, *k == L'.' ? L".." : *k == L'b' ? L"\b" : key, engine, Use(mode));
    }
  }
  CString saved_;
  std::unique_ptr<CKeyEvaluator> calculator_ = std::make_unique<CKeyEvaluator>();
};

TEST_F(ConverterNumbersTest, ResultTexts) {
  struct Case {
    const char* what;
    std::wstring mode;
    double r;
    const wchar_t* expected;  // ',' stands for the comma glyph
  };
  const Case cases[] = {
      {"zero", kUs, 0, L"0"},
      {"negative zero is no \"-0\"", kUs, -0.0, L"0"},
      {"grouped thousands", kUs, 12000, L"12,000"},
      {"exactly 1e12 keeps every digit", kUs, 1e12, L"1,000,000,000,000"},
      {"above 1e12 is scientific", kUs, 1.5e12, L"1.50000000e+012"},
      {"below 1e-8 is scientific", kUs, 2e-9, L"2.00000000e-009"},
      {"1e-8 still fixed", kUs, 1e-8, L"0.00000001"},
      {"eight decimals rounded", kUs, 2.0 / 3.0, L"0.66666667"},
      // The conversion's own rounding never shows as trailing digits.
      {"three feet in metres", kUs, 3 * 0.3048, L"0.9144"},
      {"seven inches in metres", kUs, 7 * 0.0254, L"0.1778"},
      {"twelve digits in thousands", kUs, 123456789012 * 0.001, L"123,456,789.012"},
      // Below 1e-4, where shown results turn to powers of ten, a value that eight decimals would
      // cut shows its significant digits; one they hold stays fixed.
      {"a small value eight decimals would cut", kUs, 1.23456789e-7, L"1.2345678900e-007"},
      {"1 J in kWh", kUs, 1 / 3.6e6, L"2.7777777778e-007"},
      {"1 J in kWh, European", kEu, 1 / 3.6e6, L"2,7777777778e-007"},
      {"negative and cut", kUs, -1 / 3.6e6, L"-2.7777777778e-007"},
      {"a small value eight decimals hold", kUs, 0.0000254, L"0.0000254"},
      {"from 1e-4 on eight decimals", kUs, 0.000123456789, L"0.00012346"},
      {"a European power of ten has the comma glyph for its point", kEu, 1.5e12, L"1,50000000e+012"},
      {"rounding up to a power of ten", kUs, 999.9999999999999, L"1,000"},
      {"scientific to eight decimals", kUs, 123456789012345e3, L"1.23456789e+017"},
      {"scientific, negative and small", kUs, -2.5e-12, L"-2.50000000e-012"},
      {"negative", kUs, -1234.5, L"-1,234.5"},
      {"European marks", kEu, 1234.5, L"1.234,5"},
      {"another convention has no grouping", L"Other", 1234.5, L"1234.5"},
      {"a result out of range is no number", kUs, HUGE_VAL, L"Out of range error"},
  };
  for (const Case& c : cases) {
    CString text;
    FormatConversionResult(text, c.r, Use(c.mode));
    EXPECT_EQ(text, Marks(c.expected)) << c.what;
  }
}

TEST_F(ConverterNumbersTest, ActiveFieldTexts) {
  struct Case {
    const char* what;
    double x;
    int state;
    double fractionDigits;
    const wchar_t* expected;
  };
  const Case cases[] = {
      {"tiny values are scientific in upper case", 1e-9, KEY_ENTRY_IDLE, 0, L"1.0000000000E-009"},
      {"a whole amount below 1e15 keeps every digit", 123456789012.0, KEY_ENTRY_IDLE, 0, L"123456789012"},
      {"and the largest", 999999999999999.0, KEY_ENTRY_IDLE, 0, L"999999999999999"},
      {"from 1e15 on scientific", 1.5e15, KEY_ENTRY_IDLE, 0, L"1.5000000000E+015"},
      {"a typed point stays visible", 5, KEY_ENTRY_FRACTION, 0, L"5."},
      {"a typed zero stays visible", 5, KEY_ENTRY_FRACTION, 1, L"5.0"},
      {"typed zeros after digits", 5.25, KEY_ENTRY_FRACTION, 3, L"5.250"},
      {"no padding outside fraction entry", 5.25, KEY_ENTRY_INTEGER, 3, L"5.25"},
      {"the value as the engine writes it", 1234.5678, KEY_ENTRY_IDLE, 0, L"1234.5678"},
      {"zero", 0, KEY_ENTRY_IDLE, 0, L"0"},
  };
  for (const Case& c : cases) {
    CString text;
    FormatActiveNumber(text, c.x, c.state, c.fractionDigits);
    EXPECT_EQ(text, CString(c.expected)) << c.what;
  }
}

TEST_F(ConverterNumbersTest, ShownNumbersReadBack) {
  EXPECT_EQ(ReadShownNumber(Marks(L"1.234,5"), Use(kEu)), 1234.5);
  EXPECT_EQ(ReadShownNumber(Marks(L"12,000.25"), Use(kUs)), 12000.25);
  EXPECT_EQ(ReadShownNumber(L"Unknown Unit.", Use(kUs)), 0);
  EXPECT_EQ(ReadShownNumber(L"2.00000000e-009", Use(kUs)), 2e-9);
  EXPECT_EQ(ReadShownNumber(CString(L"12") + wchar_t(0x2212) + L"3", Use(kUs)), 12);  // stops at a foreign sign
  // only the first 64 bytes are parsed
  EXPECT_EQ(ReadShownNumber(CString((std::wstring(63, L'0') + L"17").c_str()), Use(kUs)), 1);
}

TEST_F(ConverterNumbersTest, KeysTypeIntoTheActiveFieldAndConvert) {
  CUnitConvert engine;
  engine.Load(Write("units.dat", "\tmeter\tm\t!\n\tkilometer\tkm\t1000\t0\tm\n"));
  struct Case {
    const char* what;
    std::wstring mode;
    std::vector<const wchar_t*> keys;
    const wchar_t* active;
    const wchar_t* other;
  };
  const Case cases[] = {
      {"twelve kilometers", kUs, {L"1", L"2"}, L"12", L"12,000"},
      {"a typed point", kUs, {L"5", L".."}, L"5.", L"5,000"},
      {"European marks both ways", kEu, {L"1", L"2", L"3", L"4", L"..", L"5"}, L"1.234,5", L"1.234.500"},
      {"an operation shows its result", kUs, {L"2", L"+", L"3", L"="}, L"5", L"5,000"},
      {"a division by zero shows the engine's text and converts to nothing", kUs, {L"1", L"/", L"0", L"="},
       L"Division error", L""},
      {"the next digit starts a new amount", kUs, {L"1", L"/", L"0", L"=", L"7"}, L"7", L"7,000"},
      {"an operator too", kUs, {L"1", L"/", L"0", L"=", L"+", L"2", L"="}, L"2", L"2,000"},
      {"Backspace takes the error away", kUs, {L"1", L"/", L"0", L"=", L"\b"}, L"", L""},
      // After "=" the result is the first operand of an operator, but a digit begins anew.
      {"a digit after = starts a new amount", kUs, {L"1", L"0", L"=", L"2", L"0"}, L"20", L"20,000"},
      {"the point after = too", kUs, {L"1", L"0", L"=", L"..", L"5"}, L"0.5", L"500"},
      {"an operator after = goes on from the result", kUs, {L"1", L"0", L"=", L"+", L"5", L"="}, L"15", L"15,000"},
      {"a new amount forgets the operation = would repeat", kUs, {L"2", L"+", L"3", L"=", L"4", L"="}, L"4",
       L"4,000"},
      {"= again repeats the last operation on the result", kUs, {L"2", L"+", L"3", L"=", L"="}, L"8", L"8,000"},
      // 999999999 * 999999999 shows in powers of ten; divided by 1000 it shows whole, with more
      // characters than an amount may be typed with, and goes on again.
      {"a result in powers of ten goes on as the first operand", kUs,
       {L"9", L"9", L"9", L"9", L"9", L"9", L"9", L"9", L"9", L"*", L"9", L"9", L"9", L"9", L"9", L"9", L"9", L"9", L"9",
        L"=", L"/", L"1", L"0", L"0", L"0", L"=", L"+", L"1", L"="},
       L"999,999,998,000,001", L"9.99999998e+017"},
  };
  for (const Case& c : cases) {
    NewCalculator();
    CONVERTER_PAIR pair{L"0", L"0", L"kilometer", L"m"};
    for (const wchar_t* key : c.keys) ProcessConverterKey(Calculator(), pair, key, engine, Use(c.mode));
    EXPECT_EQ(pair.activeNumber, Marks(c.active)) << c.what;
    EXPECT_EQ(pair.otherNumber, Marks(c.other)) << c.what;
  }
  NewCalculator();
  CONVERTER_PAIR unknown{L"0", L"0", L"furlong", L"m"};
  ProcessConverterKey(Calculator(), unknown, L"7", engine, Use(kUs));
  EXPECT_EQ(unknown.activeNumber, CString(L"7"));
  EXPECT_EQ(unknown.otherNumber, CString(L"Unknown Unit."));

  // A product multiplied again and again leaves the range of numbers: the engine's text, no number.
  NewCalculator();
  CONVERTER_PAIR huge{L"0", L"0", L"kilometer", L"m"};
  for (const wchar_t* key : {L"9", L"9", L"9", L"9", L"9", L"9", L"9", L"9", L"9", L"*", L"9", L"9", L"9", L"9", L"9",
                             L"9", L"9", L"9", L"9", L"="})
    ProcessConverterKey(Calculator(), huge, key, engine, Use(kUs));
  ASSERT_EQ(huge.activeNumber, CString(L"9.9999999800E+017"));
  for (int i = 0; i < 64 && IsShownAmount(huge.activeNumber); ++i) ProcessConverterKey(Calculator(), huge, L"=", engine, Use(kUs));
  EXPECT_EQ(huge.activeNumber, CString(L"Out of range error"));
  EXPECT_EQ(huge.otherNumber, CString(L""));
}

// Only the amount being typed has a length limit, of 18 characters as typed (the marks the field
// adds do not count): a digit or point past it is refused, every other key goes on whatever the
// field shows - a long amount, or a long result.
TEST_F(ConverterNumbersTest, TheLengthLimitStopsOnlyTheAmountBeingTyped) {
  CUnitConvert engine;
  engine.Load(Write("units.dat", "\tmeter\tm\t!\n\tkilometer\tkm\t1000\t0\tm\n"));
  struct Case {
    const char* what;
    std::wstring mode;
    const wchar_t* keys;  // "." the point, "b" Backspace
    const wchar_t* active;
    const wchar_t* other;
  };
  const Case cases[] = {
      {"fourteen digits, then an operation", kUs, L"12345678901234*2=", L"24,691,357,802,468",
       L"2.46913578e+016"},
      {"a fourteen-digit result goes on", kUs, L"9999999*9999999=+1=", L"99,999,980,000,002",
       L"9.99999800e+016"},
      {"= again repeats the operation on it", kUs, L"9999999*9999999=+1==", L"99,999,980,000,003",
       L"9.99999800e+016"},
      {"a digit after it starts a new amount", kUs, L"9999999*9999999=5", L"5", L"5,000"},
      {"eighteen digits are taken, the nineteenth is not", kUs, L"1234567890123456789",
       L"123,456,789,012,345,678", L"1.23456789e+020"},
      {"under European marks alike", kEu, L"1234567890123456789", L"123.456.789.012.345.678",
       L"1,23456789e+020"},
      {"nor without marks", L"Other", L"1234567890123456789", L"123456789012345678", L"1.23456789e+020"},
      {"a point counts, a digit after it is refused", kUs, L"12345678901234567.8", L"12,345,678,901,234,567.",
       L"1.23456789e+019"},
      {"Backspace makes room for a digit", kUs, L"1234567890123456789b0", L"123,456,789,012,345,670",
       L"1.23456789e+020"},
      {"a full amount still works out", kUs, L"1234567890123456789=", L"1.2345678901E+017", L"1.23456789e+020"},
      // It goes on as shown, in powers of ten.
      {"and goes on as the first operand", kUs, L"1234567890123456789=/1000000000=", L"123,456,789.01",
       L"123,456,789,010"},
  };
  for (const Case& c : cases) {
    NewCalculator();
    CONVERTER_PAIR pair{L"0", L"0", L"kilometer", L"m"};
    Play(pair, c.keys, engine, c.mode);
    EXPECT_EQ(pair.activeNumber, Marks(c.active)) << c.what;
    EXPECT_EQ(pair.otherNumber, Marks(c.other)) << c.what;
  }
}

// A long amount shows as it is typed, not rounded by the evaluator, and so it is converted; the
// result shows no more digits than a double holds, without the conversion's rounding.
TEST_F(ConverterNumbersTest, LongAmountsShowAsTyped) {
  CUnitConvert engine;
  engine.Load(Write("units.dat", "\tmeter\tm\t!\n\tkilometer\tkm\t1000\t0\tm\n"));
  struct Case {
    const char* what;
    std::wstring mode;
    const wchar_t* typed;  // one key a character, "." the point
    const wchar_t* active;
    const wchar_t* other;
  };
  const Case cases[] = {
      {"twelve digits", kUs, L"123456789012", L"123,456,789,012", L"123,456,789.012"},
      {"fourteen digits", kUs, L"12345678901234", L"12,345,678,901,234", L"12,345,678,901.234"},
      {"fifteen digits without grouping", L"Other", L"123456789012345", L"123456789012345", L"123456789012.345"},
      {"a long fraction", kUs, L"0.1234567890123", L"0.1234567890123", L"0.00012346"},
      {"fraction digits after a long whole part", kEu, L"1234567890.123", L"1.234.567.890,123",
       L"1.234.567,890123"},
      {"a small amount is no power of ten while typed", kUs, L"0.00001", L"0.00001", L"0.00000001"},
      {"typed zeros", kUs, L"100.000", L"100.000", L"0.1"},
  };
  for (const Case& c : cases) {
    NewCalculator();
    CONVERTER_PAIR pair{L"0", L"0", L"m", L"kilometer"};
    Play(pair, c.typed, engine, c.mode);
    EXPECT_EQ(pair.activeNumber, Marks(c.active)) << c.what;
    EXPECT_EQ(pair.otherNumber, Marks(c.other)) << c.what;
    // "=" keeps the amount whole, and it goes on as the first operand.
    const double typed = ReadShownNumber(Marks(c.active), Use(c.mode));
    ProcessConverterKey(Calculator(), pair, L"=", engine, Use(c.mode));
    EXPECT_EQ(ReadShownNumber(pair.activeNumber, Use(c.mode)), typed)
        << c.what << ": " << WideToUtf8(pair.activeNumber.str());
    for (const wchar_t* key : {L"*", L"2", L"="}) ProcessConverterKey(Calculator(), pair, key, engine, Use(c.mode));
    EXPECT_EQ(ReadShownNumber(pair.activeNumber, Use(c.mode)), 2 * typed)
        << c.what << ": " << WideToUtf8(pair.activeNumber.str());
  }
}

// "=" with nothing pending keeps the amount shown - also one restored or tapped, which the key
// evaluator never saw typed - and never repeats an operation of the calculator's.
TEST_F(ConverterNumbersTest, EqualsWithNothingPendingKeepsTheAmount) {
  CUnitConvert engine;
  engine.Load(Write("units.dat", "\tmeter\tm\t!\n\tkilometer\tkm\t1000\t0\tm\n"));
  NewCalculator();
  // The calculator worked out 2 * 3 on an earlier visit.
  for (const wchar_t* key : {L"2", L"*", L"3", L"="}) Calculator().Standard(key, KEY_RADIX_DEC);
  RestartConverterEvaluator(Calculator(), CString(), Use(kUs));  // the page is entered
  CONVERTER_PAIR pair{L"250", L"0.25", L"m", L"km"};
  ProcessConverterKey(Calculator(), pair, L"=", engine, Use(kUs));
  EXPECT_EQ(pair.activeNumber, CString(L"250"));
  EXPECT_EQ(pair.otherNumber, CString(L"0.25"));
}

TEST_F(ConverterNumbersTest, ATapContinuesFromTheTappedFieldsNumber) {
  CUnitConvert engine;
  engine.Load(Write("units.dat", "\tmeter\tm\t!\n\tkilometer\tkm\t1000\t0\tm\n"));
  struct Case {
    const char* what;
    std::wstring mode;
    const wchar_t* shown;
    const wchar_t* active;  // after the keys "+", "1", "="
  };
  const Case cases[] = {
      {"US marks taken out", kUs, L"1,234.5", L"1,235.5"},
      {"European marks taken out", kEu, L"1.234,5", L"1.235,5"},
      {"a tap on the active field clears, and + goes on from the amount shown", kUs, L"", L"8"},
  };
  for (const Case& c : cases) {
    NewCalculator();
    CONVERTER_PAIR pair{L"0", L"0", L"m", L"km"};
    ProcessConverterKey(Calculator(), pair, L"7", engine, Use(c.mode));  // something pending to clear
    ProcessConverterKey(Calculator(), pair, L"*", engine, Use(c.mode));
    RestartConverterEvaluator(Calculator(), Marks(c.shown), Use(c.mode));
    for (const wchar_t* key : {L"+", L"1", L"="}) ProcessConverterKey(Calculator(), pair, key, engine, Use(c.mode));
    EXPECT_EQ(pair.activeNumber, Marks(c.active)) << c.what;
  }
}

// Backspace takes back the last character the active field shows, whatever put it there, and
// the keys after it go on from what is left; digits typed after a tap go on from the number
// tapped, after its point too.
TEST_F(ConverterNumbersTest, BackspaceAndTheKeysAfterItGoOnFromTheNumberShown) {
  CUnitConvert engine;
  engine.Load(Write("units.dat", "\tmeter\tm\t!\n\tkilometer\tkm\t1000\t0\tm\n"));
  struct Case {
    const char* what;
    std::wstring mode;
    const wchar_t* shown;  // the active field's number when the keys begin, continued from as after a tap
    std::vector<const wchar_t*> keys;
    const wchar_t* active;
    const wchar_t* other;
  };
  const Case cases[] = {
      {"the last digit typed", kUs, L"0", {L"1", L"2", L"\b"}, L"1", L"1,000"},
      {"digits go on after it", kUs, L"0", {L"1", L"2", L"\b", L"5"}, L"15", L"15,000"},
      {"a fraction digit, then the point", kUs, L"0", {L"5", L"..", L"2", L"\b"}, L"5.", L"5,000"},
      {"the point itself", kUs, L"0", {L"5", L"..", L"\b", L"3"}, L"53", L"53,000"},
      {"the only digit leaves 0", kUs, L"0", {L"7", L"\b"}, L"0", L"0"},
      {"an operation waiting for the number stays", kUs, L"0", {L"2", L"+", L"3", L"4", L"\b", L"="}, L"5",
       L"5,000"},
      {"right after an operator nothing changes", kUs, L"0", {L"2", L"+", L"\b", L"3", L"="}, L"5", L"5,000"},
      {"European marks", kEu, L"0", {L"1", L"2", L"3", L"4", L"..", L"5", L"\b"}, L"1.234,", L"1.234.000"},
      {"a full amount takes it", kUs, L"0",
       {L"1", L"2", L"3", L"4", L"5", L"6", L"7", L"..", L"5", L"0", L"0", L"0", L"0", L"0", L"0", L"0", L"0", L"0",
        L"9", L"\b"},
       L"1,234,567.500000000", L"1,234,567,500"},
      {"a result in powers of ten goes whole", kUs, L"0",
       {L"9", L"9", L"9", L"9", L"9", L"9", L"9", L"9", L"*", L"9", L"9", L"9", L"9", L"9", L"9", L"9", L"9", L"=",
        L"\b"},
       L"0", L"0"},
      {"a whole result loses its last digit", kUs, L"0", {L"9", L"9", L"9", L"9", L"9", L"9", L"*", L"9", L"9", L"9",
       L"9", L"9", L"9", L"=", L"\b"}, L"99,999,800,000", L"9.99998000e+013"},
      {"a number tapped", kUs, L"1,234.5", {L"\b", L"6"}, L"1,234.6", L"1,234,600"},
      {"a fraction tapped goes on after its point", kUs, L"0.15", {L"3"}, L"0.153", L"153"},
      {"an empty field stays empty", kUs, L"", {L"\b"}, L"", L""},
  };
  for (const Case& c : cases) {
    NewCalculator();
    CONVERTER_PAIR pair{Marks(c.shown), L"", L"kilometer", L"m"};
    RestartConverterEvaluator(Calculator(), Marks(c.shown), Use(c.mode));
    for (const wchar_t* key : c.keys) ProcessConverterKey(Calculator(), pair, key, engine, Use(c.mode));
    EXPECT_EQ(pair.activeNumber, Marks(c.active)) << c.what;
    EXPECT_EQ(pair.otherNumber, Marks(c.other)) << c.what;
  }
}

// The memory recall key puts the amount of the memory register in place of the amount being
// typed: as the operand an operation waits for, or as a new amount; digits go on from it.
TEST_F(ConverterNumbersTest, RecallPutsTheMemorysAmountInPlaceOfTheAmountBeingTyped) {
  CUnitConvert engine;
  engine.Load(Write("units.dat", "\tmeter\tm\t!\n\tkilometer\tkm\t1000\t0\tm\n"));
  struct Case {
    const char* what;
    std::wstring mode;
    std::optional<double> memory;
    const wchar_t* keys;  // "R" the recall, "." the point
    const wchar_t* active;
    const wchar_t* other;
  };
  const Case cases[] = {
      {"into a new amount", kUs, 1234.5, L"R", L"1,234.5", L"1,234,500"},
      {"in place of the amount being typed", kUs, 12, L"77R", L"12", L"12,000"},
      {"as the operand an operation waits for", kUs, 12, L"5+R=", L"17", L"17,000"},
      {"in place of the operand being typed", kUs, 12, L"5+3R=", L"17", L"17,000"},
      {"after a result, a new amount that goes on", kUs, 12, L"2*3=R*2=", L"24", L"24,000"},
      {"digits typed next go on from it", kUs, 12, L"R3.5", L"123.5", L"123,500"},
      {"after an error", kUs, 12, L"1/0=R+1=", L"13", L"13,000"},
      {"a small amount in powers of ten", kUs, 1.5e-9, L"R", L"1.5000000000E-009", L"0.0000015"},
      {"and a large one", kUs, 2.5e20, L"R/1000=", L"2.5000000000E+017", L"2.50000000e+020"},
      {"every digit a double holds", kUs, 1.0 / 3, L"R", L"0.3333333333333333", L"333.33333333"},
      {"under European marks", kEu, 1234.5, L"R", L"1.234,5", L"1.234.500"},
      {"an empty register changes nothing", kUs, std::nullopt, L"12R", L"12", L"12,000"},
  };
  for (const Case& c : cases) {
    NewCalculator();
    RestartConverterEvaluator(Calculator(), CString(), Use(c.mode));
    CONVERTER_PAIR pair{L"0", L"0", L"kilometer", L"m"};
    Play(pair, c.keys, engine, c.mode, c.memory);
    EXPECT_EQ(pair.activeNumber, Marks(c.active)) << c.what;
    EXPECT_EQ(pair.otherNumber, Marks(c.other)) << c.what;
  }
}

// A negative amount goes on with a point and digits as a positive one does, whichever road left it
// in the field - Backspace, the recall key, a tap - and the sums after it work on the amount
// the field shows.
TEST_F(ConverterNumbersTest, ANegativeAmountGoesOnAfterItsPointAsShown) {
  CUnitConvert engine;
  engine.Load(Write("units.dat", "\tmeter\tm\t!\n\tkilometer\tkm\t1000\t0\tm\n"));
  struct Case {
    const char* what;
    std::wstring mode;
    const wchar_t* tapped;  // the field's number when the keys begin, continued from as after a tap
    std::optional<double> memory;
    const wchar_t* keys;    // "." the point, "b" Backspace, "R" the recall
    const wchar_t* active;
    const wchar_t* other;
  };
  const Case cases[] = {
      {"Backspace leaves -5, then .3", kUs, L"0", std::nullopt, L"2-57=b.3", L"-5.3", L"-5,300"},
      {"and +1 adds to -5.3", kUs, L"0", std::nullopt, L"2-57=b.3+1=", L"-4.3", L"-4,300"},
      {"the recall of a stored -5, then .3 +1", kUs, L"0", -5, L"R.3+1=", L"-4.3", L"-4,300"},
      {"a tap on a field showing -5, then .3 +1", kUs, L"-5", std::nullopt, L".3+1=", L"-4.3", L"-4,300"},
      {"a tap on -5.3 goes on after its point", kUs, L"-5.3", std::nullopt, L"7", L"-5.37", L"-5,370"},
      {"and adds to what it shows", kUs, L"-5.3", std::nullopt, L"7+1=", L"-4.37", L"-4,370"},
      {"European marks", kEu, L"-1.234", std::nullopt, L".5+1=", L"-1.233,5", L"-1.233.500"},
      {"a negative fraction below one", kUs, L"-0.25", std::nullopt, L"5*2=", L"-0.51", L"-510"},
      {"Backspace down to -0, then a digit", kUs, L"-0.3", std::nullopt, L"bb5", L"-5", L"-5,000"},
      {"and a sum after it", kUs, L"-0.3", std::nullopt, L"bb5+1=", L"-4", L"-4,000"},
      {"a recalled -0.5 goes on after its point", kUs, L"0", -0.5, L"R5+1=", L"0.45", L"450"},
  };
  for (const Case& c : cases) {
    NewCalculator();
    CONVERTER_PAIR pair{Marks(c.tapped), L"", L"kilometer", L"m"};
    RestartConverterEvaluator(Calculator(), Marks(c.tapped), Use(c.mode));
    Play(pair, c.keys, engine, c.mode, c.memory);
    EXPECT_EQ(pair.activeNumber, Marks(c.active)) << c.what;
    EXPECT_EQ(pair.otherNumber, Marks(c.other)) << c.what;
  }
}

TEST_F(ConverterNumbersTest, CurrencyStatusAndDefaultNumber) {
  EXPECT_EQ(CurrencyStatusText("#Date: 2026-12-14 (rates)\n"), CString(L"2026-12-14 (rates)"));
  EXPECT_EQ(CurrencyStatusText("#Date:Dec 1\r\n"), CString(L"c 1"));  // a set of characters, not a prefix
  EXPECT_EQ(CurrencyStatusText(""), CString(L""));
  EXPECT_EQ(CurrencyDefaultNumber(1.25), CString(L"0.8"));
  EXPECT_EQ(CurrencyDefaultNumber(3), CString(L"0.33333333"));
  EXPECT_EQ(CurrencyDefaultNumber(0.5), CString(L"2"));
  EXPECT_EQ(CurrencyDefaultNumber(0), CString(L""));
}

TEST_F(ConverterNumbersTest, ConstantValuesForTheDisplay) {
  struct Case {
    const char* what;
    std::wstring mode;
    const wchar_t* label;  // ',' stands for the comma glyph
    const wchar_t* expected;
  };
  const Case cases[] = {
      {"exponent becomes exp and the unit goes", kUs, L"6.67430e-11 m^3 kg^-1 s^-2", L"6.67430exp-11"},
      {"plain number with a unit", kUs, L"299792458 m s^-1", L"299792458"},
      {"a plus sign of the exponent is dropped", kUs, L"1.5e+5", L"1.5exp5"},
      {"a leading e is left alone", kUs, L"e5 x", L"e5"},
      {"grouped US value", kUs, L"96,485.33212", L"96485.33212"},
      {"grouped European value", kEu, L"96.485,33212", L"96485.33212"},
      {"European label with a unit keeps its point", kEu, L"9.80665 m s^-2", L"9.80665"},
      {"European exponent with a unit", kEu, L"6.67430e-11 m^3", L"6.67430exp-11"},
      {"blank label", kUs, L"   ", L""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ConstantValueForDisplay(Marks(c.label), Use(c.mode)), CString(c.expected)) << c.what;
  }
}

}  // namespace
