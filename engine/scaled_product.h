// Inside the engine: a running product carried as mantissa x 2^exponent, so that a long product of
// large or small factors neither overflows nor vanishes on the way. A power of two scales exactly,
// so while the plain product would stay within the doubles the mantissa follows it bit for bit.
#pragma once

#include <cmath>

struct ScaledProduct {
  double mantissa = 1;  // in [0.5, 1) by magnitude; 0, infinite or not-a-number as the product is
  long exponent = 0;

  void Multiply(double factor) {
    int e = 0;
    mantissa = std::frexp(mantissa * factor, &e);
    exponent += e;
  }
};
