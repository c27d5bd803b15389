// The currency download: one HTTP/1.0 exchange over Windows Sockets.
#include "pages/finance/download.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "common/app_environment.h"
#include "pages/finance/download_response.h"
#include "pages/finance/download_url.h"
#include "pages/finance/unit_convert.h"
#include "platform/core/utf.h"
#include "platform/files/replace.h"
#include "platform/user/user.h"

// Each constructor counts up and each destructor counts down. Windows Sockets is started for the
// first live object and cleaned up when the count returns to 0.
int g_DownloadInstanceCount = 0;

namespace {

// The request after its line, piece by piece. Nothing here decodes a compressed body, so only
// the identity encoding is accepted.
constexpr const char* kRequestHeaders[] = {
    "Accept: image/gif, image/x-bitmap, image/jpeg, image/pjpeg, application/vnd.ms-powerpoint, "
    "application/vnd.ms-excel, application/msword, application/x-comet, */*\r\n",
    "Accept-Language: en\r\n",
    "Accept-Encoding: identity\r\n",
    "Cache-Control: no-cache\r\n",
    "Proxy-Connection: Keep-Alive\r\n",
    "User-Agent: Mozilla/4.0 (compatible; MSIE 5.0; Windows NT; DigExt; DTS Agent;)\r\n",
};

// The versions asked for at start-up, best first.
constexpr WORD kSocketsVersions[] = {winsock::MakeSocketsVersion(2, 0), winsock::MakeSocketsVersion(1, 1),
                                     winsock::MakeSocketsVersion(1, 0)};

// This many bytes are asked of each recv; each piece is appended only after the size bound is
// checked.
constexpr int kReceivePiece = 1023;

// Copies text into a fixed field; false (field untouched) when it does not fit.
template <size_t N>
bool CopyBounded(char (&field)[N], const std::string& text) {
  // The terminator needs its own byte, so a field of N bytes takes at most N-1. The 64-byte host
  // field holds a 63-character host and refuses a 64-character one.
  if (text.size() >= N) return false;
  std::memcpy(field, text.data(), text.size());
  field[text.size()] = '\0';
  return true;
}

}  // namespace

CDownload::CDownload() {
  if (g_DownloadInstanceCount == 0) {
    // Versions are tried best first. A failed start-up is followed by WSACleanup before the next
    // version is asked for, and the first success ends the loop.
    for (WORD version : kSocketsVersions) {
      if (winsock::WSAStartup(version, &m_SocketsData) == 0) break;
      winsock::WSACleanup();
    }
  }
  ++g_DownloadInstanceCount;
}

CDownload::~CDownload() {
  if (m_Socket != winsock::INVALID_SOCKET) winsock::closesocket(m_Socket);
  --g_DownloadInstanceCount;
  if (g_DownloadInstanceCount == 0) winsock::WSACleanup();
}

void CDownload::FreeData() {
  m_Response.clear();
  // This also asks to release the buffer, since a response may be up to
  // DOWNLOAD_MAX_RESPONSE_BYTES long.
  m_Response.shrink_to_fit();
  m_Rates.clear();
}

void CDownload::SetError(int errorClass, int code, const char* message) {
  m_nErrorClass = errorClass;
  m_nErrorCode = code;
  // At most DOWNLOAD_MESSAGE_SIZE-1 characters are kept, always terminated; a null message is
  // stored as empty.
  std::snprintf(m_szErrorMessage, sizeof m_szErrorMessage, "%s", message ? message : "");
}

void CDownload::Fail(int errorClass, int code, const char* message) {
  // Marking the socket invalid after closing it keeps the destructor from closing it again.
  if (m_Socket != winsock::INVALID_SOCKET) {
    winsock::closesocket(m_Socket);
    m_Socket = winsock::INVALID_SOCKET;
  }
  SetError(errorClass, code, message);
  OnError();
}

