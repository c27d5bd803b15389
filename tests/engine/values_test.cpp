/*
 * Tests the engine's value globals: the error code and its message table, case-insensitive
 * variable lookup, and how variable slots and value records hold storage. The fixture clears the
 * error code before each test and every slot after it, so no test sees another's variables. The
 * matrix cases rely on setting or clearing a slot releasing its block.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/engine.h"

namespace {

// Read during static initialisation, before any test can clear it.
const int kErrorCodeAtStart = g_ErrorCode;

class ValuesTest : public ::testing::Test {
 protected:
  void SetUp() override { ClearCalcError(); }
  void TearDown() override {
    for (int slot = 0; slot < VARIABLE_COUNT; ++slot) ClearVariable(slot);
  }
};

TEST_F(ValuesTest, ErrorCodeStartsSetSoNothingEvaluatesBeforeAClear) {
  // Uses the value captured before SetUp ran, because by this point the fixture has already reset
  // g_ErrorCode to 0.
  EXPECT_EQ(kErrorCodeAtStart, -1);
  g_ErrorCode = -5;
  EXPECT_EQ(GetCalcError(), -5);
  ClearCalcError();
  EXPECT_EQ(GetCalcError(), 0);
}

TEST_F(ValuesTest, ErrorMessagesAreIndexedByCodePlus55) {
  const wchar_t* const expected[ERROR_MESSAGE_COUNT] = {
      L"Syntax error", L"Arccos error", L"Arcsin error", L"(Square) root error", L"Division error",
      L"Logarit error", L"Out of range error", L"Syntax error", L"Integration error",
      L"Matrix addition error", L"Invalid type error", L"Root not found", L"Arcsinh error",
      L"Arccosh error", L"Arctanh error", L"Arccoth error", L"Arctan error", L"Arccot error",
      L"Sin error", L"Cos error", L"Tan error", L"Cotan error", L"Sinh error", L"Cosh error",
      L"Tanh error", L"Cotanh error", L"Sec error", L"Csc error", L"Sech error", L"Csch error",
      L"ArcSec error", L"ArcCsc error", L"ArcSech error", L"ArcCsch error", L"LCM error",
      L"MOD error", L"Fibonacci index error", L"Matrix multiplication error",
      L"Matrix inversion error", L"Radix conversion error", L"Sumation(Product) step error",
      L"Non-symetric Matrix", L"Rank calculation error", L"Det evaluation error",
      L"Matrix transformation error", L"Matrix subtraction error", L"Eigenvector error",
      L"Linear independent error", L"No list available", L"Invalid parameters",
      L"Invalid parameters", L"Invalid macro", L"Invalid type error",
      L"Complex's not been supported", L"Infinite result"};
  for (int i = 0; i < ERROR_MESSAGE_COUNT; ++i) {
    // Codes run from -1 downward, and each is shifted by 55 into the table. For example, i = 0
    // gives code -1 and index 54, which must read "Syntax error".
    int code = -(i + 1);
    EXPECT_STREQ(g_ErrorMessages[code + 55], expected[i]) << "code " << code;
  }
}

TEST_F(ValuesTest, FindVariableIgnoresCase) {
  struct Case {
    const char* what;
    const wchar_t* name;
    int slot;
  };
  // Only whole names match, whatever their case: "VL" finds slot 13, but "VAA" finds nothing. Both
  // the empty name and a null pointer give -1.
  const Case cases[] = {
      {"lower case", L"va", 2},          {"mixed case", L"Va", 2},
      {"upper case", L"VA", 2},          {"VW comes after VZ", L"VW", 27},
      {"last result", L"vvv", 0},        {"answer", L"VRE", 1},
      {"statistics list", L"list", 29},  {"the shown name of the answer", L"ans", -1},
      {"empty name", L"", -1},           {"no name", nullptr, -1},
      {"prefix of a name", L"VL", 13},   {"longer than a name", L"VAA", -1},
  };
  for (const auto& c : cases) EXPECT_EQ(FindVariable(c.name), c.slot) << c.what;
}

TEST_F(ValuesTest, FindVariableOfAnOverlongNameMatchesNothing) {
  // A long run of letters must not be cut down into a match. Trailing spaces after a real slot
  // name are not trimmed away either.
  std::wstring justFits(1023, L'A');
  std::wstring tooLong(5000, L'A');
  std::wstring slotThenPadding = L"VA" + std::wstring(2000, L' ');
  EXPECT_EQ(FindVariable(justFits.c_str()), -1);
  EXPECT_EQ(FindVariable(tooLong.c_str()), -1);
  EXPECT_EQ(FindVariable(slotThenPadding.c_str()), -1);
}

TEST_F(ValuesTest, SettingARealReleasesAMatrix) {
  const double elements[] = {1, 2, 3, 4, 5, 6};
  SetMatrixVariable(5, 2, 3, elements);
  ASSERT_EQ(g_Variables[5].type, VALUE_MATRIX);
  ASSERT_EQ(g_Variables[5].rows, 2);
  ASSERT_EQ(g_Variables[5].cols, 3);
  // The slot holds its own row-major copy, so row 1, column 2 is at index 1 * 3 + 2 = 5, which
  // holds 6.
  EXPECT_NE(g_Variables[5].data, elements);  // a copy, not the caller's block
  EXPECT_EQ(g_Variables[5].data[1 * 3 + 2], 6.0);

  SetRealVariable(5, 2.5);  // the sanitizer's leak check catches storage left behind
  EXPECT_EQ(g_Variables[5].type, VALUE_REAL);
  EXPECT_EQ(g_Variables[5].re, 2.5);
  EXPECT_EQ(g_Variables[5].im, 0.0);
  EXPECT_EQ(g_Variables[5].data, nullptr);
}

TEST_F(ValuesTest, ClearedSlotsAndRecordsReadAsRealZero) {
  const double elements[] = {7, 8};
  SetMatrixVariable(29, 2, 1, elements);
  ClearVariable(29);
  EXPECT_EQ(g_Variables[29].type, VALUE_REAL);
  EXPECT_EQ(g_Variables[29].re, 0.0);
  EXPECT_EQ(g_Variables[29].rows, 0);
  EXPECT_EQ(g_Variables[29].data, nullptr);

  // The fields follow the struct's order: type, re, im, rows, cols, data. A record with no data
  // block is still reset to a real with a zero imaginary part.
  CALC_VALUE_STRUCT record{VALUE_COMPLEX, 1.0, 2.0, 0, 0, nullptr};
  FreeCalcValue(&record);
  EXPECT_EQ(record.type, VALUE_REAL);
  EXPECT_EQ(record.im, 0.0);
}

}  // namespace
