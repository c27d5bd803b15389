// The currency server setting, URL splitting and the proxy setting.
#include "pages/finance/download_url.h"

#include <cstdlib>

namespace {

// Compares against the six ASCII blank characters directly rather than through a locale-dependent
// classification.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

// Empty or all-blank text gives an empty string; inner blanks stay, so "a b" is kept whole.
std::string Trimmed(const std::string& text) {
  size_t first = 0;
  size_t last = text.size();
  while (first < last && IsBlank(text[first])) ++first;
  while (last > first && IsBlank(text[last - 1])) --last;
  return text.substr(first, last - first);
}

// A decimal port 1..65535 made of digits only; -1 otherwise.
int ParsePort(const std::string& text) {
  // At most five digits are read, so the value stays below 100000 and cannot overflow int. Leading
  // zeros pass, so "08080" gives 8080, while "0" or "65536" give -1.
  if (text.empty() || text.size() > 5) return -1;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return -1;
    value = value * 10 + (c - '0');
  }
  return value >= 1 && value <= 65535 ? value : -1;
}

bool StartsWithNoCase(const std::string& text, const char* prefix) {
  size_t i = 0;
  for (; prefix[i]; ++i) {
    if (i >= text.size()) return false;
    char a = text[i];
    char b = prefix[i];
    if (a >= 'A' && a <= 'Z') a = static_cast<char>(a - 'A' + 'a');
    if (a != b) return false;
  }
  return true;
}

}  // namespace

bool IsPlainHostText(const std::string& host) {
  if (host.empty()) return false;
  for (char c : host) {
    bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.';
    if (!plain) return false;
  }
  return true;
}

std::string CurrencyServerSetting() {
  const char* value = std::getenv(CURRENCY_SERVER_VARIABLE);
  std::string server = Trimmed(value ? value : "");
  size_t colon = server.find(':');
  // With no ':', find gives npos and the host is the whole setting. A value such as "h:1:2" fails
  // below because its port text holds a ':'.
  std::string host = server.substr(0, colon);
  if (!IsPlainHostText(host)) return std::string();
  if (colon != std::string::npos) {
    std::string port = server.substr(colon + 1);
    // The port's range is judged with the URL; here only its characters matter.
    if (port.empty() || port.find_first_not_of("0123456789") != std::string::npos) return std::string();
  }
  return server;
}

std::string NoCurrencyServerText() {
  const char* value = std::getenv(CURRENCY_SERVER_VARIABLE);
  const std::string how = std::string("Set ") + CURRENCY_SERVER_VARIABLE +
                          " to the server's host name or address, with \":port\" when it is not 80 "
                          "(for example rates.example.com or 192.0.2.7:8080), and start Tallix again.";
  if (Trimmed(value ? value : "").empty()) return "No currency-rate server is set. " + how;
  return std::string("The currency-rate server setting ") + CURRENCY_SERVER_VARIABLE + " is not a host name. " + how;
}

std::string CurrencyRateUrl(const std::string& server) { return "http://" + server + CURRENCY_RATE_PATH; }

UrlSplit SplitUrl(const std::string& url, UrlParts& parts) {
  // Reset first, so fields from an earlier call never survive an early return.
  parts = UrlParts();
  size_t pos = 0;
  // The protocol part is whatever comes before a "://" met before any other '/'.
  size_t mark = url.find_first_of(":/");
  if (mark != std::string::npos && url[mark] == ':' && mark + 1 < url.size() && url[mark + 1] == '/') {
    if (mark + 2 >= url.size() || url[mark + 2] != '/') return UrlSplit::kProtoParseFailed;
    parts.hasProtocol = true;
    pos = mark + 3;
  }
  size_t hostEnd = url.find_first_of(":/", pos);
  parts.host = url.substr(pos, hostEnd == std::string::npos ? std::string::npos : hostEnd - pos);
  if (!IsPlainHostText(parts.host)) return UrlSplit::kBadHost;
  pos = hostEnd;
  if (pos != std::string::npos && url[pos] == ':') {
    size_t portEnd = url.find('/', pos + 1);
    std::string portText = url.substr(pos + 1, portEnd == std::string::npos ? std::string::npos : portEnd - pos - 1);
    // A port followed by a single '/' still reads as a broken protocol part.
    if (portText.empty() && portEnd != std::string::npos && (portEnd + 1 >= url.size() || url[portEnd + 1] != '/'))
      return UrlSplit::kProtoParseFailed;
    parts.port = ParsePort(portText);
    if (parts.port < 0) return UrlSplit::kBadPort;
    pos = portEnd;
  }
  if (pos != std::string::npos && url[pos] == '/') parts.path = url.substr(pos + 1);
  return UrlSplit::kOk;
}

ProxySetting ReadProxySetting(const char* value) {
  ProxySetting setting;
  std::string text = Trimmed(value ? value : "");
  if (text.empty()) return setting;
  // Any non-blank value asks for a named proxy, even when no host and port survive below.
  setting.accessType = PROXY_ACCESS_NAMED;
  if (StartsWithNoCase(text, "http://")) text = text.substr(7);
  size_t slash = text.find('/');
  if (slash != std::string::npos) text.resize(slash);
  size_t at = text.rfind('@');
  if (at != std::string::npos) text = text.substr(at + 1);
  size_t colon = text.find(':');
  if (colon == std::string::npos) return setting;
  std::string host = text.substr(0, colon);
  int port = ParsePort(text.substr(colon + 1));
  if (!IsPlainHostText(host) || port < 0) return setting;
  setting.host = host;
  setting.port = port;
  return setting;
}
