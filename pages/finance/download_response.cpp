// Status line, headers and body of a received currency response.
#include "pages/finance/download_response.h"

namespace {

// Only ASCII capital letters are lowered; every other byte comes back unchanged.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Only a is lowered, so b must be given in lower case. The result is true only when a holds
// exactly b's characters: "Content-Length" equals "content-length".
bool EqualsNoCase(const std::string& a, const char* b) {
  size_t i = 0;
  for (; b[i]; ++i) {
    if (i >= a.size() || Lower(a[i]) != b[i]) return false;
  }
  return i == a.size();
}

// Blanks and tabs are trimmed from the front; blanks, tabs and carriage returns from the end. A
// line ending in "\r\n" thus yields its bare value.
std::string TrimmedValue(const std::string& text) {
  size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return std::string();
  size_t last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

// The value of the first header with that name (lower case), or false when there is none.
bool FindHeader(const std::string& response, size_t bodyStart, const char* name, std::string& value) {
  size_t lineStart = response.find('\n');  // the status line is not a header
  // Each pass steps past a line feed and stops before the body, so the empty line and the body are
  // never searched. A line without a colon is skipped.
  while (lineStart != std::string::npos && lineStart + 1 < bodyStart) {
    ++lineStart;
    size_t lineEnd = response.find('\n', lineStart);
    if (lineEnd == std::string::npos || lineEnd > bodyStart) lineEnd = bodyStart;
    std::string line = response.substr(lineStart, lineEnd - lineStart);
    size_t colon = line.find(':');
    if (colon != std::string::npos && EqualsNoCase(TrimmedValue(line.substr(0, colon)), name)) {
      value = TrimmedValue(line.substr(colon + 1));
      return true;
    }
    lineStart = lineEnd;
  }
  return false;
}

// The status code of "HTTP/x.y nnn ...", 0 when the first line is no status line.
int StatusCode(const std::string& response) {
  // The text needs "HTTP/", then three digits right after the first blank of the first line, then
  // a blank, a line end or the end of the text. "HTTP/1.0 200 OK" gives 200.
  if (response.compare(0, 5, "HTTP/") != 0) return 0;
  size_t space = response.find(' ');
  size_t lineEnd = response.find('\n');
  if (space == std::string::npos || space > lineEnd || space + 4 > response.size()) return 0;
  int code = 0;
  for (size_t i = space + 1; i < space + 4; ++i) {
    char c = response[i];
    if (c < '0' || c > '9') return 0;
    code = code * 10 + (c - '0');
  }
  if (space + 4 < response.size() && response[space + 4] != ' ' && response[space + 4] != '\r' &&
      response[space + 4] != '\n')
    return 0;
  return code;
}

}  // namespace

// The result is the index just past the empty line: in "HTTP/1.0 200 OK\r\n\r\n#Date" the first
// line feed is at 16 and bytes 17 and 18 are "\r\n", so the body starts at 19. It is npos while
// the headers are not whole.
size_t ResponseBodyStart(const std::string& response) {
  // Headers end at an empty line; a server may end its lines with "\n" alone.
  size_t lf = response.find('\n');
  while (lf != std::string::npos) {
    size_t next = lf + 1;
    if (next < response.size() && response[next] == '\n') return next + 1;
    if (next + 1 < response.size() && response[next] == '\r' && response[next + 1] == '\n') return next + 2;
    lf = response.find('\n', next);
  }
  return std::string::npos;
}

long long ResponseContentLength(const std::string& response) {
  size_t bodyStart = ResponseBodyStart(response);
  std::string value;
  if (bodyStart == std::string::npos || !FindHeader(response, bodyStart, "content-length", value)) return -1;
  // At most 12 digits are allowed, so stoll cannot overflow; a signed, blank or otherwise
  // malformed value counts as no length (-1).
  if (value.empty() || value.size() > 12 || value.find_first_not_of("0123456789") != std::string::npos) return -1;
  return std::stoll(value);
}

bool ResponseBodyComplete(const std::string& response) {
  size_t bodyStart = ResponseBodyStart(response);
  long long length = ResponseContentLength(response);
  // Without a usable Content-Length this stays false, and the receiver reads until the server
  // closes.
  return bodyStart != std::string::npos && length >= 0 &&
         static_cast<long long>(response.size() - bodyStart) >= length;
}

ResponseCheck CheckResponse(const std::string& response) {
  ResponseCheck check;
  check.status = StatusCode(response);
  if (check.status == 0) {
    check.verdict = ResponseVerdict::kBadStatus;
    return check;
  }
  size_t bodyStart = ResponseBodyStart(response);
  // A missing end of headers is caught before the code is judged, so only a whole header block is
  // refused for its status.
  if (bodyStart == std::string::npos) {
    check.verdict = ResponseVerdict::kIncomplete;
    return check;
  }
  if (check.status != 200) {
    check.verdict = ResponseVerdict::kBadStatus;
    return check;
  }
  std::string encoding;
  // An absent or empty encoding passes, as does "identity" in any case.
  if (FindHeader(response, bodyStart, "content-encoding", encoding) && !encoding.empty() &&
      !EqualsNoCase(encoding, "identity")) {
    check.verdict = ResponseVerdict::kBadEncoding;
    return check;
  }
  std::string body = response.substr(bodyStart);
  long long length = ResponseContentLength(response);
  if (length >= 0) {
    if (static_cast<long long>(body.size()) < length) {
      check.verdict = ResponseVerdict::kIncomplete;
      return check;
    }
    // Bytes past the announced length belong to nothing we asked for.
    body.resize(static_cast<size_t>(length));
  }
  // The rates start at the first "#Date" in the body; anything before it is dropped.
  size_t date = body.find("#Date");
  if (date == std::string::npos) {
    check.verdict = ResponseVerdict::kNoRates;
    return check;
  }
  check.verdict = ResponseVerdict::kRates;
  check.rates = body.substr(date);
  return check;
}
