// printf-style formatting with the phone runtime's rules, in one place for the whole program.
//
// Differences from the host C library that callers rely on:
//  - exponents of %e, %E, %g and %G have at least three digits ("1.5000e+005");
//  - in a wide format, %s and %c take wide text (%hs/%hc narrow), %S and %C the other width;
//    in a narrow format, %s and %c take narrow text and %S/%ls wide text;
//  - %I64d / %I64u / %I64x take 64-bit integers, %I32 32-bit ones.
// Integer length modifiers otherwise follow the host (%ld takes a long).
#pragma once

#include <cstdarg>
#include <string>

std::wstring FormatWide(const wchar_t* format, ...);
std::wstring FormatWideV(const wchar_t* format, va_list args);
std::string FormatNarrow(const char* format, ...);
std::string FormatNarrowV(const char* format, va_list args);

// Widens an exponent written by the host C library to the phone's three digits:
// "1.5e+05" -> "1.5e+005". Text without an exponent is returned unchanged.
std::string WidenExponent(const std::string& number);
