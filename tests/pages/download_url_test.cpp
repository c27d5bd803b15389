// The addresses of the currency download (URL parts, proxy setting) and the verdict on a
// received response, case by case.
#include <gtest/gtest.h>

#include <string>

#include "pages/finance/download_response.h"
#include "pages/finance/download_url.h"

namespace {

TEST(DownloadUrl, SplitsIntoHostPortAndPath) {
  struct Case {
    const char* url;
    UrlSplit result;
    bool hasProtocol;
    const char* host;
    int port;
    const char* path;
  };
  const Case cases[] = {
      {"http://rates.example/currency/save.txt", UrlSplit::kOk, true, "rates.example", 80, "currency/save.txt"},
      {"http://10.0.0.7:8080/currency/save.txt?x=1", UrlSplit::kOk, true, "10.0.0.7", 8080, "currency/save.txt?x=1"},
      {"rates.example:81", UrlSplit::kOk, false, "rates.example", 81, ""},
      {"rates.example", UrlSplit::kOk, false, "rates.example", 80, ""},
      {"http://h:65535/", UrlSplit::kOk, true, "h", 65535, ""},
      {"http:/h/x", UrlSplit::kProtoParseFailed, false, "", 80, ""},
      {"http://h:/x", UrlSplit::kProtoParseFailed, true, "h", 80, ""},
      {"http:///x", UrlSplit::kBadHost, true, "", 80, ""},
      {"http://a b/x", UrlSplit::kBadHost, true, "a b", 80, ""},
      {"http://h:0/", UrlSplit::kBadPort, true, "h", 80, ""},
      {"http://h:65536/", UrlSplit::kBadPort, true, "h", 80, ""},
      {"http://h:-1/", UrlSplit::kBadPort, true, "h", 80, ""},
      {"http://h:99999999999/", UrlSplit::kBadPort, true, "h", 80, ""},
  };
  for (const Case& c : cases) {
    UrlParts parts;
    ASSERT_EQ(SplitUrl(c.url, parts), c.result) << c.url;
    if (c.result != UrlSplit::kOk) continue;
    EXPECT_EQ(parts.hasProtocol, c.hasProtocol) << c.url;
    EXPECT_EQ(parts.host, c.host) << c.url;
    EXPECT_EQ(parts.port, c.port) << c.url;
    EXPECT_EQ(parts.path, c.path) << c.url;
  }
}

TEST(DownloadUrl, ProxyFromTheHttpProxyVariable) {
  struct Case {
    const char* value;
    int accessType;
    const char* host;  // empty: no usable proxy
    int port;
  };
  const Case cases[] = {
      {nullptr, PROXY_ACCESS_DIRECT, "", 0},
      {"  ", PROXY_ACCESS_DIRECT, "", 0},
      {"proxy.lan:3128", PROXY_ACCESS_NAMED, "proxy.lan", 3128},
      {" http://proxy.lan:3128/ ", PROXY_ACCESS_NAMED, "proxy.lan", 3128},
      {"HTTP://user:secret@10.1.2.3:8080", PROXY_ACCESS_NAMED, "10.1.2.3", 8080},
      {"proxy.lan", PROXY_ACCESS_NAMED, "", 0},
      {"proxy.lan:", PROXY_ACCESS_NAMED, "", 0},
      {"proxy.lan:70000", PROXY_ACCESS_NAMED, "", 0},
      {"pro xy:3128", PROXY_ACCESS_NAMED, "", 0},
  };
  for (const Case& c : cases) {
    ProxySetting proxy = ReadProxySetting(c.value);
    const char* shown = c.value ? c.value : "(unset)";
    EXPECT_EQ(proxy.accessType, c.accessType) << shown;
    EXPECT_EQ(proxy.host, c.host) << shown;
    if (!proxy.host.empty()) {
      EXPECT_EQ(proxy.port, c.port) << shown;
    }
  }
}

TEST(DownloadResponse, VerdictOnAReceivedResponse) {
  struct Case {
    const char* shows;
    std::string response;
    ResponseVerdict verdict;
    const char* rates;
  };
  const Case cases[] = {
      {"header names in any case; bytes past the announced length dropped",
       "HTTP/1.1 200 OK\r\ncontent-LENGTH:  12\r\n\r\nx#Date: 1\nEXTRA", ResponseVerdict::kRates, "#Date: 1\nEX"},
      {"a date line in the headers is not the body's", "HTTP/1.0 200 OK\r\nX-Note: #Date\r\n\r\nno rates",
       ResponseVerdict::kNoRates, ""},
      {"identity encoding is plain text", "HTTP/1.0 200 OK\r\nContent-Encoding: identity\r\n\r\n#Date",
       ResponseVerdict::kRates, "#Date"},
      {"a status line with a longer code", "HTTP/1.0 2000 OK\r\n\r\n#Date", ResponseVerdict::kBadStatus, ""},
      {"a redirect", "HTTP/1.0 302 Found\r\nLocation: x\r\n\r\n#Date", ResponseVerdict::kBadStatus, ""},
  };
  for (const Case& c : cases) {
    ResponseCheck check = CheckResponse(c.response);
    EXPECT_EQ(check.verdict, c.verdict) << c.shows;
    EXPECT_EQ(check.rates, c.rates) << c.shows;
  }
}

}  // namespace
