/*
 * Turns the unread rest of the input into the program's wide text.
 */
#include "tests/fuzz/support/fuzz_input.h"

#include "platform/core/utf.h"

namespace fuzz {

std::wstring InputReader::RestAsText() const { return Utf8OrLatin1ToWide(std::string(Rest())); }

}  // namespace fuzz
