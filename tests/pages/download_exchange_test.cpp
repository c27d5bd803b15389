// The currency download against a scripted server on 127.0.0.1: what replaces "currency.dat",
// what is refused, what the user is shown, and the bytes of the request itself.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <optional>
#include <string>

#include "pages/finance/download.h"
#include "pages/finance/download_url.h"
#include "platform/backend/headless/headless.h"
#include "platform/files/paths.h"
#include "tests/pages/units_test_support.h"
#include "tests/platform/net_test_server.h"

namespace {

constexpr const char* kOldRates = "#Date: 2025-12-01\n#Begin:Currency:0\n\tUS_Dollar\tUSD\t!\n#End\n";
constexpr const char* kNewRates =
    "#Date: 2026-01-05\n"
    "#Begin:Currency:0\n"
    "\tUS_Dollar\tUSD\t!\n"
    "\tEuro\tEUR\t1.25\t0\tUSD\n"
    "#End\n";

class DownloadTest : public DataFolderTest {
 protected:
  void SetUp() override {
    DataFolderTest::SetUp();
    headless::Start();
    SetProgramFolder(FromHostPath(root_));
    Write("currency.dat", kOldRates);
    proxy_.Clear();
    oldLimit_ = winsock::WSASetTimeLimit(3000);
  }
  void TearDown() override {
    winsock::WSASetTimeLimit(oldLimit_);
    SetProgramFolder(nullptr);
    headless::Stop();
    DataFolderTest::TearDown();
  }

  void UseServer(int port) { server_.Set("127.0.0.1:" + std::to_string(port)); }

  // Runs one update as the converter does, answering the one message box it may show. Returns
  // the box's text, empty when none was shown.
  std::wstring Update() {
    headless::QueueMessageBoxAnswer(IDOK);
    size_t before = headless::MessageBoxes().size();
    {
      CDownload download;
      download.DownloadCurrency();
    }
    const auto& boxes = headless::MessageBoxes();
    EXPECT_LE(boxes.size(), before + 1) << "at most one message per update";
    if (boxes.size() == before) return std::wstring();
    EXPECT_EQ(boxes.back().caption, L"Error");
    EXPECT_EQ(boxes.back().owner, nullptr);
    return boxes.back().text;
  }

