// How a failing gtest check shows a CString: as its text (L"..."), the way it shows a wstring,
// not as the bytes of the object. Every test executable includes this before its own sources
// (tests/CMakeLists.txt), so that each comparison of CStrings prints alike.
#pragma once

#include <gtest/gtest.h>

#include <ostream>

#include "platform/core/cstring.h"

inline void PrintTo(const CString& text, std::ostream* out) { *out << ::testing::PrintToString(text.str()); }
