// The engine against GNU MPFR and MPC. A sweep types a line into the engine's evaluation entry, as
// the calculator does with the line the user typed, and compares what comes back with the true
// value of the same doubles, worked out to far more digits than a double holds. Each case carries
// its own bound in units in the last place, written from the problem's condition: how far the
// value moves when its inputs move by a rounding, which no double routine can beat. Every miss is
// printed with the line that produced it.
//
// The tables of the engine's tests were written from a handful of inputs; a sweep from a fixed
// seed finds the digits lost between them.
#pragma once

#include <gtest/gtest.h>
#include <mpc.h>
#include <mpfr.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "engine/engine.h"

namespace mp_reference {

// Working precision of the true values: the 53 bits of the doubles typed, the 64 bits that an
// exponent up to 1e18 moves in front of the point of b x ln a, and a wide margin.
constexpr mpfr_prec_t kBits = 256;

// An MPFR number of kBits that frees itself; a double converts to it exactly.
class MpReal {
 public:
  MpReal() {
    mpfr_init2(value_, kBits);
    mpfr_set_zero(value_, 1);
  }
  MpReal(double x) {  // NOLINT: as exact as the double itself, so implicit
    mpfr_init2(value_, kBits);
    mpfr_set_d(value_, x, MPFR_RNDN);
  }
  MpReal(const MpReal& other) {
    mpfr_init2(value_, kBits);
    mpfr_set(value_, other.value_, MPFR_RNDN);
  }
  MpReal& operator=(const MpReal& other) {
    mpfr_set(value_, other.value_, MPFR_RNDN);
    return *this;
  }
  ~MpReal() { mpfr_clear(value_); }
  operator mpfr_ptr() { return value_; }
  mpfr_ptr get() { return value_; }
  mpfr_srcptr get() const { return value_; }
  long double Near() const { return mpfr_get_ld(value_, MPFR_RNDN); }
  double Double() const { return mpfr_get_d(value_, MPFR_RNDN); }

 private:
  mpfr_t value_;
};

inline MpReal Apply(int (*f)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t), const MpReal& a) {
  MpReal r;
  f(r.get(), a.get(), MPFR_RNDN);
  return r;
}
inline MpReal Apply(int (*f)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t), const MpReal& a, const MpReal& b) {
  MpReal r;
  f(r.get(), a.get(), b.get(), MPFR_RNDN);
  return r;
}
inline MpReal operator+(const MpReal& a, const MpReal& b) { return Apply(mpfr_add, a, b); }
inline MpReal operator-(const MpReal& a, const MpReal& b) { return Apply(mpfr_sub, a, b); }
inline MpReal operator*(const MpReal& a, const MpReal& b) { return Apply(mpfr_mul, a, b); }
inline MpReal operator/(const MpReal& a, const MpReal& b) { return Apply(mpfr_div, a, b); }
inline bool operator<(const MpReal& a, const MpReal& b) { return mpfr_less_p(a.get(), b.get()) != 0; }
inline bool operator>(const MpReal& a, const MpReal& b) { return mpfr_greater_p(a.get(), b.get()) != 0; }

// An MPC number of kBits in each part (or as many as asked) that frees itself.
class MpComplex {
 public:
  explicit MpComplex(mpfr_prec_t bits = kBits) { mpc_init2(value_, bits); }
  MpComplex(double re, double im, mpfr_prec_t bits = kBits) : MpComplex(bits) {
    mpc_set_d_d(value_, re, im, MPC_RNDNN);
  }
  ~MpComplex() { mpc_clear(value_); }
  MpComplex(const MpComplex&) = delete;
  MpComplex& operator=(const MpComplex&) = delete;
  operator mpc_ptr() { return value_; }

 private:
  mpc_t value_;
};

// A true value, rounded to a long double: 64 bits of digits, far beyond a double's 53, and an
// exponent range in which a value beyond the largest double, or below the smallest, keeps its size.
struct Truth {
  long double re;
  long double im;
};

inline Truth TruthOf(mpc_ptr z) {
  return {mpfr_get_ld(mpc_realref(z), MPFR_RNDN), mpfr_get_ld(mpc_imagref(z), MPFR_RNDN)};
}
inline Truth TruthOf(mpfr_ptr x) { return {mpfr_get_ld(x, MPFR_RNDN), 0.0L}; }

// |z| of an MPC number, as a long double.
inline long double MagnitudeOf(mpc_ptr z) {
  MpReal m;
  mpc_abs(m, z, MPFR_RNDN);
  return m.Near();
}

