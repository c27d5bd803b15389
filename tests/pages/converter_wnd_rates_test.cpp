// The converter page's rate update with its real download, against a scripted server on
// 127.0.0.1 (never the network): the status line shows the date of the file as it stands after
// the attempt.
#include <stdlib.h>

#include "pages/finance/download_url.h"
#include "platform/net/winsock.h"
#include "tests/pages/converter_wnd_test_support.h"
#include "tests/platform/net_test_server.h"

namespace converter_test {
namespace {

class ConverterRatesTest : public ConverterPageTest {
 protected:
  void SetUp() override {
    ConverterPageTest::SetUp();
    unsetenv("http_proxy");
    oldLimit_ = winsock::WSASetTimeLimit(3000);
    page = std::make_unique<CQuorvenCalConverterWnd>();  // with the real download
    page->SetHost(&host);
    Open(CONVERTER_MODE_CURRENCY);
  }
  void TearDown() override {
    winsock::WSASetTimeLimit(oldLimit_);
    ConverterPageTest::TearDown();
  }
  void Update(int port) {
    setenv(CURRENCY_SERVER_VARIABLE, ("127.0.0.1:" + std::to_string(port)).c_str(), 1);
    TapHotSpot(HOTSPOT_SELECT);
    ASSERT_EQ(Label(page->m_editStatus), CString(L"Updating ..."));
    headless::AdvanceClock(CONVERTER_DEFERRED_START_MS);
    headless::Pump();
  }

  SavedVariable server_{CURRENCY_SERVER_VARIABLE};
  SavedVariable proxy_{"http_proxy"};
  DWORD oldLimit_ = 0;
};

TEST_F(ConverterRatesTest, NewRatesShowTheirDate) {
  nettest::LoopbackServer server(
      {"HTTP/1.0 200 OK\r\n\r\n#Date: 2026-03-01\n#Begin:Currency:0\n\tUS_Dollar\tUSD\t!\n#End\n"});
  Update(server.Port());
  EXPECT_EQ(Label(page->m_editStatus), CString(L"2026-03-01"));
  EXPECT_TRUE(headless::MessageBoxes().empty());
}

TEST_F(ConverterRatesTest, AFailedUpdateShowsTheOldDateAgain) {
  nettest::LoopbackServer server({""});  // closes without a word
  Update(server.Port());
  EXPECT_EQ(Label(page->m_editStatus), CString(L"2026-01-05"));
  EXPECT_EQ(Read("currency.dat"), std::string(kCurrency));
}

}  // namespace
}  // namespace converter_test
