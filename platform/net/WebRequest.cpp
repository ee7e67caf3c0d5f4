/*
 * Carries one request from set-up to outcome. Setters fill in the headers and body, a send calls
 * Prepare to build the curl transfer, and OnHeaderLine, OnBody and OnUploadProgress record what
 * happens while it runs. Complete then turns curl's code and the HTTP status into a result, and
 * Finish stores it, drops the transfer and wakes the awaiter. The _sent flag allows one send per
 * object, so sending again needs CloneUnsent.
 */
#include "net/WebRequest.h"

#include "net/CurlMulti.h"
#include "net/Secrets.h"
#include "net/WebRequestTransfer.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <stdexcept>

namespace net {

namespace {

// The casts matter: a byte above 127 may be a negative char, which std::tolower does not accept.
bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::optional<std::string> FindHeader(const Headers& headers, const std::string& name) {
    for (auto& [n, v] : headers) {
        if (SameName(n, name)) return v;
    }
    return std::nullopt;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

const char* StandardReason(long code) {
    switch (code) {
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 409: return "Conflict";
    case 410: return "Gone";
    case 413: return "Payload Too Large";
    case 429: return "Too Many Requests";
    case 500: return "Internal Server Error";
    case 501: return "Not Implemented";
    case 502: return "Bad Gateway";
    case 503: return "Service Unavailable";
    case 504: return "Gateway Timeout";
    default: return "Error";
    }
}

/// "HTTP/1.1 404 Not Found": the status line as received, completed with a reason when it has none.
std::string StatusText(const std::string& statusLine, long code) {
    std::string_view line = Trim(statusLine);
    // In "HTTP/1.1 404 Not Found" the second space is at 12 and text follows it, so the line is
    // returned as it is. "HTTP/2 404" has no second space and becomes "HTTP/2 404 Not Found".
    size_t first = line.find(' ');
    size_t second = first == std::string_view::npos ? first : line.find(' ', first + 1);
    if (line.empty()) return "HTTP " + std::to_string(code) + " " + StandardReason(code);
    if (second == std::string_view::npos || Trim(line.substr(second)).empty()) {
        return std::string(line) + " " + StandardReason(code);
    }
    return std::string(line);
}

} // namespace

const char* ResultName(Result result) {
    switch (result) {
    case Result::InProgress: return "InProgress";
    case Result::Success: return "Success";
    case Result::ConnectionError: return "ConnectionError";
    case Result::ProtocolError: return "ProtocolError";
    case Result::DataProcessingError: return "DataProcessingError";
    }
    return "Unknown";
}

WebRequest::WebRequest(std::string url, std::string method) : _url(std::move(url)), _method(std::move(method)) {}

WebRequest::~WebRequest() {
    // Comes first because detaching from the multi handle needs the easy handle held by _transfer.
    // It does nothing for a request that was not sent or is already finished.
    CurlMulti::Remove(*this);
    _transfer.reset();
    _completion.reset(); // cancels tasks still awaiting this request
}

std::unique_ptr<WebRequest> WebRequest::Get(std::string url) { return std::make_unique<WebRequest>(std::move(url), "GET"); }
std::unique_ptr<WebRequest> WebRequest::Head(std::string url) { return std::make_unique<WebRequest>(std::move(url), "HEAD"); }
std::unique_ptr<WebRequest> WebRequest::Delete(std::string url) {
    return std::make_unique<WebRequest>(std::move(url), "DELETE");
}

std::unique_ptr<WebRequest> WebRequest::Post(std::string url, MultipartForm form) {
    auto r = std::make_unique<WebRequest>(std::move(url), "POST");
    r->SetUploadForm(std::move(form));
    return r;
}

std::unique_ptr<WebRequest> WebRequest::Post(std::string url, std::string body, std::string contentType) {
    auto r = std::make_unique<WebRequest>(std::move(url), "POST");
    r->SetUploadBody(std::move(body), std::move(contentType));
    return r;
}

std::unique_ptr<WebRequest> WebRequest::PostJson(std::string url, std::string json) {
    return Post(std::move(url), std::move(json), "application/json");
}

std::unique_ptr<WebRequest> WebRequest::Put(std::string url, std::string body, std::string contentType) {
    auto r = std::make_unique<WebRequest>(std::move(url), "PUT");
    r->SetUploadBody(std::move(body), std::move(contentType));
    return r;
}

// Keeps one entry per name, compared without case: setting "accept" after "Accept" changes the
// value but keeps the first spelling and position.
void WebRequest::SetRequestHeader(const std::string& name, const std::string& value) {
    for (auto& [n, v] : _requestHeaders) {
        if (SameName(n, name)) {
            v = value;
            return;
        }
    }
    _requestHeaders.emplace_back(name, value);
}

std::optional<std::string> WebRequest::GetRequestHeader(const std::string& name) const {
    return FindHeader(_requestHeaders, name);
}

void WebRequest::SetUploadBody(std::string bytes, std::string contentType) {
    _uploadBody = std::move(bytes);
    // Raw body and form exclude each other; whichever was set last is the one kept.
    _form.reset();
    // A Content-Type that is already set wins over the argument.
    if (!contentType.empty() && !GetRequestHeader("Content-Type")) SetRequestHeader("Content-Type", contentType);
}

void WebRequest::SetUploadForm(MultipartForm form) {
    _form = std::move(form);
    _uploadBody.clear();
}

void WebRequest::SetDownloadFile(std::filesystem::path path) { _downloadFile = std::move(path); }

void WebRequest::SetCertificateHandler(std::shared_ptr<CertificateHandler> handler) {
    _certificateHandler = std::move(handler);
}

// Copies what was asked for and nothing that was received, so the copy starts with its own unsent
// state. The certificate handler is shared with the original, not duplicated.
std::unique_ptr<WebRequest> WebRequest::CloneUnsent() const {
    auto copy = std::make_unique<WebRequest>(_url, _method);
    copy->_requestHeaders = _requestHeaders;
    copy->_uploadBody = _uploadBody;
    copy->_form = _form;
    copy->_downloadFile = _downloadFile;
    copy->_certificateHandler = _certificateHandler;
    return copy;
}

// Not a coroutine: the transfer has been handed to CurlMulti by the time this returns, whether or
// not the caller awaits the task.
engine::Task<void> WebRequest::SendWebRequest() {
    if (_sent) throw std::logic_error("WebRequest sent twice; make a new request for each send");
    _sent = true;
    _completion = std::make_unique<engine::TaskCompletionSource<void>>();
    auto task = _completion->task();
    Prepare();
    CurlMulti::Add(*this);
    return task;
}

void WebRequest::Abort() {
    // Nothing happens before a send or after the end, so an outcome already reached is not
    // overwritten.
    if (!_sent || _done) return;
    // Must come before Finish, which destroys the transfer. Awaiters then resume normally and read
    // the error, whereas destroying the request cancels them.
    CurlMulti::Remove(*this);
    Finish(Result::ConnectionError, "Request aborted");
}

void WebRequest::Prepare() {
    _transfer = std::make_unique<Transfer>();
    ConfigureTransfer(*this, *_transfer);
}

// Called once curl is done, from CurlMulti::Poll or SyncClient::Send. Everything needed from the
// transfer is read before Finish, because Finish destroys it.
void WebRequest::Complete(int curlCode) {
    auto& t = *_transfer;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &_responseCode);
    bool fileFailed = t.fileFailed;
    t.CloseFile();
    // OnBody opens the file only when bytes arrive, so after an empty body it has not been created
    // yet.
    if (curlCode == CURLE_OK && !_downloadFile.empty() && _received == 0) {
        // An empty body still gives an (empty) file.
        if (FILE* f = std::fopen(_downloadFile.string().c_str(), "wb")) {
            std::fclose(f);
        } else {
            fileFailed = true;
        }
    }
    // Tested before curl's code: a failed write makes OnBody stop the transfer, which curl reports
    // as an error too, and the other order would show a disk problem as a ConnectionError.
    if (fileFailed) {
        Finish(Result::DataProcessingError, "Can't write the download file " + _downloadFile.string());
    } else if (curlCode != CURLE_OK) {
        // curl may leave the buffer empty, in which case the general text for the code is used.
        std::string detail = t.errorBuffer[0] ? t.errorBuffer : curl_easy_strerror(static_cast<CURLcode>(curlCode));
        // An https:// address is itself allowed, so only a redirect can lead to a refused protocol.
        if (curlCode == CURLE_UNSUPPORTED_PROTOCOL && StartsOnHttps(_url)) {
            detail = "Refused a redirect from HTTPS to an address that is not HTTPS: " + detail;
        }
        Finish(Result::ConnectionError, MaskSecrets(detail));
    } else if (_responseCode >= 400) {
        Finish(Result::ProtocolError, StatusText(_statusLine, _responseCode));
    } else {
        // Any status below 400 ends here, so a 304 counts as Success too.
        Finish(Result::Success, "");
    }
}

// Sets the outcome before completing the task, so that an awaiter finds it ready when it resumes.
void WebRequest::Finish(Result result, std::string error) {
    _done = true;
    _result = result;
    _error = std::move(error);
    // Text taken from the transfer's errorBuffer survives this, because error was passed as a
    // string of its own.
    _transfer.reset();
    // Stays the last step, since an awaiter may destroy the request once it resumes. A blocking
    // send has no _completion.
    if (_completion) _completion->TrySetResult();
}

std::optional<std::string> WebRequest::GetResponseHeader(const std::string& name) const {
    return FindHeader(_responseHeaders, name);
}

// Drops a leading UTF-8 byte order mark from the returned copy; _body keeps it. With a download
// file set the body goes to disk and this is empty.
std::string WebRequest::text() const {
    if (_body.size() >= 3 && _body.compare(0, 3, "\xEF\xBB\xBF") == 0) return _body.substr(3);
    return _body;
}

float WebRequest::downloadProgress() const {
    if (_done) return 1.0f;
    // The length is -1 while the server has announced none, so progress stays at 0 until the
    // request is done.
    if (_contentLength <= 0) return 0.0f;
    // 512 of 2048 bytes gives 0.25; the cap holds when more bytes arrive than were announced.
    return std::min(1.0f, static_cast<float>(static_cast<double>(_received) / static_cast<double>(_contentLength)));
}

float WebRequest::uploadProgress() const {
    if (_done) return 1.0f;
    // A zero total means nothing to upload or no report yet, and would otherwise be a division by
    // zero.
    if (_uploadTotal == 0) return 0.0f;
    return static_cast<float>(static_cast<double>(_uploadSent) / static_cast<double>(_uploadTotal));
}

// Header values, the address and text fields pass through the masking functions. File parts show
// only their name and size, and a raw upload body is not shown at all.
std::string WebRequest::ToString() const {
    std::string out = "[" + _method + "] " + MaskSecrets(_url) + "\n Headers: ";
    for (size_t i = 0; i < _requestHeaders.size(); ++i) {
        if (i) out += ", ";
        out += _requestHeaders[i].first + " - " + ShowHeaderValue(_requestHeaders[i].first, _requestHeaders[i].second);
    }
    if (_form) {
        out += "\n Body: ";
        auto& sections = _form->sections();
        for (size_t i = 0; i < sections.size(); ++i) {
            if (i) out += ", ";
            auto& s = sections[i];
            out += s.name + " - " +
                   (s.isFile() ? "<" + s.fileName + ", " + std::to_string(s.data.size()) + " bytes>" : MaskSecrets(s.data));
        }
    }
    return out;
}

size_t WebRequest::OnBody(const char* bytes, size_t size) {
    if (_downloadFile.empty()) {
        _body.append(bytes, size);
    } else {
        auto& t = *_transfer;
        // Opened at the first chunk, so a connection that fails before any body leaves an existing
        // file untouched. Later chunks reuse the open handle.
        if (!t.file) t.file = std::fopen(_downloadFile.string().c_str(), "wb");
        if (!t.file || std::fwrite(bytes, 1, size, t.file) != size) {
            t.fileFailed = true;
            return 0; // stops the transfer
        }
    }
    // Counts bytes for memory and file alike; Complete relies on zero to recognise an empty body.
    _received += size;
    return size;
}

void WebRequest::OnHeaderLine(std::string_view line) {
    line = Trim(line);
    if (line.starts_with("HTTP/")) {
        // A new response (after a redirect or an interim 1xx): forget the previous one's headers.
        _responseHeaders.clear();
        _statusLine = std::string(line);
        _contentLength = -1;
        return;
    }
    size_t colon = line.find(':');
    // Also drops the blank line that ends a header block.
    if (colon == std::string_view::npos) return;
    std::string name(Trim(line.substr(0, colon)));
    std::string value(Trim(line.substr(colon + 1)));
    if (SameName(name, "Content-Length")) {
        int64_t n = -1;
        auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
        // The whole value must be a number: "1024" is taken, but for "12a" parsing stops at the
        // letter and _contentLength stays as it was.
        if (ec == std::errc() && p == value.data() + value.size()) _contentLength = n;
    }
    // Repeated headers are all kept in order of arrival; GetResponseHeader returns the first
    // match.
    _responseHeaders.emplace_back(std::move(name), std::move(value));
}

void WebRequest::OnUploadProgress(uint64_t total, uint64_t sent) {
    _uploadTotal = total;
    _uploadSent = sent;
}

} // namespace net