// ---- Lines typed into the engine -----------------------------------------------------------

// The text of a double in the engine's syntax that reads back as exactly that double: the
// shortest of 15 to 17 significant digits that does, "E" and a whole exponent for large numbers
// (a literal has no exponent sign), every digit written out for small ones, a negative number in
// parentheses so that it can stand anywhere.
inline std::wstring Typed(double x) {
  if (x == 0.0) return L"0";
  char text[64] = {};
  for (int digits = 15; digits <= 17; ++digits) {
    std::snprintf(text, sizeof text, "%.*e", digits - 1, std::fabs(x));
    if (std::strtod(text, nullptr) == std::fabs(x)) break;
  }
  char* e = std::strchr(text, 'e');
  const int exponent = std::atoi(e + 1);
  *e = '\0';
  std::string mantissa = text;  // d.ddd
  while (mantissa.back() == '0') mantissa.pop_back();
  if (mantissa.back() == '.') mantissa.pop_back();
  std::string number;
  if (exponent >= 0) {
    number = mantissa + (exponent > 0 ? "E" + std::to_string(exponent) : "");
  } else {
    std::string digits = mantissa;
    digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
    number = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  }
  const std::wstring wide(number.begin(), number.end());
  return x < 0.0 ? L"(-" + wide + L")" : wide;
}

// re + im i as the user types it: "(re+im*i)"; a real number alone when im is 0. im x i is
// exactly 0 + im i, and re plus that exactly re + im i.
inline std::wstring Typed(double re, double im) {
  if (im == 0.0) return Typed(re);
  std::wstring real = Typed(std::fabs(re));
  if (re < 0.0) real = L"-" + real;
  return L"(" + real + (im < 0.0 ? L"-" : L"+") + Typed(std::fabs(im)) + L"*i)";
}

// What the engine gives for a line: the value, or the error code it refused the line with.
struct Outcome {
  double re = 0.0;
  double im = 0.0;
  int error = 0;
};

// Evaluates a line through the engine's evaluation entry, in radians and decimal.
inline Outcome Evaluate(const std::wstring& line) {
  ClearCalcError();
  SetAngleMode(ANGLE_RAD);
  g_WordSize = 32;
  CALC_VALUE_STRUCT value{};
  EvaluateExpression(&value, line.c_str(), 0, 10);
  Outcome outcome{value.re, value.im, GetCalcError()};
  FreeCalcValue(&value);
  ClearCalcError();
  return outcome;
}

// ---- Distances and bounds ------------------------------------------------------------------

// The unit in the last place of a double of magnitude m (a long double may lie beyond the
// doubles' range; below the normal numbers the unit is that of the subnormal ones).
inline long double UnitOf(long double m) {
  if (!(m > 0.0L)) return std::ldexp(1.0L, -1074);
  return std::max(std::ldexp(1.0L, std::ilogb(m) - 52), std::ldexp(1.0L, -1074));
}

// How far a result lies from the truth, in units in the last place of the truth's magnitude: the
// distance in the complex plane, so that a part that is small beside the other is not held to
// digits the other part's rounding already covers.
inline double UlpsOff(double re, double im, Truth truth) {
  const long double magnitude = std::hypot(truth.re, truth.im);
  const long double distance = std::hypot(re - truth.re, im - truth.im);
  return static_cast<double>(distance / UnitOf(magnitude));
}
inline double UlpsOff(double got, long double truth) { return UlpsOff(got, 0.0, {truth, 0.0L}); }

// 2^1024 - 2^970: a value of this magnitude or more rounds to infinity.
constexpr long double kOverflow = 0x1.fffffffffffffcp+1023L;

// Whether the truth, moved by `boundUlps` units, could reach the overflow: there the engine may
// either refuse the line or give the largest values.
inline bool MayOverflow(Truth truth, double boundUlps) {
  const long double larger = std::max(std::fabs(truth.re), std::fabs(truth.im));
  return larger + boundUlps * UnitOf(larger) >= kOverflow;
}

// A part the calculator drops on purpose reads 0 beside the truth's tiny one: the evaluation
// entry sets the real part of a complex result below 1e-12 to 0, and a power or root drops a part
// below 1e-12 of the other as rounding residue.
inline Truth AsShown(Truth truth, const Outcome& got) {
  constexpr long double kDropped = 1.0000001e-12L;
  if (got.re == 0.0 && got.im != 0.0 && std::fabs(truth.re) < kDropped) truth.re = 0.0L;
  if (got.re == 0.0 && std::fabs(truth.re) < kDropped * std::fabs(truth.im)) truth.re = 0.0L;
  if (got.im == 0.0 && std::fabs(truth.im) < kDropped * std::fabs(truth.re)) truth.im = 0.0L;
  return truth;
}

