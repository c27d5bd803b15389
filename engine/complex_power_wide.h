// Inside the engine: the exponent b log a of a power a ^ b worked out from the doubles a and b to
// far below a unit of any result, whatever their size (complex_power_wide.cpp).
#pragma once

#include "engine/double_double.h"
#include "engine/engine.h"

// b log a = (c + di)(L + iA) = (cL - dA) + i(cA + dL), with L = ln|a| and A = arg a: the
// logarithm of the power's modulus, and its angle as whole quarter turns and a rest.
struct PowerExponent {
  double_double::DoubleDouble modulusLog;  // cL - dA, below 2^1040 in magnitude
  double quarterTurns;                     // 0, 1, 2 or 3
  double_double::DoubleDouble radians;     // the rest of the angle, at most pi/4 in magnitude
};

// b log a for a finite nonzero a and a finite b: the angle within about 2^-118 of a turn and the
// modulus's logarithm within about 2^-118, whatever the size of b (complex_power_wide.cpp says why),
// far below a unit of any power. On an axis (a part of a is 0) A is `axisQuarters` quarter turns
// exactly, so that a negative real base keeps the side of the cut its caller gave it.
PowerExponent ExactPowerExponent(COMPLEX_STRUCT a, COMPLEX_STRUCT b, double axisQuarters);
