/*
 * Converts between wide text and UTF-16LE or UTF-8 bytes, joining and splitting surrogate pairs so
 * that each wchar_t holds one whole character. Decoding 8-bit text tries UTF-8 at each position
 * through DecodeUtf8 and falls back to Latin-1 for any byte that does not start a valid sequence.
 */
#include "platform/core/utf.h"

std::wstring Utf16LeToWide(const std::uint8_t* bytes, size_t byteCount) {
  std::wstring out;
  // A trailing odd byte has no partner and is dropped.
  size_t units = byteCount / 2;
  out.reserve(units);
  for (size_t i = 0; i < units; ++i) {
    std::uint32_t u = bytes[2 * i] | (static_cast<std::uint32_t>(bytes[2 * i + 1]) << 8);
    // A high surrogate pairs only with a following low surrogate; otherwise it falls through and
    // is kept as its own unit.
    if (u >= 0xD800 && u < 0xDC00 && i + 1 < units) {
      std::uint32_t low = bytes[2 * i + 2] | (static_cast<std::uint32_t>(bytes[2 * i + 3]) << 8);
      if (low >= 0xDC00 && low < 0xE000) {
        // Bytes 3D D8 00 DE give u = 0xD83D and low = 0xDE00, so 0x10000 + (0x3D << 10) + 0x200 =
        // U+1F600.
        out += static_cast<wchar_t>(0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
        ++i;
        continue;
      }
    }
    out += static_cast<wchar_t>(u);
  }
  return out;
}

std::vector<std::uint8_t> WideToUtf16Le(const std::wstring& text) {
  std::vector<std::uint8_t> out;
  out.reserve(text.size() * 2);
  auto put = [&out](std::uint32_t unit) {
    out.push_back(static_cast<std::uint8_t>(unit & 0xFF));
    out.push_back(static_cast<std::uint8_t>((unit >> 8) & 0xFF));
  };
  for (wchar_t wc : text) {
    std::uint32_t c = static_cast<std::uint32_t>(wc);
    if (c > 0xFFFF && c <= 0x10FFFF) {
      c -= 0x10000;
      // U+1F600 leaves c = 0xF600, giving 0xD83D then 0xDE00, the reverse of Utf16LeToWide.
      put(0xD800 + (c >> 10));
      put(0xDC00 + (c & 0x3FF));
    } else {
      put(c & 0xFFFF);
    }
  }
  return out;
}

size_t Utf16Length(const std::wstring& text) {
  size_t n = 0;
  // Counts the same units WideToUtf16Le emits, half its byte count.
  for (wchar_t wc : text) n += (static_cast<std::uint32_t>(wc) > 0xFFFF && static_cast<std::uint32_t>(wc) <= 0x10FFFF) ? 2 : 1;
  return n;
}

namespace {

// Decodes one UTF-8 sequence at text[i]; returns its length, or 0 when it is not valid UTF-8.
size_t DecodeUtf8(const std::string& text, size_t i, std::uint32_t& cp) {
  auto b = [&](size_t k) { return static_cast<std::uint8_t>(text[k]); };
  std::uint8_t c = b(i);
  // The lead byte's top bits give the length: 0xxxxxxx 1, 110xxxxx 2, 1110xxxx 3, 11110xxx 4; a
  // continuation byte or 0xF8 and above gives 0.
  size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
  if (len == 0 || i + len > text.size()) return 0;
  cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
  for (size_t k = 1; k < len; ++k) {
    if ((b(i + k) & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (b(i + k) & 0x3F);
  }
  static const std::uint32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
  // Overlong forms such as C0 80 for U+0000 fall below kMin and are rejected, as are surrogate
  // code points and values past U+10FFFF.
  if (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp < 0xE000)) return 0;
  return len;
}

}  // namespace

std::wstring Utf8OrLatin1ToWide(const std::string& text) {
  std::wstring out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    std::uint32_t cp = 0;
    size_t len = DecodeUtf8(text, i, cp);
    // A byte such as E9 not followed by two continuation bytes becomes U+00E9, and scanning
    // resumes at the very next byte.
    if (len == 0) {
      out += static_cast<wchar_t>(static_cast<std::uint8_t>(text[i]));
      ++i;
    } else {
      out += static_cast<wchar_t>(cp);
      i += len;
    }
  }
  return out;
}

std::string WideToUtf8(const std::wstring& text) {
  std::string out;
  for (wchar_t wc : text) {
    std::uint32_t c = static_cast<std::uint32_t>(wc);
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      // U+00E9 gives 0xC0 | 3 = C3 and 0x80 | 0x29 = A9.
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | ((c >> 18) & 0x07));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}
