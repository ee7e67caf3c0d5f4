#pragma once
// The libcurl side of a WebRequest (internal to net).
#include "net/WebRequest.h"

#include <curl/curl.h>

#include <cstdio>
#include <string>

namespace net {

struct WebRequest::Transfer {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    curl_mime* mime = nullptr;
    FILE* file = nullptr;
    bool fileFailed = false;
    bool inMulti = false;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    Transfer();
    ~Transfer();
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    void CloseFile();
};

/// True when `url` is an https:// address (the scheme in any case).
bool StartsOnHttps(const std::string& url);
/// Sets `request`'s options on its easy handle: address, method, headers, body, callbacks, TLS.
void ConfigureTransfer(WebRequest& request, WebRequest::Transfer& transfer);
/// Installs the certificate-handler check on a request's TLS context (Tls.cpp).
void ConfigureCertificateCheck(CURL* easy, CertificateHandler* handler);

} // namespace net
