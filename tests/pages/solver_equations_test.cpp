// The equation solver's computations, against roots worked out by hand and with exact fractions.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/engine.h"
#include "pages/math/solver_equations.h"

namespace {

TEST(SolverCoefficientText, NormalisesWhatTheFieldHolds) {
  struct Case {
    const char* name;
    const wchar_t* text;
    const wchar_t* expect;
  };
  // An empty field reads as 1 and a lone minus as -1. Text with a point but no digit, or with a
  // minus anywhere but first, reads 0.
  const Case cases[] = {
      {"empty reads one", L"", L"1"},
      {"lone minus reads minus one", L"-", L"-1"},
      {"lone point has no digit", L".", L"0"},
      {"minus point has no digit", L"-.", L"0"},
      {"leading point gets a zero", L".5", L"0.5"},
      {"minus point gets a zero after the minus", L"-.5", L"-0.5"},
      {"minus after the start reads zero", L"5-", L"0"},
      {"two minus signs read zero", L"--5", L"0"},
      {"plain number unchanged", L"12.25", L"12.25"},
      {"negative number unchanged", L"-3", L"-3"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NormalizeCoefficientText(c.text), CString(c.expect)) << c.name;
  }
}

// Perfect squares (x - r)^2 with decimal roots, typed as their decimal coefficients 1, -2r, r^2:
// the double root shows twice, never "NaN" and never split in the fifth decimal. The texts are
// made from integers, so the expected root is known without the code under test.
TEST(SolverQuadratic, PerfectSquaresWithDecimalRootsHaveADoubleRoot) {
  struct Case {
    const char* shows;
    const wchar_t *a, *b, *c;
    const wchar_t* root;
  };
  const Case cases[] = {
      {"(x - 0.7)^2 (was NaN twice)", L"1", L"-1.4", L"0.49", L"0.70000"},
      {"(x - 1408.92)^2 (was split)", L"1", L"-2817.84", L"1985055.5664", L"1408.92000"},
      {"(x - 291.47)^2 (was split)", L"1", L"-582.94", L"84954.7609", L"291.47000"},
      {"scaled: 3 (x + 0.1)^2", L"3", L"0.6", L"0.03", L"-0.10000"},
  };
  for (const Case& c : cases) {
    const SOLVER_OUTCOME_STRUCT out = SolveQuadratic(c.a, c.b, c.c);
    EXPECT_EQ(out.results[0], CString(c.root)) << c.shows;
    EXPECT_EQ(out.results[1], CString(c.root)) << c.shows;
  }
  // Every root k / 10, k / 100 and k / 1000 for k from 1 to 999.
  for (const int places : {1, 2, 3}) {
    // scale is 10 to the power of places.
    const long scale = places == 1 ? 10 : places == 2 ? 100 : 1000;
    for (long k = 1; k < 1000; ++k) {
      CString b, c, root;
      // For example, places 2 and k 7 give b "-0.14", c "0.0049" with 2 * places decimals, and the
      // root "0.07000", since 7 * (100000 / 100) is 7000, padded to five digits.
      b.Format(L"-%ld.%0*ld", 2 * k / scale, places, 2 * k % scale);
      c.Format(L"%ld.%0*ld", k * k / (scale * scale), 2 * places, k * k % (scale * scale));
      // The root has five decimals because that is how every solver result is shown.
      root.Format(L"%ld.%0*ld", k / scale, 5, (k % scale) * (100000 / scale));
      const SOLVER_OUTCOME_STRUCT out = SolveQuadratic(L"1", b, c);
      ASSERT_EQ(out.results[0], root) << "b " << ::testing::PrintToString(b) << " c " << ::testing::PrintToString(c);
      ASSERT_EQ(out.results[1], root) << "b " << ::testing::PrintToString(b) << " c " << ::testing::PrintToString(c);
    }
  }
}

// Two roots the typed coefficients tell apart stay two, however close: (x - 1000)(x - r) for
// r = 1000 + k / 100000, texts made from integers.
TEST(SolverQuadratic, CloseRootsThatTheTextsTellApartStayDistinct) {
  // For k 150, b is "-2000.00150", c is "1000001.50" (1000 * 1000.0015) and the root is
  // "1000.00150".
  for (long k = 1; k <= 300; ++k) {
    CString b, c, root;
    b.Format(L"-2000.%05ld", k);
    c.Format(L"%ld.%02ld", 1000000 + k / 100, k % 100);  // 1000 r = 1000000 + k / 100
    root.Format(L"1000.%05ld", k);
    const SOLVER_OUTCOME_STRUCT out = SolveQuadratic(L"1", b, c);
    ASSERT_EQ(out.results[0], root) << "k " << k;
    // With a equal to 1, the first result, taken with +sqrt, is the larger root r, and the second
    // is 1000.
    ASSERT_EQ(out.results[1], CString(L"1000.00000")) << "k " << k;
  }
}

TEST(SolverQuadratic, RootsOfCoefficientsOfAnySize) {
  struct Case {
    const char* shows;
    double a, b, c;
    bool real;
    // The expected roots are compared within 1e-11 of their own size; for complex cases only the
    // real flag is checked.
    double plus, minus;  // worked out from the factored form
  };
  const Case cases[] = {
      {"b^2 would overflow: roots -1e-200 and -1e200", 1, 1e200, 1, true, -1e-200, -1e200},
      {"all tiny: x^2 + x + 1 is complex", 1e-200, 1e-200, 1e-200, false, 0, 0},
      {"terms of very different sizes: 1 - 4 is negative", 1e200, 1, 1e-200, false, 0, 0},
      {"the small root keeps its digits: 1e-8 and 1e8", 1, -(1e8 + 1e-8), 1, true, 1e8, 1e-8},
      {"distinct roots 1e-5 apart stay distinct", 1, -2.00001, 1.00001, true, 1.00001, 1},
  };
  for (const Case& c : cases) {
    const QUADRATIC_ROOTS_STRUCT roots = QuadraticRoots(c.a, c.b, c.c);
    EXPECT_EQ(roots.real, c.real) << c.shows;
    if (!c.real) continue;
    EXPECT_NEAR(roots.plus, c.plus, 1e-11 * std::fabs(c.plus)) << c.shows;
    EXPECT_NEAR(roots.minus, c.minus, 1e-11 * std::fabs(c.minus)) << c.shows;
  }
}

TEST(SolverQuadratic, RootsAndTheCasesWithoutThem) {
  struct Case {
    const char* name;
    const wchar_t *a, *b, *c;
    const wchar_t *x1, *x2;
  };
  // The first result is the root with +sqrt; roots by hand or from the formula in 30-digit decimals.
  const Case cases[] = {
      {"two integer roots", L"1", L"-3", L"2", L"2.00000", L"1.00000"},
      {"double root", L"1", L"2", L"1", L"-1.00000", L"-1.00000"},
      {"irrational roots round to five places", L"1", L"0", L"-2", L"1.41421", L"-1.41421"},
      {"fractional coefficients", L"0.5", L"-0.25", L"-0.125", L"0.80902", L"-0.30902"},
      {"third root digit rounds", L"3", L"5", L"-7", L"0.90672", L"-2.57338"},
      {"negative leading coefficient puts the + root second in size", L"-1", L"0", L"4", L"-2.00000", L"2.00000"},
      {"complex roots show NaN", L"1", L"0", L"1", L"NaN", L"NaN"},
      {"all coefficients one: complex", L"1", L"1", L"1", L"NaN", L"NaN"},
      {"a = 0 solves b x + c = 0", L"0", L"2", L"4", L"-2.00000", L""},
      {"a = 0, negative root", L"0", L"-4", L"1", L"0.25000", L""},
      {"a = b = 0 has no root", L"0", L"0", L"4", L"NaN", L"NaN"},
      {"roots 10000000 +- 0.125 that the texts tell apart (were one double root)", L"1", L"-20000000",
       L"99999999999999.984375", L"10000000.12500", L"9999999.87500"},
      {"(x - 1000)(x - 1000.00005) (were one double root)", L"1", L"-2000.00005", L"1000000.05", L"1000.00005",
       L"1000.00000"},
      {"a zero double root shows 0 (was -0.00000)", L"2", L"0", L"0", L"0.00000", L"0.00000"},
      {"a zero root of a linear equation shows 0 (was -0.00000)", L"0", L"2", L"0", L"0.00000", L""},
  };
  // Every case writes two results with no message. A linear equation leaves the second result
  // empty, and any case without a real root shows NaN in both.
  for (const Case& c : cases) {
    const SOLVER_OUTCOME_STRUCT out = SolveQuadratic(c.a, c.b, c.c);
    EXPECT_TRUE(out.writeResults) << c.name;
    EXPECT_EQ(out.resultCount, 2) << c.name;
    EXPECT_EQ(out.results[0], CString(c.x1)) << c.name;
    EXPECT_EQ(out.results[1], CString(c.x2)) << c.name;
    EXPECT_TRUE(out.message.IsEmpty()) << c.name;
    // The solver must leave the engine's error state at 0, so that later calculations do not see a
    // stale error.
    EXPECT_EQ(GetCalcError(), 0) << c.name << ": the solver leaves no error behind";
  }
}

// A coefficient that does not parse keeps the fields as they were and gives a message; that
// message is not the one for division.
TEST(SolverQuadratic, AnEngineErrorOtherThanDivisionKeepsTheResultsAndSaysWhy) {
  // Two decimal points in one number do not parse.
  const SOLVER_OUTCOME_STRUCT out = SolveQuadratic(L"1..2", L"1", L"1");
  EXPECT_FALSE(out.writeResults);
  EXPECT_FALSE(out.message.IsEmpty());
  EXPECT_NE(out.message.CompareNoCase(L"Division error"), 0);
}

// The coefficients are given by rows: for n 2, {3, 1, 1, 2} with {1, 0} means 3x + y = 1 and x +
// 2y = 0, which gives x = 0.4 and y = -0.2.
TEST(SolverLinear, SolvesTwoAndThreeUnknowns) {
  struct Case {
    const char* name;
    int n;
    double a[9];
    double r[3];
    const wchar_t* expect[3];
  };
  // Solutions by Gauss-Jordan elimination in exact fractions.
  const Case cases[] = {
      {"x + y = 3, x - y = 1", 2, {1, 1, 1, -1}, {3, 1}, {L"2.00000", L"1.00000"}},
      {"fractions: 2/5 and -1/5", 2, {3, 1, 1, 2}, {1, 0}, {L"0.40000", L"-0.20000"}},
      {"decimal coefficients: -22/25 and -24/25", 2, {0.5, -1.5, 2, 0.25}, {1, -2}, {L"-0.88000", L"-0.96000"}},
      {"dependent rows have no unique solution", 2, {1, 2, 2, 4}, {3, 6}, {L"NaN", L"NaN"}},
      {"all zero", 2, {0, 0, 0, 0}, {0, 0}, {L"NaN", L"NaN"}},
      {"three unknowns 2, 3, -1", 3, {2, 1, -1, -3, -1, 2, -2, 1, 2}, {8, -11, -3}, {L"2.00000", L"3.00000", L"-1.00000"}},
      {"Vandermonde rows 3, -3, 1", 3, {1, 1, 1, 1, 2, 3, 1, 4, 9}, {1, 0, 0}, {L"3.00000", L"-3.00000", L"1.00000"}},
      {"singular three by three", 3, {1, 2, 3, 2, 4, 6, 1, 1, 1}, {1, 2, 3}, {L"NaN", L"NaN", L"NaN"}},
      {"singular to rounding (was 0, 0, 0.00391)",
       3,
       {100, 200, 300, 400, 500, 600, 700, 800, 900},
       {1, 2, 3},
       {L"NaN", L"NaN", L"NaN"}},
      {"rows that are decimal multiples (was 0, -0.25)", 2, {-9239.6, 2206.1, -27718.8, 6618.3}, {-830, -2490},
       {L"NaN", L"NaN"}},
      {"millionths: 1 and 1 (was NaN)", 2, {0.000002, 0.000001, 0.000001, 0.000002}, {0.000003, 0.000003},
       {L"1.00000", L"1.00000"}},
  };
  for (const Case& c : cases) {
    // Each system has as many results as unknowns. A system without a unique solution shows NaN
    // for every unknown, and the engine's error state stays clear either way.
    const SOLVER_OUTCOME_STRUCT out = SolveLinearSystem(c.n, c.a, c.r);
    EXPECT_TRUE(out.writeResults) << c.name;
    ASSERT_EQ(out.resultCount, c.n) << c.name;
    for (int k = 0; k < c.n; ++k) EXPECT_EQ(out.results[k], CString(c.expect[k])) << c.name << " unknown " << k;
    EXPECT_EQ(GetCalcError(), 0) << c.name;
  }
}

TEST(SolverResultText, FiveDecimalsAndNaNForNoNumber) {
  // The result is rounded to five decimals: in 1234.567891 the sixth digit, 1, rounds down.
  // Infinity is shown as NaN, like NaN itself.
  EXPECT_EQ(FormatSolverResult(1234.567891), CString(L"1234.56789"));
  EXPECT_EQ(FormatSolverResult(std::numeric_limits<double>::quiet_NaN()), CString(L"NaN"));
  EXPECT_EQ(FormatSolverResult(std::numeric_limits<double>::infinity()), CString(L"NaN"));
}

}  // namespace
