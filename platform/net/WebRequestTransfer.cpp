/*
 * Turns a WebRequest into options on a libcurl easy handle and routes libcurl's callbacks back
 * into that request. ConfigureTransfer applies the common options first, then TLS, method with
 * body, and headers. Several options keep plain pointers into the request and its Transfer, so
 * both must stay at their address until the easy handle is cleaned up. The Transfer owns the
 * handle, header list, form and download file, and releases them in its destructor.
 */
#include "net/WebRequestTransfer.h"

#include "net/TrustStore.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace net {

namespace {

size_t WriteBody(char* data, size_t size, size_t count, void* user) {
    // Apart from its pause code, libcurl treats any return other than size * count as a write
    // error and ends the transfer, so OnBody's result decides whether the download goes on.
    return static_cast<WebRequest*>(user)->OnBody(data, size * count);
}

size_t WriteHeader(char* data, size_t size, size_t count, void* user) {
    // The view covers one header line with its line ending, has no terminating null and is valid
    // only during this call.
    static_cast<WebRequest*>(user)->OnHeaderLine(std::string_view(data, size * count));
    return size * count;
}

// Called each time the request is about to go out, libcurl's own resend over a fresh connection included.
int BeforeSend(void* user, char*, char*, int, int) {
    static_cast<WebRequest*>(user)->OnSend();
    return CURL_PREREQFUNC_OK;
}

int Progress(void* user, curl_off_t, curl_off_t, curl_off_t uploadTotal, curl_off_t uploaded) {
    static_cast<WebRequest*>(user)->OnUploadProgress(static_cast<uint64_t>(uploadTotal), static_cast<uint64_t>(uploaded));
    // A non-zero return would make libcurl abort the transfer.
    return 0;
}

void SetCommonOptions(CURL* easy, WebRequest& request, WebRequest::Transfer& t) {
    curl_easy_setopt(easy, CURLOPT_URL, request.url().c_str());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &request);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t.errorBuffer);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 32L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
    // A request that starts encrypted stays encrypted across redirects.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, StartsOnHttps(request.url()) ? "https" : "http,https");
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WriteBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &request);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &WriteHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &request);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &Progress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &request);
    // libcurl calls the progress function only while this option is 0.
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_PREREQFUNCTION, &BeforeSend);
    curl_easy_setopt(easy, CURLOPT_PREREQDATA, &request);
}

void SetTlsOptions(CURL* easy, CertificateHandler* handler) {
    // Verification is never switched off, whatever the caller sets up.
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    // 2 demands that the certificate names the host being contacted, not just that its chain is
    // valid.
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (TrustStore::hasExtraCa()) {
        const std::string& pem = TrustStore::combinedPem();
        // CURL_BLOB_COPY makes libcurl take its own copy, so the blob may go out of scope here.
        curl_blob blob{const_cast<char*>(pem.data()), pem.size(), CURL_BLOB_COPY};
        curl_easy_setopt(easy, CURLOPT_CAINFO_BLOB, &blob);
    }
    if (handler) {
        // The handler must see every handshake: no reused connection or resumed session skips it.
        curl_easy_setopt(easy, CURLOPT_FRESH_CONNECT, 1L);
        curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_SESSIONID_CACHE, 0L);
        ConfigureCertificateCheck(easy, handler);
    }
}

void SetForm(CURL* easy, const MultipartForm& form, WebRequest::Transfer& t) {
    if (form.empty()) {
        // Size 0 with an empty string still selects POST, with nothing in the body.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, 0L);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, "");
        return;
    }
    t.mime = curl_mime_init(easy);
    for (auto& s : form.sections()) {
        curl_mimepart* part = curl_mime_addpart(t.mime);
        curl_mime_name(part, s.name.c_str());
        // The explicit size lets a section contain null bytes; libcurl copies the data into the
        // part.
        curl_mime_data(part, s.data.data(), s.data.size());
        if (s.isFile()) {
            curl_mime_filename(part, s.fileName.c_str());
            curl_mime_type(part, s.contentType.empty() ? "application/octet-stream" : s.contentType.c_str());
        } else if (!s.contentType.empty()) {
            curl_mime_type(part, s.contentType.c_str());
        }
    }
    curl_easy_setopt(easy, CURLOPT_MIMEPOST, t.mime);
}

void SetBody(CURL* easy, const std::string& body) {
    // libcurl does not copy POSTFIELDS, so the request's body must not change while in flight. The
    // explicit size keeps null bytes from cutting it short.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, body.data());
}

void SetMethod(CURL* easy, WebRequest& request, WebRequest::Transfer& t) {
    const std::string& method = request.method();
    bool hasBody = request.uploadForm() || !request.uploadBody().empty();
    // A GET with a body goes on below: the body options select POST, then CUSTOMREQUEST puts the
    // word GET back.
    if (method == "GET" && !hasBody) {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
        return;
    }
    // Returns before the body steps, so a HEAD sends no body even if one was set. NOBODY also
    // keeps libcurl from waiting for a response body.
    if (method == "HEAD") {
        curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
        return;
    }
    // A form wins over a raw body when both are set.
    if (request.uploadForm()) {
        SetForm(easy, *request.uploadForm(), t);
    } else if (hasBody || method == "POST") {
        SetBody(easy, request.uploadBody());
    }
    // Replaces only the verb: a PUT with 10 bytes is handled like a POST of 10 bytes, and a DELETE
    // without a body like a GET.
    if (method != "POST") curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, method.c_str());
}

void SetHeaders(CURL* easy, WebRequest& request, WebRequest::Transfer& t) {
    for (auto& [name, value] : request.requestHeaders()) {
        // libcurl reads "X-A:" as an order to drop that header; "X-A;" makes it send the header
        // with an empty value.
        std::string line = value.empty() ? name + ";" : name + ": " + value;
        t.headers = curl_slist_append(t.headers, line.c_str());
    }
    t.headers = curl_slist_append(t.headers, "Expect:"); // no 100-continue round trip
    // libcurl keeps this pointer rather than a copy, so the list is freed only in the Transfer's
    // destructor.
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, t.headers);
}

} // namespace

bool StartsOnHttps(const std::string& url) {
    constexpr std::string_view scheme = "https://";
    return url.size() >= scheme.size() && std::equal(scheme.begin(), scheme.end(), url.begin(), [](char a, char b) {
        return a == std::tolower(static_cast<unsigned char>(b));
    });
}

WebRequest::Transfer::Transfer() : easy(curl_easy_init()) {}

WebRequest::Transfer::~Transfer() {
    CloseFile();
    // The handle goes first because it still refers to the form and the header list freed below.
    if (easy) curl_easy_cleanup(easy);
    if (mime) curl_mime_free(mime);
    if (headers) curl_slist_free_all(headers);
}

void WebRequest::Transfer::CloseFile() {
    // fclose writes out buffered bytes, so a failed write may show only here. Clearing the pointer
    // makes a second call do nothing.
    if (file && std::fclose(file) != 0) fileFailed = true;
    file = nullptr;
}

// Call once per Transfer: SetHeaders appends to the existing list and SetForm replaces t.mime.
void ConfigureTransfer(WebRequest& request, WebRequest::Transfer& t) {
    SetCommonOptions(t.easy, request, t);
    SetTlsOptions(t.easy, request.certificateHandler());
    SetMethod(t.easy, request, t);
    SetHeaders(t.easy, request, t);
}

} // namespace net