void CDownload::DownloadCurrency() {
  // Without a server there is nothing to ask: say so, and how to name one, rather than report a
  // URL the user never wrote.
  const std::string server = CurrencyServerSetting();
  // This case returns without OnError, so the message box is its only report.
  if (server.empty()) {
    MessageBox(nullptr, CString(Utf8OrLatin1ToWide(NoCurrencyServerText()).c_str()), L"Error", MB_OK);
    return;
  }
  ProxySetting proxy = ReadProxySetting(std::getenv("http_proxy"));
  // Only a named or direct proxy setting goes on; any other access type ends the update with no
  // message.
  if (proxy.accessType == PROXY_ACCESS_NAMED) {
    // A usable proxy host always fits the field; one that does not is no proxy at all.
    if (!CopyBounded(m_szServerHost, proxy.host)) m_szServerHost[0] = '\0';
    m_nPort = proxy.port;
    m_bProxy = 1;
  } else if (proxy.accessType == PROXY_ACCESS_DIRECT) {
    m_bProxy = 0;
  } else {
    return;
  }
  Get(CurrencyRateUrl(server).c_str());
}

BOOL CDownload::SendString(const char* text) {
  std::printf("%s", text);
  int length = static_cast<int>(std::strlen(text));
  // A send that takes fewer bytes than the piece counts as a failure. Fail has closed the socket,
  // so callers only return.
  if (winsock::send(m_Socket, text, length, 0) != length) {
    Fail(DOWNLOAD_ERROR_SOCKET, winsock::WSAGetLastError(), "Error when send.");
    return FALSE;
  }
  return TRUE;
}