  SavedVariable server_{CURRENCY_SERVER_VARIABLE};
  SavedVariable proxy_{"http_proxy"};
  DWORD oldLimit_ = 0;
};

std::string Ok(const std::string& body) { return "HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\n\r\n" + body; }

std::string WithLength(const std::string& body, size_t announced) {
  return "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(announced) + "\r\n\r\n" + body;
}

TEST_F(DownloadTest, WhatEachResponseDoesToTheStoredRates) {
  struct Case {
    const char* shows;
    nettest::Script script;
    const char* file;      // "currency.dat" afterwards
    const wchar_t* shown;  // the message, empty for none
  };
  const std::string rates(kNewRates);
  const std::string headersOnly = "HTTP/1.0 200 OK\r\nContent-Length: 10\r\n";
  const Case cases[] = {
      {"rates after the headers replace the file from the date line on",
       {Ok("leading words\n" + rates)}, kNewRates, L""},
      {"a complete body of the announced length", {WithLength(rates, rates.size())}, kNewRates, L""},
      {"bare line feeds end the headers too", {"HTTP/1.0 200 OK\nServer: x\n\n" + rates}, kNewRates, L""},
      {"a server that keeps the connection open is done once the body is whole",
       {WithLength(rates, rates.size()), 0, /*holdOpenMs=*/8000}, kNewRates, L""},
      {"a closed connection without a word changes nothing and says nothing", {""}, kOldRates, L""},
      {"a body without a date line", {Ok("<html>maintenance</html>\n")}, kOldRates,
       L"Error: 9, 0, Error, no rates in response."},
      {"a body shorter than announced", {WithLength(rates.substr(0, 30), rates.size())}, kOldRates,
       L"Error: 9, 0, Error, response cut short."},
      {"headers that never end", {headersOnly}, kOldRates, L"Error: 9, 0, Error, response cut short."},
      {"a connection reset in the middle of the body", {WithLength(rates.substr(0, 30), rates.size()), 0, 50, true},
       kOldRates, L"Error: 1, 10054, Error when recieve."},
      {"a status other than 200", {"HTTP/1.0 404 Not Found\r\n\r\n" + rates}, kOldRates,
       L"Error: 9, 404, Error, server refused the request."},
      {"no status line at all", {rates}, kOldRates, L"Error: 9, 0, Error, server refused the request."},
      {"a compressed body", {"HTTP/1.0 200 OK\r\nContent-Encoding: gzip\r\n\r\n" + rates}, kOldRates,
       L"Error: 9, 0, Error, response encoding not supported."},
      {"a rate that overflows a double", {Ok("#Date: x\n#Begin:Currency:0\n\tRupee\tINR\t1e999\t0\tUSD\n#End\n")},
       kOldRates, L"Error: 9, 3, Error, bad rate in response."},
      {"a rate of 0", {Ok("#Date: x\n#Begin:Currency:0\n\tUS_Dollar\tUSD\t!\n\tEuro\tEUR\t0\t0\tUSD\n#End\n")},
       kOldRates, L"Error: 9, 4, Error, bad rate in response."},
      {"a negative rate", {Ok("#Date: x\n\tEuro\tEUR\t-1.25\t0\tUSD\n")}, kOldRates,
       L"Error: 9, 2, Error, bad rate in response."},
      {"a rate that is no number", {Ok("#Date: x\n\tEuro\tEUR\tnan\t0\tUSD\n")}, kOldRates,
       L"Error: 9, 2, Error, bad rate in response."},
      {"a row without its definition", {Ok("#Date: x\n\tEuro\tEUR\t1.25\t0\n")}, kOldRates,
       L"Error: 9, 2, Error, bad rate in response."},
      {"a date line and no rates", {Ok("#Date: x\n#Begin:Currency:0\n#End\n")}, kOldRates,
       L"Error: 9, 0, Error, no rates in response."},
      {"a response over the size limit", {Ok(rates + std::string(2 * 1024 * 1024, '#'))}, kOldRates,
       L"Error: 9, 0, Error, response too large."},
  };
  for (const Case& c : cases) {
    Write("currency.dat", kOldRates);
    nettest::LoopbackServer server(c.script);
    UseServer(server.Port());
    EXPECT_EQ(Update(), c.shown) << c.shows;
    EXPECT_EQ(Read("currency.dat"), c.file) << c.shows;
    EXPECT_EQ(Names().size(), 1u) << c.shows << ": no temporary file is left behind";
    EXPECT_EQ(g_DownloadInstanceCount, 0) << c.shows;
  }
}

TEST_F(DownloadTest, TheDirectRequestAsSent) {
  nettest::LoopbackServer server({Ok(kNewRates)});
  UseServer(server.Port());
  EXPECT_EQ(Update(), L"");
  server.Finish();
  ASSERT_EQ(server.Requests().size(), 1u);
  EXPECT_EQ(server.Requests()[0],
            "GET /currency/save.txt HTTP/1.0\r\n"
            "Accept: image/gif, image/x-bitmap, image/jpeg, image/pjpeg, application/vnd.ms-powerpoint, "
            "application/vnd.ms-excel, application/msword, application/x-comet, */*\r\n"
            "Accept-Language: en\r\n"
            "Accept-Encoding: identity\r\n"
            "Cache-Control: no-cache\r\n"
            "Proxy-Connection: Keep-Alive\r\n"
            "User-Agent: Mozilla/4.0 (compatible; MSIE 5.0; Windows NT; DigExt; DTS Agent;)\r\n"
            "Host: 127.0.0.1\r\n"
            "\r\n");
  EXPECT_EQ(Read("currency.dat"), kNewRates);
}

TEST_F(DownloadTest, ThroughAProxyTheRequestLineCarriesTheWholeUrl) {
  nettest::LoopbackServer proxy({Ok(kNewRates)});
  // The currency server is never looked up or reached: only the proxy is.
  server_.Set("rates.invalid:8080");
  proxy_.Set("http://127.0.0.1:" + std::to_string(proxy.Port()) + "/");
  EXPECT_EQ(Update(), L"");
  proxy.Finish();
  ASSERT_EQ(proxy.Requests().size(), 1u);
  const std::string request = proxy.Requests()[0];
  EXPECT_EQ(request.substr(0, request.find("\r\n")), "GET http://rates.invalid:8080/currency/save.txt HTTP/1.0");
  EXPECT_NE(request.find("\r\nHost: rates.invalid\r\n\r\n"), std::string::npos);
  EXPECT_EQ(Read("currency.dat"), kNewRates);
}

TEST_F(DownloadTest, RatesThatCannotBeWrittenAreReportedNotDroppedSilently) {
  nettest::LoopbackServer server({Ok(kNewRates)});
  UseServer(server.Port());
  SetProgramFolder(FromHostPath(root_ + "/missing/"));
  const std::wstring shown = Update();
  EXPECT_EQ(shown.rfind(L"Error: 1, ", 0), 0u) << shown;
  EXPECT_NE(shown.find(L", Error when save file."), std::wstring::npos) << shown;
  EXPECT_EQ(Read("currency.dat"), kOldRates);
}

TEST_F(DownloadTest, FailuresBeforeAnyResponseKeepTheRates) {
  nettest::Script silent{"late", /*delayMs=*/8000};
  struct Case {
    const char* shows;
    const char* proxy;       // null: direct
    bool serverUp;           // a silent server listens; otherwise the port refuses
    const wchar_t* shown;
  };
  const Case cases[] = {
      {"a refused connection", nullptr, false, L"Error: 1, 10061, Error when connect."},
      {"a server that never answers hits the time limit", nullptr, true, L"Error: 1, 10060, Error when recieve."},
      {"a proxy without a port", "127.0.0.1", false, L"Error: 5, 0, Error, proxy not specified."},
      {"a proxy whose port is no number", "127.0.0.1:http", false, L"Error: 5, 0, Error, proxy not specified."},
  };
  winsock::WSASetTimeLimit(200);
  for (const Case& c : cases) {
    std::optional<nettest::LoopbackServer> server;
    int port = nettest::RefusingPort();
    if (c.serverUp) {
      server.emplace(silent);
      port = server->Port();
    }
    UseServer(port);
    if (c.proxy) proxy_.Set(c.proxy);
    else proxy_.Clear();
    EXPECT_EQ(Update(), c.shown) << c.shows;
    EXPECT_EQ(Read("currency.dat"), kOldRates) << c.shows;
  }
}

TEST_F(DownloadTest, ASettingThatIsNoPlainHostReachesNoServer) {
  nettest::LoopbackServer server({Ok(kNewRates)}, 1, 300);
  const std::string port = std::to_string(server.Port());
  const std::string settings[] = {"", "127.0.0.1\r\nX-Injected: 1:" + port, "127.0.0.1 :" + port,
                                  "127.0.0.1/evil:" + port, "127.0.0.1:" + port + "/x"};
  const std::wstring how =
      L" Set TALLIX_CURRENCY_SERVER to the server's host name or address, with \":port\" when it is not 80 (for "
      L"example rates.example.com or 192.0.2.7:8080), and start Tallix again.";
  for (const std::string& setting : settings) {
    server_.Set(setting);
    EXPECT_EQ(Update(), (setting.empty() ? L"No currency-rate server is set."
                                         : L"The currency-rate server setting TALLIX_CURRENCY_SERVER is not a host name.") +
                            how)
        << setting;
  }
  server_.Clear();
  EXPECT_EQ(Update(), L"No currency-rate server is set." + how);
  // A plain host with a port out of range is the URL's port error.
  server_.Set("127.0.0.1:99999");
  EXPECT_EQ(Update(), L"Error: 8, 0, Error, bad port in URL.");
  server.Finish();
  EXPECT_TRUE(server.Requests().empty());
  EXPECT_EQ(Read("currency.dat"), kOldRates);
}

TEST_F(DownloadTest, UrlsRefusedBeforeAnyConnection) {
  struct Case {
    const char* shows;
    const char* url;
    int errorClass;
    const char* message;
  };
  const std::string longHost = "http://" + std::string(64, 'h') + "/currency/save.txt";
  const std::string longUrl = "http://host/" + std::string(250, 'p');
  const Case cases[] = {
      {"no URL", nullptr, 2, "Error, url is nothing."},
      {"an empty URL", "", 2, "Error, url is nothing."},
      {"over 255 characters", longUrl.c_str(), 3, "Error, url too long."},
      {"a protocol with one slash", "http:/host/x", 6, "Error, proto parse failed."},
      {"an empty host", "http://:80/x", 7, "Error, bad host in URL."},
      {"a host longer than its field is refused, not cut", longHost.c_str(), 7, "Error, bad host in URL."},
      {"a port above 65535", "http://host:65536/x", 8, "Error, bad port in URL."},
      {"an empty port", "http://host:", 8, "Error, bad port in URL."},
      {"a port that is no number", "http://host:8o/x", 8, "Error, bad port in URL."},
      {"a path with a line break", "http://host/a\r\nX: 1", 6, "Error, proto parse failed."},
  };
  for (const Case& c : cases) {
    headless::QueueMessageBoxAnswer(IDOK);
    CDownload download;
    download.Get(c.url);
    EXPECT_EQ(download.GetErrorClass(), c.errorClass) << c.shows;
    EXPECT_EQ(download.GetErrorCode(), 0) << c.shows;
    EXPECT_STREQ(download.GetErrorMessage(), c.message) << c.shows;
    EXPECT_EQ(download.GetResponseSize(), 0u) << c.shows;
  }
  EXPECT_EQ(Read("currency.dat"), kOldRates);
}

TEST_F(DownloadTest, SocketsStartWithTheFirstObjectAndEndWithTheLast) {
  {
    CDownload first;
    EXPECT_EQ(g_DownloadInstanceCount, 1);
    {
      CDownload second;
      EXPECT_EQ(g_DownloadInstanceCount, 2);
    }
    EXPECT_EQ(g_DownloadInstanceCount, 1);
  }
  EXPECT_EQ(g_DownloadInstanceCount, 0);
  // One start-up, one clean-up: nothing is left to end.
  EXPECT_EQ(winsock::WSACleanup(), winsock::SOCKET_ERROR);
}

}  // namespace
