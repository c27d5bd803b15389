// Integer routines of the bit operators and the integer special functions: conversions that wrap
// instead of overflowing, remainder, gcd, lcm, Fibonacci numbers, shifts and rotations.
#include <cmath>

#include "engine/scalar.h"

namespace {

constexpr double kTwoTo31 = 2147483648.0;
constexpr double kTwoTo63 = 9223372036854775808.0;
constexpr double kTwoTo64 = 18446744073709551616.0;

constexpr int kNotWhole = -53;
constexpr int kDivision = -5;

// |trunc(v)| modulo 2^64 with the sign applied afterwards in unsigned (modular) arithmetic: the
// two's-complement pattern of trunc(v), exact for every finite double.
std::uint64_t WrapToUint64(double v) {
  if (!std::isfinite(v)) return 0;
  const double t = std::trunc(v);
  const double magnitude = std::fmod(std::fabs(t), kTwoTo64);  // exact, below 2^64
  const std::uint64_t bits = static_cast<std::uint64_t>(magnitude);
  return t < 0 ? std::uint64_t{0} - bits : bits;
}

bool CheckWhole64(double a, double b) {
  if (IsWholeInt64(a) && IsWholeInt64(b)) return true;
  g_ErrorCode = kNotWhole;
  return false;
}

std::uint64_t MaskedWord(double x) { return WrapToUint64(x) & WordMask(); }

// Rotation left by k bits (0 <= k < bits) within the word.
std::uint64_t RotateWordLeft(std::uint64_t x, int k) {
  const int bits = WordBits();
  if (k == 0) return x;
  return ((x << k) | (x >> (bits - k))) & WordMask();
}

// The rotation count n as a left rotation in 0 .. bits-1: n modulo the word size, rounded toward
// minus infinity, so that rotating left by -1 is rotating right by 1.
int LeftRotationOf(double n) {
  const std::int64_t bits = WordBits();
  const std::int64_t k = WrapToInt64(n) % bits;
  return static_cast<int>(k < 0 ? k + bits : k);
}

}  // namespace

std::uint32_t WrapToUint32(double v) { return static_cast<std::uint32_t>(WrapToUint64(v)); }
std::int32_t WrapToInt32(double v) { return static_cast<std::int32_t>(WrapToUint32(v)); }
std::int64_t WrapToInt64(double v) { return static_cast<std::int64_t>(WrapToUint64(v)); }

bool IsWholeInt32(double v) { return std::isfinite(v) && v == std::trunc(v) && v >= -kTwoTo31 && v < kTwoTo31; }
bool IsWholeInt64(double v) { return std::isfinite(v) && v == std::trunc(v) && v >= -kTwoTo63 && v < kTwoTo63; }

int WordBits() {
  if (g_WordSize == 8) return 8;
  if (g_WordSize == 16) return 16;
  return 32;
}

std::uint32_t WordMask() {
  if (g_WordSize == 8) return 0xFFu;
  if (g_WordSize == 16) return 0xFFFFu;
  return 0xFFFFFFFFu;
}

std::int64_t IntegerRemainder(std::int64_t a, std::int64_t b) {
  if (b == 0) {
    g_ErrorCode = kDivision;
    return 0;
  }
  if (b == -1) return 0;  // the one quotient that overflows; its remainder is 0
  return a % b;
}

double ModuloChecked(double a, double b) {
  if (!IsWholeInt32(a) || !IsWholeInt32(b)) {
    g_ErrorCode = kNotWhole;
    return 0.0;
  }
  // The remainder of the truncating division keeps the sign of the dividend, so that (-7) mod 3
  // is -1, the same value as -7 mod 3 (the mod of 7, negated, as the minus binds looser).
  const std::int64_t x = static_cast<std::int64_t>(a);
  const std::int64_t y = static_cast<std::int64_t>(b);
  return static_cast<double>(IntegerRemainder(x, y));
}

std::uint32_t Gcd(std::uint32_t a, std::uint32_t b) {
  // Euclid's remainder steps give what repeated subtraction gives, without billions of steps
  // for gcd(1, 4294967295).
  if (a == 0) return b;
  while (b != 0) {
    const std::uint32_t r = a % b;
    a = b;
    b = r;
  }
  return a;
}

double Lcm(std::int32_t a, std::int32_t b) {
  double g;
  if (a == 0) {
    g = b;
  } else if (b == 0 || a == b) {
    g = a;
  } else {
    g = Gcd(static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(b));
  }
  return static_cast<double>(a) * static_cast<double>(b) / g;
}

double Fibonacci(double n) {
  if (n == 0) return 0.0;
  double previous = 1.0;
  double current = 1.0;
  // Once a term overflows every later one is infinite too, so the loop may stop there.
  for (double index = 3; index <= n && !std::isinf(current); index += 1) {
    const double next = previous + current;
    previous = current;
    current = next;
  }
  return current;
}

double FibonacciChecked(double n) {
  if (!IsWholeInt32(n) || n < 0) {
    g_ErrorCode = kNotWhole;
    return 0.0;
  }
  if (n >= 1477) {
    g_ErrorCode = OUT_OF_RANGE_ERROR;
    return 0.0;
  }
  return Fibonacci(n);
}

std::uint32_t RotateRightOnce(std::uint32_t x) {
  return static_cast<std::uint32_t>(RotateWordLeft(x & WordMask(), WordBits() - 1));
}

std::uint32_t RotateLeftOnce(std::uint32_t x) { return static_cast<std::uint32_t>(RotateWordLeft(x & WordMask(), 1)); }

double RotateLeft(double x, double n) {
  if (!CheckWhole64(x, n)) return 0.0;
  return static_cast<double>(RotateWordLeft(MaskedWord(x), LeftRotationOf(n)));
}

double RotateRight(double x, double n) {
  if (!CheckWhole64(x, n)) return 0.0;
  const int left = LeftRotationOf(n);
  return static_cast<double>(RotateWordLeft(MaskedWord(x), left == 0 ? 0 : WordBits() - left));
}

double ShiftLeft(double x, double n) {
  if (!CheckWhole64(x, n)) return 0.0;
  const unsigned c = static_cast<unsigned>(WrapToUint64(n) & 0xFFu);
  if (c >= 32) return 0.0;
  return static_cast<double>((MaskedWord(x) << c) & WordMask());
}

double ShiftRight(double x, double n) {
  if (!CheckWhole64(x, n)) return 0.0;
  const unsigned c = static_cast<unsigned>(WrapToUint64(n) & 0xFFu);
  if (c >= 32) return 0.0;
  return static_cast<double>(MaskedWord(x) >> c);
}
