// Judging a received HTTP response before it may replace the rates: only a complete "200"
// response whose body holds a "#Date" line is taken, and only from that line on.
#pragma once

#include <cstddef>
#include <string>

// The largest response kept; a server that sends more is refused while it sends.
constexpr size_t DOWNLOAD_MAX_RESPONSE_BYTES = 1024 * 1024;

enum class ResponseVerdict {
  kRates,        // rates found: `rates` is the body from its first "#Date" on
  kIncomplete,   // the headers have not ended yet, or fewer body bytes than Content-Length
  kBadStatus,    // no status line, or a status other than 200
  kBadEncoding,  // a content encoding other than identity: the body is not plain text
  kNoRates,      // the body has no "#Date"
};

struct ResponseCheck {
  ResponseVerdict verdict = ResponseVerdict::kIncomplete;
  int status = 0;                         // the status code, 0 without a status line
  std::string rates;                      // kRates only
};

// Where the headers end (the first byte of the body), or npos when they have not ended yet.
size_t ResponseBodyStart(const std::string& response);
// The Content-Length header's value, or -1 when the headers give none (or none that reads as a
// number). Only meaningful once the headers have ended.
long long ResponseContentLength(const std::string& response);
// True when the headers have ended and give a Content-Length that the body has reached: the
// exchange need not wait for the server to close.
bool ResponseBodyComplete(const std::string& response);

// The verdict on a response received up to the server's close.
ResponseCheck CheckResponse(const std::string& response);
