/*
 * CString keeps its whole state in one std::wstring, s_, and every member here reads or rewrites
 * that buffer directly. Positions and counts from callers are checked against GetLength or
 * clamped, so bad indexes give empty results, -1 or no change instead of undefined access. The Mid
 * family funnels through one Mid(first, count), the set-based trims and Tokenize share InSet, and
 * the Format calls hand their work to FormatWideV. The free operators compare and join through
 * str(), and CompareTextNoCase supplies the case-folded ordering that CompareNoCase uses.
 */
#include "platform/core/cstring.h"

#include <algorithm>
#include <cwchar>
#include <cwctype>

#include "platform/core/format.h"
#include "platform/core/utf.h"

namespace {

// Bounds v to [lo, hi]; each caller passes hi >= lo, for example Mid passes GetLength() - first
// only after first has been clamped into range.
int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

// Lower-cases one character with towlower; MakeLower and CompareTextNoCase both fold through it,
// so they agree on which letters match.
wchar_t FoldCase(wchar_t c) { return static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c))); }

// The c != 0 test matters because wcschr also finds a set's terminator, so without it a NUL
// character would count as a member of every set; a null set matches nothing.
bool InSet(wchar_t c, const wchar_t* set) { return set && std::wcschr(set, c) != nullptr && c != 0; }

// Only these six ASCII white-space characters are removed by the trims that take no argument;
// other Unicode spaces stay.
bool IsTrimSpace(wchar_t c) { return c == L' ' || c == L'\t' || c == L'\r' || c == L'\n' || c == L'\v' || c == L'\f'; }

}  // namespace

// A null text or a non-positive length leaves the string empty; otherwise exactly length
// characters are copied, embedded NULs included.
CString::CString(const wchar_t* text, int length) {
  if (text && length > 0) s_.assign(text, static_cast<size_t>(length));
}

CString::CString(const char* text) {
  if (text) s_ = Utf8OrLatin1ToWide(text);
}

CString::CString(wchar_t ch, int repeat) {
  if (repeat > 0) s_.assign(static_cast<size_t>(repeat), ch);
}

// Out-of-range reads return L'\0' rather than failing, which also makes operator[] tolerant of bad
// indexes.
wchar_t CString::GetAt(int index) const {
  return index >= 0 && index < GetLength() ? s_[static_cast<size_t>(index)] : L'\0';
}

// Writes outside the string are dropped silently; SetAt never grows the string.
void CString::SetAt(int index, wchar_t ch) {
  if (index >= 0 && index < GetLength()) s_[static_cast<size_t>(index)] = ch;
}

// A null argument compares as the empty string, so an empty CString equals nullptr here and in
// operator==.
int CString::Compare(const wchar_t* other) const { return std::wcscmp(s_.c_str(), other ? other : L""); }

int CString::CompareNoCase(const wchar_t* other) const { return CompareTextNoCase(s_.c_str(), other ? other : L""); }

CString CString::Mid(int first) const { return Mid(first, GetLength()); }

// Both arguments are clamped before substr: for "abcde", Mid(3, 10) gives first 3 and count 2, so
// "de"; Mid(-2, 3) gives "abc"; a first past the end gives an empty result.
CString CString::Mid(int first, int count) const {
  first = Clamp(first, 0, GetLength());
  count = Clamp(count, 0, GetLength() - first);
  return CString(s_.substr(static_cast<size_t>(first), static_cast<size_t>(count)));
}

CString CString::Left(int count) const { return Mid(0, count); }

// Right(10) on a five-character string clamps count to 5 and returns the whole text; a negative
// count returns an empty text.
CString CString::Right(int count) const {
  count = Clamp(count, 0, GetLength());
  return Mid(GetLength() - count, count);
}

// Counts the leading characters that belong to set; a null set gives an empty span.
CString CString::SpanIncluding(const wchar_t* set) const {
  int n = 0;
  while (n < GetLength() && InSet(s_[static_cast<size_t>(n)], set)) ++n;
  return Left(n);
}

// Counts the leading characters not in set; with a null set nothing is excluded, so the whole
// string comes back.
CString CString::SpanExcluding(const wchar_t* set) const {
  int n = 0;
  while (n < GetLength() && !InSet(s_[static_cast<size_t>(n)], set)) ++n;
  return Left(n);
}

