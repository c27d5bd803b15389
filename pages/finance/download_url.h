// The addresses of the currency download: where the rates are (the currency server setting),
// how a URL splits into host, port and path, and which proxy the exchange goes through.
//
// The currency server has no built-in host. It is read at run time from the environment
// variable TALLIX_CURRENCY_SERVER: a host name or dotted address, optionally followed by ':' and
// a port (80 otherwise). The proxy comes from the usual "http_proxy" variable.
#pragma once

#include <string>

// The environment variable that names the currency server.
constexpr const char* CURRENCY_SERVER_VARIABLE = "TALLIX_CURRENCY_SERVER";
// The file on the server that holds the rates.
constexpr const char* CURRENCY_RATE_PATH = "/currency/save.txt";

// Host names and proxy hosts go into the request line and the Host header as they are, so only
// a plain host is taken: letters, digits, '-' and '.' (a dotted address is such a text).
bool IsPlainHostText(const std::string& host);

// The setting's text, blanks at both ends removed; empty when unset. A value that is not a
// plain host with an optional ":digits" port gives empty text, so nothing of it reaches a
// request.
std::string CurrencyServerSetting();
// What the user is told when an update finds no server to ask: that the variable is not set, or
// that what it holds is not a host, and how to set it.
std::string NoCurrencyServerText();
// "http://" + server + the rate path.
std::string CurrencyRateUrl(const std::string& server);

enum class UrlSplit { kOk, kProtoParseFailed, kBadHost, kBadPort };

struct UrlParts {
  bool hasProtocol = false;  // the URL starts with "<protocol>://"
  std::string host;          // up to the next ':' or '/'
  int port = 80;             // the URL's port, 80 when it gives none
  std::string path;          // everything after the first '/' that follows the host
};

// Splits a URL. A ':' followed by a single '/' is kProtoParseFailed; an empty host, or one that
// is not plain host text, kBadHost; a port that is empty, not all digits, 0 or above 65535
// kBadPort.
UrlSplit SplitUrl(const std::string& url, UrlParts& parts);

// How the exchange reaches the server, read from an "http_proxy" value.
constexpr int PROXY_ACCESS_DIRECT = 1;
constexpr int PROXY_ACCESS_NAMED = 3;

struct ProxySetting {
  int accessType = PROXY_ACCESS_DIRECT;
  std::string host;  // empty when the value names no usable proxy host and port
  int port = 0;
};

// Unset or blank: direct. Otherwise a named proxy: the value trimmed, an "http://" prefix,
// user information ending in '@' and anything from the first '/' on are dropped, and the rest
// splits at its first ':' into host and port. A value without ':', with a host that is not plain
// host text, or with a port outside 1..65535 gives an empty host (the exchange then reports
// that no proxy is specified rather than guessing).
ProxySetting ReadProxySetting(const char* value);
