// How a line's operands meet, read on its engine signs (exponent entries and roots already
// rewritten, see display_text.h): two operands side by side are a product, and a sign that no
// operand precedes belongs to the operand that follows it.
#pragma once

#include <string>

// Rewrites `text` in place:
// - a "*" between two operands that meet: after a number, a constant or a name (pi, e, i, x,
//   "[ans]"), "!", "%" or ")", before a number, a constant or a name, a function, "(" or the sign
//   key's bare sign: "pipi", "2sin(30)", "[ans]2", "3!(2)", "i RT(2,9)";
// - a sign where no operand precedes ("-" or "+" at the start, after "(", ",", an operator or
//   another sign; SIGN_KEY_MARK wherever it stands) applies to the operand that follows it: up to
//   that operand's factorials, percents and powers, so -2^2 is -4 and 2^-1 is 0.5. After an
//   operator or after an operand it is put in brackets with its operand ("2*(-3)+4"); at the start
//   of a bracket the engine's own minus takes it as it stands; a "+" sign is dropped.
// Words are whole: a function's name holds no constant ("tri(" holds no "i"). A run of letters the
// line's keys never type is left as one word.
void ReadOperandsAndSigns(std::wstring& text);
