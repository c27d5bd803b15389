// Integer operators in 8-, 16- and 32-bit words: bit logic, complements, shifts, rotations,
// remainder and factorial, including values outside the word and counts beyond it.
#include "tests/engine/scalar_test_support.h"

namespace {

using namespace scalar_test;

// One row per expression with its value in each word size (radix 10 unless named).
struct WordCase {
  // Names the row in every failure message; the same name is reported for all three word sizes.
  const char* what;
  const wchar_t* text;
  // The base the text is read in: 10 for most rows, 16 for the hexadecimal ones.
  int radix;
  // The expected real result in an 8-, 16- and 32-bit word; 32-bit values above the int range are
  // written as doubles, e.g. 4294967287.0 for 2^32 - 9.
  double word8, word16, word32;
};

// Each row becomes three Value cases with a zero imaginary part in degree mode, so one text is
// checked against each word size and only the word changes between them.
void ExpectInEveryWord(std::initializer_list<WordCase> cases) {
  for (const WordCase& c : cases) {
    ExpectCases({Value(c.what, c.text, c.word8, 0, DEG, 8, c.radix), Value(c.what, c.text, c.word16, 0, DEG, 16, c.radix),
                 Value(c.what, c.text, c.word32, 0, DEG, 32, c.radix)});
  }
}

TEST(ScalarBits, LogicAndComplements) {
  // In the nand row, 12 and 10 is 8, complemented within the word as 255 - 8 = 247, 65535 - 8 =
  // 65527 and 2^32 - 9. By contrast, and, or and xor keep 1000 even in an 8-bit word. In radix 16,
  // FFFFFFFF reads as -1, so its cpl is 1 in every word.
  ExpectInEveryWord({
      {"and", L"12 and 10", 10, 8, 8, 8},
      {"or", L"12 or 10", 10, 14, 14, 14},
      {"xor", L"12 xor 10", 10, 6, 6, 6},
      {"and, or, xor are signed 32-bit and not reduced to the word", L"(-1) and 1000", 10, 1000, 1000, 1000},
      {"nand complements within the word", L"12 nand 10", 10, 247, 65527, 4294967287.0},
      {"nor complements within the word", L"12 nor 10", 10, 241, 65521, 4294967281.0},
      {"nand takes a 2^32 operand as its low 32 bits", L"4294967296 nand 1", 10, 255, 65535, 4294967295.0},
      {"two's complement", L"5 cpl", 10, 251, 65531, 4294967291.0},
      {"two's complement of a negative hexadecimal literal", L"FFFFFFFF cpl", 16, 1, 1, 1},
      {"hexadecimal operands", L"FF and 0F", 16, 15, 15, 15},
      {"hexadecimal literal of 2^32 - 1 is -1", L"FFFFFFFF and 1", 16, 1, 1, 1},
  });
  // Checks not through ApplyOperator, with 5 as its only operand; its complement is the word's
  // all-ones value less 5: 250, 65530, 4294967290.
  const struct {
    int word;
    double expected;
  } notCases[] = {{8, 250}, {16, 65530}, {32, 4294967290.0}};
  for (const auto& c : notCases) {
    const Applied r = ApplyOperator(L"not", {{5, 0}}, c.word);
    EXPECT_EQ(r.error, 0);
    EXPECT_EQ(r.top.re, c.expected) << "5 not in a word of " << c.word;
  }
  // The two ends in a 32-bit word: 0 complements to all ones, and -1 is taken as its all-ones
  // pattern, so it complements to 0.
  EXPECT_EQ(ApplyOperator(L"not", {{0, 0}}, 32).top.re, 4294967295.0);
  EXPECT_EQ(ApplyOperator(L"not", {{-1, 0}}, 32).top.re, 0.0);  // -1 is all ones, not a raw cast
  // A complex operand is refused with -54, the same code the complex rows in Errors expect.
  EXPECT_EQ(ApplyOperator(L"not", {{1, 1}}, 8).error, -54);
}

TEST(ScalarBits, ShiftsAndRotations) {
  // Rotation wraps only at the word's top bit: 129 in 8 bits is 10000001, which turns into
  // 00000011 = 3, while wider words just double it. A count of 1e15+3 leaves 3 modulo 8, 16 and
  // 32, so every word gives 8. (-1) shr 4 shifts the word's all-ones pattern: 255, 65535 and 2^32
  // - 1 become 15, 4095 and 268435455.
  ExpectInEveryWord({
      {"shift left out of the word", L"1 shl 8", 10, 0, 256, 256},
      {"shift left to the top bit", L"1 shl 31", 10, 0, 0, 2147483648.0},
      {"a shift by 32 or more gives 0", L"1 shl 32", 10, 0, 0, 0},
      {"logical shift right", L"255 shr 4", 10, 15, 15, 15},
      {"a negative number shifts as its word pattern", L"(-1) shr 4", 10, 15, 4095, 268435455},
      {"the sign bit of a hexadecimal literal", L"80000000 shr 1F", 16, 0, 0, 1},
      {"rotate left", L"129 rtl 1", 10, 3, 258, 258},
      {"rotate right", L"1 rtr 1", 10, 128, 32768, 2147483648.0},
      {"a rotation by the word size is none", L"1 rtl 8", 10, 1, 256, 256},
      {"a huge count rotates by its remainder, at once", L"1 rtl (1e15+3)", 10, 8, 8, 8},
      {"a negative count rotates the other way", L"1 rtl (-1)", 10, 128, 32768, 2147483648.0},
      {"and to the right", L"1 rtr (-1)", 10, 2, 2, 2},
      {"the rotated value is masked to the word first", L"257 rtl 1", 10, 2, 514, 514},
  });
}

TEST(ScalarBits, RemainderAndFactorial) {
  // For instance, 992443 = 31 x 32014 + 9, so (-992443) mod (-31) is -9 and takes the dividend's
  // sign. 170! is about 7.26e306, still below the largest double; 171! is refused in Errors.
  ExpectCases({
      // The remainder keeps the sign of the dividend (C's fmod, Python's math.fmod); the divisor's
      // sign does not count.
      Value("7 mod 3", L"7 mod 3", 1),
      Value("a negative dividend", L"(-7) mod 3", -1),
      Value("a negative divisor", L"7 mod (-3)", 1),
      Value("both negative", L"(-7) mod (-3)", -1),
      Value("a larger pair", L"(-992443) mod (-31)", -9),
      Value("mod binds tighter than a leading minus", L"-7 mod 3", -1),
      Value("the most negative 32-bit number", L"(-2147483648) mod 3", -2),
      Value("by -1", L"(-2147483648) mod (-1)", 0),
      Value("the largest by the most negative", L"2147483647 mod (-2147483648)", 2147483647),
      Value("a multiple", L"(-6) mod 3", 0),
      Value("5!", L"5!", 120),
      Value("0!", L"0!", 1),
      Near("170! is the largest", L"170!", 7.2574156153079989674e306, 0),
      Value("a factorial after a minus", L"-3!", -6),
  });
}

TEST(ScalarBits, Errors) {
  // Every error row is run in all three word sizes, so range tests do not depend on the word: 2^31
  // is refused by and even in 8 bits. The codes are -53 for fractions and out-of-range integers,
  // -54 for complex operands, -5 for mod by zero and -7 for factorials that overflow or are
  // negative.
  for (const int word : {8, 16, 32}) {
    ExpectCases({
        Error("a fraction in and", L"2.5 and 1", -53, DEG, word),
        Error("a complex operand in and", L"(1+i) and 1", -54, DEG, word),
        Error("2^31 is beyond the signed 32-bit range", L"2147483648 and 1", -53, DEG, word),
        Error("nor tests the 32-bit range", L"4294967296 nor 1", -53, DEG, word),
        Error("nand tests the 64-bit range", L"1e20 nand 1", -53, DEG, word),
        Error("a fraction in a shift", L"1.5 shl 1", -53, DEG, word),
        Error("a fractional rotation count", L"1 rtl 0.5", -53, DEG, word),
        Error("a count beyond 64 bits", L"1 rtr 1e19", -53, DEG, word),
        Error("a complex shift", L"i shr 1", -54, DEG, word),
        Error("a complex cpl", L"i cpl", -54, DEG, word),
        Error("mod by zero", L"7 mod 0", -5, DEG, word),
        Error("a fraction in mod", L"7.5 mod 2", -53, DEG, word),
        Error("a complex mod", L"(1+i) mod 2", -54, DEG, word),
        Error("2.5!", L"2.5!", -53, DEG, word),
        Error("171!", L"171!", -7, DEG, word),
        Error("a negative factorial", L"(-1)!", -7, DEG, word),
        Error("a factorial too large for 32 bits", L"1e10!", -53, DEG, word),
        Error("a complex factorial", L"(1+i)!", -54, DEG, word),
    });
  }
}

}  // namespace
