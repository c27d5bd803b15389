// The integer routines: wrapping conversions, remainder, gcd, lcm, Fibonacci numbers and the
// one-bit rotations.
#include <cstdint>

#include "tests/engine/scalar_test_support.h"

namespace {

using namespace scalar_test;

TEST(ScalarInteger, ConversionsWrapAsTwosComplement) {
  EXPECT_EQ(WrapToUint32(-1.0), 0xFFFFFFFFu);
  EXPECT_EQ(WrapToInt32(2147483648.0), INT32_MIN);
  EXPECT_EQ(WrapToInt32(4294967295.0), -1);
  EXPECT_EQ(WrapToUint32(1e20), 1661992960u);  // 10^20 mod 2^32
  EXPECT_EQ(WrapToInt32(-2.7), -2);             // truncation toward zero
  EXPECT_EQ(WrapToInt64(-9223372036854775808.0), INT64_MIN);
  // 2^63 lies one past INT64_MAX and wraps to INT64_MIN.
  EXPECT_EQ(WrapToInt64(9223372036854775808.0), INT64_MIN);
  EXPECT_EQ(WrapToUint32(kNaN), 0u);
  EXPECT_EQ(WrapToUint32(kInf), 0u);
  EXPECT_TRUE(IsWholeInt32(-2147483648.0));
  EXPECT_FALSE(IsWholeInt32(2147483648.0));
  EXPECT_FALSE(IsWholeInt32(0.5));
  EXPECT_FALSE(IsWholeInt32(kNaN));
  EXPECT_TRUE(IsWholeInt64(1e18));
  EXPECT_FALSE(IsWholeInt64(1e19));
}

// IntegerRemainder reports division by 0 as error -5 with result 0, but INT64_MIN by -1 gives 0
// with no error.
TEST(ScalarInteger, RemainderGcdLcm) {
  ClearCalcError();
  EXPECT_EQ(IntegerRemainder(-7, 3), -1);  // truncating division
  EXPECT_EQ(IntegerRemainder(INT64_MIN, -1), 0);
  EXPECT_EQ(g_ErrorCode, 0);
  EXPECT_EQ(IntegerRemainder(7, 0), 0);
  EXPECT_EQ(g_ErrorCode, -5);
  ClearCalcError();
  // ModuloChecked refuses a fractional operand with -53 and returns 0.
  EXPECT_EQ(ModuloChecked(-7, -3), -1.0);  // the sign of the dividend
  EXPECT_EQ(ModuloChecked(0.5, 3), 0.0);
  EXPECT_EQ(g_ErrorCode, -53);

  EXPECT_EQ(Gcd(0, 5), 5u);
  EXPECT_EQ(Gcd(7, 0), 7u);
  EXPECT_EQ(Gcd(12, 18), 6u);
  EXPECT_EQ(Gcd(1, 4294967295u), 1u);  // at once, not by four billion subtractions
  EXPECT_EQ(Lcm(4, 6), 12.0);
  EXPECT_EQ(Lcm(0, 5), 0.0);
  // The least common multiple is the product divided by the gcd: 25 / 5.
  EXPECT_EQ(Lcm(5, 5), 25.0 / 5);
  EXPECT_TRUE(std::isnan(Lcm(0, 0)));
}

TEST(ScalarInteger, Fibonacci) {
  ClearCalcError();
  const struct {
    double n;
    double expected;
  } cases[] = {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {10, 55}, {78, 8944394323791464.0}};
  for (const auto& c : cases) EXPECT_EQ(FibonacciChecked(c.n), c.expected) << c.n;
  // F(1476) is the last Fibonacci number below the largest double; F(1477) overflows and sets -7.
  EXPECT_NEAR(FibonacciChecked(1476), 1.306989223763399318e308, 1e294);  // mpmath
  EXPECT_EQ(g_ErrorCode, 0);
  EXPECT_EQ(FibonacciChecked(1477), 0.0);
  EXPECT_EQ(g_ErrorCode, -7);
  // Negative, fractional and too large indices are each refused with -53.
  for (const double bad : {-1.0, 2.5, 1e10}) {
    ClearCalcError();
    FibonacciChecked(bad);
    EXPECT_EQ(g_ErrorCode, -53) << bad;
  }
  EXPECT_TRUE(std::isinf(Fibonacci(1e300)));  // stops at the overflow instead of counting on
}

// In an 8-bit word 0x81 rotated left moves its top bit to bit 0, giving 0x03, and rotated right
// moves bit 0 to the top, giving 0xC0.
TEST(ScalarInteger, OneBitRotationsWithinTheWord) {
  const struct {
    int word;
    std::uint32_t x, left, right;
  } cases[] = {
      {8, 0x81, 0x03, 0xC0},
      {8, 0x181, 0x03, 0xC0},  // masked to the word first
      {16, 0x8001, 0x0003, 0xC000},
      {32, 0x80000001u, 0x00000003u, 0xC0000000u},
  };
  for (const auto& c : cases) {
    g_WordSize = c.word;
    EXPECT_EQ(RotateLeftOnce(c.x), c.left) << c.word;
    EXPECT_EQ(RotateRightOnce(c.x), c.right) << c.word;
  }
  // g_WordSize is global, so the 8-bit word the case helpers default to is restored.
  g_WordSize = 8;
}

}  // namespace
