// CDownload: fetches the currency rates from the currency server with one HTTP/1.0 GET, directly
// or through the proxy, and stores them as "currency.dat" in the program folder.
//
// One object serves one update: construct, DownloadCurrency, destroy. The exchange blocks the
// caller until it ends, but never for long: every connect, send and receive has a time limit
// (winsock::WSASetTimeLimit) and the whole exchange has one too. A failure is shown in a message
// box titled "Error"; "currency.dat" is replaced only by a complete "200" response whose body
// holds a "#Date" line, from that line on, and always through a temporary file.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/core/cstring.h"
#include "platform/core/types.h"
#include "platform/net/winsock.h"

// Live CDownload objects: the first starts Windows Sockets, the last cleans it up.
extern int g_DownloadInstanceCount;

// Error classes, as shown in "Error: <class>, <code>, <message>".
constexpr int DOWNLOAD_ERROR_SOCKET = 1;
constexpr int DOWNLOAD_ERROR_NO_URL = 2;
constexpr int DOWNLOAD_ERROR_URL_TOO_LONG = 3;
constexpr int DOWNLOAD_ERROR_NO_PROXY = 5;
constexpr int DOWNLOAD_ERROR_PROTOCOL = 6;
constexpr int DOWNLOAD_ERROR_HOST = 7;
constexpr int DOWNLOAD_ERROR_PORT = 8;
// The server answered, but not with rates that may replace the stored ones.
constexpr int DOWNLOAD_ERROR_RESPONSE = 9;

// Bounds of the texts the exchange keeps.
constexpr int DOWNLOAD_HOST_SIZE = 64;
constexpr int DOWNLOAD_TARGET_SIZE = 255;
constexpr int DOWNLOAD_DOTTED_SIZE = 16;
constexpr int DOWNLOAD_MESSAGE_SIZE = 256;
constexpr size_t DOWNLOAD_MAX_URL_LENGTH = 255;
// The longest a whole exchange may take, on top of each call's own limit.
constexpr DWORD DOWNLOAD_EXCHANGE_TIME_LIMIT_MS = 60000;

class CDownload {
 public:
  CDownload();
  CDownload(const CDownload&) = delete;
  CDownload& operator=(const CDownload&) = delete;
  virtual ~CDownload();

  // Reads the proxy ("http_proxy") and the currency server setting and fetches the rate URL.
  void DownloadCurrency();
  // One complete exchange; ends by calling OnComplete or OnError exactly once.
  void Get(const char* url);
  // Sends one piece of the request; FALSE (error set, socket closed) when it could not.
  BOOL SendString(const char* text);
  void FreeData();

  // Stores the rates as "currency.dat" and releases the response.
  virtual void OnComplete();
  // Shows the failure and releases the response.
  virtual void OnError();

  int GetErrorClass() const { return m_nErrorClass; }
  int GetErrorCode() const { return m_nErrorCode; }
  const char* GetErrorMessage() const { return m_szErrorMessage; }
  size_t GetResponseSize() const { return m_Response.size(); }

 protected:
  // Sets the error of a failure; the caller then calls OnError.
  void SetError(int errorClass, int code, const char* message);
  // Closes the socket (if open) and reports the failure.
  void Fail(int errorClass, int code, const char* message);
  // Receives until the server closes, the body is complete, or a limit is hit. FALSE when the
  // exchange failed (already reported).
  BOOL ReceiveResponse();
  // Reports a response that may not replace the rates; TRUE when it may.
  BOOL AcceptResponse(std::string& rates);

  winsock::SOCKET m_Socket = winsock::INVALID_SOCKET;
  sockaddr_in m_LocalAddress{};
  sockaddr_in m_RemoteAddress{};
  char m_szServerHost[DOWNLOAD_HOST_SIZE] = {};
  char m_szRequestTarget[DOWNLOAD_TARGET_SIZE] = {};
  char m_szDottedAddress[DOWNLOAD_DOTTED_SIZE] = {};
  winsock::WSADATA m_SocketsData{};
  int m_nPort = 80;
  DWORD m_bProxy = 0;
  int m_nErrorClass = 0;
  int m_nErrorCode = 0;
  char m_szErrorMessage[DOWNLOAD_MESSAGE_SIZE] = {};
  std::string m_Response;
  std::string m_Rates;  // the part of an accepted response that becomes the file
  CString m_strFilePath;
  std::string m_strUrlHost;  // the URL's host, for the Host header
};