// Unlike std::wstring::find, a start at or past the end returns -1 at once.
int CString::Find(wchar_t ch, int start) const {
  if (start < 0 || start >= GetLength()) return -1;
  size_t at = s_.find(ch, static_cast<size_t>(start));
  return at == std::wstring::npos ? -1 : static_cast<int>(at);
}

// Here start may equal GetLength(), so an empty sub is found at the end; a null sub returns -1.
int CString::Find(const wchar_t* sub, int start) const {
  if (!sub || start < 0 || start > GetLength()) return -1;
  size_t at = s_.find(sub, static_cast<size_t>(start));
  return at == std::wstring::npos ? -1 : static_cast<int>(at);
}

int CString::ReverseFind(wchar_t ch) const {
  size_t at = s_.rfind(ch);
  return at == std::wstring::npos ? -1 : static_cast<int>(at);
}

int CString::FindOneOf(const wchar_t* set) const {
  if (!set) return -1;
  size_t at = s_.find_first_of(set);
  return at == std::wstring::npos ? -1 : static_cast<int>(at);
}

// Returns how many characters were changed; zero means from did not occur.
int CString::Replace(wchar_t from, wchar_t to) {
  int n = 0;
  for (auto& c : s_)
    if (c == from) {
      c = to;
      ++n;
    }
  return n;
}

int CString::Replace(const wchar_t* from, const wchar_t* to) {
  // An empty or null from replaces nothing; a null to deletes each match.
  if (!from || !*from) return 0;
  std::wstring f(from), t(to ? to : L"");
  int n = 0;
  // The search resumes after the inserted text, so a replacement that contains from is not
  // rescanned: replacing "a" by "aa" in "aa" yields "aaaa" with a count of 2.
  for (size_t at = s_.find(f); at != std::wstring::npos; at = s_.find(f, at + t.size())) {
    s_.replace(at, f.size(), t);
    ++n;
  }
  return n;
}

// Returns the number of characters removed, taken from the size change around erase-remove.
int CString::Remove(wchar_t ch) {
  size_t before = s_.size();
  s_.erase(std::remove(s_.begin(), s_.end(), ch), s_.end());
  return static_cast<int>(before - s_.size());
}

// The index is clamped into [0, length], so out-of-range inserts land at an end; the new length is
// returned.
int CString::Insert(int index, wchar_t ch) {
  index = Clamp(index, 0, GetLength());
  s_.insert(static_cast<size_t>(index), 1, ch);
  return GetLength();
}

int CString::Insert(int index, const wchar_t* text) {
  index = Clamp(index, 0, GetLength());
  if (text) s_.insert(static_cast<size_t>(index), text);
  return GetLength();
}

// A negative index counts as 0, an index at or past the end or a non-positive count changes
// nothing, and count is cut to what remains; the new length is returned either way.
int CString::Delete(int index, int count) {
  if (index < 0) index = 0;
  if (index < GetLength() && count > 0) {
    count = std::min(count, GetLength() - index);
    s_.erase(static_cast<size_t>(index), static_cast<size_t>(count));
  }
  return GetLength();
}

CString& CString::MakeUpper() {
  for (auto& c : s_) c = static_cast<wchar_t>(std::towupper(static_cast<wint_t>(c)));
  return *this;
}

CString& CString::MakeLower() {
  for (auto& c : s_) c = FoldCase(c);
  return *this;
}

CString& CString::MakeReverse() {
  std::reverse(s_.begin(), s_.end());
  return *this;
}

CString& CString::TrimLeft() {
  size_t n = 0;
  while (n < s_.size() && IsTrimSpace(s_[n])) ++n;
  s_.erase(0, n);
  return *this;
}

CString& CString::TrimRight() {
  while (!s_.empty() && IsTrimSpace(s_.back())) s_.pop_back();
  return *this;
}

CString& CString::TrimLeft(wchar_t ch) {
  wchar_t set[2] = {ch, 0};
  return TrimLeft(set);
}

CString& CString::TrimRight(wchar_t ch) {
  wchar_t set[2] = {ch, 0};
  return TrimRight(set);
}

// A null set trims nothing, since InSet rejects every character then.
CString& CString::TrimLeft(const wchar_t* set) {
  size_t n = 0;
  while (n < s_.size() && InSet(s_[n], set)) ++n;
  s_.erase(0, n);
  return *this;
}