void CDownload::Get(const char* url) {
  // The last exchange's response and rates are cleared first, so an early failure or an empty
  // reply never writes stale rates.
  FreeData();
  if (!url || !*url) return Fail(DOWNLOAD_ERROR_NO_URL, 0, "Error, url is nothing.");
  const std::string address(url);
  if (address.size() > DOWNLOAD_MAX_URL_LENGTH) return Fail(DOWNLOAD_ERROR_URL_TOO_LONG, 0, "Error, url too long.");
  std::printf("\r\nCached URL: %s\r\n", url);

  UrlParts parts;
  switch (SplitUrl(address, parts)) {
    case UrlSplit::kProtoParseFailed: return Fail(DOWNLOAD_ERROR_PROTOCOL, 0, "Error, proto parse failed.");
    case UrlSplit::kBadHost: return Fail(DOWNLOAD_ERROR_HOST, 0, "Error, bad host in URL.");
    case UrlSplit::kBadPort: return Fail(DOWNLOAD_ERROR_PORT, 0, "Error, bad port in URL.");
    case UrlSplit::kOk: break;
  }
  // Every character of the path goes into the request line: nothing may end or split it.
  for (char c : parts.path) {
    if (static_cast<unsigned char>(c) <= ' ' || c == 0x7F)
      return Fail(DOWNLOAD_ERROR_PROTOCOL, 0, "Error, proto parse failed.");
  }
  // The URL's host is kept for the Host header in both modes; in proxy mode m_szServerHost holds
  // the proxy instead.
  m_strUrlHost = parts.host;

  std::string target;
  if (!m_bProxy) {
    // A host longer than the field is refused, never cut into another host's name.
    if (!CopyBounded(m_szServerHost, parts.host)) return Fail(DOWNLOAD_ERROR_HOST, 0, "Error, bad host in URL.");
    // A host of up to 15 characters is also kept as a dotted-address fallback for when name lookup
    // fails; a longer one leaves the fallback empty.
    if (!CopyBounded(m_szDottedAddress, parts.host)) m_szDottedAddress[0] = '\0';
    m_nPort = parts.port;
    target = "/" + parts.path;
  } else {
    if (!m_szServerHost[0]) return Fail(DOWNLOAD_ERROR_NO_PROXY, 0, "Error, proxy not specified.");
    m_szDottedAddress[0] = '\0';
    target = parts.hasProtocol ? address : "http://" + address;
  }
  if (!CopyBounded(m_szRequestTarget, target)) return Fail(DOWNLOAD_ERROR_URL_TOO_LONG, 0, "Error, url too long.");

  std::printf("Server: %s ServerIP: %s Port: %d \r\n", m_szServerHost, m_szDottedAddress, m_nPort);
  std::printf("Proxy:%s", m_bProxy ? " YES\r\n" : " NO\r\n");
  std::printf("URL/URI: %s HOST: %s\r\n", m_szRequestTarget, m_strUrlHost.c_str());

  m_Socket = winsock::socket(AF_INET, SOCK_STREAM, 0);
  if (m_Socket == winsock::INVALID_SOCKET) return Fail(DOWNLOAD_ERROR_SOCKET, -1, "Error when socket.");

  // A close discards unsent data at once.
  linger lingerOption{1, 0};
  if (winsock::setsockopt(m_Socket, SOL_SOCKET, SO_LINGER, reinterpret_cast<const char*>(&lingerOption),
                          sizeof lingerOption) == winsock::SOCKET_ERROR)
    return Fail(DOWNLOAD_ERROR_SOCKET, winsock::WSAGetLastError(), "Error when setsockopt(LINGER).");

  m_LocalAddress = sockaddr_in{};
  m_LocalAddress.sin_family = AF_INET;
  m_LocalAddress.sin_addr.s_addr = htonl(INADDR_ANY);
  m_LocalAddress.sin_port = htons(0);
  // The socket is bound to any local address with port 0, so the system picks the local port.
  if (winsock::bind(m_Socket, reinterpret_cast<const sockaddr*>(&m_LocalAddress), sizeof m_LocalAddress) ==
      winsock::SOCKET_ERROR)
    return Fail(DOWNLOAD_ERROR_SOCKET, winsock::WSAGetLastError(), "Error when bind socket.");

  m_RemoteAddress = sockaddr_in{};
  m_RemoteAddress.sin_family = AF_INET;
  // In proxy mode this resolves the proxy's host, so the connection goes to the proxy and the
  // request target carries the real URL.
  const hostent* host = winsock::gethostbyname(m_szServerHost);
  if (host && m_szServerHost[0] && host->h_addr_list[0]) {
    std::memcpy(&m_RemoteAddress.sin_addr, host->h_addr_list[0], sizeof m_RemoteAddress.sin_addr);
  } else {
    int lookupError = winsock::WSAGetLastError();
    // The dotted fallback exists only in direct mode. In proxy mode it is empty, so a failed
    // lookup reports the lookup's own error code.
    in_addr_t dotted = m_szDottedAddress[0] ? inet_addr(m_szDottedAddress) : INADDR_NONE;
    if (dotted == INADDR_NONE) return Fail(DOWNLOAD_ERROR_HOST, lookupError, "Error when resolve host.");
    m_RemoteAddress.sin_addr.s_addr = dotted;
  }
  m_RemoteAddress.sin_port = htons(static_cast<uint16_t>(m_nPort));

  if (winsock::connect(m_Socket, reinterpret_cast<const sockaddr*>(&m_RemoteAddress), sizeof m_RemoteAddress) ==
      winsock::SOCKET_ERROR)
    return Fail(DOWNLOAD_ERROR_SOCKET, winsock::WSAGetLastError(), "Error when connect.");

  // The request line goes first, then the fixed headers, then Host and the empty line that ends
  // the request. Any failed piece has already been reported.
  if (!SendString("GET ") || !SendString(m_szRequestTarget) || !SendString(" HTTP/1.0\r\n")) return;
  for (const char* header : kRequestHeaders) {
    if (!SendString(header)) return;
  }
  if (!SendString("Host: ") || !SendString(m_strUrlHost.c_str()) || !SendString("\r\n") || !SendString("\r\n"))
    return;

  if (!ReceiveResponse()) return;
  winsock::closesocket(m_Socket);
  m_Socket = winsock::INVALID_SOCKET;

  // A server that closed without a word leaves the rates as they were and says nothing.
  if (m_Response.empty()) return OnComplete();
  // AcceptResponse reports its own failures through Fail; only an accepted response reaches
  // OnComplete and the file.
  if (!AcceptResponse(m_Rates)) return;
  OnComplete();
}

