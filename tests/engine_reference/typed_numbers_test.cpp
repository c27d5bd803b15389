// The sweeps rest on one premise: the line typed for a double is read back as exactly that
// double, so that the engine and the reference work on the same numbers.
#include "tests/engine_reference/mp_reference.h"

namespace {

using namespace mp_reference;

TEST(TypedNumbers, EveryMagnitudeReadsBackExactly) {
  Draw draw(20261215);
  int misses = 0;
  for (int k = 0; k < 2000; ++k) {
    const double x = draw.Sign() * draw.Decades(-300, 308);
    const Outcome got = Evaluate(Typed(x));
    if (got.error != 0 || got.re != x || got.im != 0.0) {
      if (++misses <= 10) ADD_FAILURE() << Typed(x).size() << " characters for " << x << " read as " << got.re;
    }
  }
  EXPECT_EQ(misses, 0);
}

// A complex number typed as (re+im*i) is exactly re + im i, parts of either sign; the entry
// drops only a real part below 1e-12, so the real parts here stay above it.
TEST(TypedNumbers, ComplexNumbersReadBackExactly) {
  Draw draw(4099910);
  int misses = 0;
  for (int k = 0; k < 2000; ++k) {
    const double re = draw.Sign() * draw.Decades(-11, 300);
    const double im = draw.Sign() * draw.Decades(-300, 300);
    const Outcome got = Evaluate(Typed(re, im));
    if (got.error != 0 || got.re != re || got.im != im) {
      if (++misses <= 10) ADD_FAILURE() << re << " " << im << " read as " << got.re << " " << got.im;
    }
  }
  EXPECT_EQ(misses, 0);
}

}  // namespace