CString& CString::TrimRight(const wchar_t* set) {
  while (!s_.empty() && InSet(s_.back(), set)) s_.pop_back();
  return *this;
}

// Each trim returns *this, so the right and left passes chain on the same string.
CString& CString::Trim() { return TrimRight().TrimLeft(); }
CString& CString::Trim(wchar_t ch) { return TrimRight(ch).TrimLeft(ch); }
CString& CString::Trim(const wchar_t* set) { return TrimRight(set).TrimLeft(set); }

// Delimiters before a token are skipped and start ends one past the delimiter that closed it: for
// "a,,b" with ",", start 0 gives "a" and start 2, then "b" and start 5, then an empty text and
// start -1. A negative start returns empty at once, so a loop can stop on start < 0.
CString CString::Tokenize(const wchar_t* delims, int& start) const {
  if (start < 0) return CString();
  int i = start;
  while (i < GetLength() && InSet(s_[static_cast<size_t>(i)], delims)) ++i;
  if (i >= GetLength()) {
    start = -1;
    return CString();
  }
  int end = i;
  while (end < GetLength() && !InSet(s_[static_cast<size_t>(end)], delims)) ++end;
  start = end + 1;
  return Mid(i, end - i);
}

// The result replaces the previous contents; AppendFormat below adds to them instead.
void CString::Format(const wchar_t* format, ...) {
  va_list args;
  va_start(args, format);
  s_ = FormatWideV(format, args);
  va_end(args);
}

void CString::FormatV(const wchar_t* format, va_list args) { s_ = FormatWideV(format, args); }

void CString::AppendFormat(const wchar_t* format, ...) {
  va_list args;
  va_start(args, format);
  s_ += FormatWideV(format, args);
  va_end(args);
}

// Grows the buffer with NULs up to minLength when needed but never shrinks it; the text keeps that
// length until ReleaseBuffer cuts it.
wchar_t* CString::GetBuffer(int minLength) {
  if (minLength > GetLength()) s_.resize(static_cast<size_t>(minLength), L'\0');
  return s_.data();
}

wchar_t* CString::GetBufferSetLength(int length) {
  // A negative length is taken as 0; added space is filled with NULs.
  s_.resize(static_cast<size_t>(std::max(length, 0)), L'\0');
  return s_.data();
}

void CString::ReleaseBuffer(int newLength) {
  // With -1 the length becomes the position of the first NUL, so "abc" written into GetBuffer(10)
  // gives 3; any length is capped at the current size, so ReleaseBuffer never grows the string.
  if (newLength < 0) newLength = static_cast<int>(std::wcslen(s_.c_str()));
  s_.resize(static_cast<size_t>(std::min(newLength, GetLength())));
}

CString operator+(const CString& a, const CString& b) { return CString(a.str() + b.str()); }
CString operator+(const CString& a, const wchar_t* b) { return CString(a.str() + (b ? b : L"")); }
CString operator+(const wchar_t* a, const CString& b) { return CString((a ? a : L"") + b.str()); }
CString operator+(const CString& a, wchar_t b) { return CString(a.str() + b); }
CString operator+(wchar_t a, const CString& b) { return CString(a + b.str()); }

bool operator==(const CString& a, const CString& b) { return a.str() == b.str(); }
bool operator==(const CString& a, const wchar_t* b) { return a.Compare(b) == 0; }
bool operator==(const wchar_t* a, const CString& b) { return b.Compare(a) == 0; }
bool operator!=(const CString& a, const CString& b) { return !(a == b); }
bool operator!=(const CString& a, const wchar_t* b) { return !(a == b); }
bool operator!=(const wchar_t* a, const CString& b) { return !(a == b); }
bool operator<(const CString& a, const CString& b) { return a.str() < b.str(); }
bool operator>(const CString& a, const CString& b) { return a.str() > b.str(); }

// Walks both texts in step and stops at the first folded difference; reaching the terminator in
// both at once means equal, and a shorter text sorts first because its 0 is below any character of
// the longer one.
int CompareTextNoCase(const wchar_t* a, const wchar_t* b) {
  for (;; ++a, ++b) {
    wchar_t x = FoldCase(*a), y = FoldCase(*b);
    if (x != y) return x < y ? -1 : 1;
    if (!x) return 0;
  }
}