BOOL CDownload::ReceiveResponse() {
  // The deadline is checked only after a piece has arrived and the body is still not whole.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(DOWNLOAD_EXCHANGE_TIME_LIMIT_MS);
  char piece[kReceivePiece];
  for (;;) {
    int n = winsock::recv(m_Socket, piece, kReceivePiece, 0);
    // Zero bytes means the server closed the connection; the response is whatever was gathered.
    if (n == 0) return TRUE;
    if (n < 0) {
      Fail(DOWNLOAD_ERROR_SOCKET, winsock::WSAGetLastError(), "Error when recieve.");
      return FALSE;
    }
    // This is checked before appending, so m_Response never grows past
    // DOWNLOAD_MAX_RESPONSE_BYTES.
    if (m_Response.size() + static_cast<size_t>(n) > DOWNLOAD_MAX_RESPONSE_BYTES) {
      Fail(DOWNLOAD_ERROR_RESPONSE, 0, "Error, response too large.");
      return FALSE;
    }
    try {
      m_Response.append(piece, static_cast<size_t>(n));
    } catch (const std::bad_alloc&) {
      Fail(DOWNLOAD_ERROR_SOCKET, ENOMEM, "Error when memory alloc.");
      return FALSE;
    }
    // A server or proxy that keeps the connection open has said all once the body is whole.
    if (ResponseBodyComplete(m_Response)) return TRUE;
    if (std::chrono::steady_clock::now() >= deadline) {
      Fail(DOWNLOAD_ERROR_SOCKET, winsock::WSAETIMEDOUT, "Error when recieve.");
      return FALSE;
    }
  }
}

BOOL CDownload::AcceptResponse(std::string& rates) {
  ResponseCheck check = CheckResponse(m_Response);
  switch (check.verdict) {
    case ResponseVerdict::kRates: {
      // Rates that the converter could not use replace nothing: a rate is a finite number above 0.
      int units = 0;
      // A result above 0 fails the exchange and is shown as the error code. units receives a
      // count, and a count of 0 is refused too.
      const int bad = CUnitConvert::FirstUnusableRateLine(check.rates, &units);
      if (bad > 0) {
        Fail(DOWNLOAD_ERROR_RESPONSE, bad, "Error, bad rate in response.");
        return FALSE;
      }
      if (units == 0) {
        Fail(DOWNLOAD_ERROR_RESPONSE, 0, "Error, no rates in response.");
        return FALSE;
      }
      // The rates are moved into the caller's string, which Get passes as m_Rates: the bytes
      // OnComplete writes.
      rates = std::move(check.rates);
      return TRUE;
    }
    case ResponseVerdict::kIncomplete:
      Fail(DOWNLOAD_ERROR_RESPONSE, 0, "Error, response cut short.");
      return FALSE;
    case ResponseVerdict::kBadStatus:
      Fail(DOWNLOAD_ERROR_RESPONSE, check.status, "Error, server refused the request.");
      return FALSE;
    case ResponseVerdict::kBadEncoding:
      Fail(DOWNLOAD_ERROR_RESPONSE, 0, "Error, response encoding not supported.");
      return FALSE;
    case ResponseVerdict::kNoRates:
      Fail(DOWNLOAD_ERROR_RESPONSE, 0, "Error, no rates in response.");
      return FALSE;
  }
  return FALSE;
}

void CDownload::OnComplete() {
  // An empty response is the silent case from Get: nothing is written and the old file stays.
  if (m_Response.empty()) return;
  CString folder;
  if (!GetAppPath(folder)) {
    SetError(DOWNLOAD_ERROR_SOCKET, ENOENT, "Error when save file.");
    OnError();
    return;
  }
  m_strFilePath = folder + L"currency.dat";
  // The old rates stay until the new ones are wholly written.
  if (!WriteFileReplacing(m_strFilePath, m_Rates.data(), m_Rates.size())) {
    // errno from the failed write becomes the error code; OnError then shows it and frees the
    // data.
    SetError(DOWNLOAD_ERROR_SOCKET, errno, "Error when save file.");
    OnError();
    return;
  }
  FreeData();
}

void CDownload::OnError() {
  CString text;
  // The text is shown as "Error: class, code, message", the stored 8-bit message widened from
  // UTF-8 or Latin-1.
  text.Format(L"Error: %d, %d, %s", m_nErrorClass, m_nErrorCode, Utf8OrLatin1ToWide(m_szErrorMessage).c_str());
  MessageBox(nullptr, text, L"Error", MB_OK);
  FreeData();
}