// ---- Sweeps ----------------------------------------------------------------------------------

// A random source from a fixed seed whose draws are the same on every platform (the standard
// distributions are not).
class Draw {
 public:
  explicit Draw(std::uint64_t seed) : bits_(seed) {}
  // Uniform in [lo, hi).
  double Uniform(double lo, double hi) { return lo + (hi - lo) * (static_cast<double>(bits_() >> 11) * 0x1p-53); }
  // 10 to a uniform power in [lo, hi).
  double Decades(double lo, double hi) { return std::pow(10.0, Uniform(lo, hi)); }
  // e to a uniform power between ln lo and ln hi.
  double LogUniform(double lo, double hi) { return std::exp(Uniform(std::log(lo), std::log(hi))); }
  // A whole number in [0, n).
  int Below(int n) { return static_cast<int>(bits_() % static_cast<std::uint64_t>(n)); }
  bool Coin() { return (bits_() >> 63) != 0; }
  double Sign() { return Coin() ? -1.0 : 1.0; }
  // True with probability p.
  bool Chance(double p) { return Uniform(0, 1) < p; }
  double Signed(double x) { return Chance(0.5) ? -x : x; }
  template <typename T, std::size_t N>
  T Pick(const T (&choices)[N]) {
    return choices[bits_() % N];
  }

 private:
  std::mt19937_64 bits_;
};

// Checks lines against their truths and bounds; prints each miss with its line and the worst
// case, and fails the test once at the end with the number of misses.
class Sweep {
 public:
  explicit Sweep(const char* family) : family_(family) {}
  Sweep(const Sweep&) = delete;
  Sweep& operator=(const Sweep&) = delete;

  // The engine's value for `line` must lie within `boundUlps` of the truth; a line is refused only
  // where the truth, so moved, could overflow. A truth that does overflow must be refused.
  void Check(const std::wstring& line, Truth truth, double boundUlps) { Check(line, Evaluate(line), truth, boundUlps); }

  // The same for an outcome the caller got by another route (a handler applied to two values);
  // `line` names it.
  void Check(const std::wstring& line, const Outcome& got, Truth truth, double boundUlps) {
    ++cases_;
    const bool mayOverflow = MayOverflow(truth, boundUlps);
    if (got.error != 0) {
      if (!mayOverflow) Miss(line, got, truth, boundUlps, "refused");
      return;
    }
    const double off = UlpsOff(got.re, got.im, AsShown(truth, got));
    largestUlps_ = std::max(largestUlps_, off);
    if (off / boundUlps > worstRatio_) {
      worstRatio_ = off / boundUlps;
      worstUlps_ = off;
      worstLine_ = line;
    }
    if (!(off <= boundUlps)) Miss(line, got, truth, boundUlps, "off");
  }

  ~Sweep() {
    if (std::getenv("TALLIX_REFERENCE_SUMMARY") != nullptr) {
      std::printf("%s: %d cases, %d misses, worst %.3g ulps (%.3g of its bound) at %ls; largest error %.3g ulps\n",
                  family_, cases_, misses_, worstUlps_, worstRatio_, worstLine_.c_str(), largestUlps_);
    }
    EXPECT_EQ(misses_, 0) << family_ << ": " << misses_ << " of " << cases_ << " lines missed their bounds";
  }

 private:
  void Miss(const std::wstring& line, const Outcome& got, Truth truth, double boundUlps, const char* how) {
    ++misses_;
    if (got.error != 0) {
      std::printf("%s miss (%s): %ls gives error %d; true %.17Lg%+.17Lgi, bound %.3g ulps\n", family_, how,
                  line.c_str(), got.error, truth.re, truth.im, boundUlps);
      return;
    }
    std::printf("%s miss (%s): %ls gives %.17g%+.17gi; true %.17Lg%+.17Lgi, %.3g ulps off, bound %.3g\n", family_,
                how, line.c_str(), got.re, got.im, truth.re, truth.im, UlpsOff(got.re, got.im, truth), boundUlps);
  }

  const char* family_;
  int cases_ = 0;
  int misses_ = 0;
  double worstRatio_ = 0.0;
  double worstUlps_ = 0.0;
  double largestUlps_ = 0.0;  // whatever its bound
  std::wstring worstLine_;
};

}  // namespace mp_reference
