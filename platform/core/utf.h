// Conversions between the program's wchar_t text and the encodings of its files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// UTF-16LE bytes (no terminator) to wide text. Surrogate pairs combine into one character;
// a lone surrogate is kept as its own code unit so that a round trip gives the same bytes back.
std::wstring Utf16LeToWide(const std::uint8_t* bytes, size_t byteCount);
// Wide text to UTF-16LE bytes; characters above U+FFFF become surrogate pairs.
std::vector<std::uint8_t> WideToUtf16Le(const std::wstring& text);
// Number of UTF-16 code units the text takes (2 for characters above U+FFFF).
size_t Utf16Length(const std::wstring& text);

// 8-bit text: valid UTF-8 is decoded, anything else is taken byte by byte as Latin-1.
std::wstring Utf8OrLatin1ToWide(const std::string& text);
std::string WideToUtf8(const std::wstring& text);
